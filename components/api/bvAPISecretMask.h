#pragma once

#include <string>

namespace bvAPI {

// The reply text with the value of every member whose name is a secret (device
// and account passwords, session and sign-in tokens, referral links) replaced by
// "***", for logging. Works on any text: JSON or not, well-formed or cut short.
std::string maskSecrets(const std::string& body);

}  // namespace bvAPI
