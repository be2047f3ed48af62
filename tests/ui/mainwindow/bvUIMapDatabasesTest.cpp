// The world-map tile databases the client ships: complete at their zoom level,
// every image a 256 x 256 PNG, rows stored from the bottom, land where land is.
#include <cmath>

#include <QByteArray>
#include <QColor>
#include <QImage>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QString>
#include <QVariant>
#include <gtest/gtest.h>

namespace {

// One database under test: its file, the single zoom it holds, and the expected tile count, 4^zoom
// for the whole world (zoom 3 → 64, zoom 5 → 1024).
struct Row {
    const char* file;
    int zoom;
    int tiles;
};

// Lets gtest name the database in failure messages, e.g. "brevanto_on.mbtiles (zoom 3)".
std::ostream& operator<<(std::ostream& os, const Row& row)
{
    return os << row.file << " (zoom " << row.zoom << ")";
}

const Row kDatabases[] = {
    {"brevanto_on.mbtiles", 3, 64},
    {"brevanto_off.mbtiles", 5, 1024},
};

// Each instance has its own connection, named after the file, and the destructor removes it, so
// one row's connection never carries over to the next.
class MapDatabase {
public:
    explicit MapDatabase(const Row& row)
        : m_name(QString::fromLatin1("map-databases-test-") + QString::fromLatin1(row.file))
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), m_name);
        db.setDatabaseName(QString::fromLatin1(BV_TEST_MAP_DIR "/") + QString::fromLatin1(row.file));
        // Read-only, so the checks cannot change the shipped files and a missing file fails to
        // open instead of SQLite creating an empty one.
        db.setConnectOptions(QStringLiteral("QSQLITE_OPEN_READONLY"));
        m_open = db.open();
    }
    // The tests declare every QSqlQuery after the MapDatabase in the same loop body, so the
    // queries are destroyed before the connection is removed.
    ~MapDatabase() { QSqlDatabase::removeDatabase(m_name); }

    bool isOpen() const { return m_open; }
    // Passing false looks the connection up without opening it again.
    QSqlDatabase db() const { return QSqlDatabase::database(m_name, false); }

    // Returns -1 when the query fails or yields no row, so a broken query fails the count checks
    // instead of reading as zero.
    qlonglong number(const QString& sql) const
    {
        QSqlQuery query(db());
        if (!query.exec(sql) || !query.next())
            return -1;
        return query.value(0).toLongLong();
    }

    // The pixel that shows a latitude and longitude, through the stored row flip.
    QRgb pixelAt(int zoom, double latitude, double longitude) const
    {
        // Web Mercator with n tiles per side: worldX and worldY are pixels in a 256n-pixel world,
        // with y growing southwards. Paris at zoom 3: (182.2945 / 360) · 2048 ≈ 1037, which is
        // column 4, pixel 13.
        const double n = std::pow(2.0, zoom);
        const double lat = latitude * M_PI / 180.0;
        const double worldX = (longitude + 180.0) / 360.0 * n * 256.0;
        const double worldY = (1.0 - std::asinh(std::tan(lat)) / M_PI) / 2.0 * n * 256.0;
        const int column = int(worldX) / 256, y = int(worldY) / 256;
        QSqlQuery query(db());
        query.prepare(QStringLiteral(
            "SELECT tile_data FROM tiles WHERE zoom_level = ? AND tile_column = ? AND tile_row = ?"));
        query.addBindValue(zoom);
        query.addBindValue(column);
        // Stored rows count from the bottom, so screen row y is stored as n - 1 - y. Paris at zoom
        // 3 is on screen row 2, which is stored row 5.
        query.addBindValue(int(n) - 1 - y);
        if (!query.exec() || !query.next())
            return 0;
        QImage image;
        image.loadFromData(query.value(0).toByteArray(), "PNG");
        // 0 stands for "no pixel": the tile is missing, the query failed, or the data does not
        // decode.
        return image.isNull() ? 0 : image.pixel(int(worldX) % 256, int(worldY) % 256);
    }

private:
    QString m_name;
    bool m_open = false;
};

