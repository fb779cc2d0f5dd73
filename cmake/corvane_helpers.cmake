# One place that decides how every library and test of the project is built.

set(CORVANE_WARNINGS -Wall -Wextra -Wpedantic -Wshadow -Wnon-virtual-dtor -Wcast-align
    -Woverloaded-virtual -Wnull-dereference -Wimplicit-fallthrough -Werror=return-type)

function(corvane_common_settings target)
  target_compile_options(${target} PRIVATE ${CORVANE_WARNINGS})
endfunction()

# corvane_add_library(<name> DIR <folder> [RECURSE] [EXCLUDE_WINDOWS] LINKS <targets...>)
# Sources are every .cpp/.h of the folder; window files (*_frm.*) build into the window library.
function(corvane_add_library name)
  cmake_parse_arguments(ARG "RECURSE;WINDOWS_ONLY" "DIR" "LINKS;SOURCES" ${ARGN})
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
  target_include_directories(${name} PUBLIC ${PROJECT_SOURCE_DIR}/src)
  target_link_libraries(${name} PUBLIC ${ARG_LINKS})
  corvane_common_settings(${name})
  # Qt's headers dominate compile time; each library precompiles the common set once.
  target_precompile_headers(${name} PRIVATE ${PROJECT_SOURCE_DIR}/src/precompiled.h)
endfunction()

# Every tests/<folder>/test_*.cpp is one QtTest program, registered with CTest.
function(corvane_add_tests folder)
  cmake_parse_arguments(ARG "" "" "LINKS" ${ARGN})
  file(GLOB tests CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/${folder}/test_*.cpp)
  foreach(src ${tests})
    get_filename_component(base ${src} NAME_WE)
    set(target ${folder}_${base})
    string(REPLACE "/" "_" target ${target})
    add_executable(${target} ${src})
    target_link_libraries(${target} PRIVATE corvane_test_support ${ARG_LINKS} Qt6::Test)
    corvane_common_settings(${target})
    add_test(NAME ${target} COMMAND ${target})
    set_tests_properties(${target} PROPERTIES
      ENVIRONMENT "QT_QPA_PLATFORM=offscreen;CORVANE_RESOURCES=${PROJECT_SOURCE_DIR}/resources"
      TIMEOUT 300)
  endforeach()
endfunction()
