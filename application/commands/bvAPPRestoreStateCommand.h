#pragma once

#include <istream>
#include <ostream>

#include <boost/shared_ptr.hpp>

#include "account/bvACCVPNAccountsContainer.h"
#include "components/ipc/bvIPCCommand.h"

namespace bvIPC {
class CommandRegistrar;
}

namespace bvAPP {

// Every command body on the helper's socket is written and read by these two;
// they register the VPN commands, then the state commands.
bool save(const bvIPC::Command& command, std::ostream& out);
// `command` holds what was read, possibly null, also when reading failed.
bool restore(boost::shared_ptr<bvIPC::Command>& command, std::istream& in);

void registerCommands(bvIPC::CommandRegistrar& registrar);

// Asks the helper for the accounts kept in the caller's account file. The
// helper answers a RestoredStateNotification, empty when the caller has no
// file yet; when the caller's file exists but cannot be read, or its accounts
// would not fit in one frame, it answers SavedStateNotification(false), the
// one failure the state exchange can carry, rather than an empty container
// the client would take for "no accounts" and save over the file.
class RestoreStateCommand : public bvIPC::Command
{
public:
    RestoreStateCommand() = default;
    explicit RestoreStateCommand(bvIO::ReadState& rs) : Command(rs) {}

private:
    void doPerform(bvIPC::Responder& responder) override;
};

// The helper's answer: the accounts, empty when the file could not be read.
class RestoredStateNotification : public bvIPC::Command
{
public:
    RestoredStateNotification() = default;
    explicit RestoredStateNotification(const bvACC::VPN::AccountsContainer& container) : m_container(container) {}
    explicit RestoredStateNotification(bvIO::ReadState& rs) : Command(rs) {}

    const bvACC::VPN::AccountsContainer& container() const { return m_container; }

    // The notification as a message body, or "" when it would not fit in one
    // frame (or cannot be written).
    std::string bodyWithinFrame() const;

    void read(bvIO::ReadState& rs);
    void write(bvIO::BaseWriteInterface& wi) const;

private:
    void doPerform(bvIPC::Responder& responder) override;

    bvACC::VPN::AccountsContainer m_container;
};

}  // namespace bvAPP
