# Helpers that keep each module's CMakeLists.txt to a few lines, and the build
# settings every target shares (warnings, sanitizers, linker, precompiled headers).
# Included after Dependencies.cmake: the precompiled headers need the packages.

option(PT_PCH "Precompile the standard library and the third-party headers once for all targets" ON)

# Unity (jumbo) builds: each target compiles its files in batches, one
# compiler run per batch, so the project's own headers and the templates they
# instantiate are compiled once per batch instead of once per file. CI and the
# sanitizer tree of scripts/test build this way; developers' build/ does not
# (a change to one file recompiles only that file). A file that cannot share a
# batch sets SKIP_UNITY_BUILD_INCLUSION; every file must still compile on its
# own, which the non-unity build checks.
option(PT_UNITY "Compile each target's files in batches (unity build)" OFF)
set(PT_UNITY_BATCH_SIZE 8 CACHE STRING "Files per unity batch (PT_UNITY)")
if(PT_UNITY)
  set(CMAKE_UNITY_BUILD ON)
  set(CMAKE_UNITY_BUILD_BATCH_SIZE ${PT_UNITY_BATCH_SIZE})
endif()

set(PT_WARNINGS -Wall -Wextra -Wpedantic)
if(PT_PCH AND CMAKE_CXX_COMPILER_ID STREQUAL "GNU" AND CMAKE_CXX_COMPILER_VERSION VERSION_LESS 13)
  # GCC 12 inlines std::string differently in a file compiled against a
  # precompiled header and then reports its known false positive on
  # `std::string(...) + "..."` (-Warray-bounds, then -Wstringop-overflow),
  # which it does not without one.
  list(APPEND PT_WARNINGS -Wno-array-bounds -Wno-stringop-overflow)
