#pragma once

#include <boost/shared_ptr.hpp>

class QState;
class QStateMachine;

namespace bvUI {

// Where the user stands with the service account. Holds the machine and its eight
// top-level states only; the application adds every transition, sets the initial
// state and starts it. Copies share one machine. Use on the GUI thread.
class LoginStateMachine
{
public:
    LoginStateMachine();

    QStateMachine* getStateMachine() const;

    QState* getInitializingState() const;
    QState* getLoggedOutState() const;
    QState* getSigningInState() const;
    QState* getLoggedInState() const;
    QState* getSigningOutState() const;
    QState* getOfflineState() const;
    QState* getHotspotState() const;
    QState* getWaitingState() const;

    // True while the state is active; all false before the machine has entered
    // its initial state, and inside exited() and triggered() reactions.
    bool isInitializing() const;
    bool isLoggedOut() const;
    bool isSigningIn() const;
    bool isLoggedIn() const;
    bool isSigningOut() const;
    bool isOffline() const;
    bool isHotspot() const;
    bool isWaiting() const;

    // False in offline, hotspot, waiting and initializing; true otherwise, also
    // before the machine has started.
    bool isOnline() const;

    // One debug line naming every state with 1 (active) or 0.
    void dump() const;

    // Adds the eight states to the machine again: they are there already, so
    // nothing changes.
    void addStates() const;

    class Impl;
    // The machine's one private part, shared by every copy.
    Impl* getImpl() const;

private:
    boost::shared_ptr<Impl> m_impl;
};

}  // namespace bvUI
