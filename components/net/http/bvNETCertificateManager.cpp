#include "components/net/http/bvNETCertificateManager.h"

#include <map>

namespace bvNET {

class CertificateManager::Impl
{
public:
    std::map<std::string, CertificateListPtr> lists;
};

CertificateManager::CertificateManager() : m_impl(new Impl)
{
}

CertificateManager& CertificateManager::instance()
{
    static CertificateManager manager;
    return manager;
}

void CertificateManager::addCertificate(const std::string& key, const std::string& path)
{
    CertificateListPtr& list = m_impl->lists[key];
    if (!list)
        list.reset(new std::list<std::string>);
    list->push_back(path);
}

CertificateListPtr CertificateManager::certificates(const std::string& key) const
{
    const auto found = m_impl->lists.find(key);
    return found == m_impl->lists.end() ? CertificateListPtr() : found->second;
}

std::string defaultCipherList()
{
    // The forward-secret AEAD suites of TLS 1.2 first: a server that offers
    // nothing else is still reached. The TLS 1.0 suites after them stay for older
    // servers.
    return "ECDHE+AESGCM:ECDHE+CHACHA20:TLSv1+HIGH:!SSLv2:!aNULL:!NULL:!EXP:!3DES";
}

}  // namespace bvNET
