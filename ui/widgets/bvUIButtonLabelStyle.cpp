#include "ui/widgets/bvUIButtonLabelStyle.h"

#include <QApplication>
#include <QStyleFactory>
#include <QStyleOptionButton>

namespace bvUI {

ButtonLabelStyle::ButtonLabelStyle(QStyle* base) : QProxyStyle(base)
{
}

void ButtonLabelStyle::drawControl(ControlElement element, const QStyleOption* option, QPainter* painter,
                                   const QWidget* widget) const
{
    const auto* button = qstyleoption_cast<const QStyleOptionButton*>(option);
    const bool besideIcon =
        element == CE_PushButtonLabel && button && button->direction == Qt::RightToLeft && !button->icon.isNull();
    m_labelBesideIcon = besideIcon;
    QProxyStyle::drawControl(element, option, painter, widget);
    m_labelBesideIcon = false;
}

void ButtonLabelStyle::drawItemText(QPainter* painter, const QRect& rect, int flags, const QPalette& palette,
                                    bool enabled, const QString& text, QPalette::ColorRole textRole) const
{
    // The label's alignment is meant on screen: the painter must not mirror it.
    // The word itself still reads right to left.
    if (m_labelBesideIcon) flags |= Qt::AlignAbsolute;
    QProxyStyle::drawItemText(painter, rect, flags, palette, enabled, text, textRole);
}

void useButtonLabelStyle()
{
    QStyle* current = QApplication::style();
    if (!current || dynamic_cast<ButtonLabelStyle*>(current)) return;
    // The style's own key, so that one chosen with -style or QT_STYLE_OVERRIDE stays.
    QApplication::setStyle(new ButtonLabelStyle(QStyleFactory::create(current->objectName())));
}

}  // namespace bvUI
