#pragma once

#include <string>

namespace bvNET {

// Whether a host a user set ("name" or "address[:port]") is only that: nothing
// that could end a URL's authority or the "Host" header line it also goes into.
bool isPlainHostSetting(const std::string& host);

}  // namespace bvNET
