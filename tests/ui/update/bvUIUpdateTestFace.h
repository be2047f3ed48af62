/*
 * Builds the widgets and controllers that the update controller is handed: account, main window,
 * banner, notification manager, tray icon, and region and menu controllers. Each one is given
 * pointers to the others. It also offers readers for the menu's update entry, the banner title,
 * the settings button and the notification cards still alive. An initialiser points QSettings at a
 * temporary folder before any settings-using member is built, because members are initialised in
 * declaration order. The controllers struct comes last, since both of its controllers take
 * pointers to members declared above it.
 */
#pragma once

#include <vector>

#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QSettings>
#include <QStringList>
#include <QTest>

#include "account/bvACCVPNAccount.h"
#include "account/bvACCVPNAccountsContainer.h"
#include "tests/support/bvTestTempDir.h"
#include "ui/notify/bvUIGrowlWidget.h"
#include "ui/notify/bvUIInAppNotifyController.h"
#include "ui/mainwindow/bvUIMainMenu.h"
#include "ui/menu/bvUIMenuController.h"
#include "ui/notify/bvUINotificationManager.h"
#include "ui/menu/bvUIRegionController.h"
#include "ui/platform/bvUISettings.h"
#include "ui/menu/bvUISystemIconViewController.h"

namespace bvUITest {

// The parts of the client the update controller talks to, built as the
// application builds them (offscreen), with readers for what they show.
class UpdateFace
{
public:
    // Creates the region and main menus, and shows the update entry so tests start with it
    // visible. It links the menu to the window and places the tray icon at x 600, width 23 and
    // height 22, which fixes where cards appear.
    UpdateFace()
    {
        controllers.regions.createMenu();
        menu.createMenu();
        menu.showUpdate();
        menu.m_mainMenu = &window;
        icon.setGeometryForTesting(QRect(600, 0, 23, 22), true);
    }
    // Unsuppresses and clears the notification queue, then processes pending events once so that
    // deferred deletions of cards take place.
    ~UpdateFace()
    {
        cards.setSuppressed(false);
        cards.clear();
        QTest::qWait(0);
    }

    QPushButton* settingsButton() { return window.findChild<QPushButton*>("settings"); }
    QString bannerTitle() const
    {
        const auto* header = window.findChild<QLabel*>("notification_header_text");
        return header ? header->text() : QString();
    }
    // The menu's update entry, visible while an update waits.
    bool menuOffersUpdate()
    {
        // The first action with either title decides; when none is found, the update counts as not
        // offered.
        for (QAction* action : menu.menu()->actions())
            if (action->text() == "Update available" || action->text() == "Up to date")
                return action->isVisible();
        return false;
    }

    struct Card
    {
        QString title;
        QPoint topLeft;
        int width;
    };
    // Every card alive in the queue (events processed first).
    static std::vector<Card> aliveCards()
    {
        // Processing events first lets deleteLater on closed cards take effect, so only live cards
        // are listed.
        QTest::qWait(0);
        std::vector<Card> alive;
        for (QWidget* widget : QApplication::allWidgets())
            if (auto* card = qobject_cast<bvUI::GrowlWidget*>(widget)) {
                const auto* title = card->findChild<QLabel*>("m_headerLabel");
                // Position and width are taken from the card's top-level window, which is what the
                // placement check compares.
                alive.push_back({title ? title->text() : QString(), card->window()->pos(), card->window()->width()});
            }
        return alive;
    }
    static QStringList titles()
    {
        QStringList shown;
        for (const Card& card : aliveCards())
            shown << card.title;
        return shown;
    }

private:
    // Redirects user-scope native settings into the temporary folder; it returns true only so that
    // it can initialise a member.
    static bool useFolder(const bvTest::TempDir& dir)
    {
        QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, QString::fromStdString(dir.path().string()));
        return true;
    }

    bvTest::TempDir m_dir{"bvupdate-face"};
    // Declared after m_dir and before every member that uses settings, so the redirect happens in
    // time.
    bool m_folderUsed = useFolder(m_dir);

public:
    bvACC::VPN::AccountsContainer accounts;
    bvACC::VPN::Account account;
    bvUI::MainMenu window{&accounts, &account};
    bvUI::InAppNotifyController banner{&window};
    bvUI::Settings settings;
    bvUI::NotificationManager cards;
    bvUI::SystemIconViewController icon{"3.9.665", &cards};

private:
    struct Controllers
    {
        // The menu controller takes the region controller and its menu, so regions must be
        // declared first.
        explicit Controllers(UpdateFace& f)
            : regions(&f.account, &f.cards, &menu, &f.icon, &f.banner),
              menu(&regions, regions.menu(), &f.account, &f.settings, &f.cards, &f.icon)
        {
        }
        bvUI::RegionController regions;
        bvUI::MenuController menu;
    } controllers{*this};

public:
    // Public alias to the menu controller inside controllers, so tests can write face.menu.
    bvUI::MenuController& menu = controllers.menu;
};

}  // namespace bvUITest
