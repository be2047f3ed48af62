#pragma once

#include <QObject>

class QWidget;

namespace bvUI {

// Gives a control the keyboard focus back after it was disabled for a while.
// Qt hands the focus of a control being disabled to the next one in the chain
// (and on again when that one hides) and never returns it, so a switch worked
// with Space would lose the focus at each press: it is disabled while the
// tunnel changes. When the control is enabled again it takes the focus back,
// unless the user pressed a key or clicked in its window meanwhile.
class FocusKeeper : public QObject
{
public:
    // Lives as the control's child.
    explicit FocusKeeper(QWidget* control);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void onFocusChanged(QWidget* old, QWidget* now);

    QWidget* m_control;
    bool m_waiting = false;
};

}  // namespace bvUI
