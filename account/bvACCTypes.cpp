/*
 * Serializes the account's text values and device credentials as strings inside nested
 * sub-messages.
 */
#include "account/bvACCTypes.h"

#include "components/io/bvIOMessageRegistry.h"

namespace bvACC {

void Object::read(bvIO::ReadState& rs)
{
    m_value = rs.context.readString();
}

void Object::write(bvIO::BaseWriteInterface& wi) const
{
    wi.context.writeString(m_value);
}

// Adds one sub-message level around the bare string, the form of every TextValue.
void Object::readWrapped(bvIO::ReadState& rs)
{
    rs.context.startSubMessage();
    Object::read(rs);
    rs.context.endSubMessage();
}

void Object::writeWrapped(bvIO::BaseWriteInterface& wi) const
{
    wi.context.startSubMessage();
    Object::write(wi);
    wi.context.endSubMessage();
}

void Device::read(bvIO::ReadState& rs)
{
    // Each part arrives as a direct object and is copied out of the pointer the registry returns.
    m_id = *rs.registry.readDirectObject<DeviceID>(rs);
    m_password = *rs.registry.readDirectObject<Password>(rs);
}

void Device::write(bvIO::BaseWriteInterface& wi) const
{
    // Two levels per part: this sub-message, plus the one each TextValue writes for itself.
    wi.context.startSubMessage();
    m_id.write(wi);
    wi.context.endSubMessage();
    wi.context.startSubMessage();
    m_password.write(wi);
    wi.context.endSubMessage();
}

}  // namespace bvACC
