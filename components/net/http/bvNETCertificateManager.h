#pragma once

#include <list>
#include <string>

#include <boost/shared_ptr.hpp>

namespace bvNET {

typedef boost::shared_ptr<std::list<std::string>> CertificateListPtr;

// Process-wide CA bundle files by key ("root" for the service's own authority,
// "cacert" for the general bundle). Registered once at start-up, before any
// request runs on another thread; read-only afterwards.
class CertificateManager
{
public:
    static CertificateManager& instance();

    // Appends path to the key's list; neither is checked.
    void addCertificate(const std::string& key, const std::string& path);
    // The key's list itself (later additions show), or null when never registered.
    CertificateListPtr certificates(const std::string& key) const;

private:
    CertificateManager();
    class Impl;
    boost::shared_ptr<Impl> m_impl;
};

// The OpenSSL cipher list of the web-API transfers.
std::string defaultCipherList();

}  // namespace bvNET
