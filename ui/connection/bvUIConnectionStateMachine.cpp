/*
 * Builds the connection machine's nine named top-level states and hands them out. Impl creates
 * each state without a parent, names it and adds it to its own QStateMachine. The public class
 * only forwards to one Impl held by a shared pointer, so every copy sees the same machine and the
 * same states. Whether a state is active is read from the machine's configuration. dump() logs
 * that when debug logging is on.
 */
#include "ui/connection/bvUIConnectionStateMachine.h"

#include <QState>
#include <QStateMachine>
#include <boost/make_shared.hpp>

#include "ui/platform/bvUILogging.h"

namespace bvUI {

class ConnectionStateMachine::Impl
{
public:
    // makeState() needs nothing from `machine`, so the states can be created in the initialiser
    // list. Only afterwards does addStates() hand them over to the machine.
    Impl()
        : disconnected(makeState("disconnected")),
          connecting(makeState("connecting")),
          reconnecting(makeState("reconnecting")),
          connected(makeState("connected")),
          disconnecting(makeState("disconnecting")),
          cancelling(makeState("cancelling")),
          noInternet(makeState("noInternet")),
          hotspot(makeState("hotspot")),
          waiting(makeState("waiting"))
    {
        addStates();
    }

    // Adds every state the machine does not hold yet; a second call changes nothing.
    void addStates()
    {
        // Adding a state makes the machine its owner. The states' deletion with the machine relies
        // on this step having run for each one.
        for (QState* state : {disconnected, connecting, reconnecting, connected, disconnecting, cancelling, noInternet,
                              hotspot, waiting})
            if (state->machine() != &machine)
                machine.addState(state);
    }

    // Lets the public class hand out the shared private part. The pointer stays valid only while
    // some copy of the public class keeps it alive.
    Impl* getImpl() { return this; }

    // A state counts as active when it is in the machine's current configuration, the set of
    // states entered and not yet exited.
    bool isActive(QState* state) const { return machine.configuration().contains(state); }

    void dump() const
    {
        // Returns before the message is built, so the nine configuration lookups cost something
        // only when the line will be written.
        if (!getLogger().get()->isDebugEnabled())
            return;
        // Each bool streams as 1 or 0, giving for example "connected = 1, disconnected = 0".
        BV_LOG_DEBUG(getLogger(), "ConnectionStateMachine: reconnecting = "
                                      << isActive(reconnecting) << ", connecting = " << isActive(connecting)
                                      << ", connected = " << isActive(connected)
                                      << ", disconnected = " << isActive(disconnected)
                                      << ", disconnecting = " << isActive(disconnecting)
                                      << ", cancelling = " << isActive(cancelling)
                                      << ", noInternet = " << isActive(noInternet)
                                      << ", hotspot = " << isActive(hotspot) << ", waiting = " << isActive(waiting));
    }

    // Declared first: the states are made without a parent and owned by the
    // machine once added, so they go with it.
    QStateMachine machine;
    // The getters hand out these const pointers. They stay valid as long as any copy of the public
    // class keeps the private part alive.
    QState* const disconnected;
    QState* const connecting;
    QState* const reconnecting;
    QState* const connected;
    QState* const disconnecting;
    QState* const cancelling;
    QState* const noInternet;
    QState* const hotspot;
    QState* const waiting;

private:
    // Each state starts without a parent so that addStates() can give it to the machine. Its
    // object name, such as "connecting", labels it.
    static QState* makeState(const char* name)
    {
        QState* state = new QState;
        state->setObjectName(QLatin1String(name));
        return state;
    }
};

// make_shared creates the one private part. Copying the public class then copies only the shared
// pointer.
ConnectionStateMachine::ConnectionStateMachine() : m_impl(boost::make_shared<Impl>()) {}

// Hands out the machine itself, so callers add transitions, set the initial state and start it
// through this pointer.
QStateMachine* ConnectionStateMachine::getStateMachine() const { return &m_impl->machine; }

// Each getter returns the same pointer for the life of the private part. The machine owns the
// state, so callers must not delete it.
QState* ConnectionStateMachine::getDisconnectedState() const { return m_impl->disconnected; }
QState* ConnectionStateMachine::getConnectingState() const { return m_impl->connecting; }
QState* ConnectionStateMachine::getReconnectingState() const { return m_impl->reconnecting; }
QState* ConnectionStateMachine::getConnectedState() const { return m_impl->connected; }
QState* ConnectionStateMachine::getDisconnectingState() const { return m_impl->disconnecting; }
QState* ConnectionStateMachine::getCancellingState() const { return m_impl->cancelling; }
QState* ConnectionStateMachine::getNoInternetState() const { return m_impl->noInternet; }
QState* ConnectionStateMachine::getHotspotState() const { return m_impl->hotspot; }
QState* ConnectionStateMachine::getWaitingState() const { return m_impl->waiting; }

// Each query asks the shared private part, so all copies give the same answer at the same moment.
bool ConnectionStateMachine::isDisconnected() const { return m_impl->isActive(m_impl->disconnected); }
bool ConnectionStateMachine::isConnecting() const { return m_impl->isActive(m_impl->connecting); }
bool ConnectionStateMachine::isReconnecting() const { return m_impl->isActive(m_impl->reconnecting); }
bool ConnectionStateMachine::isConnected() const { return m_impl->isActive(m_impl->connected); }
bool ConnectionStateMachine::isDisconnecting() const { return m_impl->isActive(m_impl->disconnecting); }
bool ConnectionStateMachine::isCancelling() const { return m_impl->isActive(m_impl->cancelling); }
bool ConnectionStateMachine::isNoInternet() const { return m_impl->isActive(m_impl->noInternet); }
bool ConnectionStateMachine::isHotspot() const { return m_impl->isActive(m_impl->hotspot); }
bool ConnectionStateMachine::isWaiting() const { return m_impl->isActive(m_impl->waiting); }

void ConnectionStateMachine::dump() const { m_impl->dump(); }

// Forwards to Impl::addStates(), which skips every state because the constructor has already added
// them all.
void ConnectionStateMachine::addStates() const { m_impl->addStates(); }
// Returns a raw pointer without sharing ownership, so it is valid only while a copy of the public
// class exists.
ConnectionStateMachine::Impl* ConnectionStateMachine::getImpl() const { return m_impl->getImpl(); }

}  // namespace bvUI
