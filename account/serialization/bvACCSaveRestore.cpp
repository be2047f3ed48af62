/*
 * Saves and restores the account container as one serialiser document, using the private file
 * helper for every disk access. A save first encodes the container into memory with WriterImpl. It
 * then probes the existing file with readFile and moves a file that will not decode aside, and
 * only then replaces it. A restore decodes with ReaderImpl, whose signal handler keeps the last
 * account or container object seen, and wraps an old lone account in a new container.
 * registerMessages must run on each registry so that writing and reading use the same names.
 */
#include "account/serialization/bvACCSaveRestore.h"

#include <sstream>

#include <boost/make_shared.hpp>

#include "account/bvACCLogger.h"
#include "account/serialization/bvACCPrivateFile.h"
#include "components/io/bvIOEncryptedDocument.h"
#include "components/io/bvIOReader.h"
#include "components/io/bvIOWriter.h"

namespace bvACC {

const char kAccountSettingsPath[] = "kAccountSettingsPath";

namespace {

// These names go into written documents and are what the registry resolves when reading, so both
// directions must register the same set.
const char kAPIToken[] = "com.brevanto.account.api_token";
const char kDevice[] = "com.brevanto.account.device";
const char kDeviceID[] = "com.brevanto.account.device_id";
const char kPassword[] = "com.brevanto.account.password";
const char kSubscriberID[] = "com.brevanto.account.subscriber_id";
const char kVPNAccount[] = "com.brevanto.account.vpn.account";
const char kVPNAccountsContainer[] = "com.brevanto.account.vpn.account_container";

class WriterImpl : public bvIO::Writer
{
public:
    // The pointer is not owned; the container must outlive the write, as it does in save, where
    // the writer is a local.
    explicit WriterImpl(const VPN::AccountsContainer* accounts) : m_accounts(accounts) {}

    void registerMessages(bvIO::MessageRegistry& registry) override { bvACC::registerMessages(registry); }

    void createInterfaces(bvCOR::TypedTypeContainer<bvIO::BaseWriteInterface>& container,
                          bvIO::MessageRegistry& registry, bvIO::WriteContext& context) override
    {
        // The interface is made here and used by writeMessages, so createInterfaces must come
        // first; m_interface keeps it alive as long as the writer.
        m_interface.reset(new WriteInterface(context, registry, container));
        container.addInterface(m_interface.get());
    }

    void writeMessages(bvCOR::TypedTypeContainer<bvIO::BaseWriteInterface>&) override
    {
        // Only the container is written, as a single top-level message.
        m_interface->writeVPNAccounts(m_accounts);
    }

private:
    const VPN::AccountsContainer* m_accounts;
    std::unique_ptr<WriteInterface> m_interface;
};

class ReaderImpl : public bvIO::Reader
{
public:
    void registerMessages(bvIO::MessageRegistry& registry) override
    {
        bvACC::registerMessages(registry);
        // The names are looked up after registering so that onObjectRead compares against exactly
        // what the registry reports for these two types.
        m_accountMessage = registry.messageName(typeid(VPN::Account));
        m_containerMessage = registry.messageName(typeid(VPN::AccountsContainer));
        registry.sigObjectRead().connect(
            [this](const std::string& name, const bvIO::ObjectPtr& object) { onObjectRead(name, object); });
    }

    void createInterfaces(bvIO::ReadState&) override {}

    const VPN::AccountsContainerPtr& accounts() const { return m_accounts; }

private:
    // The last account or container message of the document wins.
    void onObjectRead(const std::string& name, const bvIO::ObjectPtr& object)
    {
        if (name == m_accountMessage) {
            BV_LOG_INFO(getLogger(), "Old accounts info file detected. It will be updated to new version on next save.");
            // An old-form file held one account alone; it is wrapped in a new container built from
            // that account.
            m_accounts = boost::make_shared<VPN::AccountsContainer>(object.as<VPN::Account>());
        } else if (name == m_containerMessage) {
            m_accounts = object.as<VPN::AccountsContainer>();
        }
    }

