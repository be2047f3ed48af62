#pragma once

// The drop-down menu as the application builds it: the main window, the region
// menu, the cards' manager and a status icon with a fixed rectangle, settings in
// the test's folder, and every URL the desktop would open caught.
#include <QAction>
#include <QDesktopServices>
#include <QMenu>
#include <QSettings>
#include <QStringList>
#include <QUrl>
#include <gtest/gtest.h>

#include "account/bvACCVPNAccount.h"
#include "account/bvACCVPNAccountsContainer.h"
#include "tests/support/bvTestTempDir.h"
#include "tests/ui/mainwindow/bvUIMapTestTiles.h"
#include "ui/notify/bvUIInAppNotifyController.h"
#include "ui/mainwindow/bvUILightMaps.h"
#include "ui/mainwindow/bvUIMainMenu.h"
#include "ui/menu/bvUIMenuController.h"
#include "ui/notify/bvUINotificationManager.h"
#include "ui/menu/bvUIRegionController.h"
#include "ui/platform/bvUISettings.h"
#include "ui/menu/bvUISystemIconViewController.h"

namespace bvUITest {

// Every URL handed to the desktop, by scheme, in order.
class CaughtUrls : public QObject
{
    Q_OBJECT
public:
    CaughtUrls()
    {
        for (const char* scheme : {"https", "http", "file"})
            QDesktopServices::setUrlHandler(scheme, this, "open");
    }
    ~CaughtUrls() override
    {
        for (const char* scheme : {"https", "http", "file"})
            QDesktopServices::unsetUrlHandler(scheme);
    }
    QList<QUrl> opened;
public slots:
    void open(const QUrl& url) { opened << url; }
};

class MenuFixture : public ::testing::Test
{
protected:
    static bool useFolder(const bvTest::TempDir& dir)
    {
        QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, QString::fromStdString(dir.path().string()));
        bvTest::useResourceFolder(dir.path());
        return true;
    }

    MenuFixture()
    {
        regions.createMenu();
        controller.createMenu();
        controller.hideUpdate();
        controller.setLoggedIn(false);
        controller.m_mainMenu = &window;
        icon.setGeometryForTesting(QRect(600, 0, 22, 22), true);
    }

    // The visible entries of a menu as their texts; separators as "--".
    static QStringList visibleTexts(QMenu* menu)
    {
        QStringList texts;
        for (QAction* action : menu->actions())
            if (action->isVisible())
                texts << (action->isSeparator() ? QString("--") : action->text());
        return texts;
    }

    static QAction* actionNamed(QMenu* menu, const QString& text)
    {
        for (QAction* action : menu->actions()) {
            if (action->text() == text)
                return action;
            if (action->menu())
                if (QAction* inner = actionNamed(action->menu(), text))
                    return inner;
        }
        return nullptr;
    }

    QAction* action(const QString& text) { return actionNamed(controller.menu(), text); }

    bvTest::TempDir m_dir{"bvmenu"};
    bool m_folderUsed = useFolder(m_dir);
    CaughtUrls urls;
    bvACC::VPN::AccountsContainer accounts;
    bvACC::VPN::Account account;
    bvUI::MainMenu window{&accounts, &account};
    bvUI::InAppNotifyController banner{&window};
    bvUI::Settings settings;
    bvUI::NotificationManager cards;
    bvUI::SystemIconViewController icon{"3.9.665", &cards};
    // As in the application: the region controller gets the menu's address
    // before the menu is built.
    struct Controllers
    {
        Controllers(MenuFixture& f)
            : regions(&f.account, &f.cards, &menu, &f.icon, &f.banner),
              menu(&regions, regions.menu(), &f.account, &f.settings, &f.cards, &f.icon)
        {
        }
        bvUI::RegionController regions;
        bvUI::MenuController menu;
    } controllers{*this};
    bvUI::RegionController& regions = controllers.regions;
    bvUI::MenuController& controller = controllers.menu;
};

}  // namespace bvUITest
