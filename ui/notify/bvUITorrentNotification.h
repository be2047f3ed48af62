#pragma once

#include <QRect>
#include <QString>
#include <QWidget>

class QTimer;

namespace Ui {
class TorrentNotification;
}

namespace bvUI {

class SystemIconViewController;

// The small pop-up under the status icon when a torrent client runs: either the
// connection moved to the torrent-optimised region (it closes itself after six
// seconds), or torrent traffic is exposed, with a button to the upgrade offer.
class TorrentNotification : public QWidget
{
    Q_OBJECT
public:
    explicit TorrentNotification(QWidget* parent = nullptr, Qt::WindowFlags flags = Qt::WindowFlags());
    ~TorrentNotification() override;

    void setLoggedIn(bool loggedIn);
    void setConnected(bool connected);
    void setTorrentOptimized(bool torrentOptimized);
    void setSystemIconViewController(SystemIconViewController* statusIcon);

    void showNotification();

    static const int kCloseAfterMs = 6000;

signals:
    void executionButtonPressed();

private:
    void showOptimized(int width);
    void showExposed(int width);
    void place(int width);

    Ui::TorrentNotification* m_ui;
    // The title's designed look and place, before any fitting.
    QString m_titleSheet;
    QRect m_titleGeometry;
    bool m_loggedIn = false;
    bool m_vpnConnected = false;
    bool m_torrentOptimized = false;
    QTimer* m_closeTimer;
    SystemIconViewController* m_statusIcon = nullptr;
};

}  // namespace bvUI
