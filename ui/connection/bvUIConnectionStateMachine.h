#pragma once

#include <boost/shared_ptr.hpp>

class QState;
class QStateMachine;

namespace bvUI {

// The VPN connection as the user interface shows it. Holds the machine and its
// nine top-level states only; the application adds every transition, sets the
// initial state and starts it. Copies share one machine. Use on the GUI thread.
class ConnectionStateMachine
{
public:
    ConnectionStateMachine();

    QStateMachine* getStateMachine() const;

    QState* getDisconnectedState() const;
    QState* getConnectingState() const;
    QState* getReconnectingState() const;
    QState* getConnectedState() const;
    QState* getDisconnectingState() const;
    QState* getCancellingState() const;
    QState* getNoInternetState() const;
    QState* getHotspotState() const;
    QState* getWaitingState() const;

    // True while the state is active; all false before the machine has entered
    // its initial state, and inside exited() and triggered() reactions.
    bool isDisconnected() const;
    bool isConnecting() const;
    bool isReconnecting() const;
    bool isConnected() const;
    bool isDisconnecting() const;
    bool isCancelling() const;
    bool isNoInternet() const;
    bool isHotspot() const;
    bool isWaiting() const;

    // One debug line naming every state with 1 (active) or 0.
    void dump() const;

    // Adds the nine states to the machine again: they are there already, so
    // nothing changes.
    void addStates() const;

    class Impl;
    // The machine's one private part, shared by every copy.
    Impl* getImpl() const;

private:
    boost::shared_ptr<Impl> m_impl;
};

}  // namespace bvUI
