#pragma once
// The main window signed in to a mock web API on loopback, with the desktop's
// browser and mail program replaced by a catcher.

#include <string>
#include <vector>

#include <QDesktopServices>
#include <QMetaObject>
#include <QObject>
#include <QSettings>
#include <QPixmap>
#include <QTest>
#include <QTimer>
#include <QUrl>
#include <gtest/gtest.h>

#include "account/bvACCVPNAccount.h"
#include "account/bvACCVPNAccountsContainer.h"
#include "tests/components/api/bvAPITestSupport.h"
#include "tests/fixtures/bvTestMockWebApi.h"
#include "tests/support/bvTestEnvironment.h"
#include "tests/support/bvTestTempDir.h"
#include "tests/ui/mainwindow/bvUIMapTestTiles.h"
#include "ui/platform/bvUIHosts.h"
#include "ui/mainwindow/bvUIMainMenu.h"
#include "ui_bvUIMainMenu.h"

namespace bvUIPagesTest {

const int kWaitMs = 10000;
const char* const kSession = "session-token-1";
const char* const kSubscriber = "me@example.com";
const int kResetMs = 3000;

// Same size and pixels, whatever the storage format.
inline bool samePicture(const QPixmap& expected, const QPixmap& actual)
{
    return !expected.isNull() && expected.toImage().convertToFormat(QImage::Format_ARGB32) ==
                                     actual.toImage().convertToFormat(QImage::Format_ARGB32);
}

// Catches what the window hands to the desktop: web pages and e-mails.
class Desktop : public QObject
{
    Q_OBJECT
public:
    Desktop()
    {
        QDesktopServices::setUrlHandler("https", this, "open");
        QDesktopServices::setUrlHandler("mailto", this, "open");
    }
    ~Desktop() override
    {
        QDesktopServices::unsetUrlHandler("https");
        QDesktopServices::unsetUrlHandler("mailto");
    }
    QList<QUrl> opened;

public slots:
    void open(const QUrl& url) { opened << url; }
};

class PagesTest : public ::testing::Test
{
protected:
    PagesTest()
    {
        bvUI::HostTable table = bvUI::HostTable::builtIn();
        table.accountSiteProduction = "account.test";
        table.twitterIntentHost = "intent.test";
        table.twitterAccount = "brevantotest";
        table.facebookPage = "https://social.test/brevanto";
        bvUI::setHostTable(table);
    }
    ~PagesTest() override { bvUI::setHostTable(bvUI::HostTable::builtIn()); }

    static bool useFolder(const bvTest::TempDir& dir)
    {
        QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, QString::fromStdString(dir.path().string()));
        bvTest::useResourceFolder(dir.path());
        return true;
    }

    // Runs a slot of the window, private ones included, as its signal would.
    void invoke(const char* slot)
    {
        ASSERT_TRUE(QMetaObject::invokeMethod(&menu, slot, Qt::DirectConnection)) << slot;
    }

    // The window's one button-reset timer: single shot, three seconds.
    QTimer* buttonResetTimer()
    {
        for (QTimer* timer : menu.findChildren<QTimer*>(QString(), Qt::FindDirectChildrenOnly))
            if (timer->isSingleShot() && timer->interval() == kResetMs)
                return timer;
        return nullptr;
    }

    void reply(const std::string& path, const std::string& data)
    {
        mock.setReply(path, bvTest::MockWebApi::success(data, bvTest::MockWebApi::kAccountCall));
    }

    std::vector<bvTest::MockWebApi::Call> callsTo(const std::string& path)
    {
        std::vector<bvTest::MockWebApi::Call> found;
        for (const bvTest::MockWebApi::Call& call : mock.calls())
            if (call.path == path)
                found.push_back(call);
        return found;
    }

    // Waits for `count` calls to path, then for the window to take in their answers.
    bool waitForCalls(const std::string& path, size_t count)
    {
        const bool arrived = QTest::qWaitFor([&] { return callsTo(path).size() >= count; }, kWaitMs);
        QTest::qWait(200);
        return arrived;
    }

    bvTest::TempDir m_dir{"bvpages"};
    bool m_folderUsed = useFolder(m_dir);
    bvTest::MockWebApi mock{&bvAPITest::ClientEnvironment::authority()};
    bvAPITest::ScopedAPIHost host{mock.host()};
    std::string session = mock.addSession(kSession);
    Desktop desktop;
    bvACC::VPN::AccountsContainer accounts;
    bvACC::VPN::Account account{bvACC::APIToken(session),
                                bvACC::Device(bvACC::DeviceID("abc"), bvACC::Password("device-password")),
                                bvACC::SubscriberID(kSubscriber), bvACC::RegionCountryCode()};
    bvUI::MainMenu menu{&accounts, &account};
    Ui::bvUIMainMenu& ui = *menu.ui;
};

}  // namespace bvUIPagesTest
