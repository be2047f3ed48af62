#pragma once

#include "components/net/http/bvNETHttpDownloadResponse.h"
#include "components/net/http/bvNETHttpGetRequest.h"

namespace bvNET {

// A GET whose every attempt goes to one download response owned by the request,
// so its signals can be connected before perform().
class HttpGetDownloadRequest : public HttpGetRequest
{
public:
    HttpGetDownloadRequest();
    // The copy gets a download response of its own.
    HttpGetDownloadRequest(const HttpGetDownloadRequest& other);

    void connectDataSignal(const HttpDownloadResponse::DataSignal::slot_type& slot);
    void connectProgressSignal(const HttpDownloadResponse::ProgressSignal::slot_type& slot);
    void connectTotalSizeSignal(const HttpDownloadResponse::TotalSizeSignal::slot_type& slot);
    void setChunkSize(uint64_t chunkSize) { m_response->setChunkSize(chunkSize); }

protected:
    HttpResponsePtr createResponse() override;

private:
    HttpDownloadResponsePtr m_response;
};

}  // namespace bvNET
