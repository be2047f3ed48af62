/*
 * Removes the host routes OpenVPN left behind. Each route note in the state folder is read through
 * forEachLeftBehindNote, one rtnetlink socket is opened per note, and each well-formed line is
 * turned into an RTM_DELROUTE request. A route the kernel no longer has is passed over without a
 * log, other failures are logged, and the result is true as soon as one route was removed.
 */
#include "vpn/bvVPNRouteRestore.h"

#include <arpa/inet.h>
#include <linux/netlink.h>
#include <linux/rtnetlink.h>

#include <cstring>
#include <sstream>

#include "components/net/state/bvNETRtnetlink.h"
#include "vpn/bvVPNLeftBehindNotes.h"
#include "vpn/bvVPNLogging.h"

namespace bvVPN {

namespace {

const std::string kNotePrefix = "route.";
constexpr std::size_t kMaxNoteBytes = 16 * 1024;

// Deletes "<server>/32 via <gateway>" from the main table (addresses in network
// byte order); 0, or the kernel's errno (ESRCH: no such route).
int deleteHostRoute(bvNET::RtnetlinkSocket& socket, uint32_t server, uint32_t gateway)
{
    struct
    {
        nlmsghdr header;
        rtmsg body;
        rtattr dstHeader;
        uint32_t dst;
        rtattr gatewayHeader;
        uint32_t gateway;
    } request{};
    // Here NLMSG_LENGTH(12) is 28 and RTA_LENGTH(4) is 8, so the struct must be exactly 28 + 2 × 8
    // = 44 bytes; any padding would shift the attributes the kernel parses.
    static_assert(sizeof request == NLMSG_LENGTH(sizeof(rtmsg)) + 2 * RTA_LENGTH(sizeof(uint32_t)),
                  "the request must be laid out without padding");
    request.header.nlmsg_len = sizeof request;
    request.header.nlmsg_type = RTM_DELROUTE;
    request.header.nlmsg_flags = NLM_F_REQUEST | NLM_F_ACK;
    request.body.rtm_family = AF_INET;
    // A destination length of 32 matches only the host route, and the RTA_GATEWAY attribute
    // narrows the match to the one via the noted gateway.
    request.body.rtm_dst_len = 32;
    request.body.rtm_table = RT_TABLE_MAIN;
    request.body.rtm_scope = RT_SCOPE_NOWHERE;  // whatever its scope
    request.dstHeader.rta_type = RTA_DST;
    request.dstHeader.rta_len = RTA_LENGTH(sizeof server);
    request.dst = server;
    request.gatewayHeader.rta_type = RTA_GATEWAY;
    request.gatewayHeader.rta_len = RTA_LENGTH(sizeof gateway);
    request.gateway = gateway;
    int error = 0;
    // The request carries NLM_F_ACK, so the kernel's acknowledgement (error code 0 on success) is
    // all that is needed, and the reply handler ignores the messages it is given.
    const auto result = socket.request(&request.header, [](const nlmsghdr*) {}, error);
    if (result == bvNET::RtnetlinkSocket::Result::Ok) return 0;
    // A kernel refusal passes its errno through, and every other failure of the request becomes
    // EIO.
    return result == bvNET::RtnetlinkSocket::Result::KernelError ? error : EIO;
}

}  // namespace

bool removeRoutesLeftBehind(const boost::filesystem::path& stateFolder)
{
    bool removed = false;
    const LeftBehindNotes notes{kNotePrefix, "", kMaxNoteBytes, "Cannot read the routes OpenVPN added: "};
    forEachLeftBehindNote(stateFolder, notes, [&](const std::string& note) {
        // A socket that fails to open makes every line of this note fail with EIO, and each such
        // failure is logged.
        bvNET::RtnetlinkSocket socket;
        std::istringstream lines(note);
        std::string line;
        while (std::getline(lines, line)) {
            std::istringstream fields(line);
            std::string serverText, gatewayText, extra;
            in_addr server{}, gateway{};
            if (!(fields >> serverText >> gatewayText) || (fields >> extra) ||
                ::inet_pton(AF_INET, serverText.c_str(), &server) != 1 ||
                ::inet_pton(AF_INET, gatewayText.c_str(), &gateway) != 1)
                continue;
            const int error = socket.isOpen() ? deleteHostRoute(socket, server.s_addr, gateway.s_addr) : EIO;
            if (error == 0) {
                BV_LOG_INFO(getLogger(), "Removed the route to " << serverText << " OpenVPN left behind.");
                removed = true;
            } else if (error != ESRCH) {
                BV_LOG_ERROR(getLogger(), "Cannot remove the route to " << serverText << " OpenVPN left behind: "
                                                                         << std::strerror(error));
            }
        }
        return true;  // a route that could not go now will not go later either
    });
    return removed;
}

}  // namespace bvVPN
