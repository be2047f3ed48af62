/*
 * Finds the update key the client trusts and checks an unpacked update folder against it with
 * bvPKG::PackageVerifier. The verifier also demands that the installer binary and the command list
 * are present. A folder passes only when the key file loads and the whole folder verifies.
 */
#include "updater/bvUPVPNUpdateCheck.h"

#include <cstdlib>
#include <vector>

#include "components/core/bvAIAppInfo.h"
#include "components/update_package/bvPKGPackageVerifier.h"
#include "updater/bvUPVPNUnarchiveTask.h"

namespace bvUP {
namespace VPN {

namespace {
// Without these the package cannot be installed.
const std::vector<std::string> kRequiredNames = {"installer/BVUpdInstaller", "Commands"};
const char* const kUpdateKeySetting = "BV_UPDATE_KEY";
}  // namespace

// A set but empty BV_UPDATE_KEY counts as unset, so the shipped resource key is used.
boost::filesystem::path trustedUpdateKey()
{
    const char* setting = std::getenv(kUpdateKeySetting);
    if (setting && *setting) return setting;
    return bvAI::AppInfo::Default().pathForKey(bvAI::kApplicationResourcePath) / "update-key.pem";
}

bool verifyUnpackedUpdate(const boost::filesystem::path& updateFolder, const UnpackSettings& settings,
                          std::string& reason)
{
    // Settings that name no key fall back to the trusted key, so the default path and an explicit
    // key go through the same check.
    const std::string keyFile =
        settings.publicKeyFile.empty() ? trustedUpdateKey().string() : settings.publicKeyFile;
    const std::unique_ptr<bvPKG::PublicKey> key = bvPKG::PublicKey::fromPemFile(keyFile, reason);
    // A key that cannot be read fails the check, with the reason the loader filled in.
    if (!key) return false;
    bvPKG::PackageVerifier verifier(*key);
    verifier.setRequiredFiles(kRequiredNames);
    bvPKG::PackageVerifier::Verified verified;
    // Only the verdict and the reason are kept; what the verifier returns in `verified` is
    // dropped.
    return verifier.verifyFolder(updateFolder.string(), verified, reason);
}

}  // namespace VPN
}  // namespace bvUP
