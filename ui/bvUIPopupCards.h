#pragma once

#include <QPoint>
#include <QRect>
#include <QString>

namespace bvUI {

// One pop-up card a controller asks for.
struct PopupCard
{
    QString title;
    QString text;
    int priority = 0;
    bool cancelPrevious = false;  // clear the queued and shown cards first
    int timeoutMs = 0;
};

// Where the controllers' pop-up cards go: the notification queue, placed under
// the status icon. Called on the GUI thread only.
class PopupCards
{
public:
    virtual ~PopupCards() = default;
    virtual void show(const PopupCard& card) = 0;
};

// How long a card of this priority stays: 3 s, 5 s, or until cleared.
int popupCardTimeoutMs(int priority);

// The card's top-left corner: centred under the status icon (an inclusive
// rectangle), its top 7 px above the icon's height below the screen's top.
QPoint popupCardPosition(const QRect& statusIcon, int cardWidth, int screenTop);

}  // namespace bvUI
