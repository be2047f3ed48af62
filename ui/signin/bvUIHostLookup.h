#pragma once

#include <memory>

#include <QObject>
#include <QString>
#include <boost/shared_ptr.hpp>

namespace bvCOR {
class AsyncTask;
}

namespace bvUI {

// Looks a web page's host name up before the page is asked for, on a worker
// of the process's pool, the way the client's own lookups ask the system's
// resolver (bvNET::DnsResolver: again after 2 s, given up after 5 s as a
// whole); a web view's own lookup would wait 5 s before it asked again.
// `finished` comes on the thread that made the object, once per lookup; a
// lookup started anew, cancelled or outlived by the object reports nothing.
class HostLookup : public QObject
{
    Q_OBJECT
public:
    explicit HostLookup(QObject* parent = nullptr);
    ~HostLookup() override;

    void start(const QString& host);
    void cancel();
    bool isRunning() const;

signals:
    void finished(bool found);

public:
    struct Channel;

private:
    void deliver(unsigned lookup, bool found);

    std::shared_ptr<Channel> m_channel;
    boost::shared_ptr<bvCOR::AsyncTask> m_task;
    unsigned m_lookup = 0;
    bool m_running = false;
};

}  // namespace bvUI
