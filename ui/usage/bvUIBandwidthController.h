#pragma once

#include <QObject>
#include <QString>
#include <boost/shared_ptr.hpp>

#include "account/api/bvACCBandwidthUsage.h"

namespace bvACC {
namespace VPN {
class Account;
}
}  // namespace bvACC

namespace bvUI {

class LoginStateMachine;

// Keeps the signed-in account's data use fresh: asks the web API for it at a
// jittered period around the interval, waits 90 seconds after a failed request,
// and reports a rejected session. While the sign-in machine is in loggedOut the
// timer keeps running but nothing is sent. Use on the GUI thread; the signals
// come from a worker.
class BandwidthController : public QObject
{
    Q_OBJECT
public:
    // The machine is not owned and must outlive the poller.
    explicit BandwidthController(LoginStateMachine* loginStateMachine, QObject* parent = nullptr);
    ~BandwidthController() override;

    // 0 or less stops the timer; the next sendRequest then sends once, if allowed.
    void setInterval(int seconds);
    // Every later request is built from it; without one nothing is sent.
    void setAccount(bvACC::VPN::Account* account);
    // Aborts the request under way and waits for it; it reports nothing.
    void interruptRequest();

signals:
    void updateBandwidthStatus(const bvACC::BandwidthUsage& usage);
    void networkErrorOccurred();
    void invalidAPISession(const QString& message);

public slots:
    // Sends now, whatever the timer and the sign-in state.
    void performBandwidthRequest();
    void sendRequest();
    void onTimeOut();
    void onNetworkErrorOccurred();
    // A request under way still reports.
    void stop();

public:
    class Impl;

private:
    boost::shared_ptr<Impl> m_impl;
};

}  // namespace bvUI

Q_DECLARE_METATYPE(bvACC::BandwidthUsage)
