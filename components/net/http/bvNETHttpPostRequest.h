#pragma once

#include <memory>

#include "components/net/http/bvNETHttpRequest.h"

namespace bvNET {

// A multipart/form-data POST: one part per field, in byte-wise name order.
class HttpPostRequest : public HttpRequest
{
public:
    HttpPostRequest() = default;
    // Copies the fields; the copy builds its own form when it is performed.
    HttpPostRequest(const HttpPostRequest& other);

    HttpRequestPtr clone() const override;
    // Sets a form field, replacing one of the same name.
    void setParameter(const std::string& name, const std::string& value) override;

protected:
    void prepareHandle(CURL* handle) override;
    bool sendsForm() const override { return true; }

private:
    struct MimeDeleter
    {
        void operator()(curl_mime* mime) const { curl_mime_free(mime); }
    };

    StringMap m_fields;
    std::unique_ptr<curl_mime, MimeDeleter> m_form;
};

}  // namespace bvNET
