// Feeds arbitrary bodies of a 200 reply to the update check: the framework's
// reply reader, then the update call's reading of "data".
//
// Checked besides the sanitizers: an offer is reported exactly when the call
// succeeded with a url, a new version and a digest; the offer's configuration
// holds what the reply said and survives the record file's document unchanged
// (byte counts, kept there as doubles, where a double holds them exactly).
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include <boost/make_shared.hpp>

#include "components/update_framework/bvUPConfig.h"
#include "components/update_framework/bvUPUpdateAPI.h"
#include "fuzz/support/bvFuzzClientSetup.h"

namespace {

const std::string kSentChannel = "beta";
// Above 2^53 not every whole number is a double.
const std::uint64_t kLargestExactDouble = std::uint64_t(1) << 53;

void require(bool condition)
{
    if (!condition)
        std::abort();
}

bool sameOffer(const bvUP::Config& a, const bvUP::Config& b)
{
    return a.url() == b.url() && a.currentVersion() == b.currentVersion() && a.newVersion() == b.newVersion() &&
           a.hashFunction() == b.hashFunction() && a.hashValue() == b.hashValue() && a.priority() == b.priority() &&
           a.fileFormat() == b.fileFormat() && a.channel() == b.channel() && a.reason() == b.reason();
}

void checkOffer(const bvUP::UpdateAPI& reply)
{
    const bvUP::Config offer(reply);
    require(offer.isValid());
    require(offer.url() == reply.url() && offer.newVersion() == reply.newVersion() &&
            offer.hashValue() == reply.hashValue() && offer.hashFunction() == reply.hashFunction() &&
            offer.fileSize() == reply.fileSize() && offer.channel() == reply.channel());

    bvCOR::Buffer document;
    require(bvUP::serializeConfig(offer, document));
    bvUP::ConfigPtr stored;
    require(bvUP::deserializeConfig(document.data(), document.data() + document.size(), stored) && stored);
    require(sameOffer(offer, *stored));
    if (offer.fileSize() <= kLargestExactDouble)
        require(*stored == offer);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    bvFuzz::setUpClient();
    const std::string body(reinterpret_cast<const char*>(data), size);

    bvUP::UpdateAPI reply("3.9.665", "device-1", kSentChannel);
    reply.setResponder(boost::make_shared<bvFuzz::CannedResponder>(200, body));
    reply.perform();

    const bool offers = reply.status() == bvAPI::kStatusSuccess && !reply.url().empty() &&
                        !reply.newVersion().empty() && !reply.hashValue().empty();
    require(reply.hasUpdate() == offers);
    require(reply.currentVersion() == "3.9.665" && reply.deviceId() == "device-1");
    if (offers)
        checkOffer(reply);
    return 0;
}
