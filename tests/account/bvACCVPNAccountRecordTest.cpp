// The versioned account records: the version-2 record's added field, its
// signals and exchange rules, and how the two versions read each other's data.
#include <functional>
#include <string>
#include <vector>

#include <boost/make_shared.hpp>
#include <gtest/gtest.h>

#include "account/bvACCVPNAccountImpl.h"
#include "tests/components/io/bvIOTestDocuments.h"

using namespace bvACC;
using bvACC::VPN::Account;

namespace {

// The two record versions under test; only the version-2 record has newField().
typedef Account::Impl<1> RecordV1;
typedef Account::Impl<2> RecordV2;

// Shared fixture values written and then expected back by expectFourValues.
const APIToken kToken("token-1");
const Device kDevice(DeviceID("device-1"), Password("pw-1"));
const SubscriberID kSubscriber("ann@example.com");
const RegionCountryCode kRegion("DE");

// Collects each changed-signal flag in order. The slot captures this, so the recorder must stay in
// place and alive while the listener can fire.
struct FlagsRecorder
{
    std::vector<bool> flags;
    std::function<void(bool)> slot()
    {
        return [this](bool flag) { flags.push_back(flag); };
    }
};

// A top-level message that holds a record of one version as a direct object and
// a text after it, so a reader that passes the record's end wrongly misreads the
// text. Both versions are registered under one name, as a newer program would.
const char* const kHolderName = "com.brevanto.test.account_holder";

template <int Version>
struct Holder
{
    // Writing needs a record, so the default constructor makes an empty one of this version.
    Holder() : record(boost::make_shared<Account::Impl<Version>>()) {}
    // The reading constructor leaves record null; read() fills it.
    explicit Holder(bvIO::ReadState&) {}

    void read(bvIO::ReadState& rs)
    {
        // The record is read as a direct object and the trailer straight after it. A wrong trailer
        // therefore shows that the reader stopped in the wrong place.
        record = rs.registry.readDirectObject<Account::Impl<Version>>(rs);
        trailer = rs.context.readString();
    }

    void write(bvIO::BaseWriteInterface& wi) const
    {
        // The record is written as a sub-message, the form readDirectObject reads back.
        wi.context.startSubMessage();
        record->write(wi);
        wi.context.endSubMessage();
        wi.context.writeString(trailer);
    }

