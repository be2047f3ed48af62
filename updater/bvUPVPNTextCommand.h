#pragma once

#include <string>

#include "components/ipc/bvIPCCommand.h"

namespace bvUP {
namespace VPN {

class Application;

// A command that carries one text to the updater application.
class TextCommand : public bvIPC::Command
{
public:
    TextCommand() = default;
    explicit TextCommand(bvIO::ReadState& rs) : Command(rs) {}

    void setText(const std::string& text) { m_text = text; }
    const std::string& text() const { return m_text; }

    void read(bvIO::ReadState& rs);
    void write(bvIO::BaseWriteInterface& wi) const;

protected:
    // The application the responder offers, or null (then nothing happens).
    static Application* application(bvIPC::Responder& responder);

private:
    std::string m_text;
};

}  // namespace VPN
}  // namespace bvUP
