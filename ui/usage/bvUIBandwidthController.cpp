/*
 * Polls the web API for the account's data use on behalf of BandwidthController, whose public
 * methods forward to a shared Impl. The poll schedule's timer calls onTimeOut; sendRequest asks
 * the schedule whether to go on and skips while signed out; performRequest submits a task whose
 * completion runs on a worker. There onCompleted classifies the reply, updates the schedule's
 * failure mark and emits the owner's signals. networkErrorOccurred is connected back to
 * sendRequest, so a failure returns through the schedule.
 */
#include "ui/usage/bvUIBandwidthController.h"

#include <QMetaType>
#include <boost/enable_shared_from_this.hpp>
#include <boost/make_shared.hpp>
#include <boost/weak_ptr.hpp>

#include "account/api/bvACCBandwidthRequest.h"
#include "account/bvACCVPNAccount.h"
#include "components/api/bvAPIRequest.h"
#include "components/api/bvAPIRequestTask.h"
#include "ui/platform/bvUILogging.h"
#include "ui/connection/bvUILoginStateMachine.h"
#include "ui/usage/bvUIPollSchedule.h"
#include "ui/usage/bvUIPollerReply.h"

namespace bvUI {

typedef bvAPI::RequestTask<bvACC::BandwidthRequest> BandwidthTask;

class BandwidthController::Impl : public boost::enable_shared_from_this<BandwidthController::Impl>
{
public:
    Impl(BandwidthController* owner, LoginStateMachine* loginStateMachine)
        : m_owner(owner),
          m_loginStateMachine(loginStateMachine),
          m_schedule(owner, "Bandwidth usages - Random Start timer:", [owner] { owner->onTimeOut(); })
    {
        // Registered so the usage can travel in queued connections from the worker thread to
        // receivers on the GUI thread.
        qRegisterMetaType<bvACC::BandwidthUsage>("bvACC::BandwidthUsage");
    }

    void setInterval(int seconds) { m_schedule.setInterval(seconds); }
    void setAccount(bvACC::VPN::Account* account) { m_account = account; }
    void stop() { m_schedule.stop(); }

    void sendRequest()
    {
        // The schedule's step is consulted before the sign-in state, so it runs even when the
        // request is then skipped.
        if (!m_schedule.step())
            return;
        if (m_loginStateMachine && m_loginStateMachine->isLoggedOut())
            return;
        performRequest();
    }

    // The previous task is released, not interrupted: its answer still counts.
    void performRequest()
    {
        BV_LOG_DEBUG(getLogger(), "Performing bandwidth request.");
        if (!m_account) {
            BV_LOG_WARN(getLogger(), "Bandwidth request skipped: no account");
            return;
        }
        const auto request =
            boost::make_shared<bvACC::BandwidthRequest>(m_account->apiToken(), m_account->device().id());
        m_currentTask = boost::make_shared<BandwidthTask>(request);
        // The completion holds a weak pointer, so an answer arriving after the Impl is gone is
        // dropped.
        const boost::weak_ptr<Impl> weak = weak_from_this();
        const BandwidthTask* task = m_currentTask.get();
        m_currentTask->sigCompleted.connect([weak, task](bvACC::BandwidthRequest& done) {
            // An interrupted request was ended on purpose: not a network failure.
            if (task->isInterrupted())
                return;
            if (const boost::shared_ptr<Impl> self = weak.lock())
                self->onCompleted(done);
        });
        m_currentTask->submit();
    }

    // Ends the request under way, if any, and returns once it is over; its
    // answer is dropped.
    void interruptRequest()
    {
        // The local copy keeps the task alive through the join, which blocks the calling thread
        // until the request is over.
        const boost::shared_ptr<BandwidthTask> task = m_currentTask;
        if (!task)
            return;
        task->interrupt();
        task->join();
    }

private:
    // Worker thread: writes the failure mark and emits, nothing else.
    void onCompleted(bvACC::BandwidthRequest& request)
    {
        const PollerReply reply = classifyPollerReply(request.request());
        switch (reply.outcome) {
        case PollerReply::Success: {
            // A success clears the failure mark before the usage is emitted.
            m_schedule.clearFailed();
            const bvACC::BandwidthUsage usage = request.usage();
            emit m_owner->updateBandwidthStatus(usage);
            break;
        }
        // An invalid session neither clears nor sets the failure mark.
        case PollerReply::InvalidSession:
            emit m_owner->invalidAPISession(reply.message);
            break;
        // Any other API error counts as an answer: the mark is cleared and nothing is emitted.
        case PollerReply::OtherAPIError:
            m_schedule.clearFailed();
            break;
        case PollerReply::Failure:
            // Only here is the mark set; networkErrorOccurred then calls sendRequest again through
            // the connection made in the constructor.
            m_schedule.markFailed();
            emit m_owner->networkErrorOccurred();
            break;
        }
    }

    BandwidthController* const m_owner;
    LoginStateMachine* const m_loginStateMachine;
    bvACC::VPN::Account* m_account = nullptr;
    PollSchedule m_schedule;
    boost::shared_ptr<BandwidthTask> m_currentTask;
};

BandwidthController::BandwidthController(LoginStateMachine* loginStateMachine, QObject* parent)
    : QObject(parent), m_impl(boost::make_shared<Impl>(this, loginStateMachine))
{
    // Every network error leads straight to another pass through sendRequest.
    connect(this, SIGNAL(networkErrorOccurred()), this, SLOT(onNetworkErrorOccurred()));
}

BandwidthController::~BandwidthController() = default;

void BandwidthController::setInterval(int seconds)
{
    m_impl->setInterval(seconds);
}

void BandwidthController::setAccount(bvACC::VPN::Account* account)
{
    m_impl->setAccount(account);
}

void BandwidthController::performBandwidthRequest()
{
    m_impl->performRequest();
}

void BandwidthController::sendRequest()
{
    m_impl->sendRequest();
}

void BandwidthController::onTimeOut()
{
    m_impl->sendRequest();
}

void BandwidthController::onNetworkErrorOccurred()
{
    m_impl->sendRequest();
}

void BandwidthController::stop()
{
    m_impl->stop();
}

void BandwidthController::interruptRequest()
{
    m_impl->interruptRequest();
}

}  // namespace bvUI
