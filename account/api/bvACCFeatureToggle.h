#pragma once

#include <string>

#include "account/api/bvACCAccountCall.h"
#include "account/bvACCTypes.h"

namespace bvACC {

// A feature as the service holds it after a toggle; every field empty until a
// reply filled it.
struct FeatureSetting
{
    std::string featureID;
    std::string description;
    std::string on;  // "true" when the reply says the feature is on, else "false"
};

// Switches one feature on or off ("feature_configure") and reads back the
// feature as the service now holds it. A failed call leaves the echo as it was
// (empty, so "off" to a reader that ignores the status): callers take it only
// when request().status() is 0.
class FeatureToggle : public AccountCall
{
public:
    // on: the text sent as the wanted state, "true" or "false".
    FeatureToggle(const APIToken& token, const DeviceID& deviceID, const std::string& featureID,
                  const std::string& on);

    const FeatureSetting& feature() const;

    class Impl;
};

}  // namespace bvACC
