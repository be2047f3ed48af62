// The world map: which tiles cover the view, in which order they are read from
// which database, what is drawn, and how the stores treat their SQLite files.
#include <QApplication>
#include <QImage>
#include <QPainter>
#include <QSignalSpy>
#include <QSqlDatabase>
#include <boost/filesystem/operations.hpp>
#include <gtest/gtest.h>

#include "tests/support/bvTestLogCapture.h"
#include "tests/support/bvTestTempDir.h"
#include "tests/ui/mainwindow/bvUIMapTestTiles.h"
#include "ui/mainwindow/bvUILightMaps.h"
#include "ui/mainwindow/bvUIQTileStream.h"
#include "ui/mainwindow/bvUISlippyMap.h"

namespace {

// The colour expected where a position lies outside the world or a store supplies no tile.
const QColor kEmptyTileColour(192, 192, 192);

// Each test gets a fresh temporary folder holding generated databases, zoom 3 in the on file and
// zoom 5 in the off file, set as the resource folder.
class MapTest : public ::testing::Test
{
protected:
    MapTest()
    {
        bvTest::writeFixtureTiles(m_dir.path(), "brevanto_on.mbtiles", {3});
        bvTest::writeFixtureTiles(m_dir.path(), "brevanto_off.mbtiles", {5});
        bvTest::useResourceFolder(m_dir.path());
    }

    // Puts counting stores over the real ones into the map.
    void countReads(bvUI::SlippyMap& map)
    {
        // Each wrapper deletes the store it wraps when it is destroyed. onReads and offReads point
        // at the wrappers now held by the map, which record each (column, stored row) requested.
        map.onStore = onReads = new bvTest::CountingTileStream(map.onStore);
        map.offStore = offReads = new bvTest::CountingTileStream(map.offStore);
    }

    // The image starts magenta, so any pixel that render leaves untouched can be detected.
    static QImage draw(bvUI::SlippyMap& map)
    {
        QImage image(map.width, map.height, QImage::Format_RGB32);
        image.fill(Qt::magenta);
        QPainter painter(&image);
        map.render(&painter, image.rect());
        painter.end();
        return image;
    }

    // The colour expected at the centre of each visible tile of the map's view.
    static void expectTilesDrawn(const bvUI::SlippyMap& map, const QImage& image, const std::string& what)
    {
        // tilesRect is in screen tile positions, which may lie outside 0..n-1, and offset is where
        // its top-left tile lands. Each probe is the centre of the tile's visible part, so a tile
        // only partly in view is checked where it is actually drawn.
        const int n = 1 << map.zoom;
        const QRect view(0, 0, map.width, map.height);
        for (int x = map.tilesRect.left(); x <= map.tilesRect.right(); ++x) {
            for (int y = map.tilesRect.top(); y <= map.tilesRect.bottom(); ++y) {
                const QRect box(map.offset.x() + 256 * (x - map.tilesRect.left()),
                                map.offset.y() + 256 * (y - map.tilesRect.top()), 256, 256);
                const QPoint probe = (box & view).center();
                const bool inWorld = x >= 0 && x < n && y >= 0 && y < n;
                // A tile inside the world shows the fixture colour of stored row n - 1 - y: at
                // zoom 3, screen row 2 is stored row 5.
                const QColor expected = inWorld ? bvTest::fixtureTileColour(map.zoom, x, n - 1 - y) : kEmptyTileColour;
                EXPECT_EQ(expected, image.pixelColor(probe))
                    << what << ": tile (" << x << ", " << y << ") at " << probe.x() << "," << probe.y();
            }
        }
    }

