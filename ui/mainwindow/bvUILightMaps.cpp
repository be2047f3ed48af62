#include "ui/mainwindow/bvUILightMaps.h"

#include <QMutexLocker>
#include <QPaintEvent>
#include <QPainter>
#include <QSignalBlocker>

#include "ui/mainwindow/bvUISlippyMap.h"

namespace bvUI {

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
    painter.end();
}

}  // namespace bvUI
