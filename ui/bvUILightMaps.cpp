/*
 * Shows a SlippyMap that fills the widget. setCenter() and resizes write the map's position or
 * size under mapMutex and then invalidate it. The map's updated(QRect) signal asks for a repaint
 * of just that rectangle. paintEvent() then lets the map render only the damaged rectangle.
 */
#include "ui/bvUILightMaps.h"

#include <QMutexLocker>
#include <QPaintEvent>
#include <QPainter>

#include "ui/bvUISlippyMap.h"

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
    slippyMap->invalidate();
}

void LightMaps::paintEvent(QPaintEvent* event)
{
    QPainter painter(this);
    slippyMap->render(&painter, event->rect());
    painter.end();
}

}  // namespace bvUI
