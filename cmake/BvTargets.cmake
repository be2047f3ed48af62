# A test program's sources are compiled as one unit: each of them parses the same
# test framework, Qt and Boost headers, which is most of its compile time. Their
# file-local names must therefore differ across the program's files.
function(bv_compile_as_one name)
  set_target_properties(${name} PROPERTIES UNITY_BUILD ON UNITY_BUILD_BATCH_SIZE 0)
endfunction()

# Scheduling under `ctest -j`, for a fresh build that has no timings of earlier
# runs: the cases of a LONG program start first, so that none of them is left
# running alone at the end; cases of programs with the same TURN never run at
# once, so that one waiting for its turn holds no slot while another runs; a
# SERIAL program's cases run with nothing else beside them (their waits are
# sized for a machine that is not also running the rest of the suite).
# Reads T_LONG, T_TURN and T_SERIAL of the calling function.
macro(bv_append_schedule properties)
  if(T_LONG)
    list(APPEND ${properties} COST 1000)
  endif()
  if(T_SERIAL)
    list(APPEND ${properties} RUN_SERIAL TRUE)
  endif()
  if(T_TURN)
    list(APPEND ${properties} RESOURCE_LOCK ${T_TURN})
  endif()
endmacro()

# bv_add_test(<name> SOURCES ... [LIBS ...] [LABELS ...] [TIMEOUT s] [LONG] [SERIAL] [TURN name])
# One executable per test folder; every test case becomes its own CTest test so
# that `ctest -j` spreads them over the cores. The cases are listed as each
# program is linked, beside the rest of the build, not one by one when ctest starts.
function(bv_add_test name)
  cmake_parse_arguments(T "LONG;SERIAL" "TIMEOUT;TURN" "SOURCES;LIBS;LABELS" ${ARGN})
  if(NOT T_TIMEOUT)
    set(T_TIMEOUT 300)
  endif()
  add_executable(${name} ${T_SOURCES})
  bv_compile_as_one(${name})
  target_link_libraries(${name} PRIVATE bvtest_support ${T_LIBS})
  set(properties TIMEOUT ${T_TIMEOUT})
  if(T_LABELS)
    list(APPEND properties LABELS "${T_LABELS}")
  endif()
  bv_append_schedule(properties)
  gtest_discover_tests(${name}
    DISCOVERY_MODE POST_BUILD
    DISCOVERY_TIMEOUT 60
    PROPERTIES ${properties})
endfunction()

# bv_add_benchmark(<name> SOURCES ... [LIBS ...]): built with the tests, run by hand
# (scripts/bench.sh); benchmarks print figures and never fail on them.
function(bv_add_benchmark name)
  cmake_parse_arguments(B "" "" "SOURCES;LIBS" ${ARGN})
  add_executable(${name} ${B_SOURCES})
  target_link_libraries(${name} PRIVATE bvbase benchmark::benchmark ${B_LIBS})
endfunction()

# bv_add_fuzzer(<name> SOURCES ... [LIBS ...] [ALONE]): a fuzz target over the
# folder's corpus/ and regressions/ (inputs that once failed). With -DBV_FUZZ=ON
# (clang) it is a libFuzzer program that scripts/fuzz.sh runs; in the ordinary
# build the same code links a replay entry point and the suite replays both
# folders through it, so a target that stops building or a finding that comes
# back fails the suite. ALONE: built from its own sources, without the base library.
function(bv_add_fuzzer name)
  cmake_parse_arguments(F "ALONE" "" "SOURCES;LIBS" ${ARGN})
  add_executable(${name} ${F_SOURCES})
  target_include_directories(${name} PRIVATE ${CMAKE_SOURCE_DIR})
  if(NOT F_ALONE)
    target_link_libraries(${name} PRIVATE bvbase)
  endif()
  target_link_libraries(${name} PRIVATE ${F_LIBS})
  if(BV_FUZZ)
    target_link_options(${name} PRIVATE -fsanitize=fuzzer)
    return()
  endif()
  if(F_ALONE)
    target_link_libraries(${name} PRIVATE bvfuzz_replay)
  else()
    target_link_libraries(${name} PRIVATE bvfuzz_replay_base)
  endif()
  set(inputs ${CMAKE_CURRENT_SOURCE_DIR}/corpus)
  if(EXISTS ${CMAKE_CURRENT_SOURCE_DIR}/regressions)
    list(APPEND inputs ${CMAKE_CURRENT_SOURCE_DIR}/regressions)
  endif()
  string(REGEX REPLACE "^fuzz_" "" target ${name})
  add_test(NAME FuzzReplay.${target} COMMAND ${name} ${inputs})
  set_tests_properties(FuzzReplay.${target} PROPERTIES TIMEOUT 120)
endfunction()

# Adds every folder below the given roots that holds a CMakeLists.txt (each folder
# lists its own files; a parent does not add its children).
function(bv_add_folders)
  foreach(root IN LISTS ARGN)
    file(GLOB_RECURSE lists CONFIGURE_DEPENDS LIST_DIRECTORIES false
         RELATIVE ${CMAKE_SOURCE_DIR} ${CMAKE_SOURCE_DIR}/${root}/*CMakeLists.txt)
    list(SORT lists)
    foreach(l IN LISTS lists)
      get_filename_component(dir ${l} DIRECTORY)
      if(NOT dir STREQUAL "tests/support")
        add_subdirectory(${dir})
      endif()
    endforeach()
  endforeach()
endfunction()

# bv_add_gui_test(<name> SOURCES ... [LIBS ...] [LABELS ...] [TIMEOUT s] [LONG] [TURN name])
# A test of client widgets and controllers: the GUI test main makes the
# QApplication (offscreen unless QT_QPA_PLATFORM says otherwise), registers the
# resources and meta types, and fails a test on any failed string connection.
function(bv_add_gui_test name)
  cmake_parse_arguments(T "LONG" "TIMEOUT;TURN" "SOURCES;LIBS;LABELS" ${ARGN})
  if(NOT T_TIMEOUT)
    set(T_TIMEOUT 300)
  endif()
  add_executable(${name} ${T_SOURCES})
  set_target_properties(${name} PROPERTIES AUTOMOC ON AUTOUIC ON AUTORCC ON)
  bv_compile_as_one(${name})
  target_link_libraries(${name} PRIVATE bvtest_gui_support Qt5::Test ${T_LIBS})
  set(properties TIMEOUT ${T_TIMEOUT} ENVIRONMENT "QT_QPA_PLATFORM=offscreen")
  if(T_LABELS)
    list(APPEND properties LABELS "${T_LABELS}")
  endif()
  bv_append_schedule(properties)
  gtest_discover_tests(${name}
    DISCOVERY_MODE POST_BUILD
    DISCOVERY_TIMEOUT 60
    PROPERTIES ${properties})
endfunction()
