#pragma once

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

// The helper's answer: whether the file was written.
class SavedStateNotification : public bvIPC::Command
{
public:
    explicit SavedStateNotification(bool saved = false) : m_saved(saved) {}
    explicit SavedStateNotification(bvIO::ReadState& rs) : Command(rs) {}

    bool saved() const { return m_saved; }

    void read(bvIO::ReadState& rs);
    void write(bvIO::BaseWriteInterface& wi) const;

private:
    void doPerform(bvIPC::Responder& responder) override;

    bool m_saved = false;
};

}  // namespace bvAPP
