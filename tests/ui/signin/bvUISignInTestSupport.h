#pragma once

#include <set>
#include <string>
#include <vector>

#include <QLabel>
#include <QSettings>
#include <QString>
#include <QTextDocumentFragment>
#include <QWidget>
#include <gtest/gtest.h>

#include "account/bvACCVPNAccount.h"
#include "account/bvACCVPNAccountsContainer.h"
#include "components/core/bvAIAppInfo.h"
#include "tests/account/api/bvACCSignInTestSupport.h"
#include "tests/components/api/bvAPITestSupport.h"
#include "tests/fixtures/bvTestMockWebApi.h"
#include "tests/support/bvTestTempDir.h"
#include "ui/platform/bvUIHosts.h"
#include "ui/mainwindow/bvUIMainMenu.h"
#include "ui/notify/bvUINotificationManager.h"
#include "ui/menu/bvUISystemIconViewController.h"

namespace bvUITest {

const char* const kSupportAddress = "help@support.test";
const char* const kAccountSite = "account.test";
const int kSignInWaitMs = 20000;

// The host table with the test's support address and account site while this exists.
class ScopedSignInHosts
{
public:
    ScopedSignInHosts() : m_saved(bvUI::hostTable())
    {
        bvUI::HostTable table = m_saved;
        table.supportEmail = kSupportAddress;
        table.accountSiteProduction = kAccountSite;
        bvUI::setHostTable(table);
    }
    ~ScopedSignInHosts() { bvUI::setHostTable(m_saved); }

private:
    bvUI::HostTable m_saved;
};

// The application's resource folder in the test's folder while this exists.
class ScopedResourceFolder
{
public:
    explicit ScopedResourceFolder(const boost::filesystem::path& folder) : m_saved(bvAI::AppInfo::Default())
    {
        bvAI::AppInfo info = m_saved;
        info.overridePath(bvAI::kApplicationResourcePath, folder);
        bvAI::AppInfo::setDefault(info);
    }
    ~ScopedResourceFolder() { bvAI::AppInfo::setDefault(m_saved); }

private:
    bvAI::AppInfo m_saved;
};

// What a sign-in works with: the mock web API over TLS, the real main window,
// the notification manager and a status icon with a known rectangle.
class SignInFixture : public ::testing::Test
{
protected:
    SignInFixture()
    {
        statusIcon.setGeometryForTesting(kIconRect, true);
    }

    static bool useFolder(const bvTest::TempDir& dir)
    {
        QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, QString::fromStdString(dir.path().string()));
        return true;
    }

    // An answer that hands out the given session token.
    static bvTest::MockWebApi::Reply accepted(const std::string& data, const std::string& token)
    {
        return bvACCTest::withSessionCookies(bvTest::MockWebApi::success(data), {token});
    }

    static std::string newDevice(const std::string& id, const std::string& password)
    {
        return "{\"device_id\":\"" + id + "\",\"device_password\":\"" + password + "\"}";
    }

    // The sign-in calls the controllers made, in order. A window that comes up
    // signed in fetches its own pages (counters, rewards, referral link): those
    // are the window's, not the controller's, and are left out.
    std::vector<std::string> callPaths()
    {
        static const std::set<std::string> signInCalls{"/v2/subscriber_login", "/v2/device_login",
                                                       "/v2/device_generate_password", "/v2/register_device",
                                                       "/v2/register_subscriber"};
        std::vector<std::string> paths;
        for (const bvTest::MockWebApi::Call& call : mock.calls()) {
            if (signInCalls.count(call.path))
                paths.push_back(call.path);
        }
        return paths;
    }

    // A label's text as the user reads it.
    static std::string shown(const QLabel* label)
    {
        return QTextDocumentFragment::fromHtml(label->text()).toPlainText().toStdString();
    }

    static std::string support(const std::string& lead) { return lead + kSupportAddress + "."; }

    const QRect kIconRect{500, 0, 22, 22};
    bvTest::TempDir folder{"bvsignin"};
    bool folderUsed = useFolder(folder);
    ScopedResourceFolder resources{folder.path()};
    ScopedSignInHosts hosts;
    bvTest::MockWebApi mock{&bvAPITest::ClientEnvironment::authority()};
    bvAPITest::ScopedAPIHost apiHost{mock.host()};
    bvUI::NotificationManager notifications;
    bvUI::SystemIconViewController statusIcon{"3.9.665", &notifications};
    bvACC::VPN::AccountsContainer accounts;
    bvACC::VPN::Account account;
    bvUI::MainMenu window{&accounts, &account};
};

}  // namespace bvUITest
