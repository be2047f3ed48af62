#pragma once

#include <boost/filesystem/path.hpp>

#include "components/net/state/bvNETMacAddress.h"

namespace bvNET {

// The hardware address of the primary interface: the interface of the default
// route with the lowest metric, skipping loopback and tunnel interfaces and
// interfaces without an Ethernet address (the next default route is tried).
// Files are read below `root` ("/" on a running system). The zero address when
// there is none; nothing is logged or thrown.
MacAddress primaryMacAddress(const boost::filesystem::path& root = "/");

}  // namespace bvNET
