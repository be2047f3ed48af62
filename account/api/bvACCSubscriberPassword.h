#pragma once

#include <string>

#include "components/core/bvCORSha1.h"

namespace bvACC {

// A subscriber's password as its SHA-1 digest: the typed text is never kept
// nor sent.
class SubscriberPassword
{
public:
    // The empty digest for an empty text; otherwise the digest of the bytes
    // exactly as typed (no case change, no trimming).
    explicit SubscriberPassword(const std::string& plainText);

    const bvCOR::Sha1& digest() const { return m_digest; }
    // False when no text was given.
    bool isValid() const { return !m_digest.isEmpty(); }

private:
    bvCOR::Sha1 m_digest;
};

}  // namespace bvACC
