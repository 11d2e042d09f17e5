# Helpers that keep each module's CMakeLists.txt to a few lines.

set(PT_WARNINGS -Wall -Wextra -Wpedantic)
if(PT_WERROR)
  list(APPEND PT_WARNINGS -Werror)
endif()

if(PT_SANITIZE)
  add_compile_options(-fsanitize=address,undefined -fno-omit-frame-pointer -fno-sanitize-recover=undefined)
  add_link_options(-fsanitize=address,undefined)
endif()

# pt_add_library(NAME SOURCES a.cpp b.cpp DEPS other_lib ...)
# The include root is the repository, so headers read as "engine/object/GameObject.h".
function(pt_add_library name)
  cmake_parse_arguments(ARG "" "" "SOURCES;DEPS" ${ARGN})
  add_library(${name} STATIC ${ARG_SOURCES})
  target_include_directories(${name} PUBLIC ${CMAKE_SOURCE_DIR})
  target_compile_options(${name} PRIVATE ${PT_WARNINGS})
  target_link_libraries(${name} PUBLIC ${ARG_DEPS})
endfunction()

# pt_add_test(NAME SOURCES a_test.cpp DEPS lib ...): one GoogleTest program,
# each of its tests registered with CTest.
function(pt_add_test name)
  cmake_parse_arguments(ARG "" "" "SOURCES;DEPS" ${ARGN})
  add_executable(${name} ${ARG_SOURCES})
  target_compile_options(${name} PRIVATE ${PT_WARNINGS})
  target_link_libraries(${name} PRIVATE ${ARG_DEPS} GTest::gtest GTest::gmock GTest::gtest_main)
  target_compile_definitions(${name} PRIVATE
    PT_SOURCE_DIR="${CMAKE_SOURCE_DIR}"
    PT_CONTENT_DIR="${CMAKE_SOURCE_DIR}/content"
    PT_BIN_DIR="${CMAKE_BINARY_DIR}/bin")
  set_target_properties(${name} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/tests)
  gtest_discover_tests(${name} DISCOVERY_MODE PRE_TEST
    PROPERTIES ENVIRONMENT "PT_CONTENT_DIR=${CMAKE_SOURCE_DIR}/content")
endfunction()

# pt_add_bench(NAME SOURCES a.cpp DEPS lib ...)
function(pt_add_bench name)
  cmake_parse_arguments(ARG "" "" "SOURCES;DEPS" ${ARGN})
  add_executable(${name} ${ARG_SOURCES})
  target_link_libraries(${name} PRIVATE ${ARG_DEPS} benchmark::benchmark)
  target_compile_definitions(${name} PRIVATE PT_CONTENT_DIR="${CMAKE_SOURCE_DIR}/content")
  set_target_properties(${name} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/bench)
endfunction()
