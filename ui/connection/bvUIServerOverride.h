#pragma once

#include "components/discovery/bvDISCServer.h"

namespace bvUI {

// BV_SERVER, a developer's override of discovery: the tunnel, with the device's
// credentials, goes to the address it names. A client built without
// BV_ALLOW_SERVER_OVERRIDE ignores it (and says so in its log), so nothing in a
// user's environment can send those credentials elsewhere; tests allow it here.
void setServerOverrideAllowed(bool allowed);
bool serverOverrideAllowed();

// The three servers on the BV_SERVER address when it is set and allowed; empty
// otherwise.
bvDISC::Servers serverOverride();

}  // namespace bvUI
