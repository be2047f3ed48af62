#include "ui/notify/bvUIConnectionStatusWidget.h"
#include "ui/mainwindow/bvUIFontScale.h"
#include "ui/widgets/bvUIRightToLeft.h"

#include <QMovie>

#include "ui_bvUIConnectionStatusWidget.h"

namespace bvUI {

namespace {

// The status line shrinks no further than this; past it, it wraps to two lines
// (there is room for them above the loading bar).
const int kStatusFloorPixels = 14;
const char* const kButtonStyle =
    "QPushButton{background:url(:/desktop-connectionscreens-btn.png); border: none;              "
    "background-repeat: no-repeat; margin: 0px; padding: 0px; font: 14pt; color: rgb(255, 255, 255)}"
    "QPushButton:pressed{background:url(:/desktop-connectionscreens-btn-pressed.png); background-repeat: no-repeat;}";
const char* const kCloseButtonStyle =
    "QPushButton{background:url(:/desktop-close-btn.png); border: none;             "
    "background-repeat: no-repeat; margin: 0px; padding: 0px; font: 14pt; color: rgb(255, 255, 255)}";

}  // namespace

ConnectionStatusWidget::ConnectionStatusWidget(QWidget* parent)
    : QWidget(parent), m_ui(new Ui::ConnectionStatusWidget)
{
    m_ui->setupUi(this);
    m_statusSheet = m_ui->m_statusLabel->styleSheet();
    m_statusGeometry = m_ui->m_statusLabel->geometry();
    mirrorWithLayoutDirection(this);
    m_movie = new QMovie(QStringLiteral(":/loadingbar.gif"), "GIF", this);
    m_ui->m_progressLabel->setMovie(m_movie);
    m_ui->m_closeWinButton->hide();
    m_ui->m_button->setStyleSheet(QLatin1String(kButtonStyle));
    m_ui->m_closeMacButton->setStyleSheet(QLatin1String(kCloseButtonStyle));
    m_ui->m_closeWinButton->setStyleSheet(QLatin1String(kCloseButtonStyle));
    m_ui->m_statusLabel->setAttribute(Qt::WA_NoSystemBackground);
    m_ui->m_progressLabel->setAttribute(Qt::WA_NoSystemBackground);
    connect(m_ui->m_closeMacButton, &QPushButton::clicked, this, &ConnectionStatusWidget::onCloseClicked);
    connect(m_ui->m_closeWinButton, &QPushButton::clicked, this, &ConnectionStatusWidget::onCloseClicked);
    connect(m_ui->m_button, &QPushButton::clicked, this, &ConnectionStatusWidget::onButtonClicked);
}

ConnectionStatusWidget::~ConnectionStatusWidget()
{
    delete m_ui;
}

// The longer states (and most translations) are wider than the strip at the
// designed size: the font shrinks to fit, starting from that size every time,
// but not below a readable size; longer ones take two lines.
void ConnectionStatusWidget::fitStatusText()
{
    QLabel* const status = m_ui->m_statusLabel;
    status->setStyleSheet(m_statusSheet);
    setLogicalGeometry(status, m_statusGeometry);
    fitTitleAboveFloor(status, kStatusFloorPixels);
}

void ConnectionStatusWidget::setState(int state)
{
    m_state = state;
    QPushButton* const button = m_ui->m_button;
    switch (state) {
    case Connected:
        m_ui->m_statusLabel->setText(tr("Connected to Brevanto VPN"));
        button->setText(tr("Disconnect"));
        button->show();
        setBackground(QStringLiteral(":/desktop-connected-bckg.png"));
        showLoadingBar(false);
        break;
    case Disconnecting:
        m_ui->m_statusLabel->setText(tr("Disconnecting from Brevanto VPN"));
        button->setText(tr("Cancel"));
        button->show();
        setBackground(QStringLiteral(":/desktop-connecting-bckg.png"));
        showLoadingBar(true);
        break;
    case Disconnected:
        m_ui->m_statusLabel->setText(tr("Not connected to Brevanto VPN"));
        button->setText(tr("Connect"));
        button->show();
        setBackground(QStringLiteral(":/desktop-disconnected-bckg.png"));
        showLoadingBar(false);
        break;
    case Connecting:
        m_ui->m_statusLabel->setText(tr("Connecting to Brevanto VPN"));
        button->setText(tr("Cancel"));
        button->show();
        setBackground(QStringLiteral(":/desktop-connecting-bckg.png"));
        showLoadingBar(true);
        break;
    case Cancelling:
        m_ui->m_statusLabel->setText(tr("Cancelling connection..."));
        button->hide();
        setBackground(QStringLiteral(":/desktop-connecting-bckg.png"));
        showLoadingBar(true);
        break;
    default:
        break;
    }
    fitStatusText();
}

void ConnectionStatusWidget::setBackground(const QString& path)
{
    m_background = path;
    if (isVisible())
        applyBackground();
}

void ConnectionStatusWidget::applyBackground()
{
    const QString sheet = "background-image:url(" + m_background + "); background-repeat: no-repeat;";
    if (m_background.isEmpty() || styleSheet() == sheet)
        return;
    setStyleSheet(sheet);
    repaint();
}

void ConnectionStatusWidget::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    applyBackground();
}

void ConnectionStatusWidget::showLoadingBar(bool running)
{
    m_ui->m_progressLabel->setVisible(running);
    if (!running) {
        m_movie->setPaused(true);
    } else if (m_movie->state() == QMovie::NotRunning) {
        m_movie->start();
    } else {
        m_movie->setPaused(false);
    }
}

void ConnectionStatusWidget::onCloseClicked()
{
    emit closeClicked();
}

void ConnectionStatusWidget::onButtonClicked()
{
    // Only the connected, disconnected and connecting looks act on the connection;
    // elsewhere the button (a "Cancel" while disconnecting) closes the window.
    if (m_state == Connected || m_state == Disconnected || m_state == Connecting)
        emit buttonClicked();
    else
        emit closeClicked();
}

}  // namespace bvUI
