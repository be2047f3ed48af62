#pragma once

#include <string>
#include <vector>

#include "account/api/bvACCAccountCall.h"
#include "account/bvACCTypes.h"

namespace bvACC {

// One reward the account can earn or has earned.
struct Reward
{
    Reward(const std::string& code, const std::string& menuTitle, const std::string& menuSubtitle,
           const std::string& rewardTitle, const std::string& rewardDescription, const std::string& icon,
           bool renewable, bool reusable, bool completed)
        : code(code),
          menuTitle(menuTitle),
          menuSubtitle(menuSubtitle),
          rewardTitle(rewardTitle),
          rewardDescription(rewardDescription),
          icon(icon),
          renewable(renewable),
          reusable(reusable),
          completed(completed)
    {
    }

    std::string code;  // the reward kind, "add_device" say
    std::string menuTitle;
    std::string menuSubtitle;
    std::string rewardTitle;
    std::string rewardDescription;
    std::string icon;
    bool renewable;
    bool reusable;
    bool completed;
};

// Reads the account's rewards ("subscriber_rewards", version 3 of the API).
// Also a value: a default-constructed object has no request part and only
// carries a reward list (performing it throws std::logic_error); a request's
// result is the value rewards() returns. Copies share the request part.
//
// Callers take rewards() only when request().status() is 0, so a failed call
// never wipes a list shown earlier.
class SubscriberRewardsRequest : public AccountCall
{
public:
    SubscriberRewardsRequest();
    explicit SubscriberRewardsRequest(const APIToken& token);
    ~SubscriberRewardsRequest();

    const SubscriberRewardsRequest& rewards() const;
    // In the reply's order, duplicates included.
    const std::vector<Reward>& rewardList() const { return m_rewardList; }

    class Impl;

private:
    std::vector<Reward> m_rewardList;
};

}  // namespace bvACC
