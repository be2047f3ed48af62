#pragma once

namespace bvUI {

// Registers, once, every type the client sends through a queued signal or call,
// under the name its signatures spell.
void registerMetaTypes();

}  // namespace bvUI
