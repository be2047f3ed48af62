#include "vpn/bvVPNPerformUpdateCommand.h"

#include "components/io/bvIOBaseWriteInterface.h"
#include "components/io/bvIOReadContext.h"
#include "components/io/bvIOReadState.h"
#include "components/io/bvIOWriteContext.h"
#include "components/ipc/bvIPCResponder.h"
#include "vpn/bvVPNService.h"

namespace bvVPN {

void PerformUpdateCommand::read(bvIO::ReadState& rs)
{
    m_binary = rs.context.readString();
    m_configFile = rs.context.readString();
}

void PerformUpdateCommand::write(bvIO::BaseWriteInterface& wi) const
{
    wi.context.writeString(m_binary);
    wi.context.writeString(m_configFile);
}

void PerformUpdateCommand::doPerform(bvIPC::Responder& responder)
{
    if (Service* service = responder.interfaces().getInterface<Service>())
        service->performUpdate(m_binary, m_configFile);
}

}  // namespace bvVPN