endif()
if(PT_UNITY AND CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
  # In a batch every file is #included, so GCC takes the types a file keeps in
  # its anonymous namespace (and its lambdas, in coroutine frames) for types
  # of a header, and warns that a type with linkage holds them. Each is still
  # defined in one file; the non-unity build keeps the warning.
  list(APPEND PT_WARNINGS -Wno-subobject-linkage)
endif()
if(PT_WERROR)
  list(APPEND PT_WARNINGS -Werror)
endif()

if(PT_SANITIZE)
  add_compile_options(-fsanitize=address,undefined -fno-omit-frame-pointer -fno-sanitize-recover=undefined)
  add_link_options(-fsanitize=address,undefined)
endif()

# The linker: the test programs link every module with its debug information,
# which GNU ld does slowly and on one core. mold, else lld, when the compiler
# takes them.
set(PT_LINKER "auto" CACHE STRING "Linker: auto (mold, else lld, else the compiler's default), mold, lld, gold, bfd or default")
if(PT_LINKER STREQUAL "auto")
  include(CheckLinkerFlag)
  foreach(linker mold lld)
    check_linker_flag(CXX "-fuse-ld=${linker}" PT_HAVE_LINKER_${linker})
    if(PT_HAVE_LINKER_${linker})
      set(PT_USE_LINKER ${linker})
      break()
    endif()
  endforeach()
elseif(NOT PT_LINKER STREQUAL "default")
  set(PT_USE_LINKER ${PT_LINKER})
endif()
if(PT_USE_LINKER)
  add_link_options(-fuse-ld=${PT_USE_LINKER})
endif()

# Precompiled headers: the standard library, nlohmann/json, fmt, SDL and Box2D
# (and GoogleTest for the tests) make up most of what each file compiles. Two
# shared headers are compiled once per build and reused by every target.

if(PT_PCH)
  # ccache reuses objects compiled against a precompiled header only with
  # these sloppiness settings (its manual, "Precompiled headers").
  if(CMAKE_CXX_COMPILER_LAUNCHER MATCHES "ccache")
    set(pt_launcher env CCACHE_SLOPPINESS=pch_defines,time_macros,include_file_mtime,include_file_ctime ${CMAKE_CXX_COMPILER_LAUNCHER})
    set(CMAKE_CXX_COMPILER_LAUNCHER ${pt_launcher})
  endif()

  # The two headers are built by two small object libraries; each links the
  # packages whose headers it holds, for their include folders. -Wpedantic
  # takes away a predefined macro (__cpp_runtime_arrays), so the headers are
  # compiled with the project's warnings, and serve only targets that have them.
  set(pt_pch_stub ${CMAKE_BINARY_DIR}/pt_pch_stub.cpp)
  file(WRITE ${pt_pch_stub} "// The precompiled headers are built beside this empty file.\n")
  add_library(pt_pch OBJECT ${pt_pch_stub})
  target_link_libraries(pt_pch PRIVATE nlohmann_json::nlohmann_json fmt::fmt PkgConfig::SDL2)
  if(TARGET box2d::box2d)
    target_link_libraries(pt_pch PRIVATE box2d::box2d)
  endif()
  target_compile_options(pt_pch PRIVATE ${PT_WARNINGS})
  target_precompile_headers(pt_pch PRIVATE ${CMAKE_SOURCE_DIR}/cmake/pch/Library.h)

  add_library(pt_test_pch OBJECT ${pt_pch_stub})
  target_link_libraries(pt_test_pch PRIVATE nlohmann_json::nlohmann_json fmt::fmt PkgConfig::SDL2 GTest::gtest GTest::gmock)
  if(TARGET box2d::box2d)
    target_link_libraries(pt_test_pch PRIVATE box2d::box2d)
  endif()
  target_compile_options(pt_test_pch PRIVATE ${PT_WARNINGS})
  target_precompile_headers(pt_test_pch PRIVATE ${CMAKE_SOURCE_DIR}/cmake/pch/Test.h)
endif()

# pt_use_pch(TARGET [TEST]): TARGET compiles against the shared library header
# (TEST: the test header, with GoogleTest). pt_add_library and pt_add_test do it
# for theirs; pt_use_pch_everywhere() does it for every other C++ target.
function(pt_use_pch target)
  if(NOT PT_PCH)
    return()
  endif()
  get_target_property(own ${target} PRECOMPILE_HEADERS)
  get_target_property(reused ${target} PRECOMPILE_HEADERS_REUSE_FROM)
  if(own OR reused)
    return()
  endif()
  if(ARGV1 STREQUAL "TEST")
    target_precompile_headers(${target} REUSE_FROM pt_test_pch)
  else()
    target_precompile_headers(${target} REUSE_FROM pt_pch)
  endif()
endfunction()

# Every C++ target defined under dir (and its subfolders) into out.
function(pt_targets_in_dir dir out)
  set(found "")
  get_property(targets DIRECTORY ${dir} PROPERTY BUILDSYSTEM_TARGETS)
  foreach(target ${targets})
    get_target_property(type ${target} TYPE)
    get_target_property(sources ${target} SOURCES)
    if(type MATCHES "^(EXECUTABLE|STATIC_LIBRARY|SHARED_LIBRARY|MODULE_LIBRARY|OBJECT_LIBRARY)$"
       AND (sources MATCHES "\\.(cpp|cc|cxx)(;|$)" OR type STREQUAL "EXECUTABLE"))
      list(APPEND found ${target})
    endif()
  endforeach()
  get_property(subdirs DIRECTORY ${dir} PROPERTY SUBDIRECTORIES)
  foreach(subdir ${subdirs})
    pt_targets_in_dir(${subdir} sub)
    list(APPEND found ${sub})
  endforeach()
  set(${out} ${found} PARENT_SCOPE)
endfunction()

# Called once, when every target exists: each C++ target without a
# precompiled header of its own takes the shared one, and every target gets the
# macros that the packages in use add to the targets that link them
# (SDL2_mixer: -D_REENTRANT -D_XOPEN_SOURCE=600, fmt: FMT_SHARED, ...). A
# precompiled header serves a file only when both were compiled with the same
# macros, so all targets have them all.
function(pt_use_pch_everywhere)
  if(NOT PT_PCH)
    return()
  endif()
  pt_targets_in_dir(${CMAKE_SOURCE_DIR} targets)
  # The packages in use: every imported target that a target links, directly or not.
  set(work ${targets})
  set(seen "")
  set(packages "")
  while(work)
    list(POP_FRONT work target)
    if(target IN_LIST seen OR NOT TARGET ${target})
      continue()
    endif()
    list(APPEND seen ${target})
    get_target_property(imported ${target} IMPORTED)
    if(imported)
      list(APPEND packages ${target})
    else()
      get_target_property(libs ${target} LINK_LIBRARIES)
      if(libs)
        list(APPEND work ${libs})
      endif()
    endif()
    get_target_property(libs ${target} INTERFACE_LINK_LIBRARIES)
    foreach(lib ${libs})
      if(lib MATCHES "^\\$<LINK_ONLY:([^$<>]+)>$")
        list(APPEND work ${CMAKE_MATCH_1})
      elseif(lib AND NOT lib MATCHES "\\$<")
        list(APPEND work ${lib})
      endif()
    endforeach()
  endwhile()
  set(definitions "")
  set(options "")
  foreach(package ${packages})
    get_target_property(defs ${package} INTERFACE_COMPILE_DEFINITIONS)
    get_target_property(opts ${package} INTERFACE_COMPILE_OPTIONS)
    foreach(def ${defs})
      if(def AND NOT def MATCHES "\\$<|-NOTFOUND$")
        list(APPEND definitions ${def})
      endif()
    endforeach()
    foreach(opt ${opts})
      if(opt MATCHES "^-D(.+)$")
        list(APPEND definitions ${CMAKE_MATCH_1})
      elseif(opt STREQUAL "-pthread")
        list(APPEND options ${opt})
      endif()
    endforeach()
  endforeach()
  list(REMOVE_DUPLICATES definitions)
  list(SORT definitions)
  list(REMOVE_DUPLICATES options)
  foreach(target ${targets})
    get_target_property(opts ${target} COMPILE_OPTIONS)
    if(NOT target MATCHES "^pt_(test_)?pch$" AND "-Wpedantic" IN_LIST opts)
      pt_use_pch(${target})
    endif()
    target_compile_definitions(${target} PRIVATE ${definitions})
    target_compile_options(${target} PRIVATE ${options})
  endforeach()
endfunction()

# pt_add_library(NAME SOURCES a.cpp b.cpp DEPS other_lib ...)
# The include root is the repository, so headers read as "engine/object/GameObject.h".
function(pt_add_library name)
  cmake_parse_arguments(ARG "" "" "SOURCES;DEPS" ${ARGN})
  add_library(${name} STATIC ${ARG_SOURCES})
  target_include_directories(${name} PUBLIC ${CMAKE_SOURCE_DIR})
  target_compile_options(${name} PRIVATE ${PT_WARNINGS})
  target_link_libraries(${name} PUBLIC ${ARG_DEPS})
  pt_use_pch(${name})
endfunction()

# pt_add_test(NAME SOURCES a_test.cpp DEPS lib ... [PROGRAM program]): GoogleTest
# cases, each registered with CTest under its own name.
#
# NAME is an object library, so a folder can still give it definitions or
# dependencies (target_compile_definitions(NAME ...), add_dependencies(NAME tool)).
# The objects of many folders link into one test program per layer, which
# links and lists its tests once instead of once per folder:
#   pt_tests_engine  tests/X for each engine module engine/X
#   pt_tests_core    tests/core, tests/platform
#   pt_tests_game    everything else (the games, the app)
# PROGRAM names another program (pt_tests_PROGRAM); PT_TEST_PROGRAM_PER_FOLDER=ON
# builds one program per NAME, as before, e.g. to look for a test that passes
# only beside others.
option(PT_TEST_PROGRAM_PER_FOLDER "One test program per pt_add_test call, not per layer" OFF)

function(pt_add_test name)
  cmake_parse_arguments(ARG "" "PROGRAM" "SOURCES;DEPS" ${ARGN})
  add_library(${name} OBJECT ${ARG_SOURCES})
  target_compile_options(${name} PRIVATE ${PT_WARNINGS})
  target_link_libraries(${name} PUBLIC ${ARG_DEPS} GTest::gtest GTest::gmock)
  target_compile_definitions(${name} PRIVATE
    PT_SOURCE_DIR="${CMAKE_SOURCE_DIR}"
    PT_CONTENT_DIR="${CMAKE_SOURCE_DIR}/content"
    PT_BIN_DIR="${CMAKE_BINARY_DIR}/bin")
  pt_use_pch(${name} TEST)

  if(PT_TEST_PROGRAM_PER_FOLDER)
    set(program ${name}_program)
  elseif(ARG_PROGRAM)
    set(program pt_tests_${ARG_PROGRAM})
  else()
    file(RELATIVE_PATH rel ${CMAKE_SOURCE_DIR}/tests ${CMAKE_CURRENT_SOURCE_DIR})
    string(REGEX REPLACE "/.*" "" folder "${rel}")
    if(folder MATCHES "^(core|platform)$")
      set(program pt_tests_core)
    elseif(IS_DIRECTORY ${CMAKE_SOURCE_DIR}/engine/${folder})
      set(program pt_tests_engine)
    else()
      set(program pt_tests_game)
    endif()
  endif()
  get_property(programs GLOBAL PROPERTY PT_TEST_PROGRAMS)
  if(NOT program IN_LIST programs)
    set_property(GLOBAL APPEND PROPERTY PT_TEST_PROGRAMS ${program})
  endif()
  set_property(GLOBAL APPEND PROPERTY PT_TEST_PROGRAM_${program} ${name})
endfunction()

# Called once, after every tests/ folder: makes the test programs. pt_tests
# builds them all (and what they run), and no more.
function(pt_add_test_programs)
  add_custom_target(pt_tests)
  get_property(programs GLOBAL PROPERTY PT_TEST_PROGRAMS)
  foreach(program ${programs})
    get_property(parts GLOBAL PROPERTY PT_TEST_PROGRAM_${program})
    add_executable(${program} ${pt_pch_stub_main})
    target_link_libraries(${program} PRIVATE ${parts} GTest::gtest_main)
    set_target_properties(${program} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/tests)
    gtest_discover_tests(${program} DISCOVERY_MODE PRE_TEST DISCOVERY_TIMEOUT 60
      PROPERTIES ENVIRONMENT "PT_CONTENT_DIR=${CMAKE_SOURCE_DIR}/content")
    add_dependencies(pt_tests ${program})
  endforeach()
endfunction()

# pt_add_bench(NAME SOURCES a.cpp DEPS lib ...)
function(pt_add_bench name)
  cmake_parse_arguments(ARG "" "" "SOURCES;DEPS" ${ARGN})
  add_executable(${name} ${ARG_SOURCES})
  target_link_libraries(${name} PRIVATE ${ARG_DEPS} benchmark::benchmark)
  target_compile_definitions(${name} PRIVATE PT_CONTENT_DIR="${CMAKE_SOURCE_DIR}/content")
  set_target_properties(${name} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/bench)
endfunction()
