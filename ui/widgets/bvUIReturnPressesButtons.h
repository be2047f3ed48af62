#pragma once

#include <QObject>

namespace bvUI {

// Return and keypad Enter press the push button that has the keyboard focus,
// as Space does, in every window of the application, dialog or not (Qt gives
// them to a button only inside a dialog, and there only to default buttons).
// Watches the application's events while it exists.
class ReturnPressesButtons : public QObject
{
    Q_OBJECT
public:
    explicit ReturnPressesButtons(QObject* parent = nullptr);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
};

}  // namespace bvUI
