/*
 * Sorts a finished web-API request into one of four outcomes, starting from Failure and upgrading
 * only when the transfer itself succeeded.
 */
#include "ui/usage/bvUIPollerReply.h"

#include "components/api/bvAPIRequest.h"

namespace bvUI {

PollerReply classifyPollerReply(const bvAPI::Request& request)
{
    PollerReply reply;
    // A nonzero network code keeps Failure, whatever the status.
    if (request.networkCode() != 0)
        return reply;
    switch (request.status()) {
    case bvAPI::kStatusSuccess:
        reply.outcome = PollerReply::Success;
        break;
    case bvAPI::kStatusAPIError: {
        reply.outcome = PollerReply::OtherAPIError;
        if (request.errors().empty())
            break;
        const bvAPI::Error& first = request.errors().front();
        // Only the first listed error is checked for session codes.
        if (first.code() == 20 || first.code() == 21 || first.code() == 3304) {
            reply.outcome = PollerReply::InvalidSession;
            reply.message = QString::fromLatin1(first.message().c_str());
        }
        break;
    }
    default:
        break;
    }
    return reply;
}

}  // namespace bvUI
