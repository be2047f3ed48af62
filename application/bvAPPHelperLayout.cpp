/*
 * Builds each installed path of the helper by placing a fixed system path below the layout's root,
 * or leaving it unchanged when the root is "/". It renders the two systemd unit texts from those
 * same paths, so the text the install tool writes and the text the client expects come from one
 * place. The constructor refuses roots and group names that could bend those texts, and every
 * getter relies on that. isInstalledIntact compares both unit files byte for byte with the
 * rendered texts. It then checks the owner, type and write bits of the helper, its folder and its
 * install data without following links.
 */
#include "application/bvAPPHelperLayout.h"

#include <sys/stat.h>

#include <stdexcept>

#include "application/bvAPPInitLogging.h"
#include "application/bvAPPServiceConnection.h"
#include "vpn/bvVPNHelperSettings.h"
#include "vpn/bvVPNInstallData.h"

#ifndef BV_HELPER_PROGRAM_DIR
#error "BV_HELPER_PROGRAM_DIR names the folder the helper program is installed in"
#endif

namespace bvAPP {

namespace fs = boost::filesystem;

namespace {

// Unit files are short; anything larger is not one the install tool wrote.
const std::size_t kMaxUnitSize = 64 * 1024;

// Accepted only when absolute, equal to its own lexical normal form, free of doubled or trailing
// "/" and made of letters, digits and "/._+-". "/" itself passes, because the trailing-slash rule
// applies only above one character. "/tmp/t" passes; "/tmp/t/", "/tmp/../t" and "/tmp/a b" fail.
bool isPlainPath(const fs::path& path)
{
    const std::string& text = path.native();
    // No ".", "..", doubled or trailing "/": the path is exactly the folder it names.
    if (!path.is_absolute() || path.lexically_normal() != path || text.find("//") != std::string::npos ||
        (text.size() > 1 && text.back() == '/'))
        return false;
    // No space, "=", quote or newline can get through, so the root cannot split or extend a line
    // of either unit text.
    for (const char c : text) {
        const bool plain = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') ||
                           c == '/' || c == '.' || c == '_' || c == '+' || c == '-';
        if (!plain) return false;
    }
    return true;
}

// What groupadd accepts without complaint: a lower-case letter or "_", then up
// to 31 of lower-case letters, digits, "_" and "-".
bool isPlainGroupName(const std::string& name)
{
    // At most 32 characters in all: one leading character plus up to 31 more.
    if (name.empty() || name.size() > 32) return false;
    for (std::size_t i = 0; i < name.size(); ++i) {
        const char c = name[i];
        const bool first = (c >= 'a' && c <= 'z') || c == '_';
        // The first character must be a lower-case letter or "_"; later ones may also be a digit
        // or "-". "brevanto" and "_vpn-2" pass; "2vpn", "-vpn" and "Vpn" fail.
        if (!(first || (i > 0 && ((c >= '0' && c <= '9') || c == '-')))) return false;
    }
    return true;
}

// Owned by root and not writable by group or others, judged without following
// a link: a link is never what the install tool leaves.
bool isRootOnly(const fs::path& path, bool folder, std::string& reason)
{
    struct stat st {};
    // lstat judges a link itself, and a link is neither a folder nor a regular file, so it fails
    // the type check below.
    if (::lstat(path.c_str(), &st) != 0) {
        reason = path.string() + " is missing";
        return false;
    }
    if (folder ? !S_ISDIR(st.st_mode) : !S_ISREG(st.st_mode)) {
        reason = path.string() + (folder ? " is not a folder" : " is not a regular file");
        return false;
    }
    if (st.st_uid != 0) {
        reason = path.string() + " is not owned by root";
        return false;
    }
    // Only group and other write bits matter; root may write, and anyone may read or execute.
    if ((st.st_mode & (S_IWGRP | S_IWOTH)) != 0) {
        reason = path.string() + " is writable by group or others";
        return false;
    }
    return true;
}

// True when the file passes isRootOnly and holds exactly `expected`. A read error, a file over
// kMaxUnitSize or any differing byte all give the same reason; the reader's own message is
// dropped.
bool holdsText(const fs::path& path, const std::string& expected, std::string& reason)
{
    if (!isRootOnly(path, false, reason)) return false;
    std::string contents;
    std::string ignored;
    if (!bvVPN::InstallData::readUntrustedFile(path, kMaxUnitSize, contents, ignored) || contents != expected) {
        reason = path.string() + " is not the unit the install tool writes";
        return false;
    }
    return true;
}

}  // namespace

// The members are set before the checks, but a throw means no layout ever exists with an unchecked
// root or group.
HelperLayout::HelperLayout(const fs::path& root, const std::string& socketGroup)
    : m_root(root), m_socketGroup(socketGroup)
{
    if (!isPlainPath(root)) throw std::invalid_argument("not a plain absolute install root: " + root.string());
    if (!isPlainGroupName(socketGroup)) throw std::invalid_argument("not a plain group name: " + socketGroup);
}

fs::path HelperLayout::below(const fs::path& absolute) const
{
    // With root "/tmp/t", "/etc/systemd/system" becomes "/tmp/t/etc/systemd/system"; on "/" the
    // path is returned unchanged.
    return isSystemRoot() ? absolute : m_root / absolute.relative_path();
}

fs::path HelperLayout::helperFolder() const
{
    return below(BV_HELPER_PROGRAM_DIR);
}

fs::path HelperLayout::helperBinary() const
{
    return helperFolder() / privilegedHelperName();
}

fs::path HelperLayout::dataFolder() const
{
    // On "/" this is the helper's built-in default data folder, so the helper finds its data there
    // without being told.
    return below(bvVPN::HelperSettings::defaults().dataFolder);
}

fs::path HelperLayout::unitFolder() const
{
    return below("/etc/systemd/system");
}

fs::path HelperLayout::socketUnit() const
{
    return unitFolder() / socketUnitName();
}

fs::path HelperLayout::serviceUnit() const
{
    return unitFolder() / serviceUnitName();
}

fs::path HelperLayout::socketPath() const
{
    // The socket and the stop file share the "/run" folder and the helper name and differ only in
    // suffix.
    return below("/run") / (privilegedHelperName() + ".socket");
}

fs::path HelperLayout::cacheFolder() const
{
    return below("/var/cache") / (std::string("com.brevanto.") + code());
}

fs::path HelperLayout::dropFolder() const
{
    return cacheFolder() / "client";
}

fs::path HelperLayout::stateFolder() const
{
    return below("/var/lib") / privilegedHelperName();
}

std::string HelperLayout::socketUnitName()
{
    return privilegedHelperName() + ".socket";
}

std::string HelperLayout::serviceUnitName()
{
    return privilegedHelperName() + ".service";
}

std::string HelperLayout::socketUnitText() const
{
    // Any change to this text also changes what isInstalledIntact expects, so installs written
    // with the earlier text report themselves not intact until the tool is run again. The socket
    // path and group go in unquoted, which the constructor's checks allow.
    return "# Written by the Brevanto VPN helper installer; replaced on every install.\n"
           "[Unit]\n"
           "Description=Brevanto VPN helper socket\n"
           "\n"
           "[Socket]\n"
           "ListenStream=" + socketPath().string() + "\n"
           "FileDescriptorName=" + kSocketDictionaryKey + "\n"
           "SocketMode=0660\n"
           "SocketUser=root\n"
           "SocketGroup=" + m_socketGroup + "\n"
           "# Every connection while the helper is not running starts it; no number of\n"
           "# them may put the socket out of service for everyone.\n"
           "TriggerLimitIntervalSec=0\n"
           "TriggerLimitBurst=0\n"
           "\n"
           "[Install]\n"
           "WantedBy=sockets.target\n";
}

std::string HelperLayout::serviceUnitText() const
{
    // Requires= and After= tie the service to the socket unit, so systemd starts it only through
    // that socket.
    std::string text = "# Written by the Brevanto VPN helper installer; replaced on every install.\n"
                       "[Unit]\n"
                       "Description=Brevanto VPN helper\n"
                       "Requires=" + socketUnitName() + "\n"
                       "After=" + socketUnitName() + "\n"
                       "# The helper ends when its last client leaves and starts again for the\n"
                       "# next one: starts are its ordinary life, and no number of them may\n"
                       "# stop it from starting.\n"
                       "StartLimitIntervalSec=0\n"
                       "StartLimitBurst=0\n"
                       "\n"
                       "[Service]\n"
                       "ExecStart=" + helperBinary().string() + "\n"
                       "# An update installer the helper starts must outlive it.\n"
                       "KillMode=process\n";
    // The same list startWithoutSystemd passes on, so the helper gets one environment whichever
    // way it is started.
    for (const std::string& variable : serviceEnvironment())
        text += "Environment=" + variable + "\n";
    return text;
}

std::vector<std::string> HelperLayout::serviceEnvironment() const
{
    std::vector<std::string> environment;
    // The helper serves the members of the socket's group; it must know which.
    if (m_socketGroup != kDefaultSocketGroup) environment.push_back("BREVANTO_HELPER_GROUP=" + m_socketGroup);
    // Root "/" with group "brevanto" gives no variables; root "/tmp/t" gives the three folder
    // variables below "/tmp/t", plus the group variable when the group is not the default one.
    if (!isSystemRoot()) {
        environment.push_back("BREVANTO_HELPER_DATA_DIR=" + dataFolder().string());
        environment.push_back("BREVANTO_HELPER_CACHE_DIR=" + cacheFolder().string());
        environment.push_back("BREVANTO_HELPER_STATE_DIR=" + stateFolder().string());
    }
    return environment;
}

std::vector<std::string> HelperLayout::startWithoutSystemd(const fs::path& socketHolder) const
{
    // The order is the holder, the socket path, the group, the stop file, a fixed PATH, the
    // service's variables, then "--" and the helper binary.
    std::vector<std::string> command{socketHolder.string(), socketPath().string(), m_socketGroup,
                                     stopFile().string(), "PATH=/usr/sbin:/usr/bin:/sbin:/bin"};
    for (const std::string& variable : serviceEnvironment())
        command.push_back(variable);
    command.push_back("--");
    command.push_back(helperBinary().string());
    return command;
}

fs::path HelperLayout::stopFile() const
{
    return below("/run") / (privilegedHelperName() + ".stop");
}

const std::vector<std::string>& HelperLayout::requiredDataFiles()
{
    // A function-local static, built once on first use; later calls return the same vector.
    static const std::vector<std::string> files{bvVPN::HelperSettings::templateFileName(),
                                                bvVPN::HelperSettings::upScriptName(),
                                                bvVPN::HelperSettings::downScriptName()};
    return files;
}

const std::vector<std::string>& HelperLayout::optionalDataFiles()
{
    // "ta.key": the tls-auth key the cipher settings of discovery name.
    static const std::vector<std::string> files{"ca.crt", "cipherca.crt", "ta.key", "update-key.pem"};
    return files;
}

bool HelperLayout::isSecretDataFile(const std::string& name)
{
    return name == "ta.key";
}

bool HelperLayout::isInstalledIntact(std::string& reason) const
{
    // Units are checked first, then the helper, then its data; each check overwrites `reason`, so
    // the first failure in this order is reported.
    if (!holdsText(socketUnit(), socketUnitText(), reason) || !holdsText(serviceUnit(), serviceUnitText(), reason))
        return false;
    if (!isRootOnly(helperFolder(), true, reason) || !isRootOnly(helperBinary(), false, reason)) return false;
    if (!isRootOnly(dataFolder(), true, reason)) return false;
    for (const std::string& name : requiredDataFiles()) {
        if (!isRootOnly(dataFolder() / name, false, reason)) return false;
    }
    // An optional file lstat cannot find is skipped; one that is present, even as a link, must
    // pass the same checks as a required one.
    for (const std::string& name : optionalDataFiles()) {
        struct stat st {};
        if (::lstat((dataFolder() / name).c_str(), &st) == 0 && !isRootOnly(dataFolder() / name, false, reason))
            return false;
    }
    return true;
}

}  // namespace bvAPP
