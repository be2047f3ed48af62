#pragma once

#include "components/core/thread/bvCORLogger.h"

namespace bvUP {
namespace VPN {

// The logger of the VPN updater: "vpn-updater".
bvCOR::Logger getLogger();

}  // namespace VPN
}  // namespace bvUP