    // Initialised before the constructor body runs, so its path is usable there.
    bvTest::TempDir m_dir{"bvmap"};
    bvTest::CountingTileStream* onReads = nullptr;
    bvTest::CountingTileStream* offReads = nullptr;
};

TEST(TileArithmetic, ConvertsBetweenDegreesAndTiles)
{
    // x = (182.2945 / 360) · 8 ≈ 4.0510, a little way into tile column 4.
    const QPointF paris = bvUI::coordinateToTile(48.858222, 2.2945, 3);
    EXPECT_NEAR(4.0510, paris.x(), 1e-4);
    EXPECT_NEAR(2.7522, paris.y(), 1e-4);
    EXPECT_NEAR(2.2945, bvUI::tileToLongitude(paris.x(), 3), 1e-9);
    EXPECT_NEAR(48.858222, bvUI::tileToLatitude(paris.y(), 3), 1e-9);
    // Tile y 0 is the top edge of the world, the Mercator limit of about 85.0511°.
    EXPECT_NEAR(85.0511, bvUI::tileToLatitude(0, 5), 1e-4);
}

TEST_F(MapTest, ViewOfACentreReadsItsTilesRightmostColumnFirst)
{
    struct Row
    {
        int zoom;
        QPoint offset;
        QRect tiles;
        std::vector<std::pair<int, int>> onReads;
        std::vector<std::pair<int, int>> offReads;
    };
    // Reads are listed in call order as (column, stored row): rightmost column first, then the
    // upper screen row first within it. At zoom 3, screen rows 2 and 3 are stored rows 5 and 4; at
    // zoom 5, rows 10 and 11 are stored rows 21 and 20. Only the store for the current zoom is
    // read.
    const Row rows[] = {
        {3, {-101, -45}, QRect(QPoint(3, 2), QPoint(4, 3)), {{4, 5}, {4, 4}, {3, 5}, {3, 4}}, {}},
        {5, {-140, -112}, QRect(QPoint(15, 10), QPoint(16, 11)), {}, {{16, 21}, {16, 20}, {15, 21}, {15, 20}}},
    };
    for (const Row& row : rows) {
        const std::string what = "zoom " + std::to_string(row.zoom);
        bvUI::SlippyMap map;
        countReads(map);
        map.zoom = row.zoom;
        map.invalidate();

        EXPECT_EQ(row.offset, map.offset) << what;
        EXPECT_EQ(row.tiles, map.tilesRect) << what;
        EXPECT_EQ(row.onReads, onReads->reads) << what;
        EXPECT_EQ(row.offReads, offReads->reads) << what;
        expectTilesDrawn(map, draw(map), what);
    }
}

TEST_F(MapTest, TilesBeyondTheWorldAreLightGrey)
{
    bvUI::SlippyMap map;
    countReads(map);
    // On the equator at longitude 179.9, zoom 3 gives x = 359.9 / 360 · 8 ≈ 7.998. The view
    // therefore reaches column 8, beyond the world's columns 0..7.
    map.latitude = 0;
    map.longitude = 179.9;
    map.invalidate();

    EXPECT_EQ(7, map.tilesRect.left());
    EXPECT_EQ(8, map.tilesRect.right());
    const QImage image = draw(map);
    expectTilesDrawn(map, image, "east edge");
    // The right-hand edge pixel lies in column 8, outside the world.
    EXPECT_EQ(kEmptyTileColour, image.pixelColor(map.width - 1, map.height / 2));
}

TEST_F(MapTest, SameCentreAgainReadsNothingAndRepaintsTheWholeViewOnce)
{
    bvUI::SlippyMap map;
    countReads(map);
    map.invalidate();
    // The first invalidate loads the tiles; clearing the reads means only the second call is
    // counted.
    onReads->reads.clear();
    QSignalSpy updates(&map, SIGNAL(updated(QRect)));

    map.invalidate();

    EXPECT_TRUE(onReads->reads.empty());
    ASSERT_EQ(1, updates.count());
    // Nothing is read, and there is exactly one update, covering the whole view.
    EXPECT_EQ(QRect(0, 0, 339, 295), updates.at(0).at(0).toRect());
}

TEST_F(MapTest, FirstViewRepaintsEachLoadedTileThenTheWholeView)
{
    bvUI::SlippyMap map;
    QSignalSpy updates(&map, SIGNAL(updated(QRect)));
    map.invalidate();

    // One update for each of the four tiles in the 2 × 2 tilesRect, then one for the whole view.
    // Tile (4, 2) starts at x = -101 + 256 = 155.
    ASSERT_EQ(5, updates.count());
    EXPECT_EQ(QRect(155, -45, 256, 256), updates.at(0).at(0).toRect());  // tile (4, 2)
    EXPECT_EQ(QRect(0, 0, 339, 295), updates.at(4).at(0).toRect());
}

TEST_F(MapTest, NothingIsDrawnBeforeTheFirstView)
{
    bvUI::SlippyMap map;
    const QImage image = draw(map);
    // Before any invalidate there are no tiles, so render leaves both corners magenta.
    EXPECT_EQ(QColor(Qt::magenta), image.pixelColor(0, 0));
    EXPECT_EQ(QColor(Qt::magenta), image.pixelColor(338, 294));
}

TEST_F(MapTest, EmptyViewChangesNothing)
{
    bvUI::SlippyMap map;
    QSignalSpy updates(&map, SIGNAL(updated(QRect)));
    map.width = 0;
    // With zero width, invalidate emits nothing and leaves tilesRect null.
    map.invalidate();
    EXPECT_EQ(0, updates.count());
    EXPECT_TRUE(map.tilesRect.isNull());
}

// Near the top-left corner of the world the positions of both zooms overlap, so a
// cache kept across a change of zoom would show the other zoom's pictures.
TEST_F(MapTest, ChangingZoomNeverShowsATileOfTheOtherZoom)
{
    bvUI::SlippyMap map;
    map.latitude = 84;
    map.longitude = -170;
    // Going 3 → 5 → 3 checks the zoom change in both directions.
    for (int zoom : {3, 5, 3}) {
        map.zoom = zoom;
        map.invalidate();
        expectTilesDrawn(map, draw(map), "zoom " + std::to_string(zoom));
    }
}

TEST_F(MapTest, SmallMoveReadsOnlyNewTilesAndLargeMoveDropsFarOnes)
{
    bvUI::SlippyMap map;
    countReads(map);
    map.invalidate();
    onReads->reads.clear();

    // At zoom 3 a column spans 360 / 8 = 45 degrees.
    map.longitude = 2.2945 + 45.0;  // one column east at zoom 3
    map.invalidate();
    const std::vector<std::pair<int, int>> newColumn = {{5, 5}, {5, 4}};
    EXPECT_EQ(newColumn, onReads->reads);
    // Cache keys are screen positions: (3, 2) is a tile that was already shown and is kept.
    EXPECT_TRUE(map.tileCache.contains(QPoint(3, 2)));

    map.longitude = 2.2945 + 180.0;  // four columns east of the first view
    map.invalidate();
    // After four columns' move, the far tile (3, 2) is dropped, while (5, 2), nearer the new view,
    // stays cached.
    EXPECT_FALSE(map.tileCache.contains(QPoint(3, 2)));
    EXPECT_TRUE(map.tileCache.contains(QPoint(5, 2)));
}

TEST_F(MapTest, WidgetDrawsTheMapAtItsSize)
{
    bvUI::LightMaps view;
    view.setFixedSize(339, 295);
    view.setCenter(48.858222, 2.2945);
    const QImage image = view.grab().toImage();

    EXPECT_EQ(339, view.slippyMap->width);
    EXPECT_EQ(295, view.slippyMap->height);
    expectTilesDrawn(*view.slippyMap, image, "widget");
}

// The application moves the map of a window nobody has opened yet: its tiles
// are read when it is first drawn, and only then.
TEST_F(MapTest, HiddenWidgetReadsItsTilesAtItsFirstPaintOnly)
{
    const QStringList before = QSqlDatabase::connectionNames();
    bvUI::LightMaps view;
    countReads(*view.slippyMap);
    view.setFixedSize(339, 295);
    view.setCenter(10, 10);
    // Two centre changes before any paint: neither reads tiles nor adds a database connection.
    view.setCenter(48.858222, 2.2945);
    QApplication::processEvents();
    EXPECT_TRUE(onReads->reads.empty());
    EXPECT_TRUE(offReads->reads.empty());
    EXPECT_EQ(before, QSqlDatabase::connectionNames()) << "a map not yet painted opens no database";

    const QImage image = view.grab().toImage();
    EXPECT_FALSE(onReads->reads.empty());
    expectTilesDrawn(*view.slippyMap, image, "first paint");

    onReads->reads.clear();
    // A second grab repaints from the cache without reading.
    view.grab();
    EXPECT_TRUE(onReads->reads.empty()) << "a later paint reads nothing again";
}

TEST(MapStore, MissingDatabaseDrawsGreyAndCreatesNoFile)
{
    bvTest::TempDir dir("bvmap-missing");
    // The folder is empty, so neither database exists.
    bvTest::useResourceFolder(dir.path());
    bvTest::LogCapture log;
    {
        bvUI::SlippyMap map;
        map.invalidate();
        EXPECT_TRUE(map.onStore->databases.isEmpty());
        // The tile the map lacks is cached as a light-grey picture.
        const QImage picture = map.tileCache.value(QPoint(4, 2)).toImage();
        EXPECT_EQ(kEmptyTileColour, picture.pixelColor(128, 128));
    }
    EXPECT_FALSE(boost::filesystem::exists(dir / "brevanto_on.mbtiles"));
    EXPECT_FALSE(boost::filesystem::exists(dir / "brevanto_off.mbtiles"));
    EXPECT_TRUE(log.contains("ui", "DEBUG", "Error opening database")) << log.dump();
}

// Without the database of the zoom it shows, the map says so on screen instead
// of drawing a grey box; with it, only the tiles are drawn.
TEST(MapStore, MapWithoutItsDatabaseSaysSoOnScreen)
{
    struct Row
    {
        const char* what;
        std::vector<const char*> databases;
        int zoom;
        bool notice;
    };
    // A notice is expected when the database for the current zoom is missing or is not a database.
    // A missing database of the other zoom ("no on database, at zoom 5") shows none.
    const Row rows[] = {
        {"both databases", {"brevanto_on.mbtiles", "brevanto_off.mbtiles"}, 3, false},
        {"no on database, at zoom 3", {"brevanto_off.mbtiles"}, 3, true},
        {"no off database, at zoom 5", {"brevanto_on.mbtiles"}, 5, true},
        {"no on database, at zoom 5", {"brevanto_off.mbtiles"}, 5, false},
        {"a damaged on database, at zoom 3", {"brevanto_off.mbtiles"}, 3, true},
    };
    for (const Row& row : rows) {
        bvTest::TempDir dir("bvmap-notice");
        for (const char* name : row.databases)
            bvTest::writeFixtureTiles(dir.path(), name, {std::string(name) == "brevanto_on.mbtiles" ? 3 : 5});
        if (std::string(row.what).find("damaged") != std::string::npos)
            bvTest::writeFile(dir / "brevanto_on.mbtiles", "not a database");
        bvTest::useResourceFolder(dir.path());
        bvUI::LightMaps view;
        view.slippyMap->zoom = row.zoom;
        view.setFixedSize(339, 295);
        view.setCenter(48.858222, 2.2945);
        const QImage shown = view.grab().toImage().convertToFormat(QImage::Format_RGB32);

        // tilesOnly is what render alone draws. Pixels of the widget image that differ from it and
        // are dark (grey below 100) are counted as notice text.
        QImage tilesOnly(shown.size(), QImage::Format_RGB32);
        QPainter painter(&tilesOnly);
        view.slippyMap->render(&painter, tilesOnly.rect());
        painter.end();
        int dark = 0;
        for (int y = 0; y < shown.height(); ++y)
            for (int x = 0; x < shown.width(); ++x)
                dark += shown.pixel(x, y) != tilesOnly.pixel(x, y) && qGray(shown.pixel(x, y)) < 100;
        EXPECT_EQ(row.notice, view.slippyMap->isStoreUnavailable()) << row.what;
        EXPECT_EQ(row.notice, dark > 200) << row.what << ": " << dark << " dark pixels over the tiles";
        EXPECT_EQ(row.notice, shown != tilesOnly) << row.what;
    }
}

TEST(MapStore, StoreWithoutUsableTilesServesNullImages)
{
    bvTest::TempDir dir("bvmap-notiles");
    bvTest::writeFile(dir / "brevanto_on.mbtiles", "not a database");
    bvTest::useResourceFolder(dir.path());
    struct Row
    {
        const char* what;
        QStringList names;
    };
    // An empty name list and a file that is not a database both yield null images.
    const Row rows[] = {{"no names", {}}, {"not a database", {"brevanto_on.mbtiles"}}};
    for (const Row& row : rows) {
        bvUI::QTileStream store(row.names);
        EXPECT_TRUE(store.tileImage(3, 4, 5).isNull()) << row.what;
    }
}

namespace {
// Collects Qt's warnings from QSqlDatabasePrivate, such as removing a connection still in use or
// adding a duplicate connection name.
QStringList g_sqlWarnings;
void keepSqlWarnings(QtMsgType, const QMessageLogContext&, const QString& message)
{
    if (message.contains(QLatin1String("QSqlDatabasePrivate")))
        g_sqlWarnings << message;
}
}  // namespace

TEST_F(MapTest, TwoMapsKeepTheirOwnConnectionsAndReleaseThem)
{
    const QStringList before = QSqlDatabase::connectionNames();
    g_sqlWarnings.clear();
    // The handler stays installed until after both maps are destroyed, so warnings raised during
    // their destruction are caught too.
    const QtMessageHandler previous = qInstallMessageHandler(keepSqlWarnings);
    {
        bvUI::SlippyMap first;
        bvUI::SlippyMap second;
        first.invalidate();
        second.invalidate();
        expectTilesDrawn(first, draw(first), "first map");
        expectTilesDrawn(second, draw(second), "second map");
    }
    qInstallMessageHandler(previous);

    EXPECT_TRUE(g_sqlWarnings.isEmpty()) << g_sqlWarnings.join('\n').toStdString();
    // Once both maps are gone, no connection of theirs remains.
    EXPECT_EQ(before, QSqlDatabase::connectionNames());
}

// A map that is never shown opens nothing: the store opens at its first read.
TEST_F(MapTest, StoreOpensAtItsFirstReadAndLogsIt)
{
    const QStringList before = QSqlDatabase::connectionNames();
    bvTest::LogCapture log;
    // Constructing the store opens nothing and logs nothing.
    bvUI::QTileStream store({"brevanto_off.mbtiles"});
    EXPECT_TRUE(store.databases.isEmpty());
    EXPECT_EQ(before, QSqlDatabase::connectionNames());
    EXPECT_FALSE(log.contains("ui", "DEBUG", "Database started successfully.")) << log.dump();

    // The first read opens the database, keeps it in databases and logs the start.
    EXPECT_FALSE(store.tileImage(5, 0, 0).isNull());
    ASSERT_EQ(1, store.databases.size());
    EXPECT_TRUE(log.contains("ui", "DEBUG", "Database started successfully.")) << log.dump();
    EXPECT_FALSE(store.tileImage(5, 0, 0).isNull());
    // This file holds only zoom 5, so a zoom-3 read returns a null image.
    EXPECT_TRUE(store.tileImage(3, 0, 0).isNull());
}

}  // namespace
