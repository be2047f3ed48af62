/*
 * Builds the frameless About window from its designer form and wires its controls. The constructor
 * sets up the form, mirrors it for right-to-left layouts, binds the platform Close key and both
 * close buttons to reject, and fills the version label with the application's display version. The
 * open-source button closes the dialog before asking ExternalOpener to show the third-party
 * notices. There is no system title bar, so the three mouse handlers pass presses, moves and
 * releases to the WindowDrag member, which lets the user drag the window by its body.
 */
#include "ui/menu/bvUIAboutDialog.h"

#include <QCoreApplication>
#include <QKeySequence>
#include <QMouseEvent>
#include <QShortcut>
#include <QShowEvent>

#include "application/bvAPPInitLogging.h"
#include "ui_bvUIAboutDialog.h"
#include "ui/platform/bvUIExternalOpener.h"
#include "ui/widgets/bvUIRightToLeft.h"

namespace bvUI {

AboutDialog::AboutDialog(QWidget* parent) : QDialog(parent), m_ui(new Ui::AboutDialog)
{
    m_ui->setupUi(this);
    mirrorWithLayoutDirection(this);
    // Qt::WindowShortcut fires while this window is active, so the platform's Close key rejects
    // the dialog just as the buttons do.
    auto* close = new QShortcut(QKeySequence::Close, this, nullptr, nullptr, Qt::WindowShortcut);
    connect(close, &QShortcut::activated, this, &QDialog::reject);
    setAttribute(Qt::WA_TranslucentBackground);
    setWindowFlags(Qt::FramelessWindowHint);
    m_ui->m_closeWinButton->hide();
    m_ui->m_versionLabel->setAttribute(Qt::WA_NoSystemBackground);
    m_ui->m_copyRightLabel->setAttribute(Qt::WA_NoSystemBackground);
    connect(m_ui->m_closeWinButton, &QPushButton::clicked, this, &AboutDialog::onCloseClicked);
    connect(m_ui->m_closeMacButton, &QPushButton::clicked, this, &AboutDialog::onCloseClicked);
    // No face here draws Arabic in italic: a right-to-left page shows the line upright.
    if (layoutDirection() == Qt::RightToLeft)
        m_ui->m_openSourceLabel->setStyleSheet(m_ui->m_openSourceLabel->styleSheet() +
                                               QStringLiteral(" QLabel { font-style: normal; }"));
    connect(m_ui->m_openSourceButton, &QPushButton::clicked, this, &AboutDialog::onOpenSourceClicked);
    m_ui->m_versionLabel->setText(QCoreApplication::translate("bvUI::AboutDialog", "Brevanto VPN ") +
                                  QString::fromUtf8(bvAPP::versionStringDisplay()));
}

AboutDialog::~AboutDialog()
{
    delete m_ui;
}

void AboutDialog::onOpenSourceClicked()
{
    // Rejecting first ends the modal loop before the notices open.
    reject();
    ExternalOpener::openThirdPartyNotices();
}

void AboutDialog::onCloseClicked()
{
    reject();
}

void AboutDialog::showEvent(QShowEvent* event)
{
    // Only programmatic shows raise the window; spontaneous shows come from the window system.
    QDialog::showEvent(event);
    if (!event->spontaneous())
        raise();
}

void AboutDialog::mousePressEvent(QMouseEvent* event)
{
    m_drag.press(this, event);
    event->accept();
}

void AboutDialog::mouseMoveEvent(QMouseEvent* event)
{
    m_drag.move(this, event);
    event->accept();
}

void AboutDialog::mouseReleaseEvent(QMouseEvent* event)
{
    m_drag.release();
    event->accept();
}

}  // namespace bvUI
