/*
 * Sends the server discovery call and turns its JSON reply into a server list, a cache of
 * addresses and a cipher settings file. Request forwards to a private DiscoveryRequest held
 * through Impl; call() sets the regions that buildHttpRequest() reads only for the span of
 * perform(). parseJSONBodyData() checks the server time, the requester's region and the servers in
 * that order, any failure giving an invalid-response status, and only then writes the cipher
 * settings. The server time read first is what each server's expiry is compared against.
 */
#include "components/discovery/bvDISCRequest.h"

#include <string>
#include <vector>

#include <boost/date_time/gregorian/gregorian_types.hpp>
#include <boost/date_time/posix_time/posix_time.hpp>
#include <boost/make_shared.hpp>

#include "components/api/bvAPIJson.h"
#include "components/discovery/bvDISCCipherFile.h"
#include "components/discovery/bvDISCLogger.h"

namespace bvDISC {

namespace {

namespace pt = boost::posix_time;

// Zero of the reply's times; timeFromSeconds() adds seconds to it.
const pt::ptime kEpoch(boost::gregorian::date(1970, 1, 1));
// 9999-12-31 23:59:59 UTC, the last second the time type can show. Later values
// overflow its arithmetic.
const long long kLatestTime = 253402300799LL;

// Name under which extractServers() caches every address text of the reply.
const char* const kDiscoveryCacheFile = "ips.txt";

// Seconds since 1970 from the reply; 0 when out of range.
long long extractTime(long long value)
{
    // Negative values and times past kLatestTime both map to 0, and callers treat 0 as no time, so
    // a current_time of exactly 0 also fails extractCurrentTime().
    if (value < 0 || value > kLatestTime) {
        BV_LOG_WARN(getLogger(), "DiscoveryRequest: extractTime: " << value << " is out of range.");
        return 0;
    }
    return value;
}

pt::ptime timeFromSeconds(long long seconds)
{
    // Example: 86400 gives 1970-01-02 00:00:00.
    return kEpoch + pt::seconds(static_cast<long>(seconds));
}

// The numbers of the array that are ports, in array order.
std::vector<int> extractPorts(yajl_val array)
{
    std::vector<int> ports;
    // A missing array yields no ports, so a server needs only one of "ports" and "udp_ports".
    if (!array)
        return ports;
    const auto* elements = YAJL_GET_ARRAY(array);
    for (size_t i = 0; i < elements->len; ++i) {
        if (!YAJL_IS_NUMBER(elements->values[i]))
            continue;
        const long long value = YAJL_GET_INTEGER(elements->values[i]);
        // Example: [443, 0, "x", 70000] gives [443]; 0 and 70000 are logged, while "x", not being
        // a number, is skipped without a word.
        if (value >= 1 && value <= 65534)
            ports.push_back(static_cast<int>(value));
        else
            BV_LOG_WARN(getLogger(), "DiscoveryRequest: extractServer: Ignoring out of range port " << value);
    }
    return ports;
}

// The region of a "geo" or "requester_geo" object: country and state code.
bvGEO::RegionPtr regionFrom(yajl_val geo)
{
    std::string countryCode;
    std::string stateCode;
    // Both codes start empty; callers judge the result through isValid().
    bvAPI::jsonString(geo, "country_code", countryCode);
    bvAPI::jsonString(geo, "state_code", stateCode);
    return boost::make_shared<bvGEO::Region>(countryCode, stateCode);
}

// Holds one call's inputs and results; each call() starts from an empty server list and no server
// time, so nothing of an earlier reply survives.
class DiscoveryRequest : public bvAPI::Request
{
public:
    explicit DiscoveryRequest(const bvCOR::Sha1& serial) : m_serial(serial) {}

    void call(bvGEO::RegionPtr source, bvGEO::RegionPtr requested)
    {
        BV_LOG_DEBUG(getLogger(), "DiscoveryRequest serial=" << m_serial.str());
        m_servers.clear();
        m_serverTime = pt::not_a_date_time;
        m_source = source;
        m_requested = requested;
        // buildHttpRequest() reads the regions during perform(); they are reset afterwards so they
        // are not held between calls.
        perform();
        m_source.reset();
        m_requested.reset();
    }

    const Servers& servers() const { return m_servers; }

    bvAPI::EndpointPtr endpoint() override { return bvAPI::apiEndpoint(2)->append("discover.json"); }
    std::string name() override { return "ServerDiscovery"; }

protected:
    bvNET::HttpRequestPtr buildHttpRequest() override
    {
        bvNET::HttpRequestPtr request = createFormPost();
        request->setParameter("serial_no", m_serial.str());
        // A null region is left out of the form rather than sent empty.
        if (m_source)
            request->setParameter("source_geo", m_source->requestText());
        if (m_requested)
            request->setParameter("requested_geo", m_requested->requestText());
        // UDP ports are asked for with every call; extractServer() lists them first.
        request->setParameter("want_udp", "true");
        return request;
    }

