# Lists a test program's tests as the build does, without a runtime folder
# (XDG_RUNTIME_DIR unset, as for root in a console), and fails when the listing
# says anything on standard error (the build prints whatever it says there) or
# leaves anything behind: the listing's home and temporary folder are an empty
# folder of its own, which must stay empty (Qt, say, makes its fallback runtime
# folder in the temporary folder).
#
#   cmake -DBV_TEST_PROGRAM=<program> -DBV_SCRATCH=<folder> -P bvTestListsQuietly.cmake
if(NOT BV_TEST_PROGRAM OR NOT BV_SCRATCH)
  message(FATAL_ERROR "bvTestListsQuietly.cmake: BV_TEST_PROGRAM and BV_SCRATCH must be set")
endif()
file(REMOVE_RECURSE "${BV_SCRATCH}")
file(MAKE_DIRECTORY "${BV_SCRATCH}")
unset(ENV{XDG_RUNTIME_DIR})
unset(ENV{QT_QPA_PLATFORM})
foreach(folder XDG_CONFIG_HOME XDG_CACHE_HOME XDG_DATA_HOME)
  unset(ENV{${folder}})
endforeach()
set(ENV{HOME} "${BV_SCRATCH}")
set(ENV{TMPDIR} "${BV_SCRATCH}")
execute_process(COMMAND "${BV_TEST_PROGRAM}" --gtest_list_tests
  RESULT_VARIABLE status OUTPUT_VARIABLE listed ERROR_VARIABLE said TIMEOUT 60)
file(GLOB_RECURSE left LIST_DIRECTORIES true "${BV_SCRATCH}/*")
file(REMOVE_RECURSE "${BV_SCRATCH}")
if(NOT status EQUAL 0)
  message(FATAL_ERROR "listing the tests of ${BV_TEST_PROGRAM} ended with ${status}: ${said}")
endif()
if(NOT listed MATCHES "\n  [A-Za-z]")
  message(FATAL_ERROR "${BV_TEST_PROGRAM} listed no test: ${listed}")
endif()
if(NOT said STREQUAL "")
  message(FATAL_ERROR "listing the tests of ${BV_TEST_PROGRAM} said on standard error:\n${said}")
endif()
if(left)
  message(FATAL_ERROR "listing the tests of ${BV_TEST_PROGRAM} left behind: ${left}")
endif()
message(STATUS "listed quietly")
