#pragma once

#include <string>

#include <boost/filesystem/path.hpp>

namespace bvVPN {

// Decides whether an update installer may be run as root. The installer is copied
// into a root-only staging folder first, and the copy is what gets checked and run,
// so nobody can swap the file between the check and the start.
//
// Its detached signature lies beside it as "<installer>.sig", two text lines:
//   version <the installer's version, e.g. 3.9.700>
//   signature <128 hex digits: an Ed25519 signature>
// The signature is over the statement
//   "com.brevanto.update\nversion <version>\nsha256 <64 lower-case hex digits>\n"
// where the digest is the installer's SHA-256, so it binds the installer's bytes
// and its version together; it is verified against the public key in a PEM file.
// An installer whose version is not newer than the running helper's is refused,
// so an older signed installer cannot be replayed.
class UpdateVerifier
{
public:
    // runningVersion defaults to the helper's own version.
    UpdateVerifier(const boost::filesystem::path& publicKeyFile, const boost::filesystem::path& stagingFolder,
                   const std::string& runningVersion = std::string());

    // True with `staged` naming the verified copy; false with a reason for the log.
    bool stageAndVerify(const boost::filesystem::path& installer, boost::filesystem::path& staged,
                        std::string& reason) const;

    // The statement an installer's signature covers.
    static std::string statement(const std::string& version, const std::string& installerBytes);
    // Whether dotted version `candidate` is newer than `running`; false when
    // either is not one to four dot-separated numbers.
    static bool isNewer(const std::string& candidate, const std::string& running);

    // Installers and signature files beyond these sizes are refused.
    static constexpr std::size_t kMaxInstallerBytes = 64u * 1024u * 1024u;
    static constexpr std::size_t kMaxSignatureFileBytes = 4096;
    static constexpr std::size_t kSignatureBytes = 64;

private:
    boost::filesystem::path m_publicKeyFile;
    boost::filesystem::path m_stagingFolder;
    std::string m_runningVersion;
};

}  // namespace bvVPN
