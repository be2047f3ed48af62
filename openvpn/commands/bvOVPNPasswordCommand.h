#pragma once

#include "openvpn/commands/bvOVPNBaseCommand.h"

namespace bvOVPN {
namespace Command {

// Answers OpenVPN's credential query with the password. The password never reaches
// the log: the logged form of the command masks it.
class Password : public SingleLineCommand
{
public:
    explicit Password(const std::string& password) : m_password(password) {}

protected:
    std::string onCommand() const override;
    std::string onLoggedCommand() const override;
    bool carriesSecret() const override;

private:
    std::string m_password;
};

}  // namespace Command
}  // namespace bvOVPN
