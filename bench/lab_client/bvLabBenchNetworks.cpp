#include "bench/lab_client/bvLabBenchNetworks.h"

#include <fcntl.h>
#include <netinet/in.h>
#include <poll.h>
#include <sched.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

#include "tests/vpn/bvVPNRoadSupport.h"

namespace bvLabBench {

namespace {

const char* const kIp = "/usr/sbin/ip";

struct Link
{
    const char* name;
    const char* router;   // the namespace of the router at its far end
    const char* address;  // the machine's address on it
    const char* gateway;  // the router's: the default route's next hop
};

// Addresses beside the lab's 198.18.<octet>.0/29.
const Link kLinks[2] = {{"bvwired", "bvwiredgw", "198.18.250.1/29", "198.18.250.6"},
                        {"bvwireless", "bvwirelessgw", "198.18.250.9/29", "198.18.250.14"}};
const char* const kFarEnd = "gw0";

std::string ip(const std::vector<std::string>& arguments)
{
    std::vector<std::string> argv{kIp};
    argv.insert(argv.end(), arguments.begin(), arguments.end());
    std::string output;
    if (bvVPNRoad::run(argv, 10000, &output) == 0) return "";
    std::string command = "ip";
    for (const std::string& argument : arguments) command += " " + argument;
    return command + " failed";
}

// A UDP socket on port 53 of every address of namespace `ns`, told each query's
// destination; -1 when it could not be made.
int lookupSocketIn(const std::string& ns)
{
    int fd = -1;
    bvVPNRoad::NetworkPair::inNamespace(ns, [&] {
        fd = ::socket(AF_INET, SOCK_DGRAM | SOCK_CLOEXEC, 0);
        const int on = 1;
        sockaddr_in any{};
        any.sin_family = AF_INET;
        any.sin_port = htons(53);
        if (fd >= 0 && (::setsockopt(fd, IPPROTO_IP, IP_PKTINFO, &on, sizeof on) != 0 ||
                        ::bind(fd, reinterpret_cast<sockaddr*>(&any), sizeof any) != 0)) {
            ::close(fd);
            fd = -1;
        }
    });
    return fd;
}

// The answer "no such name" to a DNS query: its header and question, flagged as
// an answer; "" for what is no query.
std::string noSuchName(const unsigned char* query, std::size_t size)
{
    if (size < 12) return "";
    std::size_t end = 12;
    while (end < size && query[end] != 0) end += 1u + query[end];
    end += 1 + 4;  // the name's last byte, then its type and class
    if (end > size) return "";
    std::string answer(reinterpret_cast<const char*>(query), end);
    answer[2] = static_cast<char>(0x80 | (query[2] & 0x79));  // an answer; the query's kind and recursion wish
    answer[3] = static_cast<char>(0x80 | 3);                   // recursion available; no such name
    for (int i = 6; i < 12; ++i) answer[i] = 0;                // no records beside the question
    return answer;
}

// Sends `answer` to `peer` from `source`, the address the query was sent to.
void answerFrom(int fd, const std::string& answer, const sockaddr_in& peer, const in_addr& source)
{
    iovec data{const_cast<char*>(answer.data()), answer.size()};
    alignas(cmsghdr) char control[CMSG_SPACE(sizeof(in_pktinfo))] = {};
    msghdr message{};
    message.msg_name = const_cast<sockaddr_in*>(&peer);
    message.msg_namelen = sizeof peer;
    message.msg_iov = &data;
    message.msg_iovlen = 1;
    message.msg_control = control;
    message.msg_controllen = sizeof control;
    cmsghdr* header = CMSG_FIRSTHDR(&message);
    header->cmsg_level = IPPROTO_IP;
    header->cmsg_type = IP_PKTINFO;
    header->cmsg_len = CMSG_LEN(sizeof(in_pktinfo));
    in_pktinfo info{};
    info.ipi_spec_dst = source;
    std::memcpy(CMSG_DATA(header), &info, sizeof info);
    ::sendmsg(fd, &message, MSG_DONTWAIT);
}

}  // namespace

std::string enterOwnNetworkNamespace()
{
    if (::unshare(CLONE_NEWNET) != 0) return std::string("unshare(CLONE_NEWNET): ") + std::strerror(errno);
    return ip({"link", "set", "lo", "up"});
}

LaptopNetworks::LaptopNetworks()
{
    for (const Link& link : kLinks) {
        ip({"netns", "del", link.router});  // what a killed earlier run left
        const std::string gateway = std::string(link.gateway) + "/29";
        for (const std::vector<std::string>& step : {
                 std::vector<std::string>{"netns", "add", link.router},
                 {"link", "add", link.name, "type", "veth", "peer", "name", kFarEnd, "netns", link.router},
                 {"addr", "add", link.address, "dev", link.name},
                 {"link", "set", link.name, "up"},
                 {"-n", link.router, "addr", "add", gateway, "dev", kFarEnd},
                 {"-n", link.router, "link", "set", kFarEnd, "up"},
                 {"-n", link.router, "link", "set", "lo", "up"},
                 // Every address is the router's own: a connection finds nobody
                 // listening and is refused, a lookup reaches the answerer below.
                 {"-n", link.router, "route", "add", "local", "default", "dev", "lo"},
                 {"netns", "exec", link.router, "/usr/sbin/sysctl", "-qw", "net.ipv4.icmp_ratelimit=0"},
             }) {
            m_error = ip(step);
            if (!m_error.empty()) return;
        }
        m_dnsSockets.push_back(lookupSocketIn(link.router));
        if (m_dnsSockets.back() < 0) {
            m_error = std::string("no DNS socket in ") + link.router;
            return;
        }
    }
    if (::pipe2(m_stop, O_CLOEXEC) != 0) {
        m_error = "no pipe";
        return;
    }
    m_answerer = std::thread([this] { answerLookups(); });
    m_error = addDefaultRoute(m_primary);
}

LaptopNetworks::~LaptopNetworks()
{
    if (m_answerer.joinable()) {
        (void)::write(m_stop[1], "x", 1);
        m_answerer.join();
    }
    for (int fd : {m_stop[0], m_stop[1]})
        if (fd >= 0) ::close(fd);
    for (int fd : m_dnsSockets)
        if (fd >= 0) ::close(fd);
    for (const Link& link : kLinks) ip({"netns", "del", link.router});
}

void LaptopNetworks::answerLookups()
{
    std::vector<pollfd> watched{{m_stop[0], POLLIN, 0}};
    for (int fd : m_dnsSockets) watched.push_back({fd, POLLIN, 0});
    while (::poll(watched.data(), watched.size(), -1) >= 0 || errno == EINTR) {
        if (watched[0].revents != 0) return;
        for (std::size_t i = 1; i < watched.size(); ++i) {
            if ((watched[i].revents & POLLIN) == 0) continue;
            unsigned char query[1500];
            sockaddr_in peer{};
            iovec data{query, sizeof query};
            alignas(cmsghdr) char control[CMSG_SPACE(sizeof(in_pktinfo))];
            msghdr message{};
            message.msg_name = &peer;
            message.msg_namelen = sizeof peer;
            message.msg_iov = &data;
            message.msg_iovlen = 1;
            message.msg_control = control;
            message.msg_controllen = sizeof control;
            const ssize_t size = ::recvmsg(watched[i].fd, &message, MSG_DONTWAIT);
            const cmsghdr* header = size > 0 ? CMSG_FIRSTHDR(&message) : nullptr;
            if (!header || header->cmsg_level != IPPROTO_IP || header->cmsg_type != IP_PKTINFO) continue;
            in_pktinfo info;
            std::memcpy(&info, CMSG_DATA(header), sizeof info);
            const std::string answer = noSuchName(query, static_cast<std::size_t>(size));
            if (!answer.empty()) answerFrom(watched[i].fd, answer, peer, info.ipi_addr);
        }
    }
}

std::string LaptopNetworks::primaryLink() const
{
    return kLinks[m_primary].name;
}

std::string LaptopNetworks::change()
{
    const int next = 1 - m_primary;
    std::string error = addDefaultRoute(next);
    if (!error.empty()) return error;
    error = ip({"route", "del", "default", "dev", kLinks[m_primary].name});
    m_primary = next;
    return error;
}

std::string LaptopNetworks::addDefaultRoute(int link)
{
    // Each new route comes ahead of the one it replaces.
    m_metric -= 10;
    return ip({"route", "add", "default", "via", kLinks[link].gateway, "dev", kLinks[link].name, "metric",
               std::to_string(m_metric)});
}

}  // namespace bvLabBench
