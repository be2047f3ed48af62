#pragma once

#include <sys/types.h>

#include <string>

#include <boost/filesystem/path.hpp>

#include "components/core/bvAIAppInfo.h"

namespace bvUI {

// Path keys of the client's own, besides the ones every program has.
// The folder of the single-instance lock, which is per user: the user's runtime
// folder ($XDG_RUNTIME_DIR) when it is a private folder of the user's own, else
// the "lock" folder in the user's cache folder for the program. A machine-wide
// folder would let any local account keep every other user's client from starting.
inline constexpr const char* kClientLockPath = "kClientLockPath";
// The helper's listening socket.
inline constexpr const char* kHelperSocketPath = "kHelperSocketPath";
// The root the helper is installed below ("/" on a real system).
inline constexpr const char* kHelperInstallRoot = "kHelperInstallRoot";

// Environment settings that move the client's paths, for the lab and tests:
//   BREVANTO_CLIENT_LOCK_DIR        the lock file's folder
//   BREVANTO_CLIENT_HELPER_SOCKET   the helper's socket
//   BREVANTO_CLIENT_INSTALL_ROOT    where the helper is installed
//   BREVANTO_CLIENT_BUNDLE_DIR      the folder that holds the program's folder
//   BREVANTO_CLIENT_HELPER_UID      whom the helper's socket must belong to (0)
//   BREVANTO_CLIENT_HELPER_GROUP    the group an installation opens the socket to
// Only absolute paths are taken; anything else keeps the default. A client that
// is not root looks for the helper where the last two say, but never asks root to
// install it anywhere but below "/" for the group "brevanto" (see mayAskRootToInstall),
// and reads the installed client's record only from the system's installation
// (see installedClientRecordFolder).

// The lock folder without BREVANTO_CLIENT_LOCK_DIR: as described at kClientLockPath.
boost::filesystem::path defaultLockFolder(const bvAI::AppInfo& info);

// The client's application information: code, name, version and every path,
// with the settings above applied.
bvAI::AppInfo clientAppInfo();

// The user id the helper runs as; its socket must be owned by it and the peer
// must be it.
uid_t expectedHelperUid();

// The group whose members may use the helper's socket once the client installed
// it ("brevanto").
std::string helperSocketGroup();

// Whether this client may ask root to install the helper below `root` for the
// socket group `group`. A client run as root (the lab, tests) may name any; one
// that is not may ask for the system's helper only: a root or group its user's
// environment names would become root's files, units and socket group. False
// with the reason.
bool mayAskRootToInstall(const boost::filesystem::path& root, const std::string& group, std::string& reason);

// The folder of the installation's "installed-client" record, which names the
// program a client starts in its own place after an update: the data folder of
// the helper installed below `installRoot` for a client run as root (the lab,
// tests), and the system's own data folder, on "/", for any other. A root its
// user's environment names would let whoever can write there choose the program
// another member's client execs. Throws std::invalid_argument for a root
// HelperLayout refuses.
boost::filesystem::path installedClientRecordFolder(bool asRoot, const boost::filesystem::path& installRoot);

// The install tool a client that is not root has pkexec run: the installed one
// (`installed`, the path the project's polkit action names, so that pkexec asks for
// that action's right and shows its message) when only root can change or swap
// it, else `built`, the one the client's settings name. A client run as root runs
// `built` itself (its build tree's, or the installed one for the installed client).
boost::filesystem::path installToolToRun(bool asRoot, const boost::filesystem::path& installed,
                                         const boost::filesystem::path& built);

}  // namespace bvUI
