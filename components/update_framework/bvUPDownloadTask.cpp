#include "components/update_framework/bvUPDownloadTask.h"

#include <algorithm>
#include <atomic>
#include <cctype>
#include <mutex>

#include <boost/make_shared.hpp>
#include <curl/curl.h>

#include "components/api/bvAPIEndpoint.h"
#include "components/core/bvCORSha1.h"
#include "components/net/http/bvNETCertificateManager.h"
#include "components/net/http/bvNETFixedProxyConfig.h"
#include "components/net/http/bvNETHttpGetDownloadRequest.h"
#include "components/update_framework/bvUPConfig.h"
#include "components/update_framework/bvUPDatafile.h"
#include "components/update_framework/bvUPDownloadSignalHandler.h"
#include "components/update_framework/bvUPLogging.h"

namespace bvUP {

const std::uint64_t DownloadTask::kMaxPackageSize = 0xFFFFFFFFull;

namespace {

// Thrown when the announced size is beyond the limit, to end the transfer before
// its body; the request raises it again once libcurl has returned.
struct BodyTooLarge
{
};

// The announced length as the size line shows it: an unsigned 32-bit number,
// so an unknown length (-1) shows as 4294967295, as do lengths the record file
// cannot hold.
std::uint32_t sizeForLog(double bytes)
{
    if (!(bytes >= 0) || bytes >= 4294967295.0)
        return 0xFFFFFFFFu;
    return static_cast<std::uint32_t>(bytes);
}

}  // namespace

class DownloadTask::Impl
{
public:
    Impl(DownloadTask* task, Datafile* datafile)
        : m_datafile(datafile), m_request(boost::make_shared<bvNET::HttpGetDownloadRequest>())
    {
        m_request->connectTotalSizeSignal([this](double bytes) { setDownloadTotalSize(bytes); });
        // Every write of the transfer arrives here, so the body's size is known
        // while it grows, announced or not.
        m_request->setChunkSize(1);
        m_request->connectDataSignal([this](const std::string& chunk, bool) { return appendBody(chunk); });
        m_request->connectProgressSignal(DownloadSignalHandler());
        m_statusSignal.connect(DownloadSignalHandler());
        m_request->setCertificates(bvNET::CertificateManager::instance().certificates(bvAPI::rootCertificateName()));
        // The package is checked against its digest, but the digest is only as
        // good as the transfer that brought the record: never plain HTTP.
        m_request->setAllowedProtocols("https");
        m_request->setAsyncTask(task);
    }

    void run(DownloadTask& task);
    void onInterrupt()
    {
        std::lock_guard<std::mutex> guard(m_requestMutex);
        m_request.reset();
        m_statusSignal.disconnect_all_slots();
    }

    boost::shared_ptr<bvNET::HttpGetDownloadRequest> request()
    {
        std::lock_guard<std::mutex> guard(m_requestMutex);
        return m_request;
    }

    Config m_config;
    Datafile* m_datafile;
    std::atomic<std::uint16_t> m_proxyPort{0};
    DownloadSignalHandler m_logHandler;
    StatusSignal m_statusSignal;

private:
    bool download(DownloadTask& task, bvNET::HttpGetDownloadRequest& request);
    // Marked before the listeners hear it: one of them may throw, and the
    // outcome they were told stands.
    void report(Signals::DownloadStatusTypes status, int value)
    {
        m_reported = true;
        m_statusSignal(status, value);
    }
    void reloadConfig();
    void setDownloadTotalSize(double bytes);
    bool appendBody(const std::string& chunk);
    bool verifyData(const std::string& data) const;
    std::uint64_t bodyLimit() const;

