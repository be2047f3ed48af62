#pragma once

#include <QPoint>
#include <QRect>
#include <QString>

class QWidget;

namespace bvUI {

// What the update controller needs of the rest of the client's face: the main
// window, the pop-up card queue, the status icon, the status-bar menu and the
// in-app banner. The application object answers it over those parts; every
// call comes on the GUI thread.
class UpdateControllerHost
{
public:
    virtual ~UpdateControllerHost() = default;

    // The main window (its "settings" push button is found by object name).
    virtual QWidget* mainWindow() = 0;
    // The main window's update-available mark.
    virtual void setUpdateAvailable(bool available) = 0;
    // The in-app banner's update announcement.
    virtual void showUpdateAvailableBanner() = 0;
    // Hides the status-bar menu's update action.
    virtual void hideMenuUpdate() = 0;
    // The status icon's rectangle, the anchor of every card.
    virtual QRect statusIconGeometry() = 0;
    // Makes a pop-up card and answers the width of its form.
    virtual int createCard(const QString& title, const QString& text, int priority) = 0;
    // Moves the card made last to `topLeft`, clears the queue first when asked,
    // and queues the card for `durationMs`.
    virtual void showCard(const QPoint& topLeft, bool clearFirst, int durationMs) = 0;
};

}  // namespace bvUI
