#pragma once

#include <memory>
#include <string>

#include <boost/filesystem/path.hpp>
#include <boost/signals2/signal.hpp>

#include "application/bvAPPClientIdentity.h"
#include "application/bvAPPInitLogging.h"

namespace bvAI {
class AppInfo;
}
namespace bvACC::VPN {
class AccountsContainer;
}

namespace bvAPP {
class CrashHandler;
}

namespace bvAPP::VPN {

// The frame each program builds first: makes its application information the
// process default, gives it the client identity (web API key, product
// identification, platform text), sets up logging and a crash handler, and
// writes the start banner; the client's frame also initialises libcurl. Carries the signals through which the client
// hears that the helper saved or restored its accounts, or could not restore them.
class Application
{
public:
    using StateSavedSignal = boost::signals2::signal<void()>;
    using StateRestoredSignal = boost::signals2::signal<void(const bvACC::VPN::AccountsContainer&)>;
    using StateRestoreFailedSignal = boost::signals2::signal<void()>;
    using HelperVersionSignal = boost::signals2::signal<void(const std::string&)>;
    using NoStopOwedSignal = boost::signals2::signal<void()>;

    // The client: logs into its user cache folder and initialises libcurl for
    // its web-API requests. Defined on its own, so that the helper, which makes
    // no requests, neither links nor loads libcurl and what it pulls in.
    explicit Application(bvAI::AppInfo& info, const ClientIdentity& identity = ClientIdentity());
    // The helper: logs into the folder given; the lines it logs for no client
    // wait for the client whose connection it lives for (bvAPP::chargeLifeTo).
    Application(bvAI::AppInfo& info, const boost::filesystem::path& logFolder,
                const ClientIdentity& identity = ClientIdentity());
    ~Application();
    Application(const Application&) = delete;
    Application& operator=(const Application&) = delete;

    // Replaces the crash handler with one that writes its notes into `folder`
    // (init uses "CrashLogs" beside the log file). A folder that cannot be made
    // leaves the program without one; that is logged.
    void createCrashHandler(const boost::filesystem::path& folder);

    StateSavedSignal& sigStateSaved() { return m_sigStateSaved; }
    StateRestoredSignal& sigStateRestored() { return m_sigStateRestored; }
    // The helper could not hand back the accounts it kept.
    StateRestoreFailedSignal& sigStateRestoreFailed() { return m_sigStateRestoreFailed; }
    // The helper that answered a restore or a save reported its version (""
    // for a helper too old to report it); raised before the answer's outcome.
    HelperVersionSignal& sigHelperVersion() { return m_sigHelperVersion; }
    // The helper that answered a save has no "stopped" left to tell this user
    // for a Stop or Cancel: one it owed came before the answer, or never comes.
    // Raised before the save's outcome; never for a helper too old to say.
    NoStopOwedSignal& sigNoStopOwed() { return m_sigNoStopOwed; }

private:
    void init(bvAI::AppInfo& info, const boost::filesystem::path& logFolder, const ClientIdentity& identity,
              LifeLines lifeLines);

    StateSavedSignal m_sigStateSaved;
    StateRestoredSignal m_sigStateRestored;
    StateRestoreFailedSignal m_sigStateRestoreFailed;
    HelperVersionSignal m_sigHelperVersion;
    NoStopOwedSignal m_sigNoStopOwed;
    std::unique_ptr<CrashHandler> m_crashHandler;
};

}  // namespace bvAPP::VPN
