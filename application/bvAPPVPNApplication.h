#pragma once

#include <boost/filesystem/path.hpp>
#include <boost/signals2/signal.hpp>

namespace bvAI {
class AppInfo;
}
namespace bvACC::VPN {
class AccountsContainer;
}

namespace bvAPP::VPN {

// The frame each program builds first: makes its application information the
// process default, gives it the web API key and product identification, sets up
// logging and libcurl, and writes the start banner. Carries the signals through
// which the client hears that the helper saved or restored its accounts.
class Application
{
public:
    using StateSavedSignal = boost::signals2::signal<void()>;
    using StateRestoredSignal = boost::signals2::signal<void(const bvACC::VPN::AccountsContainer&)>;

    // The client: logs into its user cache folder.
    explicit Application(bvAI::AppInfo& info);
    // The helper: logs into the folder given.
    Application(bvAI::AppInfo& info, const boost::filesystem::path& logFolder);
    Application(const Application&) = delete;
    Application& operator=(const Application&) = delete;

    StateSavedSignal& sigStateSaved() { return m_sigStateSaved; }
    StateRestoredSignal& sigStateRestored() { return m_sigStateRestored; }

private:
    void init(bvAI::AppInfo& info, const boost::filesystem::path& logFolder);

    StateSavedSignal m_sigStateSaved;
    StateRestoredSignal m_sigStateRestored;
};

}  // namespace bvAPP::VPN
