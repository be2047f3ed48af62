#include "ui/mainwindow/bvUIQTileStream.h"

#include <utility>

#include <QByteArray>
#include <QDebug>
#include <QSqlError>
#include <QSqlQuery>
#include <QVariant>

#include "components/core/bvAIAppInfo.h"
#include "ui/platform/bvUILogging.h"

namespace bvUI {

namespace {

const char* const kOnDatabase = "brevanto_on.mbtiles";
const char* const kOffDatabase = "brevanto_off.mbtiles";

QString databasePath(const QString& name)
{
    const boost::filesystem::path folder = bvAI::AppInfo::Default().pathForKey(bvAI::kApplicationResourcePath);
    return QString::fromStdString((folder / (name == QLatin1String(kOnDatabase) ? kOnDatabase : kOffDatabase)).string());
}

}  // namespace

QTileStream::QTileStream(QStringList names, QObject* parent) : QObject(parent), m_names(std::move(names)) {}

void QTileStream::openDatabases()
{
    m_opened = true;
    for (const QString& name : qAsConst(m_names)) {
        // Each store registers names of its own, so that two maps alive at once
        // never replace each other's connections.
        const QString connectionName = name + QLatin1Char('@') + QString::number(quintptr(this), 16);
        m_connectionNames << connectionName;
        QSqlDatabase database = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), connectionName);
        const QString path = databasePath(name);
        qDebug() << path;
        database.setDatabaseName(path);
        // Read-only: opening a missing file must not leave an empty database behind.
        database.setConnectOptions(QStringLiteral("QSQLITE_OPEN_READONLY"));
        // SQLite opens any file; a damaged one fails at its first query, so one
        // is asked here and such a file counts as missing.
        if (database.open() && QSqlQuery(QStringLiteral("SELECT zoom_level FROM tiles LIMIT 1"), database).isActive()) {
            databases.append(database);
            qDebug() << "Using" << name;
            BV_LOG_DEBUG(getLogger(), "Database started successfully.");
        } else {
            qDebug() << database.lastError().driverText();
            database.close();
            BV_LOG_DEBUG(getLogger(), "Error opening database " << path.toStdString());
        }
    }
}

QTileStream::~QTileStream()
{
    for (QSqlDatabase& database : databases)
        database.close();
    databases.clear();
    for (const QString& connectionName : m_connectionNames)
        QSqlDatabase::removeDatabase(connectionName);
}

QImage QTileStream::tileImage(int zoom, int column, int row)
{
    if (!m_opened)
        openDatabases();
    QByteArray data;
    for (const QSqlDatabase& database : databases) {
        QSqlQuery query(database);
        query.prepare(QStringLiteral(
            "SELECT tile_data FROM tiles WHERE zoom_level = :zoom AND tile_column = :column AND tile_row = :row"));
        query.bindValue(QStringLiteral(":zoom"), zoom);
        query.bindValue(QStringLiteral(":column"), column);
        query.bindValue(QStringLiteral(":row"), row);
        if (!query.exec())
            continue;
        while (query.next())
            data = query.value(0).toByteArray();
    }
    return QImage::fromData(data);
}

}  // namespace bvUI
