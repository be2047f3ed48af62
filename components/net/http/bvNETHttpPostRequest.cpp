/*
 * Implements the multipart POST. setParameter stores fields by name, and prepareHandle builds a
 * new MIME form from them on each transfer and attaches it to the handle. The form is held in
 * m_form so it outlives the call and is still there while libcurl reads it.
 */
#include "components/net/http/bvNETHttpPostRequest.h"

namespace bvNET {

HttpPostRequest::HttpPostRequest(const HttpPostRequest& other) : HttpRequest(other), m_fields(other.m_fields)
{
}

HttpRequestPtr HttpPostRequest::clone() const
{
    return HttpRequestPtr(new HttpPostRequest(*this));
}

void HttpPostRequest::setParameter(const std::string& name, const std::string& value)
{
    m_fields[name] = value;
}

void HttpPostRequest::prepareHandle(CURL* handle)
{
    curl_easy_setopt(handle, CURLOPT_POST, 1L);
    // Frees any earlier form first; with no fields, m_form stays null and CURLOPT_MIMEPOST is
    // given null.
    m_form.reset();
    if (!m_fields.empty()) {
        m_form.reset(curl_mime_init(handle));
        for (const auto& field : m_fields) {
            curl_mimepart* part = curl_mime_addpart(m_form.get());
            curl_mime_name(part, field.first.c_str());
            // The size is passed, so values may contain NUL bytes; libcurl copies the data into
            // the part.
            curl_mime_data(part, field.second.data(), field.second.size());
        }
    }
    curl_easy_setopt(handle, CURLOPT_MIMEPOST, m_form.get());
}

}  // namespace bvNET
