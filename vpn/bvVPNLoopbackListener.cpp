/*
 * Decides whether a TCP port is a loopback port held only by one uid, by reading the kernel's
 * socket tables under /proc/self/net. listenersAt scans one table for listening sockets at the
 * port and records, for each, its owning uid and whether it is bound to 127.0.0.1.
 * isOwnLoopbackListener gathers these from the IPv4 and IPv6 tables, then refuses on any other uid
 * and accepts only if some listener is on loopback.
 */
#include "vpn/bvVPNLoopbackListener.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <string.h>

#include <cstdint>
#include <fstream>
#include <sstream>
#include <vector>

namespace bvVPN {

namespace {

// The kernel's state number for a listening socket in its tables.
const char* const kListenState = "0A";

struct Listener
{
    bool loopback = false;
    uid_t uid = 0;
};

// The table prints each 32-bit word of an address as it lies in memory.
bool parseWords(const std::string& hex, std::uint32_t* words, std::size_t count)
{
    // Each word is eight hex digits, so an IPv4 address must be exactly 8 characters and an IPv6
    // one exactly 32.
    if (hex.size() != count * 8) return false;
    for (std::size_t i = 0; i < count; ++i) {
        char* end = nullptr;
        const std::string word = hex.substr(i * 8, 8);
        words[i] = static_cast<std::uint32_t>(std::strtoul(word.c_str(), &end, 16));
        // strtoul stops at the first non-hex character, so anything left over means a malformed
        // field.
        if (*end != '\0') return false;
    }
    return true;
}

// 127.0.0.1, as an IPv4 address or mapped into IPv6: what the installer reaches.
bool isLoopback(const std::string& address, bool six)
{
    if (!six) {
        in_addr v4 {};
        std::uint32_t word = 0;
        if (!parseWords(address, &word, 1)) return false;
        ::memcpy(&v4.s_addr, &word, sizeof word);
        return v4.s_addr == htonl(INADDR_LOOPBACK);
    }
    in6_addr v6 {};
    std::uint32_t words[4] = {};
    if (!parseWords(address, words, 4)) return false;
    ::memcpy(v6.s6_addr, words, sizeof words);
    in_addr mapped {};
    ::memcpy(&mapped.s_addr, v6.s6_addr + 12, 4);
    // Only a v4-mapped address (::ffff:a.b.c.d) carries IPv4 in its last four bytes, so ::1 and ::
    // fail here.
    return IN6_IS_ADDR_V4MAPPED(&v6) && mapped.s_addr == htonl(INADDR_LOOPBACK);
}

// The listening sockets of one table at `port`; false when it cannot be read.
bool listenersAt(const char* table, bool six, int port, std::vector<Listener>& found)
{
    std::ifstream in(table);
    if (!in) return false;
    std::string line;
    std::getline(in, line);  // the heading
    while (std::getline(in, line)) {
        std::istringstream fields(line);
        std::string slot, local, remote, state, queues, timer, retransmits;
        uid_t uid = 0;
        // A line whose fields do not all parse, down to the uid, is skipped.
        if (!(fields >> slot >> local >> remote >> state >> queues >> timer >> retransmits >> uid)) continue;
        const std::size_t colon = local.find(':');
        if (state != kListenState || colon == std::string::npos) continue;
        char* end = nullptr;
        // The port after the colon is in hex: "1F90" is 8080.
        const unsigned long localPort = std::strtoul(local.c_str() + colon + 1, &end, 16);
        if (*end != '\0' || localPort != static_cast<unsigned long>(port)) continue;
        found.push_back({isLoopback(local.substr(0, colon), six), uid});
    }
    return true;
}

}  // namespace

bool isOwnLoopbackListener(int port, uid_t uid, std::string& reason)
{
    if (port <= 0 || port > 65535) {
        reason = "it is no port";
        return false;
    }
    std::vector<Listener> listeners;
    // An unreadable IPv4 table fails the check, while the tcp6 table is optional.
    if (!listenersAt("/proc/self/net/tcp", false, port, listeners)) {
        reason = "the socket table cannot be read";
        return false;
    }
    listenersAt("/proc/self/net/tcp6", true, port, listeners);  // absent without IPv6
    bool own = false;
    for (const Listener& listener : listeners) {
        // Another uid listening at this port on any address fails the check at once.
        if (listener.uid != uid) {
            reason = "uid " + std::to_string(listener.uid) + " listens on it";
            return false;
        }
        own = own || listener.loopback;
    }
    if (!own) reason = "no process of uid " + std::to_string(uid) + " listens on it at a loopback address";
    return own;
}

}  // namespace bvVPN
