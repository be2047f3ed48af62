/*
 * Builds each program's start-up frame: makes the given application information the process
 * default, applies the client identity, picks the logging configuration, creates a crash handler
 * and logs a start banner. Logging is set up before the crash handler, so a handler that cannot be
 * made is reported in the log.
 */
#include "application/bvAPPVPNApplication.h"

#include <boost/filesystem/operations.hpp>

#include "application/bvAPPCrashHandler.h"
#include "application/bvAPPInitLogging.h"
#include "components/core/bvAIAppInfo.h"

namespace bvAPP::VPN {

namespace fs = boost::filesystem;

namespace {

const char* const kLogConfigFileName = "bvvpn.logconfig.txt";

bool isPresent(const fs::path& path)
{
    boost::system::error_code error;
    return fs::exists(path, error);
}

}  // namespace

Application::Application(bvAI::AppInfo& info, const fs::path& logFolder, const ClientIdentity& identity)
{
    // The helper holds lines for no client until a client session claims its life.
    init(info, logFolder, identity, LifeLines::HeldForClaim);
}

Application::~Application() = default;

void Application::init(bvAI::AppInfo& info, const fs::path& logFolder, const ClientIdentity& identity,
                       LifeLines lifeLines)
{
    bvAI::AppInfo::setDefault(info);
    identity.applyTo(info);

    // A configuration the user put in place wins over the built-in set-up; a
    // folder of that name counts too and is left to log4cxx to reject.
    const bvAI::AppInfo defaults = bvAI::AppInfo::Default();
    const fs::path desktopConfig = defaults.pathForKey(bvAI::kUserDesktopPath) / kLogConfigFileName;
    const fs::path supportConfig = defaults.pathForKey(bvAI::kUserApplicationSupportPath) / kLogConfigFileName;
    if (isPresent(desktopConfig))
        initLoggingFromConfigFile(desktopConfig);
    else if (isPresent(supportConfig))
        initLoggingFromConfigFile(supportConfig);
    else
        initLogging(logFolder / (info.name() + ".log"), lifeLines);

    createCrashHandler(logFolder / "CrashLogs");

    // A rule line separates this start from earlier lives in the same log.
    BV_LOG_INFO(getLogger(), std::string(64, '='));
    BV_LOG_INFO(getLogger(), "Starting " << versionString());
}

void Application::createCrashHandler(const fs::path& folder)
{
    // The old handler is released before the new one is built, so a throwing constructor leaves
    // none rather than the old one.
    m_crashHandler.reset();
    try {
        // The name comes from the process default set in init.
        m_crashHandler = std::make_unique<CrashHandler>(folder, bvAI::AppInfo::Default().name());
    } catch (const std::exception& e) {
        BV_LOG_ERROR(getLogger(), "No crash handler: " << e.what());
    }
}

}  // namespace bvAPP::VPN
