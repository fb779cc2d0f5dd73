# One place that decides how every library and test of the project is built.

set(CORVANE_WARNINGS -Wall -Wextra -Wpedantic -Wshadow -Wnon-virtual-dtor -Wcast-align
    -Woverloaded-virtual -Wnull-dereference -Wimplicit-fallthrough -Werror=return-type)

# Where figures are computed (periods, hours, staff counts), a conversion that silently drops part
# of a value is a fault: those libraries ask for CONVERSION_WARNINGS.
set(CORVANE_CONVERSION_WARNINGS -Wconversion -Wfloat-conversion)

# CI (which sets CI in the environment) fails on any warning; developers' builds only show them.
if(DEFINED ENV{CI} AND NOT "$ENV{CI}" STREQUAL "" AND NOT "$ENV{CI}" STREQUAL "false")
  list(APPEND CORVANE_WARNINGS -Werror)
endif()

function(corvane_common_settings target)
  target_compile_options(${target} PRIVATE ${CORVANE_WARNINGS})
endfunction()

# Build cost. A clean build runs on CI's machine, which may have two cores, before any test runs.
# - Debug information goes into .dwo files beside the objects: the linker never copies it into the
#   test programs, so links stay quick and the build folder small; gdb still finds it.
# - lld links far faster than the default linker.
# - Each kind of target shares one small precompiled header (see corvane_use_precompiled_header).
if(CMAKE_CXX_COMPILER_ID MATCHES "GNU|Clang")
  add_compile_options($<$<CONFIG:Debug,RelWithDebInfo>:-gsplit-dwarf>)
endif()
include(CheckLinkerFlag)
check_linker_flag(CXX -fuse-ld=lld CORVANE_HAVE_LLD)
if(CORVANE_HAVE_LLD)
  add_link_options(-fuse-ld=lld)
endif()

# Whether a target that links <links> sees the widget modules (and so Qt defines QT_WIDGETS_LIB
# and QT_GUI_LIB for it): such targets cannot use a header precompiled without them.
function(corvane_links_widgets out)
  set(result OFF)
  foreach(link ${ARGN})
    if(link MATCHES "^Qt6::(Gui|Widgets|PrintSupport)$")
      set(result ON)
    elseif(TARGET ${link})
      get_target_property(w ${link} CORVANE_WIDGETS)
      if(w)
        set(result ON)
      endif()
    endif()
  endforeach()
  set(${out} ${result} PARENT_SCOPE)
endfunction()

# One precompiled header per kind of target (libraries or test programs, with or without the
# widget modules), built once by the first target of its kind and reused by the rest: loading a
# precompiled header is a large part of every compile, and building one per target repeats it.
function(corvane_use_precompiled_header target kind header)
  # The file that compiles the target's moc output is often empty (a test's moc output is included
  # by its own source): loading the header there would cost more than the rest of it.
  set_source_files_properties(${CMAKE_CURRENT_BINARY_DIR}/${target}_autogen/mocs_compilation.cpp
    TARGET_DIRECTORY ${target} PROPERTIES SKIP_PRECOMPILE_HEADERS ON)
  get_property(owner GLOBAL PROPERTY CORVANE_PCH_OWNER_${kind})
  if(owner)
    target_precompile_headers(${target} REUSE_FROM ${owner})
  else()
    target_precompile_headers(${target} PRIVATE ${header})
    set_property(GLOBAL PROPERTY CORVANE_PCH_OWNER_${kind} ${target})
  endif()
endfunction()

# A clean build compiles a library's files in batches, one translation unit per batch: most of a
# compile is loading the precompiled header and instantiating the same Qt templates, which a batch
# does once. File-local names therefore must not clash within a library. CORVANE_UNITY_BUILD=OFF
# compiles file by file, which rebuilds less after a one-file change.
option(CORVANE_UNITY_BUILD "Compile each library's files in batches" ON)
set(CORVANE_UNITY_BATCH_SIZE 12 CACHE STRING "Files per batch of a unity build")
function(corvane_unity_build target)
  if(CORVANE_UNITY_BUILD)
    set_target_properties(${target} PROPERTIES UNITY_BUILD ON
      UNITY_BUILD_BATCH_SIZE ${CORVANE_UNITY_BATCH_SIZE})
  endif()
endfunction()

