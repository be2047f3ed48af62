/*
 * Wraps a NETLINK_ROUTE socket. The constructor binds it and records the port id the kernel
 * assigns. `request` stamps a fresh sequence number, sends, and reads datagrams, passing only
 * messages that match both sequence and port to the callback. It stops at NLMSG_DONE, an error
 * message, or the first message of a non-dump answer. `dump` and `routeTo` build the two request
 * layouts, and `parseRoute` turns RTM_NEWROUTE messages into RouteEntry values. `drainEvents`
 * serves the non-blocking event sockets.
 */
#include "components/net/state/bvNETRtnetlink.h"

#include <atomic>
#include <cerrno>
#include <cstring>
#include <vector>

#include <linux/netlink.h>
#include <linux/rtnetlink.h>
#include <net/if.h>
#include <sys/socket.h>
#include <sys/time.h>
#include <unistd.h>

namespace bvNET {

namespace {

// Shared by every request socket of the process; requests may come from several
// threads at once, and the answer is matched by this number and the socket's port.
std::atomic<uint32_t> s_sequence{0};

// The kernel always answers a request; this only bounds a wait that should not happen.
const int kAnswerTimeoutSeconds = 5;

}  // namespace

bool RouteEntry::isMainDefault() const
{
    // A prefix length of 0 matches every destination.
    return dstLength == 0 && table == RT_TABLE_MAIN;
}

// The output is reset only after the type, length and family checks pass, so a false return leaves
// the caller's route as it was.
bool parseRoute(const nlmsghdr* message, RouteEntry& route)
{
    if (message->nlmsg_type != RTM_NEWROUTE || message->nlmsg_len < NLMSG_LENGTH(sizeof(rtmsg)))
        return false;
    const rtmsg* rtm = static_cast<const rtmsg*>(NLMSG_DATA(message));
    if (rtm->rtm_family != AF_INET)
        return false;

    // The reset means a field without an attribute stays 0; for example, a route with no
    // RTA_GATEWAY has gateway 0.
    route = RouteEntry();
    // rtm_table is one byte. RTA_TABLE, when present, overwrites it below with the full 32-bit
    // table id.
    route.table = rtm->rtm_table;
    route.type = rtm->rtm_type;
    route.dstLength = rtm->rtm_dst_len;
    route.flags = rtm->rtm_flags;

    int length = static_cast<int>(RTM_PAYLOAD(message));
    for (const rtattr* a = RTM_RTA(rtm); RTA_OK(a, length); a = RTA_NEXT(a, length)) {
        const size_t size = RTA_PAYLOAD(a);
        switch (a->rta_type) {
        case RTA_TABLE:
            // Each attribute shorter than its field is skipped rather than read past its payload.
            if (size >= sizeof(uint32_t))
                std::memcpy(&route.table, RTA_DATA(a), sizeof(uint32_t));
            break;
        case RTA_OIF:
            if (size >= sizeof(int))
                std::memcpy(&route.outputIndex, RTA_DATA(a), sizeof(int));
            break;
        case RTA_GATEWAY:
            if (size >= sizeof(uint32_t))
                std::memcpy(&route.gateway, RTA_DATA(a), sizeof(uint32_t));
            break;
        case RTA_PRIORITY:
            if (size >= sizeof(uint32_t))
                std::memcpy(&route.metric, RTA_DATA(a), sizeof(uint32_t));
            break;
        default:
            break;
        }
    }
    return true;
}

RtnetlinkSocket::RtnetlinkSocket(uint32_t groups)
{
    // Request sockets block, bounded by the timeout below, while group sockets are non-blocking
    // for a main loop.
    const int type = SOCK_RAW | SOCK_CLOEXEC | (groups != 0 ? SOCK_NONBLOCK : 0);
    m_fd = ::socket(AF_NETLINK, type, NETLINK_ROUTE);
    if (m_fd < 0)
        return;

    sockaddr_nl local{};
    local.nl_family = AF_NETLINK;
    local.nl_groups = groups;
    socklen_t length = sizeof local;
    // Binding with nl_pid 0 lets the kernel choose the port id, and getsockname reads it back.
    // `request` needs it to recognise its answers.
    if (::bind(m_fd, reinterpret_cast<sockaddr*>(&local), sizeof local) != 0 ||
        ::getsockname(m_fd, reinterpret_cast<sockaddr*>(&local), &length) != 0) {
        ::close(m_fd);
        // -1 makes isOpen false and makes the destructor skip close.
        m_fd = -1;
        return;
    }
    m_portId = local.nl_pid;

    if (groups == 0) {
        // The timeout applies only to request sockets. A recv that times out fails, and `request`
        // reports that as ReceiveFailed.
        timeval timeout{kAnswerTimeoutSeconds, 0};
        ::setsockopt(m_fd, SOL_SOCKET, SO_RCVTIMEO, &timeout, sizeof timeout);
    }
}

RtnetlinkSocket::~RtnetlinkSocket()
{
    if (m_fd >= 0)
        ::close(m_fd);
}

RtnetlinkSocket::Result RtnetlinkSocket::request(nlmsghdr* request,
                                                 const std::function<void(const nlmsghdr*)>& onMessage,
                                                 int& error)
{
    error = 0;
    // Pre-increment means the first request uses 1. The counter is atomic, so concurrent requests
    // never share a number until it wraps.
    const uint32_t sequence = ++s_sequence;
    request->nlmsg_seq = sequence;
    // Destination port 0 addresses the kernel.
    request->nlmsg_pid = 0;
    // NLM_F_DUMP is a combination of two bits, so both must be set for the request to count as a
    // dump.
    const bool isDump = (request->nlmsg_flags & NLM_F_DUMP) == NLM_F_DUMP;

    sockaddr_nl kernel{};
    kernel.nl_family = AF_NETLINK;
    const ssize_t sent = ::sendto(m_fd, request, request->nlmsg_len, 0,
                                  reinterpret_cast<sockaddr*>(&kernel), sizeof kernel);
    // A partial send counts as a failure.
    if (sent != static_cast<ssize_t>(request->nlmsg_len))
        return Result::SendFailed;

    // The buffer is reused for each datagram of a multi-part dump answer.
    std::vector<char> buffer(32768);
    for (;;) {
        const ssize_t received = ::recv(m_fd, buffer.data(), buffer.size(), 0);
        // A signal interrupting recv is retried. A timeout, another error or a zero-length read
        // ends the request.
        if (received < 0 && errno == EINTR)
            continue;
        if (received <= 0)
            return Result::ReceiveFailed;

        int length = static_cast<int>(received);
        for (const nlmsghdr* m = reinterpret_cast<const nlmsghdr*>(buffer.data()); NLMSG_OK(m, length);
             m = NLMSG_NEXT(m, length)) {
            // The filter skips answers to earlier requests on this socket and messages meant for
            // another port.
            if (m->nlmsg_seq != sequence || m->nlmsg_pid != m_portId)
                continue;  // a late answer to an earlier request
            if (m->nlmsg_type == NLMSG_DONE)
                return Result::Ok;
            if (m->nlmsg_type == NLMSG_ERROR) {
                // An error message too short to hold nlmsgerr is treated as a broken answer.
                if (m->nlmsg_len < NLMSG_LENGTH(sizeof(nlmsgerr)))
                    return Result::ReceiveFailed;
                const nlmsgerr* answer = static_cast<const nlmsgerr*>(NLMSG_DATA(m));
                if (answer->error == 0)
                    return Result::Ok;  // a plain acknowledgement
                // The kernel sends a negated errno, so -ENETUNREACH is stored as ENETUNREACH.
                error = -answer->error;
                return Result::KernelError;
            }
            onMessage(m);
            // A non-dump request ends at its first matching message.
            if (!isDump)
                return Result::Ok;
        }
    }
}

RtnetlinkSocket::Result RtnetlinkSocket::dump(uint16_t type, unsigned char family,
                                              const std::function<void(const nlmsghdr*)>& onMessage,
                                              int& error)
{
    struct
    {
        nlmsghdr header;
        rtgenmsg body;
    } request{};
    // A dump request carries only the rtgenmsg body, which selects the address family.
    request.header.nlmsg_len = NLMSG_LENGTH(sizeof(rtgenmsg));
    request.header.nlmsg_type = type;
    request.header.nlmsg_flags = NLM_F_REQUEST | NLM_F_DUMP;
    request.body.rtgen_family = family;
    return this->request(&request.header, onMessage, error);
}

RtnetlinkSocket::Result RtnetlinkSocket::routeTo(uint32_t destination, RouteEntry& route, int& error)
{
    struct
    {
        nlmsghdr header;
        rtmsg body;
        rtattr dstHeader;
        uint32_t dst;
    } request{};
    // The length is the whole struct, which the static_assert below ties to the header plus one
    // attribute.
    request.header.nlmsg_len = sizeof request;
    request.header.nlmsg_type = RTM_GETROUTE;
    request.header.nlmsg_flags = NLM_F_REQUEST;
    request.body.rtm_family = AF_INET;
    // A prefix of 32 asks about exactly this host address.
    request.body.rtm_dst_len = 32;
    request.dstHeader.rta_type = RTA_DST;
    request.dstHeader.rta_len = RTA_LENGTH(sizeof destination);
    request.dst = destination;
    static_assert(sizeof request == NLMSG_LENGTH(sizeof(rtmsg)) + RTA_LENGTH(sizeof(uint32_t)),
                  "the request must be laid out without padding");

    bool answered = false;
    const Result result =
        this->request(&request.header, [&](const nlmsghdr* m) { answered = parseRoute(m, route); }, error);
    // If the first matching message was not an AF_INET route, parseRoute leaves `answered` false
    // and Ok becomes ReceiveFailed.
    if (result == Result::Ok && !answered)
        return Result::ReceiveFailed;
    return result;
}

bool RtnetlinkSocket::drainEvents()
{
    char buffer[16384];
    for (;;) {
        // MSG_DONTWAIT makes this return at once even on a blocking socket.
        const ssize_t received = ::recv(m_fd, buffer, sizeof buffer, MSG_DONTWAIT);
        if (received > 0)
            continue;
        // ENOBUFS reports a queue overrun, and draining continues after it.
        if (received < 0 && (errno == EINTR || errno == ENOBUFS))
            continue;
        // True only when the queue is empty; a zero-length read or any other error gives false.
        return received < 0 && (errno == EAGAIN || errno == EWOULDBLOCK);
    }
}

std::string interfaceNameOf(int index)
{
    char name[IF_NAMESIZE] = {};
    // An index of 0 or below is never a valid interface. The buffer of IF_NAMESIZE is the size
    // if_indextoname requires.
    if (index <= 0 || ::if_indextoname(static_cast<unsigned>(index), name) == nullptr)
        return std::string();
    return name;
}

}  // namespace bvNET
