/*
 * Relays connection states to the status panel: each of the five slots sets the panel's matching
 * state, and the panel's button click comes back out as this controller's buttonClicked signal.
 * The panel pointer sits in a shared Impl that never deletes it, so the panel must stay alive
 * while these slots can run.
 */
#include "ui/notify/bvUIConnectionStatusController.h"

#include <boost/make_shared.hpp>

#include "ui/notify/bvUIConnectionStatusWidget.h"

namespace bvUI {

class ConnectionStatusController::Impl
{
public:
    explicit Impl(ConnectionStatusWidget* panel) : panel(panel) {}
    ConnectionStatusWidget* panel;
};

ConnectionStatusController::ConnectionStatusController(ConnectionStatusWidget* panel, QObject* parent)
    : QObject(parent), m_impl(boost::make_shared<Impl>(panel))
{
    // The panel's signal is wired straight to this object's signal, so a click is re-emitted with
    // no slot in between.
    connect(panel, &ConnectionStatusWidget::buttonClicked, this, &ConnectionStatusController::buttonClicked);
}

ConnectionStatusController::~ConnectionStatusController() = default;

void ConnectionStatusController::disconnected()
{
    m_impl->panel->setState(ConnectionStatusWidget::Disconnected);
}

void ConnectionStatusController::connecting()
{
    m_impl->panel->setState(ConnectionStatusWidget::Connecting);
}

void ConnectionStatusController::connected()
{
    m_impl->panel->setState(ConnectionStatusWidget::Connected);
}

void ConnectionStatusController::disconnecting()
{
    m_impl->panel->setState(ConnectionStatusWidget::Disconnecting);
}

void ConnectionStatusController::cancelling()
{
    m_impl->panel->setState(ConnectionStatusWidget::Cancelling);
}

}  // namespace bvUI
