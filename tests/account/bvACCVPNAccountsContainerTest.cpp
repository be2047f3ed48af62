/*
 * Tests AccountsContainer and the change signals of Account. An account's flag is false when only
 * its region changes and true for any change of token, device or subscriber, for invalidate, and
 * for a changing five-value set. The container stores accounts by subscriber, keeps the latest one
 * logged in, and forwards the signals of the accounts it stores and still holds. Further tests
 * cover lookups of unknown subscribers, empty and null accounts, copies of the container that
 * forward nothing, and Account copies and swap.
 */
#include <functional>
#include <vector>

#include <boost/make_shared.hpp>
#include <gtest/gtest.h>

#include "account/bvACCVPNAccountsContainer.h"
#include "tests/support/bvTestLogCapture.h"

using namespace bvACC;
using bvACC::VPN::Account;
using bvACC::VPN::AccountPtr;
using bvACC::VPN::AccountsContainer;

namespace {

// Defaults give token "token" and region "US", which the "same token" and "same region" cases rely
// on. The device ID is derived from the subscriber.
AccountPtr makeAccount(const std::string& subscriber, const std::string& token = "token",
                       const std::string& region = "US")
{
    return boost::make_shared<Account>(APIToken(token), Device(DeviceID("dev-" + subscriber), Password("pw")),
                                       SubscriberID(subscriber), RegionCountryCode(region));
}

// Records the flags a signal was raised with.
struct Recorder
{
    std::vector<bool> flags;
    std::function<void(bool)> slot()
    {
        return [this](bool flag) { flags.push_back(flag); };
    }
};

}  // namespace

TEST(AccountsContainer, ChangesOfTheLatestAccountReachTheContainer)
{
    // Each case applies one change to the container or its latest account. It lists the flags the
    // account and the container must raise and whether the "Accounts same" debug line appears.
    struct Case
    {
        const char* what;
        std::function<void(AccountsContainer&, Account&)> change;
        std::vector<bool> accountFlags;
        std::vector<bool> containerFlags;
        bool sameAccountsLogged;
    };
    const std::vector<Case> cases = {
        {"new region", [](AccountsContainer&, Account& a) { a.setRegionCountryCode(RegionCountryCode("DE")); },
         {false}, {false}, false},
        {"same region", [](AccountsContainer&, Account& a) { a.setRegionCountryCode(RegionCountryCode("US")); },
         {}, {}, false},
        {"new token", [](AccountsContainer&, Account& a) { a.setAPIToken(APIToken("other")); }, {true}, {true}, false},
        {"same token", [](AccountsContainer&, Account& a) { a.setAPIToken(APIToken("token")); }, {}, {}, false},
        {"new device",
         [](AccountsContainer&, Account& a) { a.setDevice(Device(DeviceID("d2"), Password("pw"))); },
         {true}, {true}, false},
        {"new subscriber", [](AccountsContainer&, Account& a) { a.setSubscriberID(SubscriberID("s2")); },
         {true}, {true}, false},
        {"invalidate", [](AccountsContainer&, Account& a) { a.invalidate(); }, {true}, {true}, false},
        {"invalidate twice",
         [](AccountsContainer&, Account& a) {
             a.invalidate();
             a.invalidate();
         },
         {true, true}, {true, true}, false},
        {"set, only the region new",
         [](AccountsContainer&, Account& a) {
             // Through set(), a region-only change signals true, unlike setRegionCountryCode
             // alone, which signals false.
             a.set(a.apiToken(), a.device(), a.subscriberID(), RegionCountryCode("FR"));
         },
         {true}, {true}, false},
        {"set, all the same",
         [](AccountsContainer&, Account& a) { a.set(a.apiToken(), a.device(), a.subscriberID(), a.regionCountryCode()); },
         {}, {}, false},
        {"assign a different account", [](AccountsContainer&, Account& a) { a = *makeAccount("s9"); },
         {true}, {true}, false},
        {"assign an equal account", [](AccountsContainer&, Account& a) { a = Account(a); }, {}, {}, false},
        {"equal account set latest",
         [](AccountsContainer& c, Account& a) { c.setLatestLoggedIn(boost::make_shared<Account>(a)); },
         {}, {}, true},
        {"container assigned its own copy", [](AccountsContainer& c, Account&) { c = AccountsContainer(c); },
         {}, {true}, false},
    };
    // Each case gets a fresh container and account. The listeners are added after
    // setLatestLoggedIn, so the signal from storing the account is not recorded.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        AccountsContainer container;
        const AccountPtr account = makeAccount("s1");
        container.setLatestLoggedIn(account);
        Recorder accountSignals;
        Recorder containerSignals;
        account->addChangedListener(accountSignals.slot());
        container.addChangedListener(containerSignals.slot());
        bvTest::LogCapture log;

        // The container's flags must mirror the account's flags in every case except the
        // self-copy, where only the container signals.
        c.change(container, *account);

        EXPECT_EQ(c.accountFlags, accountSignals.flags);
        EXPECT_EQ(c.containerFlags, containerSignals.flags);
        EXPECT_EQ(c.sameAccountsLogged, log.contains("account", "DEBUG", "Accounts same, returning."));
    }
}

