#pragma once

#include <vector>

#include <QPushButton>
#include <QStringList>
#include <QWidget>

#include "ui/bvUIUpdateControllerHost.h"

namespace bvUITest {

// The parts of the client the controller talks to, as a small widget tree with
// the main window's object names, and a record of what was asked.
class FixtureHost : public bvUI::UpdateControllerHost
{
public:
    FixtureHost()
    {
        window.resize(300, 200);
        settings = new QPushButton(&window);
        settings->setObjectName("settings");
    }

    QWidget* mainWindow() override { return &window; }
    void setUpdateAvailable(bool available) override { updateAvailable = available; }
    void showUpdateAvailableBanner() override { ++banners; }
    void hideMenuUpdate() override { ++menuHides; }
    QRect statusIconGeometry() override { return QRect(1000, 0, 23, 22); }
    int createCard(const QString& title, const QString&, int) override
    {
        titles << title;
        return 301;
    }
    void showCard(const QPoint& topLeft, bool clearFirst, int durationMs) override
    {
        shown.push_back({topLeft, clearFirst, durationMs});
    }

    struct Shown
    {
        QPoint topLeft;
        bool clearFirst;
        int durationMs;
    };
    QWidget window;
    QPushButton* settings;
    bool updateAvailable = false;
    int banners = 0;
    int menuHides = 0;
    QStringList titles;
    std::vector<Shown> shown;
};

}  // namespace bvUITest
