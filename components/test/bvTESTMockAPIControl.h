#pragma once

#include "components/test/bvTESTLabService.h"

namespace bvTEST {

// The lab's mock of the web API (on the mock API endpoint): switches the answers
// of a named call to a named mutation, and serves an update check.
class MockAPIControl : public LabService
{
public:
    explicit MockAPIControl(const bvNET::Endpoint& endpoint);
    // Made on first use from mockAPIEndpoint(); set the lab settings before.
    static MockAPIControl& defaultInstance();

    bool enableMutation(const std::string& api);
    bool enableMutation(const std::string& api, const std::string& mutation);
    bool disableMutation(const std::string& api);
    bool clearMutations(const std::string& api);
    bool requestUpdate(const std::string& product, const std::string& locale, const std::string& currentVersion);
};

}  // namespace bvTEST
