#pragma once

#include <QObject>
#include <boost/shared_ptr.hpp>

#include "ui/notify/bvUINotificationWidget.h"

namespace bvUI {

// Shows pop-up cards one at a time, each for its own time; later cards wait in
// arrival order. While suppressed, show and clear do nothing, so an action card
// stays alone on screen; closing that card, for whatever reason, lifts the
// suppression again so later cards are not lost.
class NotificationManager : public QObject
{
public:
    NotificationManager();
    ~NotificationManager() override;

    // An empty card is ignored.
    void show(NotificationWidgetPtr widget, int timeoutMs);
    void clear();
    void setSuppressed(bool suppressed);
    bool isSuppressed() const;

    // The display time of the card on screen; -1 when none is up.
    int displayTimeMs() const;

    class Impl;

private:
    bool suppressed = false;
    boost::shared_ptr<Impl> m_impl;
};

}  // namespace bvUI
