#pragma once

#include <string>
#include <vector>

#include <boost/shared_ptr.hpp>

#include "account/bvACCTypes.h"

namespace bvCOR {
class AsyncTask;
}
namespace bvAPI {
class Request;
}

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
// carries a reward list (do not perform it); a request's result is the value
// rewards() returns. Copies share the request part.
//
// Callers take rewards() only when request().status() is 0, so a failed call
// never wipes a list shown earlier.
class SubscriberRewardsRequest
{
public:
    SubscriberRewardsRequest();
    explicit SubscriberRewardsRequest(const APIToken& token);
    ~SubscriberRewardsRequest();

    void setTask(bvCOR::AsyncTask* task);
    void perform();
    const bvAPI::Request& request() const;
    bvAPI::Request& request();
    int networkCode() const;

    const SubscriberRewardsRequest& rewards() const;
    // In the reply's order, duplicates included.
    const std::vector<Reward>& rewardList() const { return m_rewardList; }

    class Impl;

private:
    std::vector<Reward> m_rewardList;
    boost::shared_ptr<Impl> m_impl;
};

}  // namespace bvACC
