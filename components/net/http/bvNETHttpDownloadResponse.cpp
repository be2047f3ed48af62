/*
 * Passes a download's body out through signals: the total size once, percent progress, chunks of
 * chunkSize bytes and a final chunk at the end.
 */
#include "components/net/http/bvNETHttpDownloadResponse.h"

#include <boost/thread/thread.hpp>

namespace bvNET {

void HttpDownloadResponse::askTotalSize()
{
    if (m_totalSizeAsked || !handle())
        return;
    m_totalSizeAsked = true;
    curl_off_t length = -1;
    // libcurl reports -1 for an unknown length, which leaves m_totalSize non-positive, so no
    // progress is signalled.
    if (curl_easy_getinfo(handle(), CURLINFO_CONTENT_LENGTH_DOWNLOAD_T, &length) == CURLE_OK)
        m_totalSize = static_cast<double>(length);
    m_sigTotalSize(m_totalSize);
}

void HttpDownloadResponse::writeBodyData(const char* data, size_t count)
{
    // An interrupted worker stops the download here; the interruption reaches the
    // caller of perform() once libcurl has returned.
    boost::this_thread::interruption_point();
    HttpResponse::writeBodyData(data, count);
    m_bytesSinceChunk += count;
    m_totalReceived += static_cast<double>(count);
    askTotalSize();
    // With chunk size 0 the whole body stays buffered and goes to the base class at the end.
    if (m_chunkSize != 0 && m_bytesSinceChunk >= m_chunkSize) {
        m_sigData(bufferedBody(), false);
        clearBodyBuffer();
        m_bytesSinceChunk = 0;
    }
    // For example, 250 of 1000 bytes gives 25.
    if (m_totalSize > 0)
        m_sigProgress(m_totalReceived * 100 / m_totalSize, false);
}

void HttpDownloadResponse::processBody()
{
    askTotalSize();
    if (m_totalSize > 0)
        m_sigProgress(m_totalReceived * 100 / m_totalSize, true);
    if (m_chunkSize != 0) {
        m_sigData(bufferedBody(), true);
        clearBodyBuffer();
    } else {
        HttpResponse::processBody();
    }
}

}  // namespace bvNET
