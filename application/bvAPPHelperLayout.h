#pragma once

#include <string>
#include <vector>

#include <boost/filesystem/path.hpp>

namespace bvAPP {

// The group whose members may use the helper's socket.
inline constexpr const char* kDefaultSocketGroup = "brevanto";

// Where the install tool puts the helper below an install root ("/" on a real
// system, a folder of their own in tests) and the texts of the two systemd units
// that run it. The client judges what is installed against the same layout, so
// both always agree on what "installed" means.
class HelperLayout
{
public:
    // Throws std::invalid_argument for a root that is not an absolute, plain path
    // of letters, digits and "/._+-", or a group name groupadd would refuse: the
    // unit files name both and must not be bent by them.
    HelperLayout(const boost::filesystem::path& root, const std::string& socketGroup);

    const boost::filesystem::path& root() const { return m_root; }
    const std::string& socketGroup() const { return m_socketGroup; }
    bool isSystemRoot() const { return m_root == "/"; }

    boost::filesystem::path helperFolder() const;
    boost::filesystem::path helperBinary() const;
    boost::filesystem::path dataFolder() const;
    boost::filesystem::path unitFolder() const;
    boost::filesystem::path socketUnit() const;
    boost::filesystem::path serviceUnit() const;
    boost::filesystem::path socketPath() const;
    // The helper's own folders below a root other than "/" (on "/" it uses its
    // built-in ones): the service unit points it there.
    boost::filesystem::path cacheFolder() const;
    boost::filesystem::path stateFolder() const;
    // Where clients leave files for the helper: root's, writable by the socket group.
    boost::filesystem::path dropFolder() const;

    static std::string socketUnitName();
    static std::string serviceUnitName();
    std::string socketUnitText() const;
    std::string serviceUnitText() const;
    // The environment the service unit gives the helper, as NAME=VALUE.
    std::vector<std::string> serviceEnvironment() const;

    // Without systemd: the command root runs to serve the helper as the units
    // would. `socketHolder` (the install tool's companion) binds the socket,
    // root's and the group's with mode 0660 before it listens, hands it over
    // under the name the helper takes it by whenever a client connects, and
    // holds it across the helper's ends; it stops on SIGTERM or once
    // stopFile() exists.
    std::vector<std::string> startWithoutSystemd(const boost::filesystem::path& socketHolder) const;
    boost::filesystem::path stopFile() const;

    // The install data the helper cannot work without, and what it reads when present.
    static const std::vector<std::string>& requiredDataFiles();
    static const std::vector<std::string>& optionalDataFiles();
    // Install data root alone may read ("ta.key": the tls-auth key is a secret).
    static bool isSecretDataFile(const std::string& name);

    // True when everything the install tool leaves is in place: both units with
    // the texts above, the helper and its data as regular files, they and their
    // folders owned by root and not writable by group or others. Otherwise false
    // with the first thing found wrong.
    bool isInstalledIntact(std::string& reason) const;

private:
    boost::filesystem::path below(const boost::filesystem::path& absolute) const;

    boost::filesystem::path m_root;
    std::string m_socketGroup;
};

}  // namespace bvAPP
