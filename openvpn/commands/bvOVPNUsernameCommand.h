#pragma once

#include "openvpn/commands/bvOVPNBaseCommand.h"

namespace bvOVPN {
namespace Command {

// Answers OpenVPN's credential query with the user name, which is kept out of the
// log like the password.
class Username : public SingleLineCommand
{
public:
    explicit Username(const std::string& username) : m_username(username) {}

protected:
    std::string onCommand() const override;
    std::string onLoggedCommand() const override;
    bool carriesSecret() const override;

private:
    std::string m_username;
};

}  // namespace Command
}  // namespace bvOVPN
