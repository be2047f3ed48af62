/*
 * Checks that a discovery server record starts with an empty endpoint and region and an endless
 * expiry, and that it keeps its own copy of a region handed to it by shared pointer. It also
 * checks that records survive a trip through the message serialiser. There each server is wrapped
 * in a holder registered as a message, and two holders are written into one text document. A
 * collecting reader then reads them back, and they are compared field by field: one with region
 * and expiry set, one left at its defaults.
 */
#include <string>

#include <gtest/gtest.h>

#include <boost/date_time/posix_time/posix_time.hpp>
#include <boost/make_shared.hpp>

#include "components/discovery/bvDISCServer.h"
#include "tests/components/io/bvIOTestDocuments.h"

namespace {

namespace pt = boost::posix_time;
using bvDISC::Server;

TEST(Server, DefaultsToNoRegionAndNoExpiry)
{
    const Server none;
    EXPECT_EQ(bvNET::Endpoint(), none.endpoint());
    EXPECT_EQ(bvGEO::Region(), none.region());
    EXPECT_TRUE(none.expiry().is_pos_infinity());

    const bvNET::Endpoint endpoint(bvNET::IPv4Address(198, 18, 0, 10), 1194, bvNET::IPProtocol::UDP);
    Server server(endpoint);
    EXPECT_EQ(endpoint, server.endpoint());
    EXPECT_TRUE(server.expiry().is_pos_infinity());
    auto region = boost::make_shared<bvGEO::Region>("DE", "BE");
    server.setRegion(region);
    *region = bvGEO::Region("FR");  // the server holds a copy
    EXPECT_EQ(bvGEO::Region("DE", "BE"), server.region());
}

// Two servers in a document: each one a message holding them by value.
struct ServerHolder
{
    ServerHolder() = default;
    // The reading constructor leaves the holder empty; read fills it afterwards.
    explicit ServerHolder(bvIO::ReadState&) {}
    // read takes the next direct object the registry yields from the document and copies it into
    // the held server.
    void read(bvIO::ReadState& rs) { server = *rs.registry.readDirectObject<Server>(rs); }
    void write(bvIO::BaseWriteInterface& wi) const
    {
        // write frames the server as a sub-message, which is the form read takes back as a single
        // direct object.
        wi.context.startSubMessage();
        server.write(wi);
        wi.context.endSubMessage();
    }
    Server server;
};

TEST(Server, RoundTripsThroughTheSerialiser)
{
    // Writer and reader must register the holder under the same name, so one lambda serves both.
    const auto registration = [](bvIO::MessageRegistry& r) { r.add<ServerHolder>("com.brevanto.test.Server"); };
    ServerHolder expiring;
    expiring.server = Server(bvNET::Endpoint(bvNET::IPv4Address(198, 18, 0, 10), 53, bvNET::IPProtocol::UDP));
    expiring.server.setRegion(boost::make_shared<bvGEO::Region>("US", "United States", "CA", "q"));
    expiring.server.setExpiry(pt::from_time_t(1800000000));
    ServerHolder forever;
    forever.server = Server(bvNET::Endpoint(bvNET::IPv4Address(198, 18, 0, 11), 443, bvNET::IPProtocol::TCP));

    const std::string text = bvTestIO::writeDocument(registration, [&](bvIO::BaseWriteInterface& wi) {
        wi.registry.writeMessage(&expiring, wi);
        wi.registry.writeMessage(&forever, wi);
    });
    ASSERT_FALSE(text.empty());
    // +infinity is the largest count.
    EXPECT_NE(std::string::npos, text.find("9223372036854775807")) << text;

    bvTestIO::CollectingReader reader(registration);
    ASSERT_TRUE(bvTestIO::readDocument(text, reader)) << text;
    ASSERT_EQ(2u, reader.objects.size());
    // Objects come back in the order they were written, so index 0 is the expiring server and
    // index 1 the unending one.
    const Server& first = reader.objects[0].second.as<ServerHolder>()->server;
    EXPECT_EQ(expiring.server.endpoint(), first.endpoint());
    EXPECT_EQ(expiring.server.region(), first.region());
    EXPECT_EQ(pt::from_time_t(1800000000), first.expiry());
    const Server& second = reader.objects[1].second.as<ServerHolder>()->server;
    EXPECT_EQ(forever.server.endpoint(), second.endpoint());
    // A server written without a region or expiry reads back with a default region and an infinite
    // expiry, as a freshly built one has.
    EXPECT_EQ(bvGEO::Region(), second.region());
    EXPECT_TRUE(second.expiry().is_pos_infinity());
}

}  // namespace