TEST(MapDatabases, HoldTheWholeWorldAtTheirZoomOnce)
{
    for (const Row& row : kDatabases) {
        MapDatabase map(row);
        ASSERT_TRUE(map.isOpen()) << row << ": " << map.db().lastError().text().toStdString();
        // side is 2^zoom, the number of tiles in each column and row.
        const int side = 1 << row.zoom;
        EXPECT_EQ(map.number(QStringLiteral("SELECT COUNT(*) FROM tiles")), row.tiles) << row;
        // If the total and the number of distinct positions both equal the expected count, no
        // position is stored twice.
        EXPECT_EQ(map.number(QStringLiteral("SELECT COUNT(*) FROM (SELECT DISTINCT tile_column, tile_row FROM tiles)")),
                  row.tiles)
            << row << ": a position is missing or stored twice";
        EXPECT_EQ(map.number(QStringLiteral("SELECT COUNT(*) FROM tiles WHERE zoom_level != %1").arg(row.zoom)), 0)
            << row;
        // Together with the two counts above, an empty out-of-range set means each of the side ×
        // side positions appears exactly once.
        EXPECT_EQ(map.number(QStringLiteral("SELECT COUNT(*) FROM tiles WHERE tile_column < 0 OR tile_row < 0 "
                                            "OR tile_column >= %1 OR tile_row >= %1")
                                 .arg(side)),
                  0)
            << row;
    }
}

TEST(MapDatabases, KeepEachImageOnceBehindATilesView)
{
    for (const Row& row : kDatabases) {
        MapDatabase map(row);
        ASSERT_TRUE(map.isOpen()) << row;
        // tiles must be a view in sqlite_master, over the images table queried next.
        EXPECT_EQ(map.number(QStringLiteral("SELECT COUNT(*) FROM sqlite_master WHERE type = 'view' AND name = 'tiles'")),
                  1)
            << row;
        const qlonglong images = map.number(QStringLiteral("SELECT COUNT(*) FROM images"));
        EXPECT_GT(images, 0) << row;
        // There can be fewer images than tiles only if identical tiles share one stored image.
        EXPECT_LT(images, row.tiles) << row << ": the open sea should share one image";
        // No two image rows hold identical bytes.
        EXPECT_EQ(map.number(QStringLiteral("SELECT COUNT(DISTINCT tile_data) FROM images")), images) << row;
        EXPECT_GE(map.number(QStringLiteral("SELECT COUNT(*) FROM metadata WHERE name = 'format' AND value = 'png'")),
                  1)
            << row;
    }
}

TEST(MapDatabases, EveryTileIsA256PixelPng)
{
    for (const Row& row : kDatabases) {
        MapDatabase map(row);
        ASSERT_TRUE(map.isOpen()) << row;
        QSqlQuery query(map.db());
        ASSERT_TRUE(query.exec(QStringLiteral("SELECT tile_column, tile_row, tile_data FROM tiles"))) << row;
        int decoded = 0;
        while (query.next()) {
            const QByteArray data = query.value(2).toByteArray();
            QImage image;
            // The PNG signature is checked before decoding, so data in another format that Qt
            // could still decode fails too.
            ASSERT_TRUE(data.startsWith("\x89PNG") && image.loadFromData(data, "PNG"))
                << row << " tile " << query.value(0).toInt() << "/" << query.value(1).toInt();
            ASSERT_EQ(image.size(), QSize(256, 256)) << row << " tile " << query.value(0).toInt() << "/"
                                                     << query.value(1).toInt();
            ++decoded;
        }
        // The number of decoded rows must match the expected tile count, so the view yields each
        // tile once.
        EXPECT_EQ(decoded, row.tiles) << row;
    }
}

// Paris (the map's first centre) is land, the South Atlantic sea: read through
// the row flip, so tiles stored top-down would show sea at Paris.
TEST(MapDatabases, LandAndSeaLieWhereTheyBelong)
{
    for (const Row& row : kDatabases) {
        MapDatabase map(row);
        ASSERT_TRUE(map.isOpen()) << row;
        // The probes are compared with each other, so no particular land or sea colour is assumed.
        const QRgb paris = map.pixelAt(row.zoom, 48.858222, 2.2945);
        const QRgb southAtlantic = map.pixelAt(row.zoom, -30.0, -20.0);
        const QRgb pacific = map.pixelAt(row.zoom, -10.0, -140.0);
        const QRgb sahara = map.pixelAt(row.zoom, 27.0, 17.0);
        // A 0 probe means a missing tile; checking for it first keeps two missing tiles from
        // passing as equal colours.
        ASSERT_NE(paris, 0u) << row;
        ASSERT_NE(southAtlantic, 0u) << row;
        EXPECT_EQ(southAtlantic, pacific) << row << ": open sea has one colour";
        EXPECT_NE(paris, southAtlantic) << row << ": Paris shows as sea, " << QColor(paris).name().toStdString();
        EXPECT_EQ(paris, sahara) << row << ": land has one colour";
    }
}

}  // namespace
