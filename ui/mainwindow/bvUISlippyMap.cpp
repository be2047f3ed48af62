/*
 * Converts latitude and longitude to Web-Mercator tile coordinates and back, and draws a map view
 * from 256-pixel tiles. invalidate works out which tiles cover the view and where the first one
 * lands, download fills the cache from two tile stores, and render paints the cached tiles, or a
 * grey tile for any gap. Tiles are read only at zoom 3 (the "on" store) and zoom 5 (the "off"
 * store); every other zoom draws grey. The updated signal reports each tile as it arrives, then
 * the whole view.
 */
#include "ui/mainwindow/bvUISlippyMap.h"

#include <QPainter>
#include <cmath>

#include "ui/mainwindow/bvUIQTileStream.h"

namespace bvUI {

namespace {

const double kPi = 3.141592653589793;
const int kTileSize = 256;
const int kMaxTilesPerDownload = 100;
// Cached tiles this many positions outside the view stay for small moves.
const int kCacheMargin = 2;

}  // namespace

QPointF coordinateToTile(double latitude, double longitude, int zoom)
{
    // n is the number of tiles per side: 8 at zoom 3. Longitude 0 gives x = 180/360 · 8 = 4, and
    // latitude 0 gives log(0 + 1) = 0, so y = 0.5 · 8 = 4.
    const double n = double(1 << zoom);
    const double phi = latitude * kPi / 180.0;
    const double tx = (longitude + 180.0) / 360.0 * n;
    const double ty = (1.0 - std::log(std::tan(phi) + 1.0 / std::cos(phi)) / kPi) * 0.5 * n;
    return QPointF(tx, ty);
}

double tileToLongitude(double x, int zoom)
{
    const double n = double(1 << zoom);
    return x / n * 360.0 - 180.0;
}

double tileToLatitude(double y, int zoom)
{
    const double n = double(1 << zoom);
    // This is the inverse of coordinateToTile's y: with y = n/2, t is 0 and the result is latitude
    // 0.
    const double t = y * (-6.283185307179586) / n + kPi;
    return std::atan(0.5 * (std::exp(t) - std::exp(-t))) * 57.29577951308232;
}

SlippyMap::SlippyMap(QObject* parent) : QObject(parent), emptyTile(kTileSize, kTileSize)
{
    emptyTile.fill(Qt::lightGray);
    // Each store gets a one-name list. They have no Qt parent, so the destructor deletes them.
    onStore = new QTileStream(QStringLiteral("brevanto_on.mbtiles").split(QLatin1Char(','), Qt::SkipEmptyParts));
    offStore = new QTileStream(QStringLiteral("brevanto_off.mbtiles").split(QLatin1Char(','), Qt::SkipEmptyParts));
}

SlippyMap::~SlippyMap()
{
    delete onStore;
    delete offStore;
}

void SlippyMap::invalidate()
{
    if (width <= 0 || height <= 0)
        return;
    // The cache is keyed only by tile position, so positions from another zoom must not survive.
    if (zoom != m_cachedZoom) {
        tileCache.clear();
        m_cachedZoom = zoom;
    }
    const QPointF tile = coordinateToTile(latitude, longitude, zoom);
    // Here is a worked example with width 600 and tile x 4.25. xp = 300 − 64 = 236, and xa = 1.
    // offset.x is then −20, and the columns run from 3 to 4 + 363/256 = 5.
    const int xp = int(width / 2 - (tile.x() - std::floor(tile.x())) * kTileSize);
    const int yp = int(height / 2 - (tile.y() - std::floor(tile.y())) * kTileSize);
    const int xa = (xp + kTileSize - 1) / kTileSize;
    const int ya = (yp + kTileSize - 1) / kTileSize;
    offset = QPoint(xp - kTileSize * xa, yp - kTileSize * ya);
    const int tx = int(tile.x());
    const int ty = int(tile.y());
    tilesRect = QRect(QPoint(tx - xa, ty - ya),
                      QPoint(tx + (width - 1 - xp) / kTileSize, ty + (height - 1 - yp) / kTileSize));
    download();
    emit updated(QRect(0, 0, width, height));
}

void SlippyMap::download()
{
    // At most 100 tiles are read per call. Gaps left over wait for the next invalidate, and render
    // paints them grey meanwhile.
    for (int round = 0; round < kMaxTilesPerDownload; ++round) {
        // The rightmost column with a gap, and its topmost gap.
        QPoint missing;
        bool found = false;
        for (int x = tilesRect.left(); x <= tilesRect.right(); ++x) {
            for (int y = tilesRect.top(); y <= tilesRect.bottom(); ++y) {
                if (!tileCache.contains(QPoint(x, y))) {
                    missing = QPoint(x, y);
                    found = true;
                    break;
                }
            }
        }
        if (!found)
            break;
        const QImage image = readTile(missing.x(), missing.y());
        // A tile the store lacks is cached as the grey tile, so it is not read again until it is
        // pruned.
        tileCache.insert(missing, image.isNull() ? emptyTile : QPixmap::fromImage(image));
        emit updated(tileBox(missing.x(), missing.y()));
        pruneCache();
    }
    pruneCache();
}

QImage SlippyMap::readTile(int x, int y)
{
    // MBTiles counts rows from the bottom of the world.
    if (zoom == 3 && onStore)
        return onStore->tileImage(3, x, 7 - y);
    if (zoom == 5 && offStore)
        return offStore->tileImage(5, x, 31 - y);
    return QImage();
}

bool SlippyMap::isStoreUnavailable() const
{
    // Zooms without a store report false.
    const QTileStream* store = zoom == 3 ? onStore : zoom == 5 ? offStore : nullptr;
    return store && store->isUnavailable();
}

QRect SlippyMap::tileBox(int x, int y) const
{
    return QRect(offset.x() + kTileSize * (x - tilesRect.left()), offset.y() + kTileSize * (y - tilesRect.top()),
                 kTileSize, kTileSize);
}

void SlippyMap::pruneCache()
{
    // With columns 3–5 in view, the cached columns 1–7 are kept.
    const QRect kept = tilesRect.adjusted(-kCacheMargin, -kCacheMargin, kCacheMargin, kCacheMargin);
    for (auto it = tileCache.begin(); it != tileCache.end();) {
        if (kept.contains(it.key()))
            ++it;
        else
            it = tileCache.erase(it);
    }
}

void SlippyMap::render(QPainter* painter, const QRect& rect)
{
    for (int x = tilesRect.left(); x <= tilesRect.right(); ++x) {
        for (int y = tilesRect.top(); y <= tilesRect.bottom(); ++y) {
            const QRect box = tileBox(x, y);
            if (!box.intersects(rect))
                continue;
            const auto cached = tileCache.constFind(QPoint(x, y));
            painter->drawPixmap(box, cached != tileCache.constEnd() ? cached.value() : emptyTile);
        }
    }
}

}  // namespace bvUI
