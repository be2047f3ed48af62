#pragma once

#include <cstdint>

#include <boost/signals2/signal.hpp>

#include "components/net/http/bvNETHttpResponse.h"

namespace bvNET {

// A response that reports a download as it arrives: the expected size once,
// progress in percent, and (with a chunk size) the body in pieces instead of
// keeping it.
class HttpDownloadResponse : public HttpResponse
{
public:
    typedef boost::signals2::signal<bool(const std::string& chunk, bool last)> DataSignal;
    typedef boost::signals2::signal<void(double percent, bool last)> ProgressSignal;
    typedef boost::signals2::signal<void(double bytes)> TotalSizeSignal;

    // 0 keeps the whole body in body().
    void setChunkSize(uint64_t chunkSize) { m_chunkSize = chunkSize; }
    uint64_t chunkSize() const { return m_chunkSize; }

    DataSignal& sigData() { return m_sigData; }
    ProgressSignal& sigProgress() { return m_sigProgress; }
    TotalSizeSignal& sigTotalSize() { return m_sigTotalSize; }

protected:
    void processBody() override;
    void writeBodyData(const char* data, size_t count) override;

private:
    void askTotalSize();

    uint64_t m_chunkSize = 0;
    uint64_t m_bytesSinceChunk = 0;
    double m_totalReceived = 0;
    bool m_totalSizeAsked = false;
    double m_totalSize = -1;
    DataSignal m_sigData;
    ProgressSignal m_sigProgress;
    TotalSizeSignal m_sigTotalSize;
};
typedef boost::shared_ptr<HttpDownloadResponse> HttpDownloadResponsePtr;

}  // namespace bvNET
