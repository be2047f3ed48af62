#pragma once

#include <QObject>
#include <boost/shared_ptr.hpp>

namespace bvUI {

class ConnectionStatusWidget;

// Sets the floating panel's look from the connection state and relays its button.
class ConnectionStatusController : public QObject
{
    Q_OBJECT
public:
    explicit ConnectionStatusController(ConnectionStatusWidget* panel, QObject* parent = nullptr);
    ~ConnectionStatusController() override;

signals:
    void buttonClicked();

public slots:
    void disconnected();
    void connecting();
    void connected();
    void disconnecting();
    void cancelling();

public:
    class Impl;

private:
    boost::shared_ptr<Impl> m_impl;
};

}  // namespace bvUI
