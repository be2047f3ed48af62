#pragma once

#include <QImage>
#include <QObject>
#include <QSqlDatabase>
#include <QStringList>
#include <QVector>

namespace bvUI {

// Reads map tiles out of MBTiles databases in the application's resource folder.
// Every name gives one read-only SQLite connection, opened at the first read (a
// map that is never shown loads no SQL driver); a file that is missing, does
// not open or holds no tile table is logged and serves nothing.
class QTileStream : public QObject
{
    Q_OBJECT
public:
    explicit QTileStream(QStringList names, QObject* parent = nullptr);
    ~QTileStream() override;

    // The image stored for the tile, or a null image. `row` counts from the bottom,
    // as MBTiles stores it; the last connection that has the tile wins.
    virtual QImage tileImage(int zoom, int column, int row);

    // True once a read found none of the databases usable (missing or damaged):
    // the map then has nothing to draw from this store.
    bool isUnavailable() const { return m_opened && databases.isEmpty(); }

    // The connections that opened; empty until the first read.
    QVector<QSqlDatabase> databases;

private:
    void openDatabases();

    QStringList m_names;
    bool m_opened = false;
    QStringList m_connectionNames;
};

}  // namespace bvUI
