/*
 * Builds the login machine's eight named top-level states and hands them out. Impl creates each
 * state without a parent, names it and adds it to its own QStateMachine. The public class forwards
 * to one Impl held by a shared pointer, so every copy sees the same machine. Whether a state is
 * active is read from the machine's configuration. isOnline() combines four of those answers.
 */
#include "ui/connection/bvUILoginStateMachine.h"

#include <QState>
#include <QStateMachine>
#include <boost/make_shared.hpp>

#include "ui/platform/bvUILogging.h"

namespace bvUI {

class LoginStateMachine::Impl
{
public:
    // makeState() needs nothing from `machine`, so the states are created first and only handed
    // over afterwards by addStates().
    Impl()
        : initializing(makeState("initializing")),
          loggedOut(makeState("loggedOut")),
          signingIn(makeState("signingIn")),
          loggedIn(makeState("loggedIn")),
          signingOut(makeState("signingOut")),
          offline(makeState("offline")),
          hotspot(makeState("hotspot")),
          waiting(makeState("waiting"))
    {
        addStates();
    }

    // Adds every state the machine does not hold yet; a second call changes nothing.
    void addStates()
    {
        // Adding a state makes the machine its owner, and the states' deletion with the machine
        // relies on this step.
        for (QState* state : {initializing, loggedOut, signingIn, loggedIn, signingOut, offline, hotspot, waiting})
            if (state->machine() != &machine)
                machine.addState(state);
    }

    // Lets the public class hand out the shared private part. The pointer stays valid only while a
    // copy of the public class keeps it alive.
    Impl* getImpl() { return this; }

    // A state counts as active when it is in the machine's current configuration.
    bool isActive(QState* state) const { return machine.configuration().contains(state); }

    bool isOnline() const
    {
        // loggedOut, signingIn, loggedIn and signingOut all answer true, so online here means
        // reachable, not signed in.
        if (isActive(offline) || isActive(hotspot) || isActive(waiting))
            return false;
        return !isActive(initializing);
    }

    void dump() const
    {
        // Returns before the message is built, so the eight lookups cost something only when the
        // line will be written.
        if (!getLogger().get()->isDebugEnabled())
            return;
        BV_LOG_DEBUG(getLogger(), "LoginStateMachine: initializing = "
                                      << isActive(initializing) << ", loggedOut = " << isActive(loggedOut)
                                      << ", signingIn = " << isActive(signingIn) << ", loggedIn = " << isActive(loggedIn)
                                      << ", signingOut = " << isActive(signingOut) << ", offline = " << isActive(offline)
                                      << ", hotspot = " << isActive(hotspot) << ", waiting = " << isActive(waiting));
    }

    // Declared first: the states are owned by the machine once added.
    QStateMachine machine;
    // The getters hand out these const pointers, which stay valid as long as the private part
    // lives.
    QState* const initializing;
    QState* const loggedOut;
    QState* const signingIn;
    QState* const loggedIn;
    QState* const signingOut;
    QState* const offline;
    QState* const hotspot;
    QState* const waiting;

private:
    // Each state starts without a parent so that addStates() can give it to the machine. Its
    // object name, such as "loggedIn", labels it.
    static QState* makeState(const char* name)
    {
        QState* state = new QState;
        state->setObjectName(QLatin1String(name));
        return state;
    }
};

// make_shared creates the one private part, and copying the public class copies only the shared
// pointer.
LoginStateMachine::LoginStateMachine() : m_impl(boost::make_shared<Impl>()) {}

// Callers add transitions, set the initial state and start the machine through this pointer.
QStateMachine* LoginStateMachine::getStateMachine() const { return &m_impl->machine; }

// Each getter returns the same pointer for the life of the private part. The machine owns the
// state, so callers must not delete it.
QState* LoginStateMachine::getInitializingState() const { return m_impl->initializing; }
QState* LoginStateMachine::getLoggedOutState() const { return m_impl->loggedOut; }
QState* LoginStateMachine::getSigningInState() const { return m_impl->signingIn; }
QState* LoginStateMachine::getLoggedInState() const { return m_impl->loggedIn; }
QState* LoginStateMachine::getSigningOutState() const { return m_impl->signingOut; }
QState* LoginStateMachine::getOfflineState() const { return m_impl->offline; }
QState* LoginStateMachine::getHotspotState() const { return m_impl->hotspot; }
QState* LoginStateMachine::getWaitingState() const { return m_impl->waiting; }

// Each query asks the shared private part, so all copies give the same answer at the same moment.
bool LoginStateMachine::isInitializing() const { return m_impl->isActive(m_impl->initializing); }
bool LoginStateMachine::isLoggedOut() const { return m_impl->isActive(m_impl->loggedOut); }
bool LoginStateMachine::isSigningIn() const { return m_impl->isActive(m_impl->signingIn); }
bool LoginStateMachine::isLoggedIn() const { return m_impl->isActive(m_impl->loggedIn); }
bool LoginStateMachine::isSigningOut() const { return m_impl->isActive(m_impl->signingOut); }
bool LoginStateMachine::isOffline() const { return m_impl->isActive(m_impl->offline); }
bool LoginStateMachine::isHotspot() const { return m_impl->isActive(m_impl->hotspot); }
bool LoginStateMachine::isWaiting() const { return m_impl->isActive(m_impl->waiting); }
bool LoginStateMachine::isOnline() const { return m_impl->isOnline(); }

void LoginStateMachine::dump() const { m_impl->dump(); }

void LoginStateMachine::addStates() const { m_impl->addStates(); }
// Returns a raw pointer without sharing ownership, valid only while a copy of the public class
// exists.
LoginStateMachine::Impl* LoginStateMachine::getImpl() const { return m_impl->getImpl(); }

}  // namespace bvUI
