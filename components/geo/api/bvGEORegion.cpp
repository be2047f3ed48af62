/*
 * Implements a value type of four strings. The constructors set a leading run of the codes and
 * leave the rest empty, and the four-argument one also sets the name. Equality compares all four
 * fields, name included, while isValid looks only at the codes. read and write handle the fields
 * in one order, name first, so a region that is written reads back equal.
 */
#include "components/geo/api/bvGEORegion.h"

#include "components/io/bvIOReadContext.h"
#include "components/io/bvIOWriteContext.h"

namespace bvGEO {

Region::Region(const std::string& countryCode) : m_countryCode(countryCode) {}

Region::Region(const std::string& countryCode, const std::string& stateCode)
    : m_countryCode(countryCode), m_stateCode(stateCode)
{
}

Region::Region(const std::string& countryCode, const std::string& stateCode, const std::string& qualifier)
    : m_countryCode(countryCode), m_stateCode(stateCode), m_qualifier(qualifier)
{
}

Region::Region(const std::string& countryCode, const std::string& name, const std::string& stateCode,
               const std::string& qualifier)
    : m_name(name), m_countryCode(countryCode), m_stateCode(stateCode), m_qualifier(qualifier)
{
}

// Leaves all four fields empty; read must follow to fill them.
Region::Region(bvIO::ReadState&) {}

bool Region::isValid() const
{
    // The name is ignored: a region whose three codes are all empty is invalid whatever its name.
    return !m_countryCode.empty() || !m_stateCode.empty() || !m_qualifier.empty();
}

std::string Region::toString() const
{
    // There is no separator before the qualifier: code "US", name "United States", empty state and
    // qualifier give "United States/US/".
    return m_name + "/" + m_countryCode + "/" + m_stateCode + m_qualifier;
}

std::string Region::requestText() const
{
    // Here the name comes last, unlike the order the fields are stored in.
    return "\"" + m_countryCode + "\",\"" + m_stateCode + "\",\"" + m_qualifier + "\",\"" + m_name + "\"";
}

bool Region::operator==(const Region& other) const
{
    return m_name == other.m_name && m_countryCode == other.m_countryCode && m_stateCode == other.m_stateCode &&
           m_qualifier == other.m_qualifier;
}

void Region::read(bvIO::ReadState& rs)
{
    // This matches the order write uses; changing one without the other misreads saved regions.
    m_name = rs.context.readString();
    m_countryCode = rs.context.readString();
    m_stateCode = rs.context.readString();
    m_qualifier = rs.context.readString();
}

void Region::write(bvIO::BaseWriteInterface& wi) const
{
    wi.context.writeString(m_name);
    wi.context.writeString(m_countryCode);
    wi.context.writeString(m_stateCode);
    wi.context.writeString(m_qualifier);
}

void Region::swap(Region& other)
{
    m_name.swap(other.m_name);
    m_countryCode.swap(other.m_countryCode);
    m_stateCode.swap(other.m_stateCode);
    m_qualifier.swap(other.m_qualifier);
}

}  // namespace bvGEO
