#include "ui/notify/bvUINotificationWidget.h"

#include <QFrame>
#include <QGuiApplication>
#include <QLabel>
#include <QLayout>
#include <QPushButton>
#include <QScreen>
#include <QVBoxLayout>

#include "ui/notify/bvUIActionGrowlWidget.h"
#include "ui/notify/bvUIGrowlWidget.h"
#include "ui/widgets/bvUIScreenPlacement.h"
#include "ui/widgets/bvUIRightToLeft.h"

namespace bvUI {

namespace {

const int kPlainWidth = 370;
const int kActionWidth = 310;
const int kCloseButtonSize = 21;
const int kScreenMargin = 20;
// Half the width of the arrow picture on a card's top edge.
const int kArrowHalfWidth = 12;

const char* const kCloseButtonStyle =
    "QPushButton{background:url(:/test.png); border: none;                     background-repeat: no-repeat; "
    "margin: 0px; padding: 0px; font: 14pt; color: rgb(255, 255, 255)}";

}  // namespace

class NotificationWidget::Impl : public QFrame
{
public:
    Impl() : QFrame(nullptr, Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint)
    {
        setAttribute(Qt::WA_TranslucentBackground);
        setFixedWidth(kPlainWidth);
        setMinimumHeight(60);
        setStyleSheet(QStringLiteral("QFrame {font-size: 13px;}"));
    }

    Callback onClosed;
    Callback onClicked;

protected:
    void mouseReleaseEvent(QMouseEvent* event) override
    {
        QFrame::mouseReleaseEvent(event);
        if (onClicked)
            onClicked();
    }

    void paintEvent(QPaintEvent* event) override { QFrame::paintEvent(event); }

    void closeEvent(QCloseEvent* event) override
    {
        QFrame::closeEvent(event);
        if (onClosed)
            onClosed();
    }
};

NotificationWidget::NotificationWidget() : frame(new Impl, [](Impl* impl) { impl->deleteLater(); }) {}

NotificationWidgetPtr NotificationWidget::create(const QString& title, const QString& text, int priority)
{
    NotificationWidgetPtr card(new NotificationWidget);
    auto* form = new GrowlWidget;
    form->setTitle(title);
    form->setText(text);
    form->setIcon(priority == kAlertPriority ? QStringLiteral(":/notification-red.png")
                                             : QStringLiteral(":/notification-blue.png"));
    card->growlWidget = form;
    card->assemble(form);
    return card;
}

NotificationWidgetPtr NotificationWidget::create(const std::string& title, const std::string& text, int priority)
{
    return create(QString::fromStdString(title), QString::fromStdString(text), priority);
}

NotificationWidgetPtr NotificationWidget::create(const std::string& title, int priority)
{
    return create(QString::fromStdString(title), QString(), priority);
}

NotificationWidgetPtr NotificationWidget::createActionCard(const QString& title, const QString& text,
                                                           const QString& buttonText, const QString& iconPath)
{
    NotificationWidgetPtr card(new NotificationWidget);
    card->frame->setFixedWidth(kActionWidth);
    auto* form = new ActionGrowlWidget;
    form->setTitle(title);
    form->setText(text);
    form->setIcon(iconPath);
    form->setButtonText(buttonText);
    card->actionGrowlWidget = form;
    card->assemble(form);
    return card;
}

NotificationWidgetPtr NotificationWidget::createWithContent(QWidget* content)
{
    NotificationWidgetPtr card(new NotificationWidget);
    card->assemble(content);
    return card;
}

void NotificationWidget::assemble(QWidget* content)
{
    auto* layout = new QVBoxLayout(frame.get());
    layout->setContentsMargins(0, 0, 0, 0);
    // A form without a layout of its own has no size hint; it keeps its designed
    // size, else the frame would cut it to the frame's minimum height.
    if (!content->sizeHint().isValid())
        content->setMinimumSize(content->size());
    layout->addWidget(content);

    // The plain frame keeps its button 41 px from the right edge, the narrower
    // action frame 31 px.
    const int width = frame->width();
    const bool action = width == kActionWidth;
    auto* closeButton = new QPushButton(frame.get());
    closeButton->setFixedSize(kCloseButtonSize, kCloseButtonSize);
    closeButton->move(width - (action ? 31 : 41), action ? 20 : 25);
    closeButton->setFlat(true);
    closeButton->setStyleSheet(QLatin1String(kCloseButtonStyle));
    closeButton->setFocusPolicy(Qt::NoFocus);
    QObject::connect(closeButton, &QPushButton::clicked, frame.get(), &QWidget::close);
    mirrorWithLayoutDirection(frame.get());

    const QRect area = QGuiApplication::primaryScreen()->availableGeometry();
    frame->move(area.x() + area.width() - frame->width() - kScreenMargin, area.y() + kScreenMargin);
}

void NotificationWidget::show()
{
    frame->show();
}

void NotificationWidget::close()
{
    frame->close();
}

bool NotificationWidget::isVisible() const
{
    return frame->isVisible();
}

void NotificationWidget::move(int x, int y)
{
    // Callers centre a card under the status icon: the screen holding the card is
    // the icon's, and no part of the card's picture may fall off it (its frame's
    // clear margin may). Moved aside to stay on the screen, it still points there.
    const QPoint wanted(x, y);
    frame->layout()->activate();
    const QRect card = cardArea();
    frame->move(keptOnScreenOf(QRect(wanted, frame->size()), wanted + card.topLeft(), card.size()) - card.topLeft());
    pointArrowAt(wanted.x() + frame->width() / 2);
}

QRect NotificationWidget::cardArea() const
{
    // The form's pictures and controls beside the arrow, in the frame's coordinates.
    QLabel* arrow = topArrow();
    if (!arrow)
        return frame->rect();
    QRect area;
    for (QWidget* part : arrow->parentWidget()->findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly))
        if (part != arrow)
            area |= part->geometry();
    return area.translated(arrow->parentWidget()->mapTo(frame.get(), QPoint()));
}

QLabel* NotificationWidget::topArrow() const
{
    return frame->findChild<QLabel*>(QStringLiteral("m_topArrow"));
}

void NotificationWidget::pointArrowAt(int screenX)
{
    QLabel* arrow = topArrow();
    if (!arrow)
        return;
    // The arrow's picture sits in the middle of its label; the whole arrow stays over the card.
    const int origin = frame->x() + arrow->parentWidget()->mapTo(frame.get(), QPoint()).x();
    const QRect card = cardArea().translated(frame->x() - origin, 0);
    const int middle = qBound(card.left() + kArrowHalfWidth, screenX - origin, card.right() + 1 - kArrowHalfWidth);
    arrow->move(middle - arrow->width() / 2, arrow->y());
}

QRect NotificationWidget::rect() const
{
    return frame->rect();
}

void NotificationWidget::setOnClosed(Callback callback)
{
    frame->onClosed = std::move(callback);
}

void NotificationWidget::setOnClicked(Callback callback)
{
    frame->onClicked = std::move(callback);
}

}  // namespace bvUI
