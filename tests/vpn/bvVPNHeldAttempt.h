#pragma once

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <string>

#include <boost/filesystem/operations.hpp>
#include <boost/make_shared.hpp>

#include "components/core/bvAIAppInfo.h"
#include "tests/support/bvTestLogCapture.h"
#include "tests/support/bvTestTempDir.h"
#include "tests/support/bvTestWait.h"
#include "tests/vpn/bvVPNServiceEvents.h"
#include "vpn/bvVPNService.h"

namespace bvVPNTest {

// The helper's template made a pipe: an attempt that opens it is held inside its
// preparation until the test releases it.
class HeldTemplate
{
public:
    explicit HeldTemplate(const boost::filesystem::path& file) : m_file(file), m_text(bvTest::readFile(file))
    {
        boost::filesystem::remove(file);
        m_made = ::mkfifo(file.c_str(), 0600) == 0;
    }
    ~HeldTemplate()
    {
        release();
        putBackWhole();
    }

    bool made() const { return m_made; }
    // Waits (bounded) until an attempt has opened it.
    bool waitUntilOpened()
    {
        return bvTest::waitUntil([&] {
            const int fd = ::open(m_file.c_str(), O_WRONLY | O_NONBLOCK | O_CLOEXEC);
            m_writer = fd;
            return fd >= 0;
        });
    }
    // The held attempt reads the template and goes on; from any thread.
    void release()
    {
        const int fd = m_writer.exchange(-1);
        if (fd < 0) return;
        (void)!::write(fd, m_text.data(), m_text.size());
        ::close(fd);
    }
    // A plain template again, in place at once, for the attempts after.
    void putBackWhole()
    {
        if (m_putBack) return;
        m_putBack = true;
        const boost::filesystem::path fresh = m_file.native() + ".new";
        bvTest::writeFile(fresh, m_text);
        boost::filesystem::rename(fresh, m_file);
    }

private:
    const boost::filesystem::path m_file;
    const std::string m_text;
    bool m_made = false;
    bool m_putBack = false;
    std::atomic<int> m_writer{-1};
};

inline const bvNET::Endpoint kHeldRemote(bvNET::IPv4Address(198, 18, 0, 1), 1194, bvNET::IPProtocol::UDP);
inline const bvVPN::User kHeldUser(bvVPN::User::UserID("dev-1234"), bvVPN::User::Password("pw"));

// A service whose attempt is held inside its preparation by a template that is
// a pipe; the template is released (and put back whole) before the service goes.
struct HeldAttempt
{
    HeldAttempt(const bvVPN::HelperSettings& settings, const boost::filesystem::path& templateFile)
        : service(settings), events(service), held(templateFile)
    {
    }

    // Starts an attempt and waits (bounded) until it has opened the template.
    bool start()
    {
        if (!held.made()) return false;
        service.start(kHeldUser, {kHeldRemote}, boost::make_shared<bvAI::AppInfo>(bvAI::AppInfo::Default()));
        return held.waitUntilOpened();
    }

    bvTest::LogCapture log;
    bvVPN::Service service;
    ServiceEvents events;
    HeldTemplate held;
};

}  // namespace bvVPNTest
