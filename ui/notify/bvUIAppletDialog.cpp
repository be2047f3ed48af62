/*
 * A frameless, translucent dialog that holds the connection status widget and moves when dragged.
 * Its close button and close shortcuts both end it through reject(), which emits
 * QDialog::finished. The three mouse handlers pass each press, move and release to one WindowDrag,
 * so a drag on any free part of the window moves it.
 */
#include "ui/notify/bvUIAppletDialog.h"

#include <QMouseEvent>

#include "ui/widgets/bvUICloseShortcut.h"
#include "ui/notify/bvUIConnectionStatusWidget.h"
#include "ui_bvUIAppletDialog.h"

namespace bvUI {

AppletDialog::AppletDialog(QWidget* parent) : QDialog(parent), m_ui(new Ui::AppletDialog)
{
    m_ui->setupUi(this);
    setAttribute(Qt::WA_TranslucentBackground);
    setWindowFlags(Qt::FramelessWindowHint);
    addCloseShortcuts(this, [this] { reject(); });
    connect(m_ui->m_connectionStatus, &ConnectionStatusWidget::closeClicked, this, &AppletDialog::onCloseClicked);
}

AppletDialog::~AppletDialog()
{
    delete m_ui;
}

ConnectionStatusWidget* AppletDialog::connectionStatus() const
{
    return m_ui->m_connectionStatus;
}

void AppletDialog::onCloseClicked()
{
    reject();
}

void AppletDialog::mousePressEvent(QMouseEvent* event)
{
    m_drag.press(this, event);
    // Accepted so the press does not travel on to a parent widget.
    event->accept();
}

void AppletDialog::mouseMoveEvent(QMouseEvent* event)
{
    m_drag.move(this, event);
    event->accept();
}

void AppletDialog::mouseReleaseEvent(QMouseEvent* event)
{
    // Ends the drag, so later moves without a press leave the window where it is.
    m_drag.release();
    event->accept();
}

}  // namespace bvUI
