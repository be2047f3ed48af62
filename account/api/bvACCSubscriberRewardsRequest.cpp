/*
 * Reads the account's rewards from version 3 of subscriber_rewards. The public object wraps an
 * Impl whose result member is itself a default-constructed SubscriberRewardsRequest holding only a
 * list. Parsing appends one Reward per usable reply entry to that list. rewards() hands back that
 * member, so callers read the list as rewards().rewardList().
 */
#include "account/api/bvACCSubscriberRewardsRequest.h"

#include <boost/make_shared.hpp>

#include "account/api/bvACCAccountRequest.h"
#include "account/bvACCLogger.h"
#include "components/api/bvAPIJson.h"

namespace bvACC {

class SubscriberRewardsRequest::Impl : public AccountRequest
{
public:
    explicit Impl(const APIToken& token) : AccountRequest(token, "SubscriberRewardsRequest") {}

    bvAPI::EndpointPtr endpoint() override { return bvAPI::apiEndpoint(3)->append("subscriber_rewards"); }
    std::string name() override { return "SubscriberRewards"; }

    const SubscriberRewardsRequest& result() const { return m_result; }

protected:
    bvNET::HttpRequestPtr buildHttpRequest() override { return createAccountPost(); }

    bvAPI::StatusCode parseJSONBodyData(JSONValue tree) override
    {
        const yajl_val data = bvAPI::jsonFilledObject(tree.get(), "data");
        if (!data) {
            BV_LOG_ERROR(getLogger(),
                         "SubscriberRewardsRequest: Invalid response. Data object could not be found or is empty.");
            return bvAPI::kStatusInvalidResponse;
        }
        const yajl_val rewards = bvAPI::jsonArray(data, "rewards");
        // An absent rewards array and an empty one both count as an invalid response, so a success
        // always comes from at least one array entry, though every entry may still be skipped.
        if (!rewards || YAJL_GET_ARRAY(rewards)->len == 0) {
            BV_LOG_ERROR(getLogger(), "Available Rewards: Invalid response. Data object could not be found or is empty.");
            return bvAPI::kStatusInvalidResponse;
        }
        for (size_t i = 0; i < YAJL_GET_ARRAY(rewards)->len; ++i) {
            const yajl_val entry = YAJL_GET_ARRAY(rewards)->values[i];
            std::string code;
            // The code says what the reward is; an entry without one cannot be shown.
            if (!bvAPI::jsonString(entry, "code", code))
                continue;
            // The text fields are optional; each of the three flags is true only where jsonIsTrue
            // accepts the value.
            std::string menuTitle, menuSubtitle, rewardTitle, rewardDescription, icon;
            bvAPI::jsonString(entry, "menu_title", menuTitle);
            bvAPI::jsonString(entry, "menu_subtitle", menuSubtitle);
            bvAPI::jsonString(entry, "reward_title", rewardTitle);
            bvAPI::jsonString(entry, "reward_description", rewardDescription);
            bvAPI::jsonString(entry, "icon", icon);
            // Entries are appended in reply order, with no check for repeated codes.
            m_result.m_rewardList.emplace_back(code, menuTitle, menuSubtitle, rewardTitle, rewardDescription, icon,
                                               bvAPI::jsonIsTrue(entry, "renewable"), bvAPI::jsonIsTrue(entry, "reusable"),
                                               bvAPI::jsonIsTrue(entry, "completed"));
        }
        return bvAPI::kStatusSuccess;
    }

private:
    // Default-constructed, so it has no request part of its own and only carries the reward list.
    SubscriberRewardsRequest m_result;
};

SubscriberRewardsRequest::SubscriberRewardsRequest() = default;

SubscriberRewardsRequest::SubscriberRewardsRequest(const APIToken& token) : AccountCall(boost::make_shared<Impl>(token)) {}

SubscriberRewardsRequest::~SubscriberRewardsRequest() = default;

// Returns the Impl's result object, not *this, so the filled list is read through the returned
// object's rewardList().
const SubscriberRewardsRequest& SubscriberRewardsRequest::rewards() const
{
    return impl<Impl>().result();
}

}  // namespace bvACC
