#pragma once

#include <string>

#include <boost/filesystem/path.hpp>

namespace bvAPI {

// The CA file that API calls trust, to be registered under rootCertificateName():
// "root.pem" of the resource folder; when the environment variable BV_API_CA
// names a readable PEM file (the authority of an API host of the user's own
// choosing, see defaultAPIHost), a bundle of both written as "root-bundle.pem"
// into `bundleFolder`, created when missing. An unreadable BV_API_CA is logged and
// adds nothing: that host's certificate then fails verification like any other.
boost::filesystem::path rootCertificateFile(const boost::filesystem::path& resourceFolder,
                                            const boost::filesystem::path& bundleFolder);

}  // namespace bvAPI
