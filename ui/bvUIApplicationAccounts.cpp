// The accounts the helper keeps for this user: restored once, saved after every change.
#include "ui/bvUIApplicationImpl.h"
#include "ui/bvUILogging.h"

namespace bvUI {

// Writes one debug line through getLogger() and returns; no settings are read back, so whatever
// account state the object holds is left as it was.
void Application::Impl::restoreAccountsSettings()
{
    BV_LOG_DEBUG(getLogger(), "==== restoreAccountsSettings (not yet built) ====");
}

void Application::Impl::saveAccountsSettings()
{
    BV_LOG_DEBUG(getLogger(), "==== saveAccountsSettings (not yet built) ====");
}

// The bool argument is unnamed and never read; the call only logs its name at debug level, exactly
// as onAccountChanged below does.
void Application::Impl::onAccountsChanged(bool)
{
    BV_LOG_DEBUG(getLogger(), "==== onAccountsChanged (not yet built) ====");
}

void Application::Impl::onAccountChanged(bool)
{
    BV_LOG_DEBUG(getLogger(), "==== onAccountChanged (not yet built) ====");
}

void Application::Impl::clearAccount()
{
    BV_LOG_DEBUG(getLogger(), "==== clearAccount (not yet built) ====");
}

// The container is taken by value and dropped unread, so the caller's accounts are untouched; the
// only effect is the debug line.
void Application::Impl::updateAccounts(bvACC::VPN::AccountsContainer)
{
    BV_LOG_DEBUG(getLogger(), "==== updateAccounts (not yet built) ====");
}

void Application::Impl::onAccountsRestored(bvACC::VPN::AccountsContainer)
{
    BV_LOG_DEBUG(getLogger(), "==== onAccountsRestored (not yet built) ====");
}

// Sign-out and registration clicks each just log a marker line, so neither changes any account or
// sign-in state.
void Application::Impl::onSignOutClicked()
{
    BV_LOG_DEBUG(getLogger(), "==== onSignOutClicked (not yet built) ====");
}

void Application::Impl::onRegisterUser()
{
    BV_LOG_DEBUG(getLogger(), "==== onRegisterUser (not yet built) ====");
}

// The session text is ignored; nothing is cleared and no signal is emitted, only the debug line.
void Application::Impl::handleInvalidAPISession(QString)
{
    BV_LOG_DEBUG(getLogger(), "==== handleInvalidAPISession (not yet built) ====");
}

}  // namespace bvUI
