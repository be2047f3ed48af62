#pragma once

#include <string>

#include "components/io/bvIOAes.h"
#include "tests/support/bvTestTempDir.h"

namespace bvTest {

// Encrypts `plain` the documented way without the code under test: Python
// builds the wrapped key material (signed byte sum, the two factors) and runs
// EVP_BytesToKey's SHA-1, 5-round derivation; the openssl command encrypts with
// the key and vector it prints. Works in a folder below `dir`.
std::string encryptIndependently(const TempDir& dir, const std::string& passPhrase, const bvIO::KeyWrapping& wrapping,
                                 const std::string& plain);

}  // namespace bvTest
