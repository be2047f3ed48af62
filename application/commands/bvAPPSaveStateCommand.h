#pragma once

#include <optional>
#include <string>

#include "account/bvACCVPNAccountsContainer.h"
#include "components/ipc/bvIPCCommand.h"

namespace bvAPP {

// Asks the helper to keep these accounts in its account file.
class SaveStateCommand : public bvIPC::Command
{
public:
    SaveStateCommand() = default;
    explicit SaveStateCommand(const bvACC::VPN::AccountsContainer& container) : m_container(container) {}
    explicit SaveStateCommand(bvIO::ReadState& rs) : Command(rs) {}

    const bvACC::VPN::AccountsContainer& container() const { return m_container; }

    void read(bvIO::ReadState& rs);
    void write(bvIO::BaseWriteInterface& wi) const;

private:
    void doPerform(bvIPC::Responder& responder) override;

    bvACC::VPN::AccountsContainer m_container;
};

// The helper's answer: whether the file was written, and, in extensions older
// readers pass over, the answering helper's version (as with the restored
// state: a client that reconnected to a helper saves, it does not restore, and
// still learns which helper it reached) and whether a "stopped" for a Stop or
// Cancel is still to be told to the caller.
class SavedStateNotification : public bvIPC::Command
{
public:
    // Without `stopOwed` the answer says nothing of stops, as older helpers' do.
    explicit SavedStateNotification(bool saved = false, std::optional<bool> stopOwed = std::nullopt);
    explicit SavedStateNotification(bvIO::ReadState& rs) : Command(rs) {}

    bool saved() const { return m_saved; }
    // The answering program's version; "" when the answer carried none.
    const std::string& helperVersion() const { return m_helperVersion; }
    // Whether the caller is still to hear a "stopped" for a Stop or Cancel under
    // way; empty when the answering helper does not say. The helper answers in
    // order: false means a "stopped" it owed was sent before this answer.
    std::optional<bool> stopOwed() const { return m_stopOwed; }

    void read(bvIO::ReadState& rs);
    void write(bvIO::BaseWriteInterface& wi) const;

private:
    void doPerform(bvIPC::Responder& responder) override;

    bool m_saved = false;
    std::string m_helperVersion;
    std::optional<bool> m_stopOwed;
};

}  // namespace bvAPP