    std::string m_accountMessage;
    std::string m_containerMessage;
    // Stays null when the document held neither message, which restore reports as a failure.
    VPN::AccountsContainerPtr m_accounts;
};

// Missing means no file. Inaccessible means the read failed, or the file was empty under a pass
// phrase. Unreadable means the bytes do not decode with these settings. Read means decoded,
// possibly without accounts.
enum class FileState { Missing, Inaccessible, Unreadable, Read };

// Reads the file with the store settings. `accounts` is what a readable document
// held (possibly nothing).
FileState readFile(const std::string& path, const StoreSettings& settings, VPN::AccountsContainerPtr& accounts)
{
    std::string bytes;
    std::string error;
    switch (PrivateFile::read(path, bytes, error)) {
    case PrivateFile::ReadResult::Missing:
        return FileState::Missing;
    case PrivateFile::ReadResult::Failed:
        BV_LOG_DEBUG(getLogger(), error);
        return FileState::Inaccessible;
    case PrivateFile::ReadResult::Read:
        break;
    }
    // An empty file holds no accounts to keep; it reads as an empty plain document.
    if (bytes.empty() && !settings.passPhrase.empty()) return FileState::Inaccessible;
    std::istringstream in(bytes);
    ReaderImpl reader;
    // A wrong pass phrase or wrapping, or damaged bytes, land here; only this state leads to
    // moving the file aside.
    if (!bvIO::read(in, reader, settings.passPhrase, settings.wrapping)) return FileState::Unreadable;
    accounts = reader.accounts();
    return FileState::Read;
}

// Keeps an unreadable file under another name so that nothing writes over the
// only copy of someone's accounts. False when it could not be kept.
bool moveAside(const std::string& path)
{
    std::string error;
    const std::string aside = PrivateFile::moveAside(path, error);
    if (aside.empty()) {
        BV_LOG_ERROR(getLogger(), "Accounts file " << path << " cannot be read and cannot be kept: " << error);
        return false;
    }
    BV_LOG_WARN(getLogger(), "Accounts file " << path << " cannot be read; kept as " << aside);
    return true;
}

}  // namespace

void registerMessages(bvIO::MessageRegistry& registry)
{
    registry.add<APIToken>(kAPIToken);
    registry.add<Device>(kDevice);
    registry.add<DeviceID>(kDeviceID);
    registry.add<Password>(kPassword);
    registry.add<SubscriberID>(kSubscriberID);
    registry.add<VPN::Account>(kVPNAccount);
    registry.add<VPN::AccountsContainer>(kVPNAccountsContainer);
}

WriteInterface::WriteInterface(bvIO::WriteContext& context, bvIO::MessageRegistry& registry,
                               bvCOR::TypedTypeContainer<bvIO::BaseWriteInterface>& interfaces)
    : bvIO::BaseWriteInterface(context, registry, interfaces)
{
}

WriteInterface::~WriteInterface() = default;

template <class T>
void WriteInterface::writeTopLevel(const T* object)
{
    if (object) registry.writeMessage(object, *this);
}

void WriteInterface::writeAPIToken(const APIToken* token) { writeTopLevel(token); }
void WriteInterface::writeDevice(const Device* device) { writeTopLevel(device); }
void WriteInterface::writeDeviceID(const DeviceID* id) { writeTopLevel(id); }
void WriteInterface::writePassword(const Password* password) { writeTopLevel(password); }
void WriteInterface::writeSubscriberID(const SubscriberID* id) { writeTopLevel(id); }
void WriteInterface::writeVPNAccount(const VPN::Account* account) { writeTopLevel(account); }
void WriteInterface::writeVPNAccounts(const VPN::AccountsContainer* accounts) { writeTopLevel(accounts); }

bool save(const VPN::AccountsContainer& accounts, const std::string& path, const StoreSettings& settings)
{
    BV_LOG_DEBUG(getLogger(), "Writing accounts to the file " << path);
    std::ostringstream document;
    WriterImpl writer(&accounts);
    // Encoding comes first, so a failure here returns before the file on disk is even looked at.
    if (!bvIO::write(document, writer, settings.passPhrase, settings.wrapping)) return false;

    VPN::AccountsContainerPtr existing;
    // The existing file is read only to protect it. One that exists but will not decode is renamed
    // first, and if that rename fails the save is refused rather than overwriting the only copy. A
    // missing or inaccessible file does not stop the write.
    if (readFile(path, settings, existing) == FileState::Unreadable && !moveAside(path)) return false;

    std::string error;
    // The replacement is atomic, so on failure the previous file stays as it was.
    if (!PrivateFile::write(path, document.str(), error)) {
        BV_LOG_WARN(getLogger(), error);
        return false;
    }
    return true;
}

bool save(const VPN::AccountsContainer& accounts, const std::string& path, const std::string& passphrase)
{
    // Only the pass phrase replaces the default; the wrapping keeps its default value.
    StoreSettings settings;
    settings.passPhrase = passphrase;
    return save(accounts, path, settings);
}

bool save(const VPN::AccountsContainer& accounts, const std::string& path)
{
    // Passes an empty pass phrase rather than the StoreSettings built-in one, so this overload and
    // the matching restore both use the empty phrase.
    return save(accounts, path, std::string());
}

bool restore(VPN::AccountsContainerPtr& accounts, const std::string& path, const StoreSettings& settings)
{
    BV_LOG_DEBUG(getLogger(), "Loading all accounts from file " << path);
    VPN::AccountsContainerPtr read;
    switch (readFile(path, settings, read)) {
    case FileState::Missing:
    case FileState::Inaccessible:
        return false;
    case FileState::Unreadable:
        // The result of moving the file aside is not needed: restore fails either way, and
        // moveAside has already logged the outcome.
        moveAside(path);
        return false;
    case FileState::Read:
        break;
    }
    accounts = read;
    // This returns false when the document decoded but held no container; `accounts` has already
    // been set to null by then.
    return static_cast<bool>(accounts);
}

bool restore(VPN::AccountsContainerPtr& accounts, const std::string& path, const std::string& passphrase)
{
    StoreSettings settings;
    settings.passPhrase = passphrase;
    return restore(accounts, path, settings);
}

bool restore(VPN::AccountsContainerPtr& accounts, const std::string& path)
{
    return restore(accounts, path, std::string());
}

bool save(const VPN::Account& account, const std::string& path, const std::string& passphrase)
{
    VPN::AccountsContainer accounts;
    BV_LOG_DEBUG(getLogger(), "setting the last logged in account");
    // The container holds a copy of the account as its latest logged-in one; no other accounts
    // survive, since the whole file is replaced.
    accounts.setLatestLoggedIn(boost::make_shared<VPN::Account>(account));
    return save(accounts, path, passphrase);
}

bool save(const VPN::Account& account, const std::string& path)
{
    return save(account, path, std::string());
}

bool restore(VPN::AccountPtr& account, const std::string& path, const std::string& passphrase)
{
    BV_LOG_DEBUG(getLogger(), "Loading account from file " << path);
    VPN::AccountsContainerPtr accounts;
    if (restore(accounts, path, passphrase)) {
        // restore returns true only for a non-null container, so `accounts` can be dereferenced
        // here.
        account = accounts->getLatestLoggedIn();
        return true;
    }
    BV_LOG_DEBUG(getLogger(), "There was a problem restoring accounts");
    return false;
}

bool restore(VPN::AccountPtr& account, const std::string& path)
{
    return restore(account, path, std::string());
}

}  // namespace bvACC
