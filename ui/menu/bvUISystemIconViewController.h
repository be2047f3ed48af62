#pragma once

#include <string>

#include <QObject>
#include <QRect>
#include <QString>
#include <QSystemTrayIcon>
#include <boost/shared_ptr.hpp>

#include "components/geo/api/bvGEORegion.h"

class QMenu;

namespace bvUI {

class NotificationManager;

// The client's status icon: its picture tells the connection state (with a warning
// variant while an update waits), a plain click asks for the main window, a
// context click for the menu, and its rectangle anchors every pop-up.
class SystemIconViewController : public QObject
{
    Q_OBJECT
public:
    enum IconState { Disconnected = 0, Connected = 1, Connecting = 2, Disconnecting = 3, NoInternet = 4 };

    SystemIconViewController(const std::string& version, NotificationManager* notificationManager,
                             QObject* parent = nullptr);
    ~SystemIconViewController() override;

    bool isVisible() const;
    void setContextMenu(QMenu* menu);

    // The resource path of the picture shown now.
    QString currentIconPath() const;
    QString toolTip() const;

    // Offscreen and in tests there is no tray: the rectangle and visibility given
    // here are what getGeometry() and isVisible() answer from then on.
    void setGeometryForTesting(const QRect& rect, bool visible);

signals:
    void messageClicked();
    void showWidget();
    void hideWidget();
    void setMenu();

public slots:
    void show();
    void hide();
    void setConnected();
    void setDisconnected();
    void setConnecting();
    void setDisconnecting();
    void setNoInternet();
    void showUpdateMessage();
    void clearUpdateMessage();
    void activated(QSystemTrayIcon::ActivationReason reason);
    void setRegion(bvGEO::Region region);
    QRect getGeometry();

public:
    class Impl;

private:
    boost::shared_ptr<Impl> m_impl;
    NotificationManager* notificationManager;
};

}  // namespace bvUI
