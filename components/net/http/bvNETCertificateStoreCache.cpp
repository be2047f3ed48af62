#include "components/net/http/bvNETCertificateStoreCache.h"

#include <sys/stat.h>

#include <openssl/x509v3.h>

namespace bvNET {

bool CertificateStoreCache::FileStamp::operator==(const FileStamp& other) const
{
    return device == other.device && inode == other.inode && size == other.size &&
           modified.tv_sec == other.modified.tv_sec && modified.tv_nsec == other.modified.tv_nsec;
}

CertificateStoreCache& CertificateStoreCache::instance()
{
    static CertificateStoreCache cache;
    return cache;
}

bool CertificateStoreCache::stampOf(const std::string& path, FileStamp& stamp)
{
    struct stat status;
    if (::stat(path.c_str(), &status) != 0 || !S_ISREG(status.st_mode))
        return false;
    stamp.device = status.st_dev;
    stamp.inode = status.st_ino;
    stamp.size = status.st_size;
    stamp.modified = status.st_mtim;
    return true;
}

X509StoreRef CertificateStoreCache::load(const std::string& path)
{
    X509StoreRef store(X509_STORE_new());
    if (!store || X509_STORE_load_file(store.get(), path.c_str()) != 1)
        return X509StoreRef();
    // What libcurl sets on the store it makes itself: an intermediate in the
    // bundle is a trust anchor too.
    X509_STORE_set_flags(store.get(), X509_V_FLAG_PARTIAL_CHAIN);
    // A certificate fills the cache of its extensions on first use, unlocked for
    // readers in OpenSSL 3.0; filled here, before the store is shared, so that
    // connections on several threads only ever read it.
    const STACK_OF(X509_OBJECT)* objects = X509_STORE_get0_objects(store.get());
    for (int i = 0; i < sk_X509_OBJECT_num(objects); ++i) {
        if (X509* certificate = X509_OBJECT_get0_X509(sk_X509_OBJECT_value(objects, i)))
            X509_get_extension_flags(certificate);
    }
    return store;
}

X509StoreRef CertificateStoreCache::acquire(const std::string& path)
{
    FileStamp stamp;
    const bool readable = stampOf(path, stamp);
    std::lock_guard<std::mutex> lock(m_mutex);
    if (!readable) {
        m_entries.erase(path);  // a removed bundle's store is not kept
        return X509StoreRef();
    }
    Entry& entry = m_entries[path];
    if (!entry.store || !(entry.stamp == stamp)) {
        entry.store = load(path);
        entry.stamp = stamp;
        if (!entry.store) {
            m_entries.erase(path);
            return X509StoreRef();
        }
    }
    X509_STORE_up_ref(entry.store.get());
    return X509StoreRef(entry.store.get());
}

}  // namespace bvNET
