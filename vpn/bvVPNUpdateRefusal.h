#pragma once

#include <cstdint>

namespace bvVPN {

// Why the helper would not start an update's installer, in the few kinds a
// client can put into words for its user. Travels as a number: a kind a
// client does not know reads as CouldNotStart.
enum class UpdateRefusal : std::int32_t
{
    CouldNotStart = 0,
    // This version, or a newer one, was installed or started before.
    AlreadyTried = 1,
    // The package's signature or its manifest does not check out.
    NotSigned = 2,
    // This version's installer already ran since the computer started and
    // ended without installing it: it may be tried again after a restart.
    TriedThisBoot = 3,
    // An earlier request of the same user is still under way, or the process
    // that read their package for it has not ended (their file system did not
    // answer in time): none of theirs is taken until it has.
    EarlierRequestHeld = 4,
    // The installer of another update runs right now: nothing is started, nor
    // its package changed, until it has ended. Asking again soon may work.
    AnotherUpdateInstalling = 5,
};

inline UpdateRefusal updateRefusalFromNumber(std::int32_t number)
{
    switch (number) {
    case static_cast<std::int32_t>(UpdateRefusal::AlreadyTried): return UpdateRefusal::AlreadyTried;
    case static_cast<std::int32_t>(UpdateRefusal::NotSigned): return UpdateRefusal::NotSigned;
    case static_cast<std::int32_t>(UpdateRefusal::TriedThisBoot): return UpdateRefusal::TriedThisBoot;
    case static_cast<std::int32_t>(UpdateRefusal::EarlierRequestHeld): return UpdateRefusal::EarlierRequestHeld;
    case static_cast<std::int32_t>(UpdateRefusal::AnotherUpdateInstalling):
        return UpdateRefusal::AnotherUpdateInstalling;
    default: return UpdateRefusal::CouldNotStart;
    }
}

}  // namespace bvVPN
