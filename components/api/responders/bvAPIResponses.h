#pragma once

#include <string>

#include "components/net/http/bvNETHttpResponse.h"

namespace bvAPI {

// A response that no transfer produced: only an HTTP status and a transfer result code.
class ErrorResponse : public bvNET::HttpResponse
{
public:
    ErrorResponse(int httpStatus, int errorCode);
};

// A response read from the text of a complete HTTP response: status line,
// header lines, an empty line, the body. Transfer result 0, never any cookies.
class StringResponse : public bvNET::HttpResponse
{
public:
    explicit StringResponse(const std::string& text);
};

}  // namespace bvAPI
