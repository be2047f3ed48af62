#pragma once

#include "components/core/thread/bvCORLogger.h"

namespace bvOVPN {

// The logger of the OpenVPN control code: "openvpn".
bvCOR::Logger getLogger();

namespace Logging {
// The same logger as bvOVPN::getLogger().
bvCOR::Logger getLogger();
}  // namespace Logging

}  // namespace bvOVPN
