#pragma once

#include <cstdint>
#include <functional>
#include <string>

struct nlmsghdr;

namespace bvNET {

// One IPv4 route as the kernel reports it in an RTM_NEWROUTE message.
struct RouteEntry
{
    uint32_t table = 0;
    unsigned char type = 0;         // RTN_UNICAST, RTN_LOCAL, ...
    unsigned char dstLength = 0;    // prefix length; 0 for a default route
    uint32_t flags = 0;             // rtm_flags (RTNH_F_LINKDOWN, ...)
    int outputIndex = 0;            // 0 when the route names no interface
    uint32_t gateway = 0;           // network byte order; 0 when there is none
    uint32_t metric = 0;

    bool isMainDefault() const;     // a default route of the main table
};

// Reads an RTM_NEWROUTE message of family AF_INET; false for anything else.
bool parseRoute(const nlmsghdr* message, RouteEntry& route);

// A NETLINK_ROUTE socket. One used for requests answers one request at a time on
// the thread that calls it; one bound to multicast groups is a non-blocking event
// source for a main loop. The socket belongs to the network namespace of the thread
// that opens it.
class RtnetlinkSocket
{
public:
    enum class Result { Ok, SendFailed, ReceiveFailed, KernelError };

    // groups: RTMGRP_* bits to listen to; 0 for a request socket.
    explicit RtnetlinkSocket(uint32_t groups = 0);
    ~RtnetlinkSocket();
    RtnetlinkSocket(const RtnetlinkSocket&) = delete;
    RtnetlinkSocket& operator=(const RtnetlinkSocket&) = delete;

    bool isOpen() const { return m_fd >= 0; }
    int fd() const { return m_fd; }

    // Sends `request` (its sequence number is set here) and hands every message of
    // the answer to `onMessage` until the answer ends (NLMSG_DONE for a dump, or the
    // first message otherwise). KernelError leaves the kernel's errno in `error`.
    Result request(nlmsghdr* request, const std::function<void(const nlmsghdr*)>& onMessage,
                   int& error);
    // Asks for every object of one kind (RTM_GETLINK, RTM_GETADDR, RTM_GETROUTE).
    Result dump(uint16_t type, unsigned char family,
                const std::function<void(const nlmsghdr*)>& onMessage, int& error);

    // Asks which route the kernel would use for an IPv4 address (network byte order).
    // Ok with no answer does not happen: a missing answer is ReceiveFailed.
    Result routeTo(uint32_t destination, RouteEntry& route, int& error);

    // Reads and drops every pending event; false when the socket failed (an event
    // queue overrun still counts as success: the caller re-reads the whole state).
    bool drainEvents();

private:
    int m_fd = -1;
    uint32_t m_portId = 0;
};

// The kernel's name of an interface index in the caller's network namespace; "" when
// there is none.
std::string interfaceNameOf(int index);

}  // namespace bvNET
