/*
 * Polls the web API for the account's feature data in the same way as the bandwidth poller, but
 * without a sign-in check and without a way to interrupt a request. The schedule's timer calls
 * onTimeOut, and sendRequest runs performRequest when the schedule's step allows it. The
 * completion runs onCompleted on a worker, which emits the whole request on success. Any other API
 * error counts as a failure here, and networkErrorOccurred is connected back to sendRequest.
 */
#include "ui/usage/bvUIFeatureController.h"

#include <limits>

#include <QMetaType>
#include <boost/enable_shared_from_this.hpp>
#include <boost/make_shared.hpp>
#include <boost/weak_ptr.hpp>

#include "account/bvACCVPNAccount.h"
#include "components/api/bvAPIRequest.h"
#include "components/api/bvAPIRequestTask.h"
#include "ui/platform/bvUILogging.h"
#include "ui/usage/bvUIPollSchedule.h"
#include "ui/usage/bvUIPollerReply.h"

namespace bvUI {

typedef bvAPI::RequestTask<bvACC::FeatureRequest> FeatureTask;

class FeatureController::Impl : public boost::enable_shared_from_this<FeatureController::Impl>
{
public:
    explicit Impl(FeatureController* owner)
        : m_owner(owner), m_schedule(owner, "Feature stats - Random Start timer:", [owner] { owner->onTimeOut(); })
    {
        // Registered so the whole request can be emitted across threads in queued connections.
        qRegisterMetaType<bvACC::FeatureRequest>("bvACC::FeatureRequest");
    }

    void setInterval(qint64 seconds)
    {
        // The qint64 is clamped to the int range before it reaches the schedule: 3000000000
        // becomes 2147483647 instead of wrapping.
        const qint64 low = std::numeric_limits<int>::min();
        const qint64 high = std::numeric_limits<int>::max();
        m_schedule.setInterval(static_cast<int>(qBound(low, seconds, high)));
    }

    void setAccount(bvACC::VPN::Account* account) { m_account = account; }

    void sendRequest()
    {
        if (m_schedule.step())
            performRequest();
    }

    void stop() { m_schedule.stop(); }

    // The previous task is released, not interrupted: its answer still counts.
    void performRequest()
    {
        if (!m_account) {
            BV_LOG_WARN(getLogger(), "Feature request skipped: no account");
            return;
        }
        const auto request =
            boost::make_shared<bvACC::FeatureRequest>(m_account->apiToken(), m_account->device().id());
        m_currentTask = boost::make_shared<FeatureTask>(request);
        // Only a weak pointer is held, so an answer arriving after the Impl is gone is dropped.
        const boost::weak_ptr<Impl> weak = weak_from_this();
        m_currentTask->sigCompleted.connect([weak](bvACC::FeatureRequest& done) {
            if (const boost::shared_ptr<Impl> self = weak.lock())
                self->onCompleted(done);
        });
        m_currentTask->submit();
    }

private:
    // Worker thread: writes the failure mark and emits, nothing else.
    void onCompleted(bvACC::FeatureRequest& request)
    {
        const PollerReply reply = classifyPollerReply(request.request());
        switch (reply.outcome) {
        case PollerReply::Success:
            // A success clears the failure mark before the request is emitted.
            m_schedule.clearFailed();
            emit m_owner->updateFeatureStatus(request);
            break;
        // An invalid session leaves the failure mark as it is.
        case PollerReply::InvalidSession:
            emit m_owner->invalidAPISession(reply.message);
            break;
        case PollerReply::OtherAPIError:
        // Any API error other than an invalid session is marked failed and reported as a network
        // error, which the constructor's connection turns into another sendRequest.
        case PollerReply::Failure:
            m_schedule.markFailed();
            emit m_owner->networkErrorOccurred();
            break;
        }
    }

    FeatureController* const m_owner;
    bvACC::VPN::Account* m_account = nullptr;
    PollSchedule m_schedule;
    boost::shared_ptr<FeatureTask> m_currentTask;
};

FeatureController::FeatureController(QObject* parent) : QObject(parent), m_impl(boost::make_shared<Impl>(this))
{
    connect(this, SIGNAL(networkErrorOccurred()), this, SLOT(onNetworkErrorOccurred()));
}

FeatureController::~FeatureController() = default;

void FeatureController::setInterval(qint64 seconds)
{
    m_impl->setInterval(seconds);
}

void FeatureController::setAccount(bvACC::VPN::Account* account)
{
    m_account = account;
    m_impl->setAccount(account);
}

void FeatureController::performFeatureRequest()
{
    m_impl->performRequest();
}

void FeatureController::sendRequest()
{
    m_impl->sendRequest();
}

void FeatureController::onTimeOut()
{
    m_impl->sendRequest();
}

void FeatureController::onNetworkErrorOccurred()
{
    m_impl->sendRequest();
}

void FeatureController::stop()
{
    m_impl->stop();
}

}  // namespace bvUI
