/*
 * Chooses the CA file that API calls trust. Without BV_API_CA it is the shipped root.pem; when
 * that variable names a readable PEM certificate, it is a bundle of root.pem followed by that
 * certificate, written atomically into `bundleFolder`. Each failure along the way is logged and
 * falls back to root.pem, so every path through the function returns a usable file name.
 */
#include "components/api/bvAPIRootCertificate.h"

#include <cstdlib>
#include <fstream>
#include <sstream>

#include <boost/filesystem/operations.hpp>

#include "components/api/bvAPILogger.h"
#include "components/filesystem/bvFSPrivateFile.h"

namespace bvAPI {

namespace {

const char* const kExtraAuthoritySetting = "BV_API_CA";
// Far more than any CA bundle: a setting naming something else is refused.
const std::streamsize kMaxBundleBytes = 4 * 1024 * 1024;

// False when the file cannot be opened or holds more than kMaxBundleBytes.
bool readPem(const boost::filesystem::path& path, std::string& text)
{
    std::ifstream file(path.string(), std::ios::binary);
    if (!file.is_open())
        return false;
    std::ostringstream contents;
    contents << file.rdbuf();
    text = contents.str();
    return static_cast<std::streamsize>(text.size()) <= kMaxBundleBytes;
}

}  // namespace

boost::filesystem::path rootCertificateFile(const boost::filesystem::path& resourceFolder,
                                            const boost::filesystem::path& bundleFolder)
{
    const boost::filesystem::path root = resourceFolder / "root.pem";
    const char* extraPath = std::getenv(kExtraAuthoritySetting);
    if (!extraPath || !*extraPath)
        return root;

    std::string extra;
    // A file without any BEGIN CERTIFICATE marker is refused, so a setting that names some
    // unrelated file never reaches the trust bundle.
    if (!readPem(extraPath, extra) || extra.find("-----BEGIN CERTIFICATE-----") == std::string::npos) {
        BV_LOG_ERROR(getLogger(), kExtraAuthoritySetting << " names no readable PEM certificate: " << extraPath);
        return root;
    }
    // The shipped authority stays trusted; without it the bundle holds the extra one alone.
    std::string bundle;
    // An unreadable or oversized root.pem leaves only the extra certificate. A missing final
    // newline is added so that the two PEM blocks never share a line.
    if (!readPem(root, bundle))
        bundle.clear();
    else if (!bundle.empty() && bundle.back() != '\n')
        bundle += '\n';
    bundle += extra;

    const boost::filesystem::path bundleFile = bundleFolder / "root-bundle.pem";
    boost::system::error_code ec;
    boost::filesystem::create_directories(bundleFolder, ec);
    if (!bvFS::writeFileAtomically(bundleFile, bundle, 0644)) {
        BV_LOG_ERROR(getLogger(), "Cannot write the API certificate bundle " << bundleFile.string());
        return root;
    }
    BV_LOG_INFO(getLogger(), "API calls also trust the authority of " << extraPath);
    return bundleFile;
}

}  // namespace bvAPI
