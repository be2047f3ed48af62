/*
 * Test helpers that build and parse serialiser documents in memory. FunctionWriter runs a
 * Registration function to register message types, creates the BaseWriteInterface it owns, and
 * hands that interface to a WriteBody function that writes the messages. CollectingReader runs the
 * same kind of Registration and appends each object the registry reports as read. writeDocument
 * and readDocument run bvIO::write and bvIO::read over string streams with these. StartedShaped
 * and StartShaped are two message types with matching read and write pairs; registerShapedMessages
 * registers them, and twoEndpointStart fills a StartShaped with sample values.
 */
#pragma once

// Writers, readers and message types shared by the serialiser's tests, its
// benchmark and its fuzz target.

#include <functional>
#include <memory>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "components/io/bvIODocument.h"
#include "components/io/bvIOMessageRegistry.h"
#include "components/net/bvNETIPAddress.h"

namespace bvTestIO {

typedef std::function<void(bvIO::MessageRegistry&)> Registration;
typedef std::function<void(bvIO::BaseWriteInterface&)> WriteBody;

// Registers through a function and writes what a function writes.
class FunctionWriter : public bvIO::Writer
{
public:
    FunctionWriter(Registration registration, WriteBody body)
        : m_registration(std::move(registration)), m_body(std::move(body))
    {
    }

    void registerMessages(bvIO::MessageRegistry& registry) override { m_registration(registry); }

    void createInterfaces(bvCOR::TypedTypeContainer<bvIO::BaseWriteInterface>& interfaces,
                          bvIO::MessageRegistry& registry, bvIO::WriteContext& context) override
    {
        // The writer keeps ownership through the unique_ptr, and the container is given only the
        // raw pointer, so the writer must outlive the write that uses it; writeDocument meets this
        // by keeping the writer on its stack for the whole bvIO::write call.
        m_interface = std::make_unique<bvIO::BaseWriteInterface>(context, registry, interfaces);
        interfaces.addInterface(m_interface.get());
    }

    // This uses the interface made by createInterfaces, so that call must come first; otherwise
    // m_interface is null.
    void writeMessages(bvCOR::TypedTypeContainer<bvIO::BaseWriteInterface>&) override { m_body(*m_interface); }

private:
    Registration m_registration;
    WriteBody m_body;
    std::unique_ptr<bvIO::BaseWriteInterface> m_interface;
};

// Registers through a function and keeps every object read, in order.
class CollectingReader : public bvIO::Reader
{
public:
    explicit CollectingReader(Registration registration) : m_registration(std::move(registration)) {}

    void registerMessages(bvIO::MessageRegistry& registry) override
    {
        m_registration(registry);
        // The lambda captures this, so the reader must outlive every read that uses this registry;
        // objects are appended in the order the signal fires.
        registry.sigObjectRead().connect(
            [this](const std::string& name, const bvIO::ObjectPtr& object) { objects.emplace_back(name, object); });
    }

    // No interfaces are added; objects arrive only through the sigObjectRead handler.
    void createInterfaces(bvIO::ReadState&) override {}

    std::vector<std::pair<std::string, bvIO::ObjectPtr>> objects;

private:
    Registration m_registration;
};

// Writes one document; "" when bvIO::write fails.
inline std::string writeDocument(const Registration& registration, const WriteBody& body)
{
    std::ostringstream out;
    FunctionWriter writer(registration, body);
    return bvIO::write(out, writer) ? out.str() : std::string();
}

// Nothing clears reader.objects here, so any objects reported before a failure stay in it, and
// repeated reads with one reader accumulate.
inline bool readDocument(const std::string& text, CollectingReader& reader)
{
    std::istringstream in(text);
    return bvIO::read(in, reader);
}

// Carries the endpoint a connection was made to, as the helper's connected
// notification does.
struct StartedShaped
{
    StartedShaped() = default;
    explicit StartedShaped(bvIO::ReadState&) {}

    // Reads back the endpoint that write puts inside its own sub-message.
    void read(bvIO::ReadState& rs) { endpoint = *rs.registry.readDirectObject<bvNET::Endpoint>(rs); }

    void write(bvIO::BaseWriteInterface& wi) const
    {
        wi.context.startSubMessage();
        endpoint.write(wi);
        wi.context.endSubMessage();
    }

    bvNET::Endpoint endpoint;
};

// A start request: the endpoints as a counted collection, then four strings.
struct StartShaped
{
    StartShaped() = default;
    explicit StartShaped(bvIO::ReadState&) {}

    void read(bvIO::ReadState& rs)
    {
        // The count is read first, matching the unsigned count written by write. With a count of
        // 2, the vector is resized to 2 and two endpoints are read; if the context stops being OK
        // partway through, the remaining slots keep their default endpoints.
        const unsigned int count = rs.context.readCount();
        endpoints.resize(count);
        for (unsigned int i = 0; i < count && rs.context.isOK(); ++i)
            swap(endpoints[i], *rs.registry.readDirectObject<bvNET::Endpoint>(rs));
        // The four strings must be read in the same order write emits them; reordering either side
        // would put each value in the wrong field.
        applicationPath = rs.context.readString();
        resourcePath = rs.context.readString();
        userID = rs.context.readString();
        password = rs.context.readString();
    }

    void write(bvIO::BaseWriteInterface& wi) const
    {
        wi.context.writeUInt(static_cast<unsigned int>(endpoints.size()));
        for (const bvNET::Endpoint& endpoint : endpoints) {
            wi.context.startSubMessage();
            endpoint.write(wi);
            wi.context.endSubMessage();
        }
        wi.context.writeString(applicationPath);
        wi.context.writeString(resourcePath);
        wi.context.writeString(userID);
        wi.context.writeString(password);
    }

    std::vector<bvNET::Endpoint> endpoints;
    std::string applicationPath, resourcePath, userID, password;
};

const char* const kStartedShapedName = "com.brevanto.vpn.command.StartedNotificationCommand";
const char* const kStartShapedName = "com.brevanto.test.Start";

// Writer and reader must both run this, so each side knows both names.
inline void registerShapedMessages(bvIO::MessageRegistry& registry)
{
    registry.add<StartedShaped>(kStartedShapedName);
    registry.add<StartShaped>(kStartShapedName);
}

// The two-endpoint start request used by the tests and the benchmark.
inline StartShaped twoEndpointStart()
{
    StartShaped start;
    start.endpoints = {
        bvNET::Endpoint(bvNET::IPv4Address(192, 0, 2, 10), 443, bvNET::IPProtocol::UDP),
        bvNET::Endpoint(bvNET::IPv4Address(198, 51, 100, 7), 1194, bvNET::IPProtocol::TCP),
    };
    // These values contain spaces, which the string encoding must carry through a round trip
    // unchanged.
    start.applicationPath = "/opt/Brevanto VPN/bin";
    start.resourcePath = "/opt/Brevanto VPN/share";
    start.userID = "user42";
    start.password = "pass word";
    return start;
}

}  // namespace bvTestIO
