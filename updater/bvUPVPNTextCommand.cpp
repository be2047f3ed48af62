/*
 * Gives both updater commands their shared body: one string, read and written as a single field
 * through the IO context, and a lookup of the Application interface that the responder offers.
 */
#include "updater/bvUPVPNTextCommand.h"

#include "components/io/bvIOBaseWriteInterface.h"
#include "components/io/bvIOReadContext.h"
#include "components/io/bvIOReadState.h"
#include "components/io/bvIOWriteContext.h"
#include "components/ipc/bvIPCResponder.h"
#include "updater/bvUPVPNApplication.h"
#include "updater/bvUPVPNLogging.h"

namespace bvUP {
namespace VPN {

void TextCommand::read(bvIO::ReadState& rs)
{
    m_text = rs.context.readString();
}

void TextCommand::write(bvIO::BaseWriteInterface& wi) const
{
    wi.context.writeString(m_text);
}

// Logs a warning when the interface is absent, so a dropped command leaves a trace.
Application* TextCommand::application(bvIPC::Responder& responder)
{
    Application* found = responder.interfaces().getInterface<Application>();
    if (!found)
        BV_LOG_WARN(getLogger(), "No updater application to perform the command on.");
    return found;
}

}  // namespace VPN
}  // namespace bvUP
