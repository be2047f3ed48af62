#pragma once

#include <QString>

namespace bvAPI {
class Request;
}

namespace bvUI {

// How a poller reads a finished web-API request.
struct PollerReply
{
    enum Outcome {
        Success,
        InvalidSession,  // API error 20, 21 or 3304: the session is gone
        OtherAPIError,   // any other API error, or one that names no error
        Failure          // no usable answer: transfer, HTTP, tunnel or reply error
    };

    Outcome outcome = Failure;
    QString message;  // the service's text, for InvalidSession
};

PollerReply classifyPollerReply(const bvAPI::Request& request);

}  // namespace bvUI
