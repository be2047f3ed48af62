#pragma once

#include <string>

#include <boost/filesystem/path.hpp>

namespace bvVPN {

// Decides whether an update installer may be run as root. The installer is copied
// into a root-only staging folder first, and the copy is what gets checked and run,
// so nobody can swap the file between the check and the start. Its detached
// signature lies beside it as "<installer>.sig": the 64 raw bytes of an Ed25519
// signature over the installer's bytes (what `openssl pkeyutl -sign -rawin` writes),
// verified against the public key in a PEM file.
class UpdateVerifier
{
public:
    UpdateVerifier(const boost::filesystem::path& publicKeyFile, const boost::filesystem::path& stagingFolder);

    // True with `staged` naming the verified copy; false with a reason for the log.
    bool stageAndVerify(const boost::filesystem::path& installer, boost::filesystem::path& staged,
                        std::string& reason) const;

    // Installers and signatures beyond these sizes are refused.
    static constexpr std::size_t kMaxInstallerBytes = 512u * 1024u * 1024u;
    static constexpr std::size_t kSignatureBytes = 64;

private:
    boost::filesystem::path m_publicKeyFile;
    boost::filesystem::path m_stagingFolder;
};

}  // namespace bvVPN
