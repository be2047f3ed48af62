/*
 * Queues pop-up cards and shows one at a time. show appends a card and hooks its close callback,
 * showNext puts the front card up and starts one timer for that card's time, and the timer's
 * expiry closes the card, whose callback then brings up the next. Impl holds a reference to the
 * outer manager's suppressed flag, so closing an action card can lift the suppression. Impl is
 * held by a shared pointer so that card callbacks can refer to it weakly.
 */
#include "ui/notify/bvUINotificationManager.h"

#include <algorithm>
#include <deque>

#include <QBasicTimer>
#include <QTimerEvent>
#include <boost/make_shared.hpp>
#include <boost/weak_ptr.hpp>

namespace bvUI {

class NotificationManager::Impl : public QObject
{
public:
    struct Entry
    {
        NotificationWidgetPtr widget;
        int timeoutMs;
    };

    explicit Impl(bool& suppressed) : suppressed(suppressed) {}

    ~Impl() override { timer.stop(); }

    void show(const boost::shared_ptr<Impl>& self, const NotificationWidgetPtr& widget, int timeoutMs)
    {
        queue.push_back({widget, timeoutMs});
        // Weak: a card may outlive the manager in a caller's hands.
        const boost::weak_ptr<Impl> weakSelf = self;
        NotificationWidget* const card = widget.get();
        widget->setOnClosed([weakSelf, card] {
            if (const boost::shared_ptr<Impl> impl = weakSelf.lock())
                impl->onWidgetClosed(card);
        });
        showNext();
    }

    void showNext()
    {
        // An active timer means a card is up, so a new card waits in the queue until that one
        // closes.
        if (timer.isActive() || queue.empty())
            return;
        const Entry entry = queue.front();
        queue.pop_front();
        current = entry.widget;
        currentTimeoutMs = entry.timeoutMs;
        current->show();
        timer.start(entry.timeoutMs, this);
    }

    void onWidgetClosed(NotificationWidget* card)
    {
        if (card != current.get()) {
            // A waiting card closed by its holder is simply no longer waiting.
            queue.erase(std::remove_if(queue.begin(), queue.end(),
                                       [card](const Entry& entry) { return entry.widget.get() == card; }),
                        queue.end());
            return;
        }
        // The suppression belongs to the action card: once it is gone, whether its
        // time ran out or the user closed it, later cards must show again.
        if (current->actionGrowlWidget)
            suppressed = false;
        // Stopped before showNext, else the still-active timer would make showNext return without
        // showing the next card.
        timer.stop();
        const NotificationWidgetPtr closed = current;  // released after the next card is up
        current.reset();
        currentTimeoutMs = -1;
        showNext();
    }

    void clear()
    {
        queue.clear();
        timer.stop();
        // Held locally so the card survives its own close callback, which runs onWidgetClosed
        // while the card is still current; the queue is already empty by then, so nothing is shown
        // next.
        const NotificationWidgetPtr closing = current;
        if (closing && closing->isVisible())
            closing->close();
        current.reset();
        currentTimeoutMs = -1;
    }

    void timerEvent(QTimerEvent* event) override
    {
        QObject::timerEvent(event);
        // The timer only ends the current card; closing it runs onWidgetClosed through the card's
        // callback, and that shows the next card.
        timer.stop();
        if (current) {
            // Held so the card outlives onWidgetClosed resetting current during close().
            const NotificationWidgetPtr closing = current;
            closing->close();
        }
    }

    // Refers to the manager's own flag, so a cleared suppression takes effect at once in the
    // manager's show and clear.
    bool& suppressed;
    std::deque<Entry> queue;
    NotificationWidgetPtr current;
    int currentTimeoutMs = -1;
    QBasicTimer timer;
};

NotificationManager::NotificationManager() : m_impl(boost::make_shared<Impl>(suppressed)) {}

NotificationManager::~NotificationManager() = default;

void NotificationManager::show(NotificationWidgetPtr widget, int timeoutMs)
{
    if (suppressed || !widget)
        return;
    // Passes its own shared pointer so the card's close callback can keep Impl weakly rather than
    // keep it alive.
    m_impl->show(m_impl, widget, timeoutMs);
}

void NotificationManager::clear()
{
    if (suppressed)
        return;
    m_impl->clear();
}

void NotificationManager::setSuppressed(bool value)
{
    suppressed = value;
}

bool NotificationManager::isSuppressed() const
{
    return suppressed;
}

int NotificationManager::displayTimeMs() const
{
    return m_impl->currentTimeoutMs;
}

}  // namespace bvUI
