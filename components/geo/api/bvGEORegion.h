#pragma once

#include <string>
#include <vector>

#include <boost/shared_ptr.hpp>

#include "components/io/bvIOBaseWriteInterface.h"
#include "components/io/bvIOReadState.h"

namespace bvGEO {

// One selectable VPN region: a display name and three codes. The order of the
// fields is name, country code, state code, qualifier; it is the order they are
// stored, written and read in.
class Region
{
public:
    Region() = default;
    explicit Region(const std::string& countryCode);
    Region(const std::string& countryCode, const std::string& stateCode);
    Region(const std::string& countryCode, const std::string& stateCode, const std::string& qualifier);
    // Note the argument order: the country code comes before the name.
    Region(const std::string& countryCode, const std::string& name, const std::string& stateCode,
           const std::string& qualifier);
    // For the serialiser: the fields are read afterwards.
    explicit Region(bvIO::ReadState& rs);

    const std::string& name() const { return m_name; }
    const std::string& countryCode() const { return m_countryCode; }
    const std::string& stateCode() const { return m_stateCode; }
    const std::string& qualifier() const { return m_qualifier; }

    // A code is set; the name alone does not make a region.
    bool isValid() const;
    // "name/countryCode/stateCode" followed directly by the qualifier.
    std::string toString() const;
    // What the discovery call sends: "countryCode","stateCode","qualifier","name".
    std::string requestText() const;

    bool operator==(const Region& other) const;
    bool operator!=(const Region& other) const { return !(*this == other); }

    // The four fields as four strings in field order.
    void read(bvIO::ReadState& rs);
    void write(bvIO::BaseWriteInterface& wi) const;

    void swap(Region& other);

private:
    std::string m_name;
    std::string m_countryCode;
    std::string m_stateCode;
    std::string m_qualifier;
};

inline void swap(Region& a, Region& b)
{
    a.swap(b);
}

typedef boost::shared_ptr<Region> RegionPtr;
typedef std::vector<RegionPtr> GeoRegionList;

}  // namespace bvGEO
