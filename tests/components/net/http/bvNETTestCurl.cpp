// The application sets libcurl up once before any transfer; the tests do the same.
#include <curl/curl.h>
#include <gtest/gtest.h>

namespace {

class CurlEnvironment : public ::testing::Environment
{
public:
    void SetUp() override { ASSERT_EQ(CURLE_OK, curl_global_init(CURL_GLOBAL_ALL)); }
    void TearDown() override { curl_global_cleanup(); }
};

const ::testing::Environment* const s_curl = ::testing::AddGlobalTestEnvironment(new CurlEnvironment);

}  // namespace
