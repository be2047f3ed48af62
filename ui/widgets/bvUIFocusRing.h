#pragma once

#include <QPointer>
#include <QWidget>

namespace bvUI {

// A ring drawn around the control of a window that has the keyboard focus,
// from the user's first Tab or Shift+Tab in that window until their next mouse
// click there. It is an overlay of its own: the window's
// controls carry style sheets of their own ("outline: 0px" and the like),
// which would override any focus rule the window's style sheet could give.
class FocusRing : public QWidget
{
    Q_OBJECT
public:
    // Lives as the window's child, over everything else in it.
    explicit FocusRing(QWidget* window);

    // The control the ring is around now; null when none is drawn.
    QWidget* ringedControl() const;

    // The ring's colour around `control`: one that shows on what the control
    // stands on (deep navy on the blue brand bar, where the usual blue would not).
    static void setRingColour(QWidget* control, const QColor& colour);

    // Draws the ring of `control` around `shown` instead: a click area whose
    // geometry is not what the user sees of it, such as the banner's button.
    static void setRingArea(QWidget* control, QWidget* shown);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    void follow(QWidget* control);
    void place();

    QWidget* m_window;
    bool m_keyboardMode = false;
    QPointer<QWidget> m_control;
};

}  // namespace bvUI
