/*
 * Builds a frameless, translucent tutorial window from the generated form, sets its text and lets
 * the user drag it by any point. Every way out, whether a button or a close shortcut, ends in
 * accept().
 */
#include "ui/signin/bvUITutorialDialog.h"

#include <QMouseEvent>

#include "ui/widgets/bvUICloseShortcut.h"
#include "ui/widgets/bvUIRightToLeft.h"
#include "ui_bvUITutorialDialog.h"

namespace bvUI {

TutorialDialog::TutorialDialog(QWidget* parent) : QDialog(parent), m_ui(new Ui::TutorialDialog)
{
    m_ui->setupUi(this);
    mirrorWithLayoutDirection(this);
    // The close shortcuts accept the dialog just as the buttons do.
    addCloseShortcuts(this, [this] { accept(); });
    setAttribute(Qt::WA_TranslucentBackground);
    setWindowFlags(Qt::FramelessWindowHint);
    // Only the other close button stays visible, though both are still connected below.
    m_ui->m_closeWinButton->hide();
    m_ui->m_textInsideLabel->setText(
        tr("<span style=\"font-weight:600;\">You should now see a shield icon up in your menu bar.</span>"
           " The shield icon is your Brevanto protection indicator."));
    // Without this, these labels would paint a system background over the translucent window.
    for (QLabel* label : {m_ui->m_textTitleLabel, m_ui->m_textInsideLabel, m_ui->m_textBrevantoConnectingLabel,
                          m_ui->m_textBrevantoDisconnectLabel, m_ui->m_textBrevantoConnectedLabel})
        label->setAttribute(Qt::WA_NoSystemBackground);
    connect(m_ui->m_closeWinButton, &QPushButton::clicked, this, &TutorialDialog::onCloseClicked);
    connect(m_ui->m_closeMacButton, &QPushButton::clicked, this, &TutorialDialog::onCloseClicked);
    connect(m_ui->m_openBrevantoButton, &QPushButton::clicked, this, &TutorialDialog::onOpenBVClicked);
}

TutorialDialog::~TutorialDialog()
{
    delete m_ui;
}

void TutorialDialog::onCloseClicked()
{
    accept();
}

void TutorialDialog::onOpenBVClicked()
{
    // Like closing, this only accepts, so the caller gets the same result whichever button was
    // pressed.
    accept();
}

void TutorialDialog::mousePressEvent(QMouseEvent* event)
{
    // The window has no frame, so these handlers are the only way to move it.
    m_drag.press(this, event);
    event->accept();
}

void TutorialDialog::mouseMoveEvent(QMouseEvent* event)
{
    m_drag.move(this, event);
    event->accept();
}

void TutorialDialog::mouseReleaseEvent(QMouseEvent* event)
{
    m_drag.release();
    event->accept();
}

}  // namespace bvUI