TEST(AccountsContainer, StoringAndLookingUp)
{
    AccountsContainer container;
    Recorder signals;
    container.addChangedListener(signals.slot());

    // All four values empty equals the "no latest account" stand-in: nothing stored.
    container.setLatestLoggedIn(boost::make_shared<Account>());
    EXPECT_EQ(0u, container.size());
    EXPECT_TRUE(signals.flags.empty());

    const AccountPtr first = makeAccount("s1");
    container.setLatestLoggedIn(first);
    // Storing a new latest account signals true once.
    EXPECT_EQ(std::vector<bool>{true}, signals.flags);
    EXPECT_EQ(first, container.getLatestLoggedIn());  // the caller's object, not a copy

    // An unknown identifier gives a new, unstored account holding just that identifier.
    const AccountPtr unknown = container.getAccount(SubscriberID("nobody"));
    EXPECT_EQ("nobody", unknown->subscriberID().toString());
    EXPECT_FALSE(unknown->apiToken().isValid());
    // The size stays 1, so looking up an unknown subscriber did not store the new account.
    EXPECT_EQ(1u, container.size());
    EXPECT_EQ(first, container.getAccount(SubscriberID("s1")));

    // An account without subscriber is stored under the empty key, but the empty
    // latest key means "none".
    container.setLatestLoggedIn(makeAccount(""));
    EXPECT_EQ(2u, container.size());
    EXPECT_NE(first, container.getLatestLoggedIn());
    // The empty-subscriber account is not returned as latest; a default Account is returned
    // instead.
    EXPECT_EQ(Account(), *container.getLatestLoggedIn());

    // A null account is refused instead of crashing.
    container.setLatestLoggedIn(AccountPtr());
    // The null pointer leaves the count as it was.
    EXPECT_EQ(2u, container.size());
}

TEST(AccountsContainer, ForwardsOnlyTheAccountsItStoredAndStillHolds)
{
    const AccountPtr replaced = makeAccount("s1", "old");
    const AccountPtr current = makeAccount("s1", "new");
    Recorder signals;
    {
        AccountsContainer container;
        container.setLatestLoggedIn(replaced);
        container.setLatestLoggedIn(current);
        // The listener is added after both stores, so only later account changes are recorded.
        container.addChangedListener(signals.slot());

        // The account replaced under the same key no longer reaches the container.
        replaced->setAPIToken(APIToken("changed"));
        EXPECT_TRUE(signals.flags.empty());
        // Stored again after another account: still one forwarding, not two.
        container.setLatestLoggedIn(makeAccount("s2"));
        container.setLatestLoggedIn(current);
        // Clears the container signals raised by re-storing "s2" and current.
        signals.flags.clear();
        current->setRegionCountryCode(RegionCountryCode("NL"));
        // A single false flag: the region-only change is forwarded once, not once per time current
        // was stored.
        EXPECT_EQ(std::vector<bool>{false}, signals.flags);

        // A copy shares the accounts but forwards nothing.
        AccountsContainer copy(container);
        Recorder copySignals;
        copy.addChangedListener(copySignals.slot());
        // The copy returns the same account pointer as the original container.
        EXPECT_EQ(current, copy.getLatestLoggedIn());
        current->setAPIToken(APIToken("again"));
        EXPECT_TRUE(copySignals.flags.empty());
    }
    // The account outlives the container: changing it must not touch the container.
    signals.flags.clear();
    // The container is destroyed here, but signals still lives, so any forwarding would show up.
    current->setAPIToken(APIToken("after"));
    EXPECT_TRUE(signals.flags.empty());
}

TEST(Account, CopiesTakeValuesNotListeners)
{
    Account original = *makeAccount("s1");
    Recorder originalSignals;
    original.addChangedListener(originalSignals.slot());
    // Copy construction takes the values only, so later changes to copy never reach original's
    // listeners.
    Account copy(original);
    EXPECT_EQ(original, copy);
    copy.setAPIToken(APIToken("x"));
    EXPECT_TRUE(originalSignals.flags.empty());
    EXPECT_NE(original, copy);

    // swap exchanges the values and raises only the left operand's signal.
    Recorder copySignals;
    copy.addChangedListener(copySignals.slot());
    // swap raises true on original's listener, the left operand, and nothing on copy's.
    swap(original, copy);
    EXPECT_EQ("x", original.apiToken().toString());
    EXPECT_EQ("token", copy.apiToken().toString());
    EXPECT_EQ(std::vector<bool>{true}, originalSignals.flags);
    EXPECT_TRUE(copySignals.flags.empty());
}
