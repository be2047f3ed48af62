/*
 * Both constructors create a new download response of their own, so a copy never shares slots with
 * its source. The connect functions attach slots to that response. createResponse hands the same
 * object to every attempt of the transfer, including proxy-credential retries and followed
 * redirects.
 */
#include "components/net/http/bvNETHttpGetDownloadRequest.h"

namespace bvNET {

HttpGetDownloadRequest::HttpGetDownloadRequest() : m_response(new HttpDownloadResponse)
{
}

HttpGetDownloadRequest::HttpGetDownloadRequest(const HttpGetDownloadRequest& other)
    : HttpGetRequest(other), m_response(new HttpDownloadResponse)
{
}

void HttpGetDownloadRequest::connectDataSignal(const HttpDownloadResponse::DataSignal::slot_type& slot)
{
    m_response->sigData().connect(slot);
}

void HttpGetDownloadRequest::connectProgressSignal(const HttpDownloadResponse::ProgressSignal::slot_type& slot)
{
    m_response->sigProgress().connect(slot);
}

void HttpGetDownloadRequest::connectTotalSizeSignal(const HttpDownloadResponse::TotalSizeSignal::slot_type& slot)
{
    m_response->sigTotalSize().connect(slot);
}

HttpResponsePtr HttpGetDownloadRequest::createResponse()
{
    return m_response;
}

}  // namespace bvNET
