#pragma once

#include <string>

#include "account/api/bvACCAccountCall.h"
#include "account/bvACCTypes.h"

namespace bvACC {

// Reports that the user completed a reward action ("subscriber_reward_completed").
class RewardComplete : public AccountCall
{
public:
    // code: the reward's code, "twitter_follow" say.
    RewardComplete(const APIToken& token, const std::string& code);

    class Impl;
};

}  // namespace bvACC