    bool expectsBodyData() override { return true; }

    bvAPI::StatusCode parseJSONBodyData(JSONValue tree) override
    {
        BV_LOG_INFO(getLogger(), "DiscoveryRequest::parseJSONBodyData");
        const yajl_val data = bvAPI::jsonObject(tree.get(), "data");
        // An empty "data" object is refused just as a missing one.
        if (!data || YAJL_GET_OBJECT(data)->len == 0) {
            BV_LOG_ERROR(getLogger(), "Invalid response. Data object could not be found or is empty.");
            return bvAPI::kStatusInvalidResponse;
        }
        // Short-circuits: the first failing step ends parsing, so without a valid current_time no
        // servers are read and the cipher file is left as it was.
        if (!extractCurrentTime(data) || !extractRequesterGeo(data) || !extractServers(data))
            return bvAPI::kStatusInvalidResponse;
        // Reached only after the servers were stored, so servers() can hold a list while this
        // returns a failure status.
        return extractOVPNCipherConfig(data);
    }

private:
    bool extractCurrentTime(yajl_val data)
    {
        long long value = 0;
        if (!bvAPI::jsonParsedInteger(data, "current_time", value)) {
            BV_LOG_WARN(getLogger(), "DiscoveryRequest: Could not find current_time");
            return false;
        }
        const long long seconds = extractTime(value);
        if (seconds == 0)
            return false;
        // extractServer() compares expiries against this, so it must be set before the servers are
        // read.
        m_serverTime = timeFromSeconds(seconds);
        return true;
    }

    bool extractRequesterGeo(yajl_val data)
    {
        const yajl_val geo = bvAPI::jsonObject(data, "requester_geo");
        if (!geo) {
            BV_LOG_WARN(getLogger(), "DiscoveryRequest: Could not find requester_geo");
            return false;
        }
        // The region is built only to be checked; it is not kept.
        if (!regionFrom(geo)->isValid()) {
            BV_LOG_WARN(getLogger(), "DiscoveryRequest: Could not find any subkeys of requester_geo");
            return false;
        }
        return true;
    }

    bool extractServers(yajl_val data)
    {
        const yajl_val ips = bvAPI::jsonArray(data, "ips");
        if (!ips) {
            BV_LOG_WARN(getLogger(), "DiscoveryRequest: Could not find ips");
            return false;
        }
        // Every address text is cached, also of elements refused below.
        std::vector<std::string> addresses;
        // Collected apart and appended after the loop, so m_servers gains nothing unless the "ips"
        // array was found.
        Servers found;
        const auto* elements = YAJL_GET_ARRAY(ips);
        for (size_t i = 0; i < elements->len; ++i) {
            std::string ip;
            // Elements without an "ip" string are neither cached nor turned into servers.
            if (!bvAPI::jsonString(elements->values[i], "ip", ip)) {
                BV_LOG_WARN(getLogger(), "DiscoveryRequest: extractServer: Could not find ip");
                continue;
            }
            addresses.push_back(ip);
            extractServer(elements->values[i], ip, found);
        }
        BV_LOG_INFO(getLogger(), "DiscoveryRequest: extractServers: Found " << found.size() << " unique endpoints.");
        BV_LOG_INFO(getLogger(), "Saving IPs to discovery cache.");
        // Called even when no element had an ip, then with an empty list and a count of 0.
        bvAPI::writeCacheFile(kDiscoveryCacheFile, addresses, static_cast<int>(addresses.size()));
        m_servers.insert(m_servers.end(), found.begin(), found.end());
        return true;
    }

