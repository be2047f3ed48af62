/*
 * Builds the frameless, fixed-size alert window centred on the desktop and turns its two buttons
 * into signals. Encrypt reports a trigger, and also an encrypt choice when the remember box is
 * ticked. Dismiss reports a dismissal only when the box is ticked. Both buttons hide the window
 * afterwards.
 */
#include "ui/notify/bvUIWifiSecurityWarning.h"

#include <QApplication>
#include <QDesktopWidget>

#include "ui/widgets/bvUICloseShortcut.h"
#include "ui/widgets/bvUILetterRoom.h"
#include "ui/widgets/bvUIRightToLeft.h"
#include "ui_bvUIWifiSecurityWarning.h"

WifiSecurityWarning::WifiSecurityWarning(QWidget* parent) : QWidget(parent), m_ui(new Ui::WifiSecurityWarning)
{
    m_ui->setupUi(this);
    bvUI::mirrorWithLayoutDirection(this);
    // Right to left the first letter of a paragraph's last line reaches past the text's room.
    if (isRightToLeft())
        bvUI::giveLettersRoomAtTheSides(m_ui->label_2);
    setFixedSize(size());
    setWindowFlags(Qt::FramelessWindowHint);
    // Centring uses the desktop widget's geometry: a 1920x1080 desktop and a 400x200 window place
    // it at (760, 440).
    const QRect desktop = QApplication::desktop()->geometry();
    move((desktop.width() - width()) / 2, (desktop.height() - height()) / 2);
    // Escape answers as the dismiss button does.
    bvUI::addEscapeShortcut(this, [this] { on_dismissButton_clicked(); });
}

WifiSecurityWarning::~WifiSecurityWarning()
{
    delete m_ui;
}

void WifiSecurityWarning::on_encryptButton_clicked()
{
    // The remembered choice is emitted before the trigger, so listeners connected to both see it
    // first.
    if (m_ui->rememberCheckbox->checkState() == Qt::Checked)
        emit wifiWarningEncrypt();
    emit wifiWarningTriggered();
    hide();
}

void WifiSecurityWarning::on_dismissButton_clicked()
{
    if (m_ui->rememberCheckbox->checkState() == Qt::Checked)
        emit wifiWarningDismissed();
    hide();
}
