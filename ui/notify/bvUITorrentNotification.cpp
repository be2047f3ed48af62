#include "ui/notify/bvUITorrentNotification.h"

#include <QCursor>
#include <QGuiApplication>
#include <QScreen>
#include <QTimer>

#include "ui/mainwindow/bvUIFontScale.h"
#include "ui/widgets/bvUILineSpacing.h"
#include "ui/widgets/bvUIRightToLeft.h"
#include "ui/widgets/bvUIScreenPlacement.h"
#include "ui/menu/bvUISystemIconViewController.h"
#include "ui_bvUITorrentNotification.h"

namespace bvUI {

namespace {

const int kOptimizedHeight = 118;
const int kFullHeight = 167;
// Room a widened button keeps around its text.
const int kButtonPadding = 10;

// The description's pixel size: the title shrinks no further than its body.
const int kBodyPixels = 13;

// Fits the title from its designed look; a title that wraps grows upwards so
// that it keeps its gap to the description.
void fitTitle(QLabel* title, const QString& designedSheet, const QRect& designedGeometry)
{
    title->setStyleSheet(designedSheet);
    setLogicalGeometry(title, designedGeometry);
    if (fitTitleAboveFloor(title, kBodyPixels))
        title->move(title->x(), designedGeometry.bottom() + 1 - title->height());
}

// Moves a button's designed left edge by `dx` and gives it `width`, right to
// left as its mirror.
void reshape(QPushButton* button, int dx, int width)
{
    const QRect designed = logicalGeometry(button);
    setLogicalGeometry(button, QRect(designed.x() + dx, designed.y(), width, designed.height()));
}

int textWidth(QPushButton* button)
{
    button->ensurePolished();  // the style sheet's font size counts
    return button->fontMetrics().horizontalAdvance(button->text());
}

}  // namespace

TorrentNotification::TorrentNotification(QWidget* parent, Qt::WindowFlags flags)
    : QWidget(parent, flags | Qt::Tool | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint),
      m_ui(new Ui::TorrentNotification),
      m_closeTimer(new QTimer(this))
{
    m_ui->setupUi(this);
    m_titleSheet = m_ui->label_title->styleSheet();
    m_titleGeometry = m_ui->label_title->geometry();
    mirrorWithLayoutDirection(this);
    for (QWidget* widget : std::initializer_list<QWidget*>{
             m_ui->label_bg_lightgray, m_ui->label_bg_gray, m_ui->button_upgrade, m_ui->label_nl_arrows_image,
             m_ui->label_title, m_ui->label_description, m_ui->button_dismiss, m_ui->button_close, m_ui->top_arrow})
        widget->raise();
    setAttribute(Qt::WA_TranslucentBackground);
    setAttribute(Qt::WA_NoSystemBackground);
    setAttribute(Qt::WA_MacAlwaysShowToolWindow);
    connect(m_ui->button_dismiss, &QPushButton::clicked, this, &QWidget::close);
    connect(m_ui->button_close, &QPushButton::clicked, this, &QWidget::close);
    connect(m_closeTimer, &QTimer::timeout, this, &QWidget::close);
    connect(m_ui->button_upgrade, &QPushButton::clicked, this, &TorrentNotification::executionButtonPressed);
    connect(m_ui->button_upgrade, &QPushButton::clicked, this, &QWidget::close);
}

TorrentNotification::~TorrentNotification()
{
    m_closeTimer->stop();
    delete m_ui;
}

void TorrentNotification::setLoggedIn(bool loggedIn)
{
    m_loggedIn = loggedIn;
}

void TorrentNotification::setConnected(bool connected)
{
    m_vpnConnected = connected;
}

void TorrentNotification::setTorrentOptimized(bool torrentOptimized)
{
    m_torrentOptimized = torrentOptimized;
}

void TorrentNotification::setSystemIconViewController(SystemIconViewController* statusIcon)
{
    m_statusIcon = statusIcon;
}

void TorrentNotification::showNotification()
{
    const int width = this->width();
    if (m_torrentOptimized)
        showOptimized(width);
    else
        showExposed(width);
    place(width);
    show();
    setWindowState((windowState() & ~Qt::WindowMinimized) | Qt::WindowActive);
    raise();
    activateWindow();
}

void TorrentNotification::showOptimized(int width)
{
    resize(width, kOptimizedHeight);  // the button strip falls outside
    const QString title = tr("Torrent Optimized Enabled");
    setWindowTitle(title);
    m_ui->label_title->setText(title);
    setTextWithRoomForMarks(
        m_ui->label_description,
        tr("Brevanto has detected torrent activity and switched to Torrent Optimized for your protection."),
        TextKind::Plain);
    fitTitle(m_ui->label_title, m_titleSheet, m_titleGeometry);
    m_closeTimer->setInterval(kCloseAfterMs);
    m_closeTimer->setSingleShot(true);
    m_closeTimer->start();
}

void TorrentNotification::showExposed(int width)
{
    // This variant stays until the user closes it: a close still pending from the
    // optimised variant must not take it down.
    m_closeTimer->stop();
    resize(width, kFullHeight);

    QPushButton* const dismiss = m_ui->button_dismiss;
    QPushButton* const upgrade = m_ui->button_upgrade;
    dismiss->setText(tr("DISMISS"));
    int w = textWidth(dismiss);
    if (w > dismiss->width()) {
        // The dismiss button grows to the left (right to left, its mirror) and
        // pushes the upgrade button along.
        const int d = w + kButtonPadding - upgrade->width();
        reshape(upgrade, -d, upgrade->width());
        reshape(dismiss, -d, w + kButtonPadding);
    }
    upgrade->setText(tr("LEARN MORE"));
    w = textWidth(upgrade);
    if (w > upgrade->width()) {
        reshape(upgrade, upgrade->width() - (w + kButtonPadding), w + kButtonPadding);
    }

    QString title;
    if (m_loggedIn && m_vpnConnected) {
        title = tr("Brevanto is disconnected");
        setTextWithRoomForMarks(
            m_ui->label_description,
            tr("Torrent traffic is not supported on this plan. Contact us to upgrade to Brevanto Quenta VPN to stay "
               "protected while torrenting."),
            TextKind::Plain);
    } else {
        title = tr("Protect yourself while torrenting");
        setTextWithRoomForMarks(
            m_ui->label_description,
            tr("Your torrent traffic is exposed! Contact us to upgrade to Brevanto Quenta VPN to stay protected "
               "while torrenting."),
            TextKind::Plain);
    }
    setWindowTitle(title);
    m_ui->label_title->setText(title);
    fitTitle(m_ui->label_title, m_titleSheet, m_titleGeometry);
}

void TorrentNotification::place(int width)
{
    QScreen* screen = QGuiApplication::screenAt(QCursor::pos());
    if (!screen)
        screen = QGuiApplication::primaryScreen();
    const QRect s = screen->geometry();
    if (m_statusIcon) {
        const QRect icon = m_statusIcon->getGeometry();
        const QPoint underIcon(icon.left() + icon.width() / 2 - width / 2, s.top() + icon.height() / 2 + 15);
        move(keptOnScreenOf(icon, underIcon, QSize(width, height())));
    } else {
        // Without an icon to point at: the top right of the screen under the pointer.
        move(s.x() + s.width() - width - 10, s.top() + 10);
    }
}

}  // namespace bvUI
