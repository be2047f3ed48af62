#pragma once

namespace bvUI {

// The reward kinds the service knows, by their codes.
extern const char* const kRewardReferringSubscriber;  // "referring_subscriber"
extern const char* const kRewardAddDevice;            // "add_device"
extern const char* const kRewardUseFor5Days;          // "use_for_5_days"
extern const char* const kRewardDifferentRegion;      // "different_region"
extern const char* const kRewardTwitterFollow;        // "twitter_follow"
extern const char* const kRewardConfirmedSubscriber;  // "confirmed_subscriber"
extern const char* const kRewardLoveBrevanto;         // "love_brevanto"
extern const char* const kRewardFacebookLike;         // "facebook_like"

}  // namespace bvUI
