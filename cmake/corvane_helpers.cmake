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
  target_include_directories(${name} PUBLIC ${PROJECT_SOURCE_DIR}/src)
  target_link_libraries(${name} PUBLIC ${ARG_LINKS})
  corvane_common_settings(${name})
  if(ARG_CONVERSION_WARNINGS)
    target_compile_options(${name} PRIVATE ${CORVANE_CONVERSION_WARNINGS})
  endif()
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
