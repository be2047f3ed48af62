/*
 * Checks bvGEO::Region's four text fields through its constructors, accessors, validity, two text
 * forms, equality and swap, then round-trips one region through the message writer and reader. The
 * first test is table driven: each row holds a constructed region and the values every accessor
 * must give for it. RegionHolder embeds a region by value inside a registered message, so
 * serialisation is checked the way a containing message writes and reads it.
 */
#include <string>

#include <gtest/gtest.h>

#include "components/geo/api/bvGEORegion.h"
#include "tests/components/io/bvIOTestDocuments.h"

namespace {

using bvGEO::Region;

// In the rows, toString() is name, "/", country, "/", then state and qualifier run together
// ("/US/CAx"); requestText is four quoted strings in the order country, state, qualifier, name.
struct RegionCase
{
    const char* name;
    Region region;
    const char* expectedName;
    const char* countryCode;
    const char* stateCode;
    const char* qualifier;
    bool valid;
    const char* text;         // toString()
    const char* requestText;  // what discovery sends
};

TEST(Region, ConstructorsFillTheirFieldsAndTheTextForms)
{
    // Validity in these rows is false for the default and for a name alone, and true once a
    // country code or even only a qualifier is set.
    const RegionCase cases[] = {
        {"default", Region(), "", "", "", "", false, "//", "\"\",\"\",\"\",\"\""},
        {"country", Region("DE"), "", "DE", "", "", true, "/DE/", "\"DE\",\"\",\"\",\"\""},
        {"state", Region("US", "CA"), "", "US", "CA", "", true, "/US/CA", "\"US\",\"CA\",\"\",\"\""},
        {"qualifier", Region("US", "CA", "x"), "", "US", "CA", "x", true, "/US/CAx", "\"US\",\"CA\",\"x\",\"\""},
        // The country code comes first, the name second.
        {"all four", Region("US", "United States", "CA", "q"), "United States", "US", "CA", "q", true,
         "United States/US/CAq", "\"US\",\"CA\",\"q\",\"United States\""},
        {"name and country", Region("DE", "Germany", "", ""), "Germany", "DE", "", "", true, "Germany/DE/",
         "\"DE\",\"\",\"\",\"Germany\""},
        {"name only", Region("", "Germany", "", ""), "Germany", "", "", "", false, "Germany//",
         "\"\",\"\",\"\",\"Germany\""},
        {"qualifier only", Region("", "", "", "q"), "", "", "", "q", true, "//q", "\"\",\"\",\"q\",\"\""},
    };
    for (const RegionCase& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(c.expectedName, c.region.name());
        EXPECT_EQ(c.countryCode, c.region.countryCode());
        EXPECT_EQ(c.stateCode, c.region.stateCode());
        EXPECT_EQ(c.qualifier, c.region.qualifier());
        EXPECT_EQ(c.valid, c.region.isValid());
        EXPECT_EQ(c.text, c.region.toString());
        EXPECT_EQ(c.requestText, c.region.requestText());
    }
}

TEST(Region, EqualityComparesEveryField)
{
    const Region base("US", "United States", "CA", "q");
    EXPECT_EQ(base, Region("US", "United States", "CA", "q"));
    EXPECT_FALSE(base != Region(base));
    // Each `other` differs from base in exactly one field, so every field takes part in both ==
    // and !=.
    for (const Region& other : {Region("US", "Elsewhere", "CA", "q"), Region("UK", "United States", "CA", "q"),
                                Region("US", "United States", "NY", "q"), Region("US", "United States", "CA", "")}) {
        EXPECT_NE(base, other) << other.toString();
        EXPECT_FALSE(base == other) << other.toString();
    }
    Region a("DE", "Germany", "", "");
    Region b("FR");
    // The unqualified swap exchanges every field: afterwards a is the country-only region and b
    // the named one.
    swap(a, b);
    EXPECT_EQ(Region("FR"), a);
    EXPECT_EQ(Region("DE", "Germany", "", ""), b);
}

// A message that holds a region by value, as a server does.
struct RegionHolder
{
    RegionHolder() = default;
    // Reads nothing; content arrives through read(), which replaces region with the object the
    // registry reads directly from the stream.
    explicit RegionHolder(bvIO::ReadState&) {}
    void read(bvIO::ReadState& rs) { region = *rs.registry.readDirectObject<Region>(rs); }
    void write(bvIO::BaseWriteInterface& wi) const
    {
        // The region's own write is wrapped in a sub-message, as a field of a larger message would
        // be.
        wi.context.startSubMessage();
        region.write(wi);
        wi.context.endSubMessage();
    }
    Region region;
};

TEST(Region, SerialisedAsFourStringsInFieldOrder)
{
    const auto registration = [](bvIO::MessageRegistry& r) { r.add<RegionHolder>("com.brevanto.test.Region"); };
    RegionHolder holder;
    holder.region = Region("US", "United States", "CA", "q");
    const std::string text = bvTestIO::writeDocument(
        registration, [&](bvIO::BaseWriteInterface& wi) { wi.registry.writeMessage(&holder, wi); });
    ASSERT_FALSE(text.empty());
    // Positions in the written text fix the field order: the quoted name first, then country,
    // state and qualifier, each found as its value followed by a newline.
    const size_t name = text.find("\"United States\"");
    const size_t country = text.find("US\n");
    const size_t state = text.find("CA\n");
    const size_t qualifier = text.find("q\n");
    ASSERT_NE(std::string::npos, name) << text;
    EXPECT_LT(name, country) << text;
    EXPECT_LT(country, state) << text;
    EXPECT_LT(state, qualifier) << text;

    bvTestIO::CollectingReader reader(registration);
    ASSERT_TRUE(bvTestIO::readDocument(text, reader)) << text;
    ASSERT_EQ(1u, reader.objects.size());
    // Equality compares every field, so this one check covers the whole round trip.
    EXPECT_EQ(holder.region, reader.objects[0].second.as<RegionHolder>()->region);
}

}  // namespace
