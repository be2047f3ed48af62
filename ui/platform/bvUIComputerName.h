#pragma once

#include <cstddef>
#include <string>

#include <boost/function.hpp>

namespace bvUI {

// Fills the buffer with the computer's host name as gethostname does: 0 on
// success, -1 on failure.
typedef boost::function<int(char* name, size_t size)> HostNameSource;

HostNameSource systemHostNameSource();

// The name a new device is registered under: the host name, or "Computer" when
// it cannot be read or is empty. A truncated name is cut at the buffer's end.
std::string computerName(const HostNameSource& source);

}  // namespace bvUI
