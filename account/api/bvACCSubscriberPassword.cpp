/*
 * Stores a password only as its SHA-1 digest, leaving the digest empty for empty text.
 */
#include "account/api/bvACCSubscriberPassword.h"

namespace bvACC {

SubscriberPassword::SubscriberPassword(const std::string& plainText)
    : m_digest(plainText.empty() ? bvCOR::Sha1() : bvCOR::Sha1(plainText))
{
}

}  // namespace bvACC
