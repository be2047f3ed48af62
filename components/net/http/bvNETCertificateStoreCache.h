#pragma once

#include <sys/types.h>

#include <ctime>
#include <map>
#include <memory>
#include <mutex>
#include <string>

#include <openssl/x509_vfy.h>

namespace bvNET {

struct X509StoreRelease
{
    void operator()(X509_STORE* store) const { X509_STORE_free(store); }
};
// One reference to a trust store; the store itself may be shared.
typedef std::unique_ptr<X509_STORE, X509StoreRelease> X509StoreRef;

// Trust stores read from CA bundle files, kept for the life of the process. With
// OpenSSL 3 parsing a system-sized bundle costs tens of milliseconds of CPU, which
// every HTTPS request paid again when libcurl read the file itself; an idle client
// polling the web API spent most of its time there. A file is read again once it
// changes (another inode, size or modification time), so a bundle rewritten with
// an extra authority takes effect on the next request.
class CertificateStoreCache
{
public:
    static CertificateStoreCache& instance();

    // A reference to the store of the bundle at `path`, or null when the file cannot
    // be read or holds no certificate (the caller then lets libcurl read it and
    // report its own error). Safe from any thread.
    X509StoreRef acquire(const std::string& path);

private:
    struct FileStamp
    {
        dev_t device = 0;
        ino_t inode = 0;
        off_t size = 0;
        timespec modified{};
        bool operator==(const FileStamp& other) const;
    };
    struct Entry
    {
        FileStamp stamp;
        X509StoreRef store;
    };

    static bool stampOf(const std::string& path, FileStamp& stamp);
    static X509StoreRef load(const std::string& path);

    std::mutex m_mutex;
    std::map<std::string, Entry> m_entries;
};

}  // namespace bvNET
