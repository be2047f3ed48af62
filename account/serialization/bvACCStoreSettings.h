#pragma once

#include <string>

#include "components/io/bvIOAes.h"

namespace bvACC {

// How the account file is encrypted: the pass phrase and the two factors of its
// wrapped form. These are settings of the helper; the defaults are the built-in
// values, and a file can only be read with the settings it was written with.
struct StoreSettings
{
    static const char* const kBuiltInPassPhrase;

    std::string passPhrase = kBuiltInPassPhrase;
    bvIO::KeyWrapping wrapping;
};

}  // namespace bvACC
