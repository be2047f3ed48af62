// Every window and page, rendered offscreen in English by the screenshot program,
// looks like its reference picture in tests/ui/reference (re-made after a
// deliberate change by scripts/make-ui-references.sh). A page that departs gets a
// picture of where, beside the build's screenshots.
#include <set>
#include <string>

#include <QDir>
#include <QProcess>
#include <QProcessEnvironment>
#include <gtest/gtest.h>

#include "tests/support/bvTestTempDir.h"
#include "tests/ui/support/bvUIImageCompare.h"

namespace {

using bvUITest::compareImages;
using bvUITest::looksAlike;

// Anti-aliasing differs by a few levels and a few pixels between font renderers;
// a changed colour, size or picture changes far more.
const int kChannelTolerance = 48;
// 0.0005 of a 200×100 image is 10 pixels: one stray black pixel stays well under that, while the
// 60×20 recoloured area changes 1200 pixels.
const double kAllowedShare = 0.0005;

QImage filled(QSize size, QColor colour)
{
    // ARGB32 lets setPixel take the qRgb values below directly.
    QImage image(size, QImage::Format_ARGB32);
    image.fill(colour);
    return image;
}

TEST(LooksCompare, ToleratesAntiAliasingButNotAChangedLook)
{
    const QImage reference = filled(QSize(200, 100), QColor(240, 240, 240));
    QImage antiAliased = reference;
    // Each changed channel is off by at most 10 levels (240 to 230, 240 to 250), inside the
    // tolerance of 48, so none of these pixels counts as differing.
    for (int x = 0; x < 10; ++x)  // a few edge pixels, a few levels off
        antiAliased.setPixel(x * 7, 50, qRgb(230, 236, 250));
    QImage oneStrayPixel = reference;
    oneStrayPixel.setPixel(3, 3, qRgb(0, 0, 0));
    QImage recoloured = reference;
    for (int y = 40; y < 60; ++y)
        for (int x = 20; x < 80; ++x)
            recoloured.setPixel(x, y, qRgb(55, 178, 234));
    // A height one pixel larger must fail whatever the content, since the images cannot be
    // compared pixel by pixel.
    const struct
    {
        const char* name;
        QImage rendered;
        bool alike;
    } rows[] = {
        {"identical", reference, true},
        {"anti-aliasing", antiAliased, true},
        {"one stray pixel", oneStrayPixel, true},
        {"a recoloured area", recoloured, false},
        {"another size", filled(QSize(200, 101), QColor(240, 240, 240)), false},
    };
    for (const auto& row : rows)
        EXPECT_EQ(row.alike, looksAlike(compareImages(row.rendered, reference, kChannelTolerance), kAllowedShare))
            << row.name;
}

TEST(LooksCompare, MarksTheDifferingPixelsInRed)
{
    const QImage reference = filled(QSize(20, 10), QColor(255, 255, 255));
    QImage rendered = reference;
    rendered.setPixel(4, 2, qRgb(0, 0, 0));
    // Black against white exceeds the tolerance in every channel, so exactly that one pixel is
    // counted and painted red at the same coordinates, and its neighbour is not.
    const auto difference = compareImages(rendered, reference, kChannelTolerance);
    EXPECT_EQ(1, difference.differingPixels);
    EXPECT_EQ(qRgb(255, 0, 0), difference.picture.pixel(4, 2));
    EXPECT_NE(qRgb(255, 0, 0), difference.picture.pixel(5, 2));
}

// Skips the "-diff.png" pictures saved beside failing pages, so they are never taken for pages of
// their own.
std::set<std::string> pictures(const QDir& folder)
{
    std::set<std::string> names;
    for (const QString& name : folder.entryList({"*.png"}, QDir::Files))
        if (!name.endsWith("-diff.png"))
            names.insert(name.toStdString());
    return names;
}

TEST(Looks, EveryEnglishPageLooksLikeItsReference)
{
    QDir rendered(BV_LOOKS_FOLDER);
    // Emptying the folder first keeps a page that the program no longer renders from surviving
    // from an earlier run.
    rendered.removeRecursively();
    ASSERT_TRUE(rendered.mkpath("."));
    // A throwaway XDG_CONFIG_HOME, so the pages render from empty settings instead of those of the
    // account running the test.
    bvTest::TempDir config("bvlooks");
    QProcess program;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert("QT_QPA_PLATFORM", "offscreen");
    environment.insert("XDG_CONFIG_HOME", QString::fromStdString(config.path().string()));
    program.setProcessEnvironment(environment);
    // Merged channels, so the message on a non-zero exit also shows what the program wrote to
    // stderr.
    program.setProcessChannelMode(QProcess::MergedChannels);
    program.start(BV_SCREENSHOTS, {rendered.path(), "english"});
    // Allows the program three minutes (180000 ms) to render every page.
    ASSERT_TRUE(program.waitForFinished(180000)) << program.errorString().toStdString();
    ASSERT_EQ(0, program.exitCode()) << program.readAll().toStdString();

    const QDir references(BV_REFERENCE_FOLDER);
    // Comparing the two sets reports missing and extra pages together; the loop below then
    // compares only pages that have a reference.
    EXPECT_EQ(pictures(references), pictures(rendered))
        << "the pages and their references differ; after a deliberate change run scripts/make-ui-references.sh";
    for (const std::string& name : pictures(rendered)) {
        const QString file = QString::fromStdString(name);
        if (!references.exists(file))
            continue;
        const QImage reference(references.filePath(file));
        const auto difference = compareImages(QImage(rendered.filePath(file)), reference, kChannelTolerance);
        if (looksAlike(difference, kAllowedShare))
            continue;
        const QString diffFile = rendered.filePath(QString(file).replace(".png", "-diff.png"));
        // Images of different sizes have no pixel-by-pixel picture, so only both sizes are
        // reported and no diff file is written.
        if (!difference.sameSize) {
            ADD_FAILURE() << name << ": rendered " << QImage(rendered.filePath(file)).width() << "x"
                          << QImage(rendered.filePath(file)).height() << ", reference " << reference.width() << "x"
                          << reference.height();
            continue;
        }
        // Saved only for a same-size page that failed, next to its screenshot, so the red pixels
        // show where it departs.
        difference.picture.save(diffFile, "PNG");
        ADD_FAILURE() << name << ": " << difference.differingPixels << " of " << difference.pixels
                      << " pixels differ; see " << diffFile.toStdString();
    }
}

}  // namespace
