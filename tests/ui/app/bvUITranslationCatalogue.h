#pragma once

#include <vector>

#include <QString>
#include <QStringList>

namespace bvUITest {

// The client's nine catalogues, by file name.
extern const char* const kCatalogueLanguages[9];

// One message of a catalogue.
struct CatalogueMessage
{
    QString context;
    QString source;
    QString translation;
    bool unfinished = false;
};

QString cataloguePath(const char* language);

// The messages of the catalogue at `path`, in order; a test fails when it
// cannot be read.
std::vector<CatalogueMessage> readCatalogue(const QString& path);

// The text without its markup tags.
QString withoutTags(QString text);

// The places where `pattern` matches the text a reader sees of `translation`:
// its tags and word joiners left out.
QStringList markersIn(const QString& translation, const QString& pattern);

}  // namespace bvUITest
