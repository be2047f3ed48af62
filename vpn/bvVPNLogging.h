#pragma once

#include "components/core/thread/bvCORLogger.h"

namespace bvVPN {

// The logger of the VPN engine: "vpn".
bvCOR::Logger getLogger();

}  // namespace bvVPN
