#pragma once

#include <functional>
#include <string>

#include <QObject>
#include <QRect>
#include <QString>
#include <boost/shared_ptr.hpp>

class QLabel;
class QWidget;

namespace bvUI {

class ActionGrowlWidget;
class GrowlWidget;
class NotificationWidget;
typedef boost::shared_ptr<NotificationWidget> NotificationWidgetPtr;

// One pop-up card: a frameless, always-on-top frame around a card form, with a
// small close button. The card lives while anyone holds its pointer; its frame is
// then deleted from the event loop, never inside one of its own events.
class NotificationWidget : public QObject
{
public:
    typedef std::function<void()> Callback;
    class Impl;

    static NotificationWidgetPtr create(const QString& title, const QString& text, int priority);
    static NotificationWidgetPtr create(const std::string& title, const std::string& text, int priority);
    static NotificationWidgetPtr create(const std::string& title, int priority);
    static NotificationWidgetPtr createActionCard(const QString& title, const QString& text,
                                                  const QString& buttonText, const QString& iconPath);
    static NotificationWidgetPtr createWithContent(QWidget* content);

    // The priority that makes a card red; any other is blue.
    static const int kAlertPriority = 2;

    void show();
    void close();
    bool isVisible() const;
    // (x, y) is the top-left corner of the card centred under the status icon:
    // the card's arrow points at x + its width / 2, also where the card moves to
    // stay on the screen.
    void move(int x, int y);
    QRect rect() const;
    void setOnClosed(Callback callback);
    void setOnClicked(Callback callback);

    // Not owned: the forms belong to the frame.
    ActionGrowlWidget* actionGrowlWidget = nullptr;
    GrowlWidget* growlWidget = nullptr;

private:
    NotificationWidget();
    void assemble(QWidget* content);
    QLabel* topArrow() const;
    QRect cardArea() const;
    void pointArrowAt(int screenX);

    boost::shared_ptr<Impl> frame;
};

}  // namespace bvUI
