#pragma once

#include <QObject>
#include <QString>
#include <QtGlobal>
#include <boost/shared_ptr.hpp>

#include "account/api/bvACCFeatureRequest.h"

namespace bvACC {
namespace VPN {
class Account;
}
}  // namespace bvACC

namespace bvUI {

// Keeps the account's feature switches fresh: asks the web API for them at a
// jittered period around the interval, waits 90 seconds after a failed request,
// and reports a rejected session. Sends whatever the sign-in state: the
// application stops it when the user signs out. Use on the GUI thread; the
// signals come from a worker.
class FeatureController : public QObject
{
    Q_OBJECT
public:
    explicit FeatureController(QObject* parent = nullptr);
    ~FeatureController() override;

    // 0 or less: the next sendRequest sends once and arms nothing.
    void setInterval(qint64 seconds);
    // Every later request is built from it; without one nothing is sent.
    void setAccount(bvACC::VPN::Account* account);

signals:
    void updateFeatureStatus(const bvACC::FeatureRequest& request);
    void networkErrorOccurred();
    void invalidAPISession(const QString& message);

public slots:
    void performFeatureRequest();
    void sendRequest();
    void onTimeOut();
    void onNetworkErrorOccurred();
    void stop();

public:
    class Impl;

private:
    boost::shared_ptr<Impl> m_impl;
    bvACC::VPN::Account* m_account = nullptr;
};

}  // namespace bvUI

Q_DECLARE_METATYPE(bvACC::FeatureRequest)
