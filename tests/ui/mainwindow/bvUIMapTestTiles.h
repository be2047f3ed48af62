#pragma once

#include <QColor>
#include <QString>
#include <utility>
#include <vector>

#include "tests/support/bvTestTempDir.h"
#include "ui/mainwindow/bvUIQTileStream.h"

namespace bvTest {

// The colour of the fixture tile stored at (zoom, column, stored row): each
// position of each zoom has its own.
QColor fixtureTileColour(int zoom, int column, int storedRow);

// Writes an MBTiles database of single-colour tiles, the whole world at each
// given zoom, into `folder` under `name`.
void writeFixtureTiles(const boost::filesystem::path& folder, const QString& name, const std::vector<int>& zooms);

// Makes `folder` the process's application resource folder.
void useResourceFolder(const boost::filesystem::path& folder);

// A store that reads through another and records every tile asked for.
class CountingTileStream : public bvUI::QTileStream
{
public:
    explicit CountingTileStream(bvUI::QTileStream* inner) : bvUI::QTileStream(QStringList()), m_inner(inner) {}
    ~CountingTileStream() override { delete m_inner; }

    QImage tileImage(int zoom, int column, int row) override
    {
        reads.push_back({column, row});
        return m_inner ? m_inner->tileImage(zoom, column, row) : QImage();
    }

    std::vector<std::pair<int, int>> reads;  // (column, stored row)

private:
    bvUI::QTileStream* m_inner;
};

}  // namespace bvTest
