// The region list and the map of where the user appears to be.
#include <QIcon>
#include <QLabel>
#include <QMenu>
#include <QPixmap>
#include <QPushButton>
#include <QStackedWidget>
#include <boost/make_shared.hpp>

#include "components/api/bvAPIRequest.h"
#include "components/api/bvAPIRequestTask.h"
#include "ui/widgets/bvUIRightToLeft.h"
#include "ui/app/bvUIApplicationImpl.h"
#include "ui/mainwindow/bvUILightMaps.h"
#include "ui/platform/bvUILogging.h"
#include "ui/mainwindow/bvUISlippyMap.h"
#include "ui_bvUIMainMenu.h"

namespace bvUI {

namespace {

// Runs one GeoRequest as a task; its sigCompleted hands back the finished request, which updateMap
// copies and posts on.
typedef bvAPI::RequestTask<bvACC::GeoRequest> LocationTask;

// A failed protected lookup is tried again after 5000 ms, at most kMaxRetries times in a row; a
// successful reply sets mapRetryCount back to 0.
const int kRetryIntervalMs = 5000;
const int kMaxRetries = 5;
// Place names this long or longer get the smaller font to fit beside the map.
const int kLongPlaceName = 15;
// Chosen in showPlaceName by the length of "city, region": "Oslo, Oslo" (10 characters) gets 12px,
// and "Amsterdam, North Holland" (24) gets 11px.
const char* const kPlaceStyle = "QLabel{color:#fff; font-size: 12px;}";
const char* const kLongPlaceStyle = "QLabel{color:#fff; font-size: 11px;}";

// True only for an API-error status whose first error has code 20 or 21; an empty error list
// returns false before front() is reached.
bool isSessionError(const bvAPI::Request& request)
{
    if (request.status() != bvAPI::kStatusAPIError || request.errors().empty())
        return false;
    const int code = request.errors().front().code();
    return code == 20 || code == 21;
}

}  // namespace

void Application::Impl::updateRegionList()
{
    BV_LOG_INFO(getLogger(), "Getting list of regions...");
    regionController.performGeoListRequest();
}

// Runs when mapRefreshTimer fires after a failed protected lookup. The timer is stopped first,
// even when giving up, so it arms again only on the next failure. The count is checked before it
// is raised: starting from 0, calls one to five retry and the sixth returns, so at most five
// retries follow one run of failures.
void Application::Impl::mapRefresh()
{
    BV_LOG_INFO(getLogger(), "Map update failed, refreshing map location. Retry Count: " << mapRetryCount);
    mapRefreshTimer.stop();
    if (mapRetryCount >= kMaxRetries)
        return;
    ++mapRetryCount;
    // The kind is read back from the status label, which reads tr("Secure") after
    // showProtectedStatus; comparing against tr() keeps the test right in any language.
    updateMap(mainMenu.ui->connection_text_value->text() == tr("Secure") ? kProtectedMap : kUnprotectedMap);
}

void Application::Impl::showProtectedStatus()
{
    Ui::bvUIMainMenu* form = mainMenu.ui;
    form->menu_vpn_btn->setIcon(iconFor(":/switch-on.png", form->menu_vpn_btn));
    form->menu_vpn_status_off->setText(QString());
    form->menu_vpn_status_on->setText(tr("ON"));
    mainMenu.fitTranslatedTexts();
    form->map_pin_image->setPixmap(QPixmap(":/blue_pin"));
    showPicture(form->bubble_top_left_image, ":/green_topleft");
    showPicture(form->bubble_top_right_image, ":/green_topright");
    showPicture(form->bubble_bottom_left_image, ":/green_bottomleft");
    showPicture(form->bubble_bottom_right_image, mainMenu.isFreePlan ? ":/red_bottomright" : ":/green_bottomright");
    form->connection_text_value->setText(tr("Secure"));
    menuController.menu()->update();
    mainMenu.update();
}

// kind picks the look and is also passed on as the zoom level (see centreMap). The unprotected
// look is filled at once from the cached IP, place and position, before the lookup answers; the
// protected one only switches the status visuals and waits for the reply.
void Application::Impl::updateMap(int kind)
{
    if (kind == kUnprotectedMap) {
        showUnprotectedStatus();
        mainMenu.ui->ip_address_text_value->setText(lastUnprotectedIP);
        mainMenu.ui->internet_text_value->setText(lastUnprotectedCountry);
        centreOnUnprotectedPlace();
    } else if (kind == kProtectedMap) {
        showProtectedStatus();
    }

    // Only this lookup's answer counts from now on: one started before it may
    // still come back, and it would paint a look that is no longer true.
    currentLocationRequest = boost::make_shared<bvACC::GeoRequest>(account.apiToken());
    const auto task = boost::make_shared<LocationTask>(currentLocationRequest);
    // The worker pool is finished before this object goes, so no handler outlives it.
    task->sigCompleted.connect([this, kind](bvACC::GeoRequest& done) {
        // The finished request is copied here and the copy is posted to the dispatcher, so
        // updateMapHelper runs on the dispatcher's thread and does not keep the reference this
        // handler was given.
        bvACC::GeoRequest reply(done);
        dispatcher.post([this, reply, kind]() mutable { updateMapHelper(reply, kind); });
    });
    currentLocationTask = task;
    task->submit();
}

void Application::Impl::updateMapHelper(bvACC::GeoRequest& request, int kind)
{
    // The test compares the inner request's address, so it passes only for the reply to the lookup
    // that currentLocationRequest still holds; an updateMap in between replaces it and drops every
    // older reply.
    if (!currentLocationRequest || &request.request() != &currentLocationRequest->request()) {
        BV_LOG_DEBUG(getLogger(), "Location reply of an earlier lookup dropped (kind " << kind << ")");
        return;
    }
    const bvAPI::Request& outcome = request.request();
    const bvACC::GeoLocation location = request.geo();

    // A failure is a non-success status or any non-zero network code. A session error stops here
    // with no retry, and an unprotected failure shows the cached place and also stops; only a
    // protected failure arms the retry timer.
    if (outcome.status() != bvAPI::kStatusSuccess || outcome.networkCode() != 0) {
        BV_LOG_DEBUG(getLogger(), "MAP API RETURNED WITH ERROR CODE: " << outcome.networkCode()
                                                                       << " and API Status Code: " << outcome.status());
        if (isSessionError(outcome)) {
            emit invalidAPISession(QString::fromLatin1(outcome.errors().front().message().c_str()));
            return;
        }
        if (kind == kUnprotectedMap) {
            BV_LOG_INFO(getLogger(), "Map api failed for zoom = 5 (offline) -- using cached values");
            mainMenu.ui->ip_address_text_value->setText(lastUnprotectedIP);
            mainMenu.ui->internet_text_value->setText(lastUnprotectedCountry);
            centreOnUnprotectedPlace();
            return;
        }
        if (kind == kProtectedMap) {
            mainMenu.ui->ip_address_text_value->setText(tr("Loading..."));
            mainMenu.ui->internet_text_value->setText(tr("Loading..."));
            // The lookup through the tunnel may end once the tunnel is going down
            // or being re-made: the region controls those states locked stay
            // locked, here and on success.
            if (connectionStateMachine.isConnected())
                enableRegionControls();
            // mapRefresh stops the timer when it runs, so each failure arms exactly one new 5000
            // ms wait.
            mapRefreshTimer.start(kRetryIntervalMs);
        }
        showMapAgainUnlessTorrentRegion(location.countryCode);
        return;
    }

    // The unprotected answer is cached so that later unprotected looks and failed lookups can show
    // it without the network, and unprotectedPlaceKnown lets centreOnUnprotectedPlace use the
    // cached position.
    if (kind == kUnprotectedMap) {
        lastUnprotectedIP = QString::fromUtf8(location.ip.c_str());
        lastUnprotectedCountry = QString::fromUtf8(location.countryName.c_str());
        lastUnprotectedLatitude = location.latitude;
        lastUnprotectedLongitude = location.longitude;
        unprotectedPlaceKnown = true;
    } else if (kind == kProtectedMap && connectionStateMachine.isConnected()) {
        regionController.setSwitchingDisabled(false);
        enableRegionControls();
    }
    // Reset on every success, so the next run of failures gets all its retries again.
    mapRetryCount = 0;
    centreMap(kind, location.latitude, location.longitude);
    showPlaceName(location);
    const QString ip = QString::fromUtf8(location.ip.c_str());
    mainMenu.ui->ip_address_text_value->setText(ip);
    mainMenu.ui->torrent_public_ip->setText(ip);
    showMapAgainUnlessTorrentRegion(location.countryCode);
}

// The zoom is set before the centre, so setCenter runs with the new level already in place.
void Application::Impl::centreMap(int zoom, double latitude, double longitude)
{
    mainMenu.mapView->slippyMap->zoom = zoom;
    mainMenu.mapView->setCenter(latitude, longitude);
}

void Application::Impl::centreOnUnprotectedPlace()
{
    // Before its first lookup answers the grey map has no place of its own: it
    // stays on the one the map shows, not on 0°, 0° off the African coast.
    const SlippyMap& shown = *mainMenu.mapView->slippyMap;
    if (unprotectedPlaceKnown)
        centreMap(kUnprotectedMap, lastUnprotectedLatitude, lastUnprotectedLongitude);
    else
        centreMap(kUnprotectedMap, shown.latitude, shown.longitude);
}

// Without a city, only the country name is shown and the label keeps whatever style it had last.
void Application::Impl::showPlaceName(const bvACC::GeoLocation& location)
{
    QLabel* label = mainMenu.ui->internet_text_value;
    if (location.cityName.empty()) {
        label->setText(QString::fromUtf8(location.countryName.c_str()));
        return;
    }
    const QString place = QString::fromUtf8((location.cityName + ", " + location.regionName).c_str());
    label->setStyleSheet(place.length() < kLongPlaceName ? kPlaceStyle : kLongPlaceStyle);
    label->setText(place);
}

void Application::Impl::enableRegionControls()
{
    mainMenu.ui->regions->setEnabled(true);
    mainMenu.ui->region_arrow->setEnabled(true);
    menuController.regionMenu()->setEnabled(true);
}

// The map page is looked up in the free or paid stack, depending on the plan. The map is shown
// again only on that page, only when canShowHomePage allows it, and only when the reported country
// code differs from the torrent region's code.
void Application::Impl::showMapAgainUnlessTorrentRegion(const std::string& countryCode)
{
    const bool onMapPage = mainMenu.isFreePlan
                               ? mainMenu.ui->free_stackedWidget->currentWidget() == mainMenu.ui->free_map_page
                               : mainMenu.ui->paid_stackedWidget->currentWidget() == mainMenu.ui->paid_map_page;
    if (onMapPage && mainMenu.canShowHomePage() && countryCode != regionController.getTorrentRegionCode())
        mainMenu.showMap(true);
}

}  // namespace bvUI
