// Feeds arbitrary reply bodies to the web API's reply reader as a call performs it:
// the HTTP status, the JSON parse, the return-code object, a custom error in
// "data", and the typed lookups a call's own data reader makes.
//
// Input: one control byte, then the body. Control bits: 0-1 the HTTP status
// (200, 200, 500, 404), 2 the call reads "data" of a successful reply.
//
// Checked besides the sanitizers: only a 200 reply is read; an API error always
// has an entry in the error list; the data is read exactly when the reply
// succeeded and the call wants it; the typed lookups agree with each other.
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include <boost/make_shared.hpp>

#include "components/api/bvAPIEndpoint.h"
#include "components/api/bvAPIJson.h"
#include "components/api/bvAPIRequest.h"
#include "fuzz/support/bvFuzzClientSetup.h"

namespace {

void require(bool condition)
{
    if (!condition)
        std::abort();
}

// Every typed lookup on one member: at most one type can match, and the numeric
// readings of one number agree.
void checkLookups(yajl_val data, const char* key)
{
    std::string text;
    const bool isString = bvAPI::jsonString(data, key, text);
    const bool isObject = bvAPI::jsonObject(data, key) != nullptr;
    const bool isArray = bvAPI::jsonArray(data, key) != nullptr;
    const bool isTrue = bvAPI::jsonIsTrue(data, key);
    std::string literal;
    const bool isNumber = bvAPI::jsonNumberText(data, key, literal);
    long long parsed = 0;
    require(bvAPI::jsonParsedInteger(data, key, parsed) == isNumber);
    require(isString + isObject + isArray + isTrue + isNumber <= 1);
    if (bvAPI::jsonFilledObject(data, key))
        require(isObject);

    std::int64_t integer = 0;
    double number = 0;
    const bool hasInteger = bvAPI::jsonInteger(data, key, integer);
    const bool hasDouble = bvAPI::jsonDouble(data, key, number);
    require(!hasInteger || isNumber);
    require(!hasDouble || isNumber);
    // Both readings of one number: the integer is the double cut toward zero, up
    // to the double's own rounding of a long literal.
    if (hasInteger && hasDouble) {
        const double cut = std::trunc(number);
        require(std::fabs(static_cast<double>(integer) - cut) <= std::ldexp(std::fabs(cut), -52) + 1.0);
    }
}

class ReplyProbe : public bvAPI::Request
{
public:
    explicit ReplyProbe(bool readsData) : m_readsData(readsData) {}

    bvAPI::EndpointPtr endpoint() override { return bvAPI::apiEndpoint(2)->append("fuzz_reply"); }
    std::string name() override { return "ReplyProbe"; }

    int dataReads() const { return m_dataReads; }

protected:
    bvNET::HttpRequestPtr buildHttpRequest() override { return createFormPost(); }
    bool expectsBodyData() override { return m_readsData; }

    bvAPI::StatusCode parseJSONBodyData(JSONValue tree) override
    {
        ++m_dataReads;
        const yajl_val data = bvAPI::jsonObject(tree.get(), "data");
        if (!data)
            return bvAPI::kStatusInvalidResponse;
        const auto* members = YAJL_GET_OBJECT(data);
        for (size_t i = 0; i < members->len; ++i) checkLookups(data, members->keys[i]);
        return bvAPI::kStatusSuccess;
    }

private:
    const bool m_readsData;
    int m_dataReads = 0;
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    bvFuzz::setUpClient();
    if (size == 0)
        return 0;
    static const int kStatuses[] = {200, 200, 500, 404};
    const int httpStatus = kStatuses[data[0] & 3];
    const bool readsData = (data[0] & 4) != 0;
    const std::string body(reinterpret_cast<const char*>(data + 1), size - 1);

    ReplyProbe probe(readsData);
    probe.setResponder(boost::make_shared<bvFuzz::CannedResponder>(httpStatus, body));
    probe.perform();

    const bvAPI::StatusCode status = probe.status();
    require(status >= bvAPI::kStatusSuccess && status <= bvAPI::kStatusNetworkError);
    require(probe.httpStatus() == httpStatus);
    if (httpStatus != 200)
        require(status == bvAPI::kStatusHttpError && probe.errors().empty());
    if (status == bvAPI::kStatusAPIError)
        require(!probe.errors().empty());
    // The data of a reply is read only after its return code said success.
    require(probe.dataReads() <= 1);
    if (probe.dataReads() == 1)
        require(readsData);
    if (status == bvAPI::kStatusSuccess && readsData)
        require(probe.dataReads() == 1);
    return 0;
}
