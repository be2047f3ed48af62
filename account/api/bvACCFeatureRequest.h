#pragma once

#include <map>
#include <string>

#include "account/api/bvACCAccountCall.h"
#include "account/bvACCTypes.h"

namespace bvACC {

// One switchable feature of the account (data compression, ad blocking, ...).
struct Feature
{
    Feature(const std::string& featureID, const std::string& description, bool on)
        : featureID(featureID), description(description), on(on)
    {
    }

    std::string featureID;
    std::string description;
    bool on;
};

// Reads the account's features with their on/off state ("subscriber_features")
// into this object's feature map. Also a value: a default-constructed object
// has no request part and only carries features (performing it throws
// std::logic_error), and a copy always gets a request part of its own.
//
// The reply fills the map even when the status ends up nonzero (no session
// cookie); callers take the features only when request().status() is 0.
class FeatureRequest : public AccountCall
{
public:
    typedef std::map<std::string, Feature> FeatureMap;

    FeatureRequest();
    FeatureRequest(const APIToken& token, const DeviceID& deviceID);
    FeatureRequest(const FeatureRequest& other);
    // Takes the other's features, device id and token; the request part, with
    // what it was made with, stays this object's own.
    FeatureRequest& operator=(const FeatureRequest& other);
    ~FeatureRequest();

    // The feature with that identifier; asking for an unknown one adds it, off.
    Feature& feature(const std::string& id);
    Feature& feature(const char* id);
    const FeatureMap& features() const { return m_features; }

    const DeviceID& deviceID() const { return m_deviceID; }
    const APIToken& token() const { return m_token; }

    class Impl;

private:
    DeviceID m_deviceID;
    APIToken m_token;
    FeatureMap m_features;
};

}  // namespace bvACC
