#pragma once

#include <istream>
#include <ostream>
#include <string>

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
// file yet. When the caller's file exists but cannot be read, its accounts
// would not fit in one frame, or the caller's folder cannot be used, the
// answer is empty and marked failed: the client then asks the user to sign in
// and saves what they sign in with. Whatever was at the file's place has been
// moved aside by then, so that save cannot write over it.
class RestoreStateCommand : public bvIPC::Command
{
public:
    RestoreStateCommand() = default;
    explicit RestoreStateCommand(bvIO::ReadState& rs) : Command(rs) {}

private:
    void doPerform(bvIPC::Responder& responder) override;
};

// The helper's answer: the accounts, or none and the mark that they could not
// be restored, and the version of the helper that answers (the client compares
// it with its own: after an update the helper that runs may still be the old
// one). Mark and version travel in extensions, which older readers pass over
// (they see an empty container); an answer of an older helper reads with no
// version.
class RestoredStateNotification : public bvIPC::Command
{
public:
    RestoredStateNotification();
    explicit RestoredStateNotification(const bvACC::VPN::AccountsContainer& container);
    explicit RestoredStateNotification(bvIO::ReadState& rs) : Command(rs) {}
    // The answer to a restore that failed.
    static RestoredStateNotification failure();

    const bvACC::VPN::AccountsContainer& container() const { return m_container; }
    bool failed() const { return m_failed; }
    // The answering program's version; "" when the answer carried none.
    const std::string& helperVersion() const { return m_helperVersion; }

    // The notification as a message body, or "" when it would not fit in one
    // frame (or cannot be written).
    std::string bodyWithinFrame() const;

    void read(bvIO::ReadState& rs);
    void write(bvIO::BaseWriteInterface& wi) const;

private:
    void doPerform(bvIPC::Responder& responder) override;

    bvACC::VPN::AccountsContainer m_container;
    bool m_failed = false;
    std::string m_helperVersion;
};

}  // namespace bvAPP
