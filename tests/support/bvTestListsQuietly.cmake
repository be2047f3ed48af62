# Lists a test program's tests as the build does, without a runtime folder
# (XDG_RUNTIME_DIR unset, as for root in a console), and fails when the listing
# says anything on standard error: the build prints whatever it says there.
#
#   cmake -DBV_TEST_PROGRAM=<program> -P bvTestListsQuietly.cmake
if(NOT BV_TEST_PROGRAM)
  message(FATAL_ERROR "bvTestListsQuietly.cmake: BV_TEST_PROGRAM is not set")
endif()
unset(ENV{XDG_RUNTIME_DIR})
unset(ENV{QT_QPA_PLATFORM})
execute_process(COMMAND "${BV_TEST_PROGRAM}" --gtest_list_tests
  RESULT_VARIABLE status OUTPUT_VARIABLE listed ERROR_VARIABLE said TIMEOUT 60)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "listing the tests of ${BV_TEST_PROGRAM} ended with ${status}: ${said}")
endif()
if(NOT listed MATCHES "\n  [A-Za-z]")
  message(FATAL_ERROR "${BV_TEST_PROGRAM} listed no test: ${listed}")
endif()
if(NOT said STREQUAL "")
  message(FATAL_ERROR "listing the tests of ${BV_TEST_PROGRAM} said on standard error:\n${said}")
endif()
message(STATUS "listed quietly")
