#include "ui/signin/bvUIHostLookup.h"

#include <functional>
#include <mutex>
#include <string>
#include <utility>

#include <boost/make_shared.hpp>

#include "components/core/thread/bvCORAsyncTask.h"
#include "components/net/dns/bvNETDnsResolver.h"

namespace bvUI {

// What a lookup's worker reaches its owner through: the owner while it lives.
struct HostLookup::Channel
{
    std::mutex mutex;
    HostLookup* owner;  // guarded by mutex; null once the owner is gone
};

namespace {

class LookupTask : public bvCOR::AsyncTask
{
public:
    LookupTask(std::string host, std::shared_ptr<HostLookup::Channel> channel,
               std::function<void(HostLookup*, bool)> report)
        : m_host(std::move(host)), m_channel(std::move(channel)), m_report(std::move(report))
    {
    }

    void run() override
    {
        // The system's resolver, as the web view asks it: its hosts file and
        // name servers, not the validated lookup the web API's name gets.
        bvNET::DnsResolver resolver(m_host, false);
        resolver.resolve();
        if (isInterrupted())
            return;
        std::lock_guard<std::mutex> lock(m_channel->mutex);
        if (m_channel->owner)
            m_report(m_channel->owner, resolver.addressCount() > 0);
    }

    const char* taskName() const override { return "host lookup"; }

private:
    const std::string m_host;
    const std::shared_ptr<HostLookup::Channel> m_channel;
    const std::function<void(HostLookup*, bool)> m_report;
};

}  // namespace

HostLookup::HostLookup(QObject* parent) : QObject(parent), m_channel(std::make_shared<Channel>())
{
    m_channel->owner = this;
}

HostLookup::~HostLookup()
{
    cancel();
    // A report already posted dies with this object.
    std::lock_guard<std::mutex> lock(m_channel->mutex);
    m_channel->owner = nullptr;
}

void HostLookup::start(const QString& host)
{
    cancel();
    m_running = true;
    const unsigned lookup = ++m_lookup;
    // Posted under the channel's lock, while the owner lives; delivered on its thread.
    auto report = [lookup](HostLookup* owner, bool found) {
        QMetaObject::invokeMethod(
            owner, [owner, lookup, found] { owner->deliver(lookup, found); }, Qt::QueuedConnection);
    };
    m_task = boost::make_shared<LookupTask>(host.toStdString(), m_channel, report);
    bvCOR::AsyncTask::submit(m_task);
}

void HostLookup::cancel()
{
    m_running = false;
    ++m_lookup;
    if (m_task)
        m_task->interrupt();
    m_task.reset();
}

bool HostLookup::isRunning() const
{
    return m_running;
}

void HostLookup::deliver(unsigned lookup, bool found)
{
    if (lookup != m_lookup)
        return;
    m_running = false;
    m_task.reset();
    emit finished(found);
}

}  // namespace bvUI