    boost::shared_ptr<Account::Impl<Version>> record;
    // The default text that every read-back check expects after the record.
    std::string trailer = "after the record";
};

template <int Version>
void registerHolder(bvIO::MessageRegistry& registry)
{
    registry.add<Holder<Version>>(kHolderName);
}

// Writes the holder with version Written registered under kHolderName, then reads the text with
// version Read registered under the same name. Returns the single holder read, or null with a
// failure added when the reader did not collect exactly one object.
template <int Written, int Read>
boost::shared_ptr<Holder<Read>> writeThenRead(const Holder<Written>& written)
{
    const std::string text = bvTestIO::writeDocument(
        registerHolder<Written>, [&](bvIO::BaseWriteInterface& wi) { wi.registry.writeMessage(&written, wi); });
    EXPECT_FALSE(text.empty());
    bvTestIO::CollectingReader reader(registerHolder<Read>);
    EXPECT_TRUE(bvTestIO::readDocument(text, reader)) << text;
    if (reader.objects.size() != 1) {
        ADD_FAILURE() << "expected one object in\n" << text;
        return nullptr;
    }
    return reader.objects[0].second.template as<Holder<Read>>();
}

// Fills all five values of a version-2 record, including the added field.
Holder<2> filledV2(const std::string& newField)
{
    Holder<2> holder;
    holder.record->set(kToken, kDevice, kSubscriber, kRegion, newField);
    return holder;
}

// Only the four values both versions share; newField is checked separately where the version has
// it.
void expectFourValues(const bvACC::VPN::AccountRecord& record)
{
    EXPECT_EQ(kToken, record.apiToken());
    EXPECT_EQ(kDevice, record.device());
    EXPECT_EQ(kSubscriber, record.subscriberID());
    EXPECT_EQ(kRegion, record.regionCountryCode());
}

TEST(AccountRecordV2, RoundTripsWithItsAddedField)
{
    const auto read = writeThenRead<2, 2>(filledV2("added text"));
    ASSERT_TRUE(read && read->record);
    expectFourValues(*read->record);
    EXPECT_EQ("added text", read->record->newField());
    EXPECT_EQ("after the record", read->trailer);
}

// Reading version-2 data with the version-1 record still yields the shared values and the right
// trailer, so the added field was passed over.
TEST(AccountRecordV2, AVersionOneReaderPassesOverTheExtension)
{
    const auto read = writeThenRead<2, 1>(filledV2("added text"));
    ASSERT_TRUE(read && read->record);
    expectFourValues(*read->record);
    EXPECT_EQ("after the record", read->trailer);
}

// Version-1 data carries no added field, so the version-2 reader leaves it at its empty default.
TEST(AccountRecordV2, AVersionTwoReaderKeepsTheDefaultOnVersionOneData)
{
    Holder<1> written;
    written.record->set(kToken, kDevice, kSubscriber, kRegion);
    const auto read = writeThenRead<1, 2>(written);
    ASSERT_TRUE(read && read->record);
    expectFourValues(*read->record);
    EXPECT_EQ("", read->record->newField());
    EXPECT_EQ("after the record", read->trailer);
}

// A setter that changes only the added field signals false. Setting an equal value signals
// nothing, and the five-value set signals true once when anything differs.
TEST(AccountRecordV2, SettersSignalOnlyRealChanges)
{
    RecordV2 record(kToken, kDevice, kSubscriber, kRegion);
    FlagsRecorder recorder;
    record.addChangedListener(recorder.slot());

    record.setNewField("");
    EXPECT_TRUE(recorder.flags.empty()) << "the field starts empty";
    record.setNewField("x");
    record.setNewField("x");
    EXPECT_EQ(std::vector<bool>{false}, recorder.flags) << "only the added field changed";

    recorder.flags.clear();
    record.set(kToken, kDevice, kSubscriber, kRegion, "x");
    EXPECT_TRUE(recorder.flags.empty()) << "five equal values change nothing";
    record.set(kToken, kDevice, kSubscriber, kRegion, "y");
    EXPECT_EQ(std::vector<bool>{true}, recorder.flags) << "the five-value set signals true, once";
    EXPECT_EQ("y", record.newField());

    recorder.flags.clear();
    // invalidate() signals true on every call, even with nothing left to clear. It empties the
    // token and puts a fixed text in the added field, while the device stays.
    record.invalidate();
    record.invalidate();
    EXPECT_EQ((std::vector<bool>{true, true}), recorder.flags) << "invalidating signals every time";
    EXPECT_EQ("", record.apiToken().toString());
    EXPECT_EQ("This is a AccountV2 field", record.newField());
    EXPECT_EQ(kDevice, record.device());
}

// Whether swap exchanges anything depends only on the four shared values. When they are equal, not
// even the differing added fields move and nothing signals. When they differ, all five values move
// and only the left record signals true.
TEST(AccountRecordV2, SwapIsDecidedByTheFourSharedValues)
{
    struct Row
    {
        const char* what;
        SubscriberID rightSubscriber;
        bool exchanged;
    };
    const Row rows[] = {
        {"equal shared values: nothing moves, the added field included", kSubscriber, false},
        {"a different subscriber: all five move", SubscriberID("bob@example.com"), true},
    };
    for (const Row& row : rows) {
        RecordV2 left(kToken, kDevice, kSubscriber, kRegion);
        left.setNewField("left");
        RecordV2 right(kToken, kDevice, row.rightSubscriber, kRegion);
        right.setNewField("right");
        FlagsRecorder leftSignals, rightSignals;
        left.addChangedListener(leftSignals.slot());
        right.addChangedListener(rightSignals.slot());

        left.swap(right);

        EXPECT_EQ(row.exchanged ? "right" : "left", left.newField()) << row.what;
        EXPECT_EQ(row.exchanged ? "left" : "right", right.newField()) << row.what;
        EXPECT_EQ(row.rightSubscriber, left.subscriberID()) << row.what;
        EXPECT_EQ(row.exchanged ? std::vector<bool>{true} : std::vector<bool>{}, leftSignals.flags) << row.what;
        EXPECT_TRUE(rightSignals.flags.empty()) << row.what << ": only the left record signals";
    }
}

}  // namespace
