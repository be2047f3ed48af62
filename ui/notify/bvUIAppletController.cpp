#include "ui/notify/bvUIAppletController.h"

#include <boost/make_shared.hpp>

#include "ui/notify/bvUIAppletDialog.h"
#include "ui/notify/bvUIConnectionStatusController.h"
#include "ui/widgets/bvUIScreenPlacement.h"

namespace bvUI {

class AppletController::Impl
{
public:
    explicit Impl(AppletController* owner)
        : owner(owner), statusController(dialog.connectionStatus())
    {
    }

    AppletController* owner;
    AppletDialog dialog;
    ConnectionStatusController statusController;
    // (0, 0) means "no place remembered yet": the platform then places the window.
    QPoint rememberedPosition;
};

AppletController::AppletController(QObject* parent) : QObject(parent), m_impl(boost::make_shared<Impl>(this))
{
    connect(&m_impl->dialog, &QDialog::finished, this, &AppletController::onDialogClosed);
}

AppletController::~AppletController() = default;

ConnectionStatusController* AppletController::connectionStatusController()
{
    return &m_impl->statusController;
}

AppletDialog* AppletController::dialog()
{
    return &m_impl->dialog;
}

void AppletController::show()
{
    AppletDialog& dialog = m_impl->dialog;
    // Setting flags hides a shown window; a shown window keeps its place.
    const bool wasVisible = dialog.isVisible();
    if (dialog.windowFlags() != Qt::FramelessWindowHint)
        dialog.setWindowFlags(Qt::FramelessWindowHint);
    if (!m_impl->rememberedPosition.isNull() && !wasVisible)
        dialog.move(m_impl->rememberedPosition);
    // A remembered place may lie on a screen since removed or made smaller.
    dialog.move(keptOnScreenOf(dialog.geometry(), dialog.pos(), dialog.size()));
    dialog.show();
    dialog.raise();
    dialog.activateWindow();
    emit windowOpened(true);
}

void AppletController::hide()
{
    m_impl->rememberedPosition = m_impl->dialog.pos();
    m_impl->dialog.hide();
    emit windowOpened(false);
}

void AppletController::onDialogClosed()
{
    m_impl->rememberedPosition = m_impl->dialog.pos();
    emit windowOpened(false);
}

}  // namespace bvUI
