#pragma once

#include "openvpn/bvOVPNModel.h"

namespace bvOVPN {

// Writes one of OpenVPN's own log lines into the helper's log, under the logger
// "<openvpn>" so that they stay apart from the helper's own "openvpn" lines.
void log(const Model::Log::Line& line);

}  // namespace bvOVPN
