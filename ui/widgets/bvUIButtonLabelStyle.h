#pragma once

#include <QProxyStyle>

namespace bvUI {

// The application's style, with a push button's word beside its icon when the
// button reads right to left. Qt's common style lays an icon button's label out
// in screen terms (the icon at the right, the word aligned against it) but draws
// the word with a painter that reads right to left, which mirrors that
// alignment once more: the word lands against the button's left edge, far from
// its icon, and a tall letter there touches the frame. Buttons get icons on a
// real desktop (a dialog's Yes, Cancel and OK), never offscreen.
class ButtonLabelStyle : public QProxyStyle
{
public:
    // Over `base`, which it takes; over the default style when null.
    explicit ButtonLabelStyle(QStyle* base = nullptr);

    void drawControl(ControlElement element, const QStyleOption* option, QPainter* painter,
                     const QWidget* widget = nullptr) const override;
    void drawItemText(QPainter* painter, const QRect& rect, int flags, const QPalette& palette, bool enabled,
                      const QString& text, QPalette::ColorRole textRole = QPalette::NoRole) const override;

private:
    // While a right-to-left icon button's label is drawn (GUI thread only).
    mutable bool m_labelBesideIcon = false;
};

// Puts ButtonLabelStyle over the application's current style, once.
void useButtonLabelStyle();

}  // namespace bvUI
