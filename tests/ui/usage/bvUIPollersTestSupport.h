#pragma once

#include <memory>
#include <string>

#include <QObject>
#include <QStringList>
#include <QThread>
#include <QTimer>

#include "account/api/bvACCBandwidthUsage.h"
#include "ui/usage/bvUIBandwidthController.h"
#include "ui/usage/bvUIFeatureController.h"

namespace bvUITest {

const char* const kUsagePath = "/v2/subscriber_usage";
const char* const kFeaturesPath = "/v2/subscriber_features";

// The usage and the feature poller behind one face, for cases both must pass.
class Poller
{
public:
    virtual ~Poller() = default;
    virtual QObject* object() = 0;
    virtual void setInterval(int seconds) = 0;
    virtual void setAccount(bvACC::VPN::Account* account) = 0;
    virtual void performRequest() = 0;

    void sendRequest() { QMetaObject::invokeMethod(object(), "sendRequest"); }
    void stop() { QMetaObject::invokeMethod(object(), "stop"); }
    QTimer* timer() { return object()->findChild<QTimer*>("pollTimer"); }

    std::string name;     // "usage" or "feature"
    std::string logText;  // what the delay line starts with
    std::string path;     // the web API call it makes
    const char* updateSignal = nullptr;
};

class BandwidthPoller : public Poller
{
public:
    explicit BandwidthPoller(bvUI::LoginStateMachine* machine) : m_controller(machine)
    {
        name = "usage";
        logText = "Bandwidth usages - Random Start timer:";
        path = kUsagePath;
        updateSignal = SIGNAL(updateBandwidthStatus(bvACC::BandwidthUsage));
    }
    QObject* object() override { return &m_controller; }
    void setInterval(int seconds) override { m_controller.setInterval(seconds); }
    void setAccount(bvACC::VPN::Account* account) override { m_controller.setAccount(account); }
    void performRequest() override { m_controller.performBandwidthRequest(); }

private:
    bvUI::BandwidthController m_controller;
};

class FeaturePoller : public Poller
{
public:
    FeaturePoller()
    {
        name = "feature";
        logText = "Feature stats - Random Start timer:";
        path = kFeaturesPath;
        updateSignal = SIGNAL(updateFeatureStatus(bvACC::FeatureRequest));
    }
    QObject* object() override { return &m_controller; }
    void setInterval(int seconds) override { m_controller.setInterval(seconds); }
    void setAccount(bvACC::VPN::Account* account) override { m_controller.setAccount(account); }
    void performRequest() override { m_controller.performFeatureRequest(); }

private:
    bvUI::FeatureController m_controller;
};

inline std::unique_ptr<Poller> makeBandwidthPoller(bvUI::LoginStateMachine* machine)
{
    return std::unique_ptr<Poller>(new BandwidthPoller(machine));
}

inline std::unique_ptr<Poller> makeFeaturePoller(bvUI::LoginStateMachine*)
{
    return std::unique_ptr<Poller>(new FeaturePoller);
}

// Records the usage records that reach it and the thread they ran on.
class UsageReceiver : public QObject
{
    Q_OBJECT
public slots:
    void onUsage(const bvACC::BandwidthUsage& record)
    {
        usage = record;
        thread = QThread::currentThread();
        ++received;
    }

public:
    bvACC::BandwidthUsage usage;
    QThread* thread = nullptr;
    int received = 0;
};

// What a poller reported, received on the GUI thread: the pollers emit on a
// worker, so the connections are queued.
class PollerRecorder : public QObject
{
    Q_OBJECT
public:
    PollerRecorder(QObject* poller, const char* updateSignal)
    {
        connect(poller, SIGNAL(networkErrorOccurred()), this, SLOT(onFailure()));
        connect(poller, SIGNAL(invalidAPISession(QString)), this, SLOT(onSession(QString)));
        connect(poller, updateSignal, this, SLOT(onUpdate()));
    }

    int failures = 0;
    QStringList sessions;
    int updates = 0;

public slots:
    void onFailure() { ++failures; }
    void onSession(const QString& message) { sessions << message; }
    void onUpdate() { ++updates; }
};

// Keeps the last feature reply that reached it.
class FeatureReceiver : public QObject
{
    Q_OBJECT
public slots:
    void onFeatures(const bvACC::FeatureRequest& request)
    {
        last = request;
        ++received;
    }

public:
    bvACC::FeatureRequest last;
    int received = 0;
};

// Has one slot without arguments, which any signal can be connected to, and
// one signal without arguments, which any slot without arguments can take.
class ConnectionProbe : public QObject
{
    Q_OBJECT
signals:
    void fire();
public slots:
    void onAny() {}
};

}  // namespace bvUITest
