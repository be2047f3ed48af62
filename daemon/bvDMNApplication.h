#pragma once

#include <string>

#include <boost/shared_ptr.hpp>

#include "components/core/thread/bvCORLogger.h"

namespace bvDMN {

// The logger "daemon".
bvCOR::Logger getLogger();
namespace Logging {
bvCOR::Logger getLogger();
}

// The helper program: serves the socket systemd hands over, performs every
// client's commands against the one VPN service, tells every client what the
// service reports, and ends once its last client has gone.
class Application
{
public:
    explicit Application(const std::string& name);

    // Runs on the calling thread until the application ends; does nothing while
    // it already runs.
    void start();
    // The same on a thread of its own.
    void startAsync();
    void stop();

    class Impl;

private:
    boost::shared_ptr<Impl> m_impl;
};

}  // namespace bvDMN

namespace bvDaemonApp {

// The logger "daemon_app".
bvCOR::Logger getLogger();
namespace Logging {
bvCOR::Logger getLogger();
}

}  // namespace bvDaemonApp
