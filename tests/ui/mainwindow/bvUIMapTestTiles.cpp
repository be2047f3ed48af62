/*
 * Builds the fixture the map tests read: SQLite tile files in which every tile is a flat-colour
 * 256 x 256 PNG whose colour comes from its zoom, column and stored row. It also points the
 * application's resource folder at the folder holding those files. A test finds which tile was
 * drawn at a spot by comparing the pixel there with fixtureTileColour.
 */
#include "tests/ui/mainwindow/bvUIMapTestTiles.h"

#include <QBuffer>
#include <QImage>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QVariant>
#include <stdexcept>

#include "components/core/bvAIAppInfo.h"

namespace bvTest {

QColor fixtureTileColour(int zoom, int column, int storedRow)
{
    // Zoom 3, column 4, stored row 5 gives (36, 44, 120). Columns and rows up to 31 (31 · 8 + 4 =
    // 252) and zoom 5 (200) stay within 0..255.
    return QColor(column * 8 + 4, storedRow * 8 + 4, zoom * 40);
}

void writeFixtureTiles(const boost::filesystem::path& folder, const QString& name, const std::vector<int>& zooms)
{
    // The block closes the database and query before removeDatabase runs, and the fixed name is
    // freed again for the next call.
    const QString connection = QStringLiteral("fixture-writer");
    {
        QSqlDatabase database = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), connection);
        database.setDatabaseName(QString::fromStdString((folder / name.toStdString()).string()));
        if (!database.open())
            throw std::runtime_error("cannot create the fixture tile database");
        QSqlQuery query(database);
        query.exec("CREATE TABLE tiles (zoom_level INTEGER, tile_column INTEGER, tile_row INTEGER, tile_data BLOB)");
        // All inserts go into one transaction; zoom 5 alone adds 1024 rows.
        database.transaction();
        query.prepare("INSERT INTO tiles VALUES (?, ?, ?, ?)");
        for (int zoom : zooms) {
            const int n = 1 << zoom;
            for (int column = 0; column < n; ++column) {
                // The loop runs over stored rows, so the colours are keyed by stored row, not
                // screen row.
                for (int row = 0; row < n; ++row) {
                    QImage image(256, 256, QImage::Format_RGB32);
                    image.fill(fixtureTileColour(zoom, column, row));
                    QByteArray png;
                    QBuffer buffer(&png);
                    buffer.open(QIODevice::WriteOnly);
                    image.save(&buffer, "PNG");
                    query.addBindValue(zoom);
                    query.addBindValue(column);
                    query.addBindValue(row);
                    query.addBindValue(png);
                    query.exec();
                }
            }
        }
        database.commit();
        database.close();
    }
    QSqlDatabase::removeDatabase(connection);
}

void useResourceFolder(const boost::filesystem::path& folder)
{
    bvAI::AppInfo info("bvtest", "Brevanto VPN", "3.9.665");
    info.overridePath(bvAI::kApplicationResourcePath, folder);
    bvAI::AppInfo::setDefault(info);
}

}  // namespace bvTest
