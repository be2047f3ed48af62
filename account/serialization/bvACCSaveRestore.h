#pragma once

// The account file: the accounts container as one document of the message
// serialiser, encrypted under the store's pass phrase (plain text when it is
// empty). Files of the older form, one account alone, are read as a container
// with that account latest and are replaced by the current form on the next save.
//
// A save replaces the file atomically and privately (bvACCPrivateFile.h): a
// failed save leaves the previous file intact. A file that exists but cannot be
// read with the settings given is moved aside under a time-stamped name (WARN
// logged) before anything may write over it.

#include <string>

#include "account/bvACCVPNAccountsContainer.h"
#include "account/serialization/bvACCStoreSettings.h"
#include "components/io/bvIOMessageRegistry.h"

namespace bvACC {

// The path key under which the application information holds the account file.
extern const char kAccountSettingsPath[];

// Writes the container; true on success.
bool save(const VPN::AccountsContainer& accounts, const std::string& path, const StoreSettings& settings);
bool save(const VPN::AccountsContainer& accounts, const std::string& path, const std::string& passphrase);
bool save(const VPN::AccountsContainer& accounts, const std::string& path);

// Reads the file; true when it held a container (or an older single account),
// which is then in `accounts`. On failure `accounts` is left as it was, except
// for a readable document without accounts, which empties it.
bool restore(VPN::AccountsContainerPtr& accounts, const std::string& path, const StoreSettings& settings);
bool restore(VPN::AccountsContainerPtr& accounts, const std::string& path, const std::string& passphrase);
bool restore(VPN::AccountsContainerPtr& accounts, const std::string& path);

// A file holding a container with that one account as the latest.
bool save(const VPN::Account& account, const std::string& path, const std::string& passphrase);
bool save(const VPN::Account& account, const std::string& path);

// The latest account of the file's container (a new empty one when it names none).
bool restore(VPN::AccountPtr& account, const std::string& path, const std::string& passphrase);
bool restore(VPN::AccountPtr& account, const std::string& path);

// Registers the account types' message names.
void registerMessages(bvIO::MessageRegistry& registry);

// Writes account objects as top-level messages of their registered names; a
// null pointer writes nothing.
class WriteInterface : public bvIO::BaseWriteInterface
{
public:
    WriteInterface(bvIO::WriteContext& context, bvIO::MessageRegistry& registry,
                   bvCOR::TypedTypeContainer<bvIO::BaseWriteInterface>& interfaces);
    ~WriteInterface() override;

    void writeAPIToken(const APIToken* token);
    void writeDevice(const Device* device);
    void writeDeviceID(const DeviceID* id);
    void writePassword(const Password* password);
    void writeSubscriberID(const SubscriberID* id);
    void writeVPNAccount(const VPN::Account* account);
    void writeVPNAccounts(const VPN::AccountsContainer* accounts);

private:
    template <class T>
    void writeTopLevel(const T* object);
};

}  // namespace bvACC