    std::mutex m_requestMutex;
    boost::shared_ptr<bvNET::HttpGetDownloadRequest> m_request;
    std::string m_body;
    bool m_reported = false;  // on the thread that runs the task
};

std::uint64_t DownloadTask::Impl::bodyLimit() const
{
    const std::uint64_t offered = m_config.fileSize();
    return offered > 0 && offered < kMaxPackageSize ? offered : kMaxPackageSize;
}

void DownloadTask::Impl::reloadConfig()
{
    if (m_config.isValid())
        return;
    Config stored;
    if (m_datafile->readConfig(stored))
        m_config = stored;
}

void DownloadTask::Impl::setDownloadTotalSize(double bytes)
{
    BV_LOG_INFO(getLogger(), "Total Update Package Size for download (in bytes): " << sizeForLog(bytes));
    if (bytes > static_cast<double>(bodyLimit()))
        throw BodyTooLarge();
    m_config.setTotalSize(bytes);
    m_datafile->writeConfig(m_config);
}

bool DownloadTask::Impl::appendBody(const std::string& chunk)
{
    m_body += chunk;  // the request refuses a body beyond bodyLimit()
    return true;
}

bool DownloadTask::Impl::verifyData(const std::string& data) const
{
    if (m_config.hashFunction() != SHA1) {
        BV_LOG_ERROR(getLogger(), "Unsupported hashing function " << static_cast<int>(m_config.hashFunction()));
        return false;
    }
    const bvCOR::Sha1 digest(data);
    const std::string& expected = m_config.hashValue();
    const std::string& actual = digest.str();
    const bool equal = expected.size() == actual.size() &&
                       std::equal(actual.begin(), actual.end(), expected.begin(), [](char a, char b) {
                           return std::toupper(static_cast<unsigned char>(a)) ==
                                  std::toupper(static_cast<unsigned char>(b));
                       });
    if (!equal)
        BV_LOG_ERROR(getLogger(), "SHA1 (" << actual << ") of Update Package does not match expected.");
    return equal;
}

bool DownloadTask::Impl::download(DownloadTask& task, bvNET::HttpGetDownloadRequest& request)
{
    reloadConfig();
    request.setUrl(m_config.url());
    request.setMaxBodySize(bodyLimit());
    m_body.clear();
    bvNET::HttpResponsePtr response;
    bool tooLarge = false;
    try {
        response = request.perform();
        tooLarge = response && response->errorCode() == CURLE_FILESIZE_EXCEEDED;
    } catch (const BodyTooLarge&) {
        tooLarge = true;
    }
    if (tooLarge) {
        BV_LOG_ERROR(getLogger(), "The update package grew beyond " << bodyLimit() << " bytes; download stopped.");
        m_body.clear();
        report(Signals::CorruptData, 0);
        return false;
    }
    // A cancelled transfer ends as an interruption: nobody hears an outcome.
    if (task.isInterrupted())
        throw boost::thread_interrupted();
    if (!response) {
        report(Signals::Cancelled, 0);
        return false;
    }
    // A transfer that ran out of time is no answer of the server's.
    if (response->errorCode() == CURLE_OPERATION_TIMEDOUT) {
        BV_LOG_ERROR(getLogger(), "Update package transfer timed out: " << response->errorMessage());
        report(Signals::Cancelled, 0);
        return false;
    }
    if (response->errorCode() != 0 || response->httpStatus() != 200) {
        if (response->errorCode() != 0)
            BV_LOG_ERROR(getLogger(), "Update package transfer failed: " << response->errorMessage() << " ("
                                                                         << response->errorCode() << ")");
        report(Signals::HttpFailure, response->httpStatus());
        return false;
    }
    std::string body;
    body.swap(m_body);
    if (!verifyData(body)) {
        report(Signals::CorruptData, 0);
        return false;
    }
    if (!m_datafile->writeData(body)) {
        report(Signals::WriteFailure, 0);
        return false;
    }
    m_config.setDownloadedSize(body.size());
    m_datafile->writeConfig(m_config);
    report(Signals::Success, 0);
    return true;
}

void DownloadTask::Impl::run(DownloadTask& task)
{
    const boost::shared_ptr<bvNET::HttpGetDownloadRequest> held = request();
    if (!held)
        return;  // a task runs once
    try {
        bvNET::ScopedProxySettingsPtr proxy;
        if (const std::uint16_t port = m_proxyPort.load())
            proxy = bvNET::createLocalProxySettings(port);
        download(task, *held);
    } catch (const std::exception& e) {
        // Finished normally, so that the updater frees its slot and a later
        // download runs. A failure before any outcome is reported as one; an
        // outcome already told (a listener threw on it) is not taken back.
        BV_LOG_ERROR(getLogger(), "Update package download failed: " << e.what());
        if (!m_reported) {
            try {
                report(Signals::WriteFailure, 0);
            } catch (const std::exception&) {
                // The listener that threw once may throw again: the task still ends.
            }
        }
    }
    std::lock_guard<std::mutex> guard(m_requestMutex);
    m_request.reset();
}

DownloadTask::DownloadTask(Datafile* datafile) : m_impl(boost::make_shared<Impl>(this, datafile))
{
    Impl* impl = m_impl.get();  // owned by the task, so it outlives the connection
    sigFinished.connect([impl](bvCOR::AsyncTaskWeakPtr task) { impl->m_logHandler(task); });
}

DownloadTask::~DownloadTask() = default;

void DownloadTask::connectProgressSignal(const ProgressSignal::slot_type& slot)
{
    if (const auto request = m_impl->request())
        request->connectProgressSignal(slot);
}

void DownloadTask::connectTotalSizeSignal(const TotalSizeSignal::slot_type& slot)
{
    if (const auto request = m_impl->request())
        request->connectTotalSizeSignal(slot);
}

void DownloadTask::connectStatusSignal(const StatusSignal::slot_type& slot)
{
    m_impl->m_statusSignal.connect(slot);
}

void DownloadTask::setConfig(const Config& config)
{
    m_impl->m_config = config;
}

void DownloadTask::setDatafile(const Datafile& datafile)
{
    *m_impl->m_datafile = datafile;
}

void DownloadTask::setProxyPort(std::uint16_t port)
{
    m_impl->m_proxyPort = port;
}

void DownloadTask::run()
{
    m_impl->run(*this);
}

void DownloadTask::onInterrupt()
{
    m_impl->onInterrupt();
}

}  // namespace bvUP
