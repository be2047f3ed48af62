#pragma once

#include <QHash>
#include <QObject>
#include <QPixmap>
#include <QPoint>
#include <QPointF>
#include <QRect>

class QPainter;

// Tile positions key the cache.
inline uint qHash(const QPoint& position, uint seed = 0) noexcept
{
    return uint((position.x() * 17) ^ position.y()) ^ seed;
}

namespace bvUI {

class QTileStream;

// Web Mercator tile arithmetic at a zoom level of 2^zoom x 2^zoom tiles.
QPointF coordinateToTile(double latitude, double longitude, int zoom);
double tileToLongitude(double x, int zoom);
double tileToLatitude(double y, int zoom);

// The map model: which 256-pixel tiles cover a widget of the given size around a
// centre, and a cache of their pictures, read from the "on" store at zoom 3 and
// the "off" store at zoom 5. Owners write `zoom`, `latitude` and `longitude`
// directly, then call invalidate().
class SlippyMap : public QObject
{
    Q_OBJECT
public:
    explicit SlippyMap(QObject* parent = nullptr);
    ~SlippyMap() override;

    void invalidate();
    void render(QPainter* painter, const QRect& rect);
    // Whether the store of the current zoom was read and had no database to read.
    bool isStoreUnavailable() const;

    int width = 339;
    int height = 295;
    int zoom = 3;
    double latitude = 48.858222;
    double longitude = 2.2945;
    QTileStream* onStore = nullptr;
    QTileStream* offStore = nullptr;
    QPoint offset;
    QRect tilesRect;
    QPixmap emptyTile;
    QHash<QPoint, QPixmap> tileCache;

signals:
    void updated(const QRect& rect);

private slots:
    void download();

private:
    QImage readTile(int x, int y);
    QRect tileBox(int x, int y) const;
    void pruneCache();

    // The zoom the cached pictures belong to: positions mean other tiles at another zoom.
    int m_cachedZoom = 3;
};

}  // namespace bvUI