    // Appends one server per port of the element: UDP ports first, then TCP.
    void extractServer(yajl_val element, const std::string& ip, Servers& found)
    {
        const bvNET::IPv4Address address = bvNET::IPv4Address::fromString(ip);
        // A parse result equal to Zero is taken as an invalid address.
        if (address == bvNET::IPv4Address::Zero) {
            BV_LOG_WARN(getLogger(), "Invalid IP received: " << ip);
            return;
        }
        const std::vector<int> tcpPorts = extractPorts(bvAPI::jsonArray(element, "ports"));
        const std::vector<int> udpPorts = extractPorts(bvAPI::jsonArray(element, "udp_ports"));
        if (tcpPorts.empty() && udpPorts.empty()) {
            BV_LOG_WARN(getLogger(), "DiscoveryRequest: extractServer: Could not find ports and udp_ports");
            return;
        }
        const yajl_val geo = bvAPI::jsonObject(element, "geo");
        if (!geo) {
            BV_LOG_WARN(getLogger(), "DiscoveryRequest: extractServer: Could not find geo");
            return;
        }
        const bvGEO::RegionPtr region = regionFrom(geo);
        if (!region->isValid()) {
            BV_LOG_WARN(getLogger(), "DiscoveryRequest: extractServer: Could not find any subkeys of geo");
            return;
        }
        // Without an expiry_time the server never expires.
        pt::ptime expiry(pt::pos_infin);
        long long expiryTime = 0;
        if (bvAPI::jsonParsedInteger(element, "expiry_time", expiryTime)) {
            // An out-of-range expiry_time becomes 0, that is 1970, which lies before any accepted
            // server time, so the server is dropped as expired.
            expiry = timeFromSeconds(extractTime(expiryTime));
            // Strictly later: a server expiring at the very server time is still kept.
            if (m_serverTime > expiry) {
                BV_LOG_WARN(getLogger(), "DiscoveryRequest: extractServer: "
                                             << "Server " << ip << " is already expired"
                                             << " (expiry time: " << pt::to_simple_string(expiry) << ","
                                             << " server time: " << pt::to_simple_string(m_serverTime) << ")");
                return;
            }
        }
        // Every endpoint of the element shares one region object and one expiry.
        const auto add = [&](int port, bvNET::IPProtocol::Code protocol) {
            const auto server = boost::make_shared<Server>(bvNET::Endpoint(address, port, protocol));
            server->setRegion(region);
            server->setExpiry(expiry);
            found.push_back(server);
        };
        // Example: udp_ports [1194] and ports [443, 80] give UDP 1194, TCP 443 and TCP 80, in that
        // order.
        for (const int port : udpPorts)
            add(port, bvNET::IPProtocol::UDP);
        for (const int port : tcpPorts)
            add(port, bvNET::IPProtocol::TCP);
    }

    // The helper merges these settings into the configuration it writes as
    // root, so every value must be one plain word.
    bvAPI::StatusCode extractOVPNCipherConfig(yajl_val data)
    {
        const yajl_val config = bvAPI::jsonObject(data, "config");
        if (!config) {
            BV_LOG_WARN(getLogger(), "DiscoveryRequest: Could not find config");
            // A reply without "config" removes the old settings and still succeeds.
            CipherFile::remove();
            return bvAPI::kStatusSuccess;
        }
        const yajl_val openvpn = bvAPI::jsonObject(config, "openvpn");
        if (!openvpn) {
            BV_LOG_WARN(getLogger(), "DiscoveryRequest: Could not find openvpn");
            return bvAPI::kStatusInvalidResponse;
        }
        std::vector<std::string> lines;
        // All four keys are required; one missing or unsafe value fails the whole reply before
        // anything is written.
        for (const char* key : {"cipher", "auth", "tls-cipher", "tls-version-min"}) {
            std::string value;
            if (!bvAPI::jsonString(openvpn, key, value)) {
                BV_LOG_WARN(getLogger(), "DiscoveryRequest: Could not find " << key);
                return bvAPI::kStatusInvalidResponse;
            }
            if (!CipherFile::isSafeValue(value)) {
                BV_LOG_WARN(getLogger(), "DiscoveryRequest: Refusing the value of " << key
                                             << ": not one word of [A-Za-z0-9:._+!-]");
                return bvAPI::kStatusInvalidResponse;
            }
            // Example: "cipher" with AES-256-CBC gives the line "cipher AES-256-CBC".
            lines.push_back(std::string(key) + " " + value);
        }
        // A fixed last line, not taken from the reply.
        lines.push_back("tls-auth ta.key 1");
        // A failed write reports an invalid response, though the servers are already stored.
        return CipherFile::write(lines) ? bvAPI::kStatusSuccess : bvAPI::kStatusInvalidResponse;
    }

    const bvCOR::Sha1 m_serial;
    bvGEO::RegionPtr m_source;     // set for the duration of one call
    bvGEO::RegionPtr m_requested;  // set for the duration of one call
    // Cleared at each call; appended to once per reply, in extractServers().
    Servers m_servers;
    // not_a_date_time until current_time has been read.
    pt::ptime m_serverTime;
};

}  // namespace

// Holds the call through a shared pointer, so copies of Request share one DiscoveryRequest and its
// results.
class Request::Impl
{
public:
    explicit Impl(const bvCOR::Sha1& serial) : m_request(boost::make_shared<DiscoveryRequest>(serial)) {}

    boost::shared_ptr<DiscoveryRequest> m_request;
};

Request::Request(const bvCOR::Sha1& serial) : m_impl(boost::make_shared<Impl>(serial)) {}

// Runs on the calling thread; results are then read through servers() and request().
void Request::operator()(bvGEO::RegionPtr source, bvGEO::RegionPtr requested)
{
    m_impl->m_request->call(source, requested);
}

void Request::setTask(bvCOR::AsyncTask* task)
{
    m_impl->m_request->setTask(task);
}

const Servers& Request::servers() const
{
    return m_impl->m_request->servers();
}

bvAPI::Request& Request::request()
{
    return *m_impl->m_request;
}

const bvAPI::Request& Request::request() const
{
    return *m_impl->m_request;
}

}  // namespace bvDISC
