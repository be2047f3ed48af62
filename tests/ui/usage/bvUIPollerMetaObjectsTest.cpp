/*
 * Checks, through Qt's meta-object system, that the bandwidth, feature and torrent-check
 * controllers expose exactly the signals and slots that callers reach by string, in declaration
 * order, with their access and a void return. kPollerMethods builds the eight-entry list that both
 * pollers share. expectInterface compares each entry with the class's own methods and then makes a
 * real string connection through a ConnectionProbe.
 */
#include <string>
#include <vector>

#include <QMetaMethod>
#include <QObject>
#include <gtest/gtest.h>

#include "tests/ui/usage/bvUIPollersTestSupport.h"
#include "ui/usage/bvUIBTCheckerController.h"
#include "ui/usage/bvUIBandwidthController.h"
#include "ui/usage/bvUIFeatureController.h"
#include "ui/connection/bvUILoginStateMachine.h"

namespace {

// One method as callers name it in string connections.
struct Method
{
    QMetaMethod::MethodType type;
    QMetaMethod::Access access;
    const char* signature;  // as callers write it, before normalisation
};

const QMetaMethod::MethodType kSignal = QMetaMethod::Signal;
const QMetaMethod::MethodType kSlot = QMetaMethod::Slot;
const QMetaMethod::Access kPublic = QMetaMethod::Public;
const QMetaMethod::Access kPrivate = QMetaMethod::Private;

// Entries are matched by index, so this order must be the class's own method order: its three
// signals, then its five slots.
const std::vector<Method> kPollerMethods(const char* update, const char* perform)
{
    return {
        {kSignal, kPublic, update},
        {kSignal, kPublic, "networkErrorOccurred()"},
        {kSignal, kPublic, "invalidAPISession(const QString&)"},
        {kSlot, kPublic, perform},
        {kSlot, kPublic, "sendRequest()"},
        {kSlot, kPublic, "onTimeOut()"},
        {kSlot, kPublic, "onNetworkErrorOccurred()"},
        {kSlot, kPublic, "stop()"},
    };
}

// The class's own methods are exactly these, in this order, and a string
// connection to each succeeds.
void expectInterface(QObject& object, const char* className, const std::vector<Method>& methods)
{
    SCOPED_TRACE(className);
    const QMetaObject* meta = object.metaObject();
    EXPECT_STREQ(className, meta->className());
    // With QObject as the direct base, the offsets count only QObject's members, so the
    // differences below are the class's own.
    EXPECT_EQ(&QObject::staticMetaObject, meta->superClass());
    EXPECT_EQ(0, meta->propertyCount() - meta->propertyOffset());
    // ASSERT rather than EXPECT, because a count mismatch would make the indexed loop compare the
    // wrong methods.
    ASSERT_EQ(int(methods.size()), meta->methodCount() - meta->methodOffset());

    bvUITest::ConnectionProbe probe;
    for (size_t i = 0; i < methods.size(); ++i) {
        const Method& m = methods[i];
        SCOPED_TRACE(m.signature);
        // normalizedSignature turns invalidAPISession(const QString&) into
        // invalidAPISession(QString), the form stored in the meta-object.
        const QByteArray normalized = QMetaObject::normalizedSignature(m.signature);
        const QMetaMethod method = meta->method(meta->methodOffset() + int(i));
        EXPECT_EQ(normalized, method.methodSignature());
        EXPECT_EQ(m.type, method.methodType());
        EXPECT_EQ(m.access, method.access());
        EXPECT_EQ(QMetaType::Void, method.returnType());
        // Qt's SIGNAL and SLOT macros add the prefixes 2 and 1, so this is the string a caller
        // would pass.
        const std::string code = (m.type == kSignal ? "2" : "1") + std::string(m.signature);
        // Signals go to the probe's argument-free slot, which may drop any arguments; slots, all
        // argument-free here, are driven from the probe's signal.
        const QMetaObject::Connection connection =
            m.type == kSignal ? QObject::connect(&object, code.c_str(), &probe, SLOT(onAny()))
                              : QObject::connect(&probe, SIGNAL(fire()), &object, code.c_str());
        EXPECT_TRUE(connection);
    }
}

TEST(PollerMetaObjects, UsagePoller)
{
    bvUI::LoginStateMachine machine;
    bvUI::BandwidthController poller(&machine);
    expectInterface(poller, "bvUI::BandwidthController",
                    kPollerMethods("updateBandwidthStatus(const bvACC::BandwidthUsage&)", "performBandwidthRequest()"));
    // A string connection finds the argument type by this name, so the name must resolve to the
    // same id as the template lookup.
    EXPECT_EQ(qMetaTypeId<bvACC::BandwidthUsage>(), QMetaType::type("bvACC::BandwidthUsage"));
}

TEST(PollerMetaObjects, FeaturePoller)
{
    bvUI::FeatureController poller;
    expectInterface(poller, "bvUI::FeatureController",
                    kPollerMethods("updateFeatureStatus(const bvACC::FeatureRequest&)", "performFeatureRequest()"));
    EXPECT_EQ(qMetaTypeId<bvACC::FeatureRequest>(), QMetaType::type("bvACC::FeatureRequest"));
}

TEST(PollerMetaObjects, TorrentChecker)
{
    bvUI::BTCheckerController checker(nullptr, nullptr, nullptr);
    expectInterface(checker, "bvUI::BTCheckerController",
                    {
                        {kSignal, kPublic, "networkErrorOccurred()"},
                        {kSignal, kPublic, "invalidAPISession(const QString&)"},
                        {kSignal, kPublic, "torrentClientDetected()"},
                        {kSignal, kPublic, "torrentClientNotFound()"},
                        {kSlot, kPublic, "onNetworkErrorOccurred()"},
                        {kSlot, kPublic, "performTorrentListRequest()"},
                        {kSlot, kPrivate, "performTorrentClientCheck()"},
                        {kSlot, kPrivate, "performTorrentClientAPICall()"},
                    });
}

}  // namespace
