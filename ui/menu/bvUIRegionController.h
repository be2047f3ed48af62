#pragma once

#include <string>
#include <vector>

#include <QObject>
#include <boost/shared_ptr.hpp>

#include "components/geo/api/bvGEORegion.h"

class QAction;
class QMenu;

namespace bvACC {
namespace VPN {
class Account;
}  // namespace VPN
}  // namespace bvACC

namespace bvUI {

class InAppNotifyController;
class MenuController;
class NotificationManager;
class SystemIconViewController;

// The region menu: "Brevanto Optimized", the torrent region when offered, and
// one checkable entry per region by name. The list comes from the web API about
// once a day and on request; a choice emits regionSelected.
class RegionController : public QObject
{
    Q_OBJECT
public:
    RegionController(bvACC::VPN::Account* account, NotificationManager* notificationManager,
                     MenuController* menuController, SystemIconViewController* systemIconViewController,
                     InAppNotifyController* inAppNotifyController, QObject* parent = nullptr);
    ~RegionController() override;

    void createMenu();
    QMenu* menu();
    void setSwitchingDisabled(bool disabled);
    // Never empty: a region with empty fields when none has the code.
    bvGEO::RegionPtr regionForCountry(const std::string& countryCode);
    std::string getTorrentRegionCode();
    bool switchToRegion(const std::string& countryCode);
    bool switchToTorrentRegion();
    std::vector<bvGEO::RegionPtr> regions();

    // Draws the refresh interval in seconds from one rand() result.
    static int refreshIntervalFor(int randomValue);
    // Tests fix the draw; null restores rand().
    static void setRandomSourceForTesting(int (*source)());

    bool switchingToTorrentRegion = false;

signals:
    void regionSelected(bvGEO::Region& region);
    void setRegionListComplete();

private slots:
    void onGeoRegionSelection(QAction* action);
    void onOptimizedRegionClicked();

public slots:
    void performGeoListRequest();
    void initMenu();
    void disconnected();
    void connecting();
    void connected();
    void disconnecting();
    void noInternet();
    void connectedTo(std::string countryCode);

public:
    class Impl;

private:
    boost::shared_ptr<Impl> m_impl;
};

}  // namespace bvUI

Q_DECLARE_METATYPE(bvGEO::RegionPtr)
