/*
 * A host passes only when it is non-empty and made wholly of ASCII letters, digits and the
 * characters . - : [ ].
 */
#include "components/net/bvNETHostSetting.h"

namespace bvNET {

bool isPlainHostSetting(const std::string& host)
{
    return !host.empty() && host.find_first_not_of("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz"
                                                   "0123456789.-:[]") == std::string::npos;
}

}  // namespace bvNET
