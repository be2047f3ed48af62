#pragma once

#include <QObject>
#include <boost/shared_ptr.hpp>

namespace bvUI {

class AppletDialog;
class ConnectionStatusController;

// Owns the floating status window: shows and hides it, puts it back where it was
// last, and reports whether it is open.
class AppletController : public QObject
{
    Q_OBJECT
public:
    explicit AppletController(QObject* parent = nullptr);
    ~AppletController() override;

    ConnectionStatusController* connectionStatusController();
    AppletDialog* dialog();

signals:
    void windowOpened(bool opened);

public slots:
    void show();
    void hide();

private slots:
    void onDialogClosed();

public:
    class Impl;

private:
    boost::shared_ptr<Impl> m_impl;
};

}  // namespace bvUI
