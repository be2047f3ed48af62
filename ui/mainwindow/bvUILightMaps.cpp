#include "ui/mainwindow/bvUILightMaps.h"

#include <QColor>
#include <QMutexLocker>
#include <QPaintEvent>
#include <QPainter>
#include <QSignalBlocker>

#include "ui/mainwindow/bvUISlippyMap.h"

namespace bvUI {

namespace {

// Room between the map's edge and the notice it shows without its databases.
const int kNoticeMargin = 24;

}  // namespace

LightMaps::LightMaps(QWidget* parent) : QWidget(parent), slippyMap(new SlippyMap(this))
{
    connect(slippyMap, SIGNAL(updated(QRect)), this, SLOT(updateMap(QRect)));
}

void LightMaps::setCenter(double latitude, double longitude)
{
    QMutexLocker lock(&mapMutex);
    slippyMap->latitude = latitude;
    slippyMap->longitude = longitude;
    viewChanged();
}

void LightMaps::viewChanged()
{
    if (!isVisible()) {
        m_viewStale = true;
        return;
    }
    m_viewStale = false;
    slippyMap->invalidate();
}

void LightMaps::updateMap(const QRect& rect)
{
    update(rect);
}

void LightMaps::resizeEvent(QResizeEvent*)
{
    QMutexLocker lock(&mapMutex);
    slippyMap->width = width();
    slippyMap->height = height();
    viewChanged();
}

void LightMaps::paintEvent(QPaintEvent* event)
{
    if (m_viewStale) {
        QMutexLocker lock(&mapMutex);
        m_viewStale = false;
        const QSignalBlocker noRepaints(slippyMap);  // this paint draws all of it
        slippyMap->invalidate();
    }
    QPainter painter(this);
    slippyMap->render(&painter, event->rect());
    // A blank grey box would look like a map still loading: say what is wrong.
    if (slippyMap->isStoreUnavailable()) {
        painter.setPen(QColor(51, 51, 51));
        painter.drawText(rect().adjusted(kNoticeMargin, kNoticeMargin, -kNoticeMargin, -kNoticeMargin),
                         Qt::AlignCenter | Qt::TextWordWrap, unavailableText());
    }
    painter.end();
}

QString LightMaps::unavailableText()
{
    return tr("The map cannot be shown: a part of Brevanto VPN is missing or damaged. Please reinstall Brevanto VPN.");
}

}  // namespace bvUI
