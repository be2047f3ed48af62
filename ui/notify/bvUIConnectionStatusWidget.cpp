/*
 * Draws the floating connection panel in one of five states. setState picks the status text, the
 * button's label and visibility, the background picture and whether the loading GIF runs, then
 * refits the status font. Backgrounds are only recorded while the panel is hidden; showEvent
 * applies them. fitStatusText sizes the title against every state's text so it keeps one size, and
 * the state stored by setState decides whether the big button emits buttonClicked or closeClicked.
 */
#include "ui/notify/bvUIConnectionStatusWidget.h"
#include "ui/mainwindow/bvUIFontScale.h"
#include "ui/widgets/bvUIRightToLeft.h"

#include <algorithm>
#include <climits>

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
    // The designed style sheet and geometry are saved before any fitting changes them;
    // fitStatusText restores both before each measurement.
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

// Any value outside the five states gives an empty string, which makes setState leave the label's
// current text in place.
QString ConnectionStatusWidget::statusText(int state)
{
    switch (state) {
    case Connected:
        return tr("Connected to Brevanto VPN");
    case Disconnecting:
        return tr("Disconnecting from Brevanto VPN");
    case Disconnected:
        return tr("Not connected to Brevanto VPN");
    case Connecting:
        return tr("Connecting to Brevanto VPN");
    case Cancelling:
        return tr("Cancelling connection...");
    default:
        return QString();
    }
}

// The longer states (and most translations) are wider than the strip at the
// designed size: the font shrinks to fit, but not below a readable size; longer
// ones take two lines. The title keeps one size in every state, the size the
// widest state's text fits at, so it does not jump as the connection moves on.
void ConnectionStatusWidget::fitStatusText()
{
    QLabel* const status = m_ui->m_statusLabel;
    const QString shown = status->text();
    // Starting at INT_MAX lets the first state's fitted size always win the first std::min.
    int pixels = INT_MAX;
    for (int state : {Connected, Disconnecting, Disconnected, Connecting, Cancelling}) {
        // Each pass starts again from the designed sheet and place, so one state's shrinking does
        // not carry into the next measurement.
        status->setStyleSheet(m_statusSheet);
        setLogicalGeometry(status, m_statusGeometry);
        status->setText(statusText(state));
        fitTitleAboveFloor(status, kStatusFloorPixels);
        status->ensurePolished();
        pixels = std::min(pixels, status->font().pixelSize());
    }
    status->setStyleSheet(m_statusSheet);
    setLogicalGeometry(status, m_statusGeometry);
    status->setText(shown);
    status->ensurePolished();
    // QFont::pixelSize() is -1 when the size was set in points, hence the designed > 0 check
    // before scaling.
    const int designed = status->font().pixelSize();
    if (designed > 0 && pixels < designed)
        applyFontScale(status, (float(pixels) + 0.5f) / float(designed));
    // The shared size is the floor here, so text that still does not fit wraps instead of
    // shrinking below what the other states use.
    fitTitleAboveFloor(status, pixels);
}

void ConnectionStatusWidget::setState(int state)
{
    // Stored before anything else because onButtonClicked routes clicks by this value.
    m_state = state;
    QPushButton* const button = m_ui->m_button;
    const QString text = statusText(state);
    if (!text.isEmpty())
        m_ui->m_statusLabel->setText(text);
    switch (state) {
    case Connected:
        button->setText(tr("Disconnect"));
        button->show();
        setBackground(QStringLiteral(":/desktop-connected-bckg.png"));
        showLoadingBar(false);
        break;
    case Disconnecting:
        button->setText(tr("Cancel"));
        button->show();
        setBackground(QStringLiteral(":/desktop-connecting-bckg.png"));
        showLoadingBar(true);
        break;
    case Disconnected:
        button->setText(tr("Connect"));
        button->show();
        setBackground(QStringLiteral(":/desktop-disconnected-bckg.png"));
        showLoadingBar(false);
        break;
    case Connecting:
        button->setText(tr("Cancel"));
        button->show();
        setBackground(QStringLiteral(":/desktop-connecting-bckg.png"));
        showLoadingBar(true);
        break;
    case Cancelling:
        // While cancelling, no action is offered, so the button is hidden rather than relabelled.
        button->hide();
        setBackground(QStringLiteral(":/desktop-connecting-bckg.png"));
        showLoadingBar(true);
        break;
    default:
        break;
    }
    // Runs for every call, including unknown states, because the label's text or the button may
    // have changed.
    fitStatusText();
}

void ConnectionStatusWidget::setBackground(const QString& path)
{
    // Only recorded while hidden; showEvent applies the last path once the panel appears.
    m_background = path;
    if (isVisible())
        applyBackground();
}

void ConnectionStatusWidget::applyBackground()
{
    const QString sheet = "background-image:url(" + m_background + "); background-repeat: no-repeat;";
    // Skips when no picture has been chosen yet or the sheet is already in place, avoiding a
    // needless restyle and repaint.
    if (m_background.isEmpty() || styleSheet() == sheet)
        return;
    setStyleSheet(sheet);
    repaint();
}

void ConnectionStatusWidget::showEvent(QShowEvent* event)
{
    // The base handler runs first, then the stored background is applied.
    QWidget::showEvent(event);
    applyBackground();
}

void ConnectionStatusWidget::showLoadingBar(bool running)
{
    m_ui->m_progressLabel->setVisible(running);
    if (!running) {
        // Paused rather than stopped, so the animation resumes from its current frame; start() is
        // only used when the movie has never run or has stopped.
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