# corvane_add_library(<name> DIR <folder> [RECURSE] [WINDOWS_ONLY] [CONVERSION_WARNINGS]
#                     LINKS <targets...>)
# Sources are every .cpp/.h of the folder; window files (*_frm.*) build into the window library.
function(corvane_add_library name)
  cmake_parse_arguments(ARG "RECURSE;WINDOWS_ONLY;CONVERSION_WARNINGS" "DIR" "LINKS;SOURCES" ${ARGN})
  if(ARG_RECURSE)
    file(GLOB_RECURSE srcs CONFIGURE_DEPENDS ${ARG_DIR}/*.cpp ${ARG_DIR}/*.h ${ARG_DIR}/*.ui)
  else()
    file(GLOB srcs CONFIGURE_DEPENDS ${ARG_DIR}/*.cpp ${ARG_DIR}/*.h ${ARG_DIR}/*.ui)
  endif()
  if(ARG_WINDOWS_ONLY)
    list(FILTER srcs INCLUDE REGEX "_frm\\.(cpp|h|ui)$")
  else()
    list(FILTER srcs EXCLUDE REGEX "_frm\\.(cpp|h|ui)$")
  endif()
  list(APPEND srcs ${ARG_SOURCES})
  if(NOT srcs)
    # A folder whose first files are still to come: keep the target so its links hold.
    file(WRITE ${CMAKE_CURRENT_BINARY_DIR}/${name}_empty.cpp "namespace corvane {}\n")
    set(srcs ${CMAKE_CURRENT_BINARY_DIR}/${name}_empty.cpp)
  endif()
  add_library(${name} STATIC ${srcs})
  corvane_unity_build(${name})
  target_include_directories(${name} PUBLIC ${PROJECT_SOURCE_DIR}/src)
  target_link_libraries(${name} PUBLIC ${ARG_LINKS})
  corvane_common_settings(${name})
  if(ARG_CONVERSION_WARNINGS)
    target_compile_options(${name} PRIVATE ${CORVANE_CONVERSION_WARNINGS})
  endif()
  corvane_links_widgets(widgets ${ARG_LINKS})
  set_target_properties(${name} PROPERTIES CORVANE_WIDGETS ${widgets})
  if(widgets)
    corvane_use_precompiled_header(${name} library_widgets ${PROJECT_SOURCE_DIR}/src/precompiled_widgets.h)
  else()
    corvane_use_precompiled_header(${name} library ${PROJECT_SOURCE_DIR}/src/precompiled.h)
  endif()
endfunction()

# Every tests/<folder>/test_*.cpp is one QtTest test, registered with CTest under
# <folder>_test_<name>. The tests of a folder build into one program, <folder>_tests, which runs
# the test its first argument names: one program to link per folder instead of one per test.
function(corvane_add_tests folder)
  cmake_parse_arguments(ARG "" "" "LINKS" ${ARGN})
  file(GLOB tests CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/${folder}/test_*.cpp)
  string(REPLACE "/" "_" program ${folder}_tests)
  add_executable(${program} ${tests})
  target_link_libraries(${program} PRIVATE corvane_test_support ${ARG_LINKS} Qt6::Test)
  corvane_common_settings(${program})
  corvane_unity_build(${program})
  corvane_links_widgets(widgets ${ARG_LINKS})
  if(widgets)
    # Its tests run in a QApplication: their test environment holds the windows during a command
    # that works in a copy, as the program does.
    target_link_libraries(${program} PRIVATE corvane_test_window_hold)
    corvane_use_precompiled_header(${program} test_widgets ${PROJECT_SOURCE_DIR}/tests/support/precompiled_test_widgets.h)
  else()
    corvane_use_precompiled_header(${program} test ${PROJECT_SOURCE_DIR}/tests/support/precompiled_test.h)
  endif()
  foreach(src ${tests})
    get_filename_component(base ${src} NAME_WE)
    set(name ${folder}_${base})
    string(REPLACE "/" "_" name ${name})
    add_test(NAME ${name} COMMAND ${program} ${base})
    set_tests_properties(${name} PROPERTIES
      ENVIRONMENT "QT_QPA_PLATFORM=offscreen;CORVANE_RESOURCES=${PROJECT_SOURCE_DIR}/resources"
      TIMEOUT 300)
  endforeach()
endfunction()
