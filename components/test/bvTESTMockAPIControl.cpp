/*
 * Drives the lab's mock of the web API. Each method sends one form POST through LabService::post,
 * to an action under "/mutate" or to "/v1/update", and returns its success flag.
 */
#include "components/test/bvTESTMockAPIControl.h"

namespace bvTEST {

namespace {
const std::string kMutateService = "/mutate";
const std::string kUpdateService = "/v1/update";
}  // namespace

MockAPIControl::MockAPIControl(const bvNET::Endpoint& endpoint) : LabService(endpoint)
{
}

MockAPIControl& MockAPIControl::defaultInstance()
{
    // A function-local static is built once, on the first call, so the endpoint read then stays
    // even if the lab settings change later.
    static MockAPIControl instance(mockAPIEndpoint());
    return instance;
}

bool MockAPIControl::enableMutation(const std::string& api)
{
    return post(kMutateService + "/enable", {{"api", api}});
}

bool MockAPIControl::enableMutation(const std::string& api, const std::string& mutation)
{
    // This is the same action as the one-field overload, plus a "mutation" field naming the
    // mutation to switch to.
    return post(kMutateService + "/enable", {{"api", api}, {"mutation", mutation}});
}

bool MockAPIControl::disableMutation(const std::string& api)
{
    return post(kMutateService + "/disable", {{"api", api}});
}

bool MockAPIControl::clearMutations(const std::string& api)
{
    return post(kMutateService + "/clear", {{"api", api}});
}

bool MockAPIControl::requestUpdate(const std::string& product, const std::string& locale,
                                   const std::string& currentVersion)
{
    // The keys on the wire are the form names, such as current_version, not the C++ parameter
    // names.
    return post(kUpdateService, {{"product", product}, {"locale", locale}, {"current_version", currentVersion}});
}

}  // namespace bvTEST
