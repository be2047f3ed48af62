// The compiled-in pictures: every path the client names loads, at the size its
// widget is laid out for, in the colour its state stands for.
#include <QColor>
#include <QDirIterator>
#include <QFile>
#include <QIcon>
#include <QImage>
#include <QImageReader>
#include <QMovie>
#include <QPixmap>
#include <QRegularExpression>
#include <QSet>
#include <QSize>
#include <QString>
#include <QStringList>
#include <gtest/gtest.h>

namespace {

// One expected picture: the resource path and the width and height in pixels it must load at,
// shared by the size and coverage tests.
struct Row {
    const char* path;
    int width;
    int height;
};

// Prints a row as path and size, e.g. ":/arrow 11x8", so a failed expectation names the picture it
// came from.
std::ostream& operator<<(std::ostream& os, const Row& row)
{
    return os << row.path << " " << row.width << "x" << row.height;
}

// Still pictures, loaded as the widgets load them (QPixmap, style sheets).
const Row kStillPictures[] = {
    // header and account home
    {":/blue-bar", 346, 60},
    {":/toparrow", 346, 11},
    {":/bottomarrow", 346, 11},
    {":/arrow", 11, 8},
    {":/settings.png", 49, 32},
    {":/optimized", 32, 32},
    {":/switch-off.png", 77, 35},
    {":/switch-on.png", 77, 35},
    {":/blueNotification", 340, 58},
    {":/redNotification", 340, 58},
    {":/red_topleft", 129, 46},
    {":/red_bottomright", 129, 46},
    {":/red_topright", 130, 46},
    {":/red_bottomleft", 130, 46},
    {":/red_pin", 48, 51},
    {":/grey_topleft", 129, 46},
    {":/grey_bottomright", 129, 46},
    {":/grey_topright", 130, 46},
    {":/grey_bottomleft", 130, 46},
    {":/grey_pin", 48, 51},
    {":/shieldSmall.png", 32, 32},
    {":/alertSmall.png", 32, 32},
    // plan, sign-in and notice pages
    {":/lock-icon.png", 35, 60},
    {":/torrentstate-bg.png", 682, 597},
    {":/background-shield.png", 331, 306},
    {":/offline-shield.png", 345, 401},
    {":/common/offline_shield@2x.png", 690, 802},
    {":/alert.png", 100, 100},
    {":/spinner.png", 96, 96},
    {":/upgrade-rocket.png", 30, 30},
    {":/upgrade-eye.png", 33, 25},
    {":/upgrade-barcode.png", 41, 32},
    {":/welcome-image1.png", 51, 51},
    {":/welcome-image2.png", 51, 51},
    {":/welcome-image3.png", 50, 50},
    {":/email-blue.png", 300, 48},
    {":/blue-lock.png", 300, 48},
    {":/wifi_protection_blue.png", 300, 300},
    // reward pages
    {":/common/rewards_backarrow.png", 10, 17},
    {":/common/rewards_backarrow_pressed.png", 10, 17},
    {":/common/reward_v3_refer.png", 50, 50},
    {":/common/reward_v3_usefivedays.png", 50, 50},
    {":/common/reward_v3_switchregions.png", 50, 50},
    {":/common/reward_v3_twitterfollow.png", 50, 50},
    {":/common/reward_v3_random2.png", 50, 50},
    {":/common/reward_v3_confirmemail.png", 50, 50},
    {":/common/reward_v3_adddevice.png", 50, 50},
    // cards and the torrent pop-up
    {":/notification-blue.png", 350, 80},
    {":/notification-red.png", 350, 80},
    {":/test.png", 21, 21},
    {":/x2.png", 26, 26},
    {":/common/ArrowUp.png", 22, 10},
    {":/action-growl-background.png", 306, 224},
    {":/honk.png", 80, 80},
    {":/redalert.png", 80, 80},
    // floating status window
    {":/desktop-connected-bckg.png", 350, 200},
    {":/desktop-connecting-bckg.png", 350, 200},
    {":/desktop-disconnected-bckg.png", 350, 200},
    {":/desktop-connectionscreens-btn.png", 192, 33},
    {":/desktop-connectionscreens-btn-pressed.png", 192, 33},
    {":/desktop-close-btn.png", 21, 21},
    // tutorial
    {":/desktop-tutorial-background.png", 561, 353},
    {":/desktop-tutorial-greyshield.png", 24, 31},
    {":/desktop-tutorial-redshield.png", 24, 31},
    {":/desktop-tutorial-blueshield.png", 24, 31},
    {":/desktop-logincreate-btn-normal.png", 165, 47},
    {":/desktop-logincreate-btn-pressed.png", 165, 47},
    // region icons (a few; all of them below)
    {":/ca", 65, 39},
    {":/us", 65, 39},
    {":/gb", 65, 39},
    {":/de", 65, 39},
    {":/jp", 65, 39},
};

TEST(Resources, EveryStillPictureLoadsAtItsSize)
{
    for (const Row& row : kStillPictures) {
        // A null pixmap means the path names no resource or no readable image; the ASSERT ends the
        // test there, since a size check on it would mean nothing.
        const QPixmap pixmap(QString::fromLatin1(row.path));
        ASSERT_FALSE(pixmap.isNull()) << row;
        EXPECT_EQ(pixmap.size(), QSize(row.width, row.height)) << row;
    }
}

TEST(Resources, EveryStillPictureHasSomethingDrawn)
{
    for (const Row& row : kStillPictures) {
        // Converting to ARGB32 gives every picture an alpha channel, so a picture stored without
        // one reads 255 at every pixel and counts as fully drawn.
        const QImage image = QImage(QString::fromLatin1(row.path)).convertToFormat(QImage::Format_ARGB32);
        ASSERT_FALSE(image.isNull()) << row;
        int opaque = 0;
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x)
                opaque += qAlpha(image.pixel(x, y)) > 0;
        // More than one pixel in fifty must have any alpha at all; the division is integral, so
        // for ":/blue-bar" at 346 by 60 the bound is 20760 / 50 = 415 and at least 416 pixels must
        // be drawn. A fully transparent file passes the size test but fails here.
        EXPECT_GT(opaque, image.width() * image.height() / 50) << row;
    }
}

TEST(Resources, AnimationsHaveSeveralFramesThatMove)
{
    // The GIFs are kept out of kStillPictures because a QPixmap would read only one frame; each
    // row gives the size of the movie's frames.
    const Row rows[] = {{":/loading_spinner.gif", 195, 190}, {":/loadingbar.gif", 320, 25}};
    for (const Row& row : rows) {
        QMovie movie(QString::fromLatin1(row.path), "GIF");
        ASSERT_TRUE(movie.isValid()) << row;
        EXPECT_GT(movie.frameCount(), 1) << row;
        // Frame 0 is taken explicitly so that first is the opening frame wherever the movie stood
        // after loading.
        ASSERT_TRUE(movie.jumpToFrame(0)) << row;
        const QImage first = movie.currentImage();
        EXPECT_EQ(first.size(), QSize(row.width, row.height)) << row;
        ASSERT_TRUE(movie.jumpToNextFrame()) << row;
        // Comparing whole images catches an animation whose frames are all copies of one picture.
        EXPECT_NE(movie.currentImage(), first) << row << ": the second frame repeats the first";
        EXPECT_GT(movie.nextFrameDelay(), 0) << row;
    }
}

// One multi-size icon file and the square sizes it must hold at least; extra entries are allowed.
struct IconRow {
    const char* path;
    QList<int> sizes;  // square sizes the file must hold, at least
};

TEST(Resources, IconFilesHoldSeveralSizes)
{
    const IconRow rows[] = {
        {":/brevanto.ico", {16, 32, 48, 256}},
        {":/bv-desktop-disconnected.ico", {16, 22, 32, 48}},
        {":/bv-desktop-disconnected-warning.ico", {16, 22, 32, 48}},
        {":/bv-desktop-connecting.ico", {16, 22, 32, 48}},
        {":/bv-desktop-connecting-warning.ico", {16, 22, 32, 48}},
        {":/bv-desktop-connected.ico", {16, 22, 32, 48}},
        {":/bv-desktop-connected-warning.ico", {16, 22, 32, 48}},
    };
    for (const IconRow& row : rows) {
        const QString path = QString::fromLatin1(row.path);
        QImageReader reader(path);
        // canRead fails when the path names no resource or no format can read it; the reader's
        // error string goes into the message.
        ASSERT_TRUE(reader.canRead()) << row.path << ": " << reader.errorString().toStdString();
        QSet<int> found;
        // Walks every entry, checking that each is square and recording its width; found is a set,
        // so a size held twice counts once.
        for (int i = 0; i < reader.imageCount(); ++i) {
            ASSERT_TRUE(reader.jumpToImage(i)) << row.path;
            const QImage image = reader.read();
            ASSERT_FALSE(image.isNull()) << row.path << " entry " << i;
            EXPECT_EQ(image.width(), image.height()) << row.path << " entry " << i;
            found.insert(image.width());
        }
        // Each listed size must be among the entries; ":/brevanto.ico" needs its 256-pixel entry
        // besides 16, 32 and 48.
        for (int size : row.sizes)
            EXPECT_TRUE(found.contains(size)) << row.path << " lacks " << size << " px";
        // The file must also load through QIcon and give a non-null pixmap when asked for 22 by
        // 22.
        EXPECT_FALSE(QIcon(path).pixmap(QSize(22, 22)).isNull()) << row.path;
    }
}

// Colour families the state tests tell apart; each is judged by channel comparisons in looksLike,
// never by an exact value.
enum class Hue { Blue, Red, Grey, Green, Amber, White };

// Names a hue for failure messages; "?" is only reached for a value outside the enumeration.
const char* hueName(Hue hue)
{
    switch (hue) {
    case Hue::Blue: return "blue";
    case Hue::Red: return "red";
    case Hue::Grey: return "grey";
    case Hue::Green: return "green";
    case Hue::Amber: return "amber";
    case Hue::White: return "white";
    }
    return "?";
}

// Pixels below alpha 200 match no hue, so a sample landing on an edge or a hole fails instead of
// passing on faint colour. Example: (40, 90, 200) at alpha 255 is blue, since 200 > 40 + 60 and
// 200 > 90, and is neither red nor grey.
bool looksLike(QRgb pixel, Hue hue)
{
    const int r = qRed(pixel), g = qGreen(pixel), b = qBlue(pixel);
    if (qAlpha(pixel) < 200)
        return false;
    switch (hue) {
    case Hue::Blue: return b > r + 60 && b > g;
    case Hue::Red: return r > g + 60 && r > b + 60;
    // Grey needs the three channels within 12 of each other and red below 215, which keeps white
    // (all above 240) from counting as grey.
    case Hue::Grey: return qAbs(r - g) < 12 && qAbs(g - b) < 12 && r < 215;
    case Hue::Green: return g > r + 40 && g > b + 40;
    // Amber is a strong red with a middling green and little blue, e.g. (240, 160, 40) passes
    // every bound.
    case Hue::Amber: return r > 200 && g > 120 && g < 200 && b < 90;
    case Hue::White: return r > 240 && g > 240 && b > 240;
    }
    return false;
}

// One colour sample: a picture, or one .ico entry picked by its width, a point in that image and
// the hue expected there.
struct ColourRow {
    const char* path;
    int size;  // entry of an .ico; 0 for a plain picture
    int x;
    int y;
    Hue hue;
};

std::ostream& operator<<(std::ostream& os, const ColourRow& row)
{
    return os << row.path << " (" << row.x << ", " << row.y << ") should be " << hueName(row.hue);
}

// For size 0 the whole picture is returned; otherwise the first .ico entry whose width equals
// size. When no entry has that width the result is a null image, which the calling test's null
// check reports.
QImage entryOf(const ColourRow& row)
{
    if (row.size == 0)
        return QImage(QString::fromLatin1(row.path));
    QImageReader reader(QString::fromLatin1(row.path));
    for (int i = 0; i < reader.imageCount(); ++i) {
        reader.jumpToImage(i);
        const QImage image = reader.read();
        if (image.width() == row.size)
            return image;
    }
    return QImage();
}

// A picture swapped with its sibling (red card for blue, connected icon for
// disconnected) passes every size check; the colours tell them apart.
TEST(Resources, StatePicturesCarryTheirStateColours)
{
    // Sibling pictures are sampled at the same point with different hues, e.g. (16, 14) in the
    // 32-pixel entry reads red, grey and blue across the three connection icons;
    // ":/notification-blue.png" is sampled twice, at a blue edge and a white interior.
    const ColourRow rows[] = {
        {":/bv-desktop-disconnected.ico", 32, 16, 14, Hue::Red},
        {":/bv-desktop-connecting.ico", 32, 16, 14, Hue::Grey},
        {":/bv-desktop-connected.ico", 32, 16, 14, Hue::Blue},
        {":/bv-desktop-disconnected-warning.ico", 32, 16, 10, Hue::Red},
        {":/bv-desktop-connecting-warning.ico", 32, 16, 10, Hue::Grey},
        {":/bv-desktop-connected-warning.ico", 32, 16, 10, Hue::Blue},
        {":/bv-desktop-disconnected-warning.ico", 32, 26, 20, Hue::Amber},
        {":/bv-desktop-connected-warning.ico", 48, 39, 30, Hue::Amber},
        {":/bv-desktop-connected.ico", 32, 26, 20, Hue::Blue},
        {":/desktop-tutorial-greyshield.png", 0, 12, 4, Hue::Grey},
        {":/desktop-tutorial-redshield.png", 0, 12, 4, Hue::Red},
        {":/desktop-tutorial-blueshield.png", 0, 12, 4, Hue::Blue},
        {":/desktop-connected-bckg.png", 0, 100, 100, Hue::Blue},
        {":/desktop-connecting-bckg.png", 0, 100, 100, Hue::Grey},
        {":/desktop-disconnected-bckg.png", 0, 100, 100, Hue::Red},
        {":/notification-blue.png", 0, 8, 8, Hue::Blue},
        {":/notification-red.png", 0, 8, 8, Hue::Red},
        {":/notification-blue.png", 0, 200, 40, Hue::White},
        {":/blueNotification", 0, 170, 24, Hue::Blue},
        {":/redNotification", 0, 170, 24, Hue::Red},
        {":/switch-on.png", 0, 10, 17, Hue::Green},
        {":/switch-off.png", 0, 60, 17, Hue::Grey},
        {":/red_pin", 0, 24, 5, Hue::Red},
        {":/grey_pin", 0, 24, 5, Hue::Grey},
        {":/alert.png", 0, 30, 80, Hue::Red},
    };
    for (const ColourRow& row : rows) {
        const QImage image = entryOf(row).convertToFormat(QImage::Format_ARGB32);
        ASSERT_FALSE(image.isNull()) << row;
        // Each row's point must lie inside its entry, since pixel() reads only within the image
        // bounds.
        const QRgb pixel = image.pixel(row.x, row.y);
        // On a mismatch the colour actually found is printed as #AARRGGBB beside the expected hue.
        EXPECT_TRUE(looksLike(pixel, row.hue)) << row << ", is " << QColor(pixel).name(QColor::HexArgb).toStdString();
    }
}

// The shields lie over text on most pages; anything stronger than a watermark
// makes the text hard to read.
TEST(Resources, BackgroundShieldsStayFaint)
{
    // The three shields and the torrent state background, each drawn beneath page text.
    const char* paths[] = {":/background-shield.png", ":/offline-shield.png", ":/common/offline_shield@2x.png",
                           ":/torrentstate-bg.png"};
    for (const char* path : paths) {
        const QImage image = QImage(QString::fromLatin1(path)).convertToFormat(QImage::Format_ARGB32);
        ASSERT_FALSE(image.isNull()) << path;
        int strongest = 0;
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x)
                strongest = qMax(strongest, qAlpha(image.pixel(x, y)));
        EXPECT_GT(strongest, 0) << path << " is empty";
        // 255 * 8 / 100 is 20 in integer arithmetic, so no pixel may exceed alpha 20, about 8%
        // opacity; the check before it rules out a picture that is entirely transparent.
        EXPECT_LE(strongest, 255 * 8 / 100) << path;
    }
}

TEST(Resources, EveryRegionIconFitsTheRegionButton)
{
    // Region icons are found by name, not listed: any resource whose file name is exactly two
    // lowercase letters, such as "ca" or "us".
    const QRegularExpression code(QStringLiteral("^[a-z]{2}$"));
    QStringList codes;
    // Without the Subdirectories flag the iterator walks only the top level of the resource root,
    // so names under ":/common" are not scanned.
    QDirIterator it(QStringLiteral(":/"));
    while (it.hasNext()) {
        it.next();
        if (code.match(it.fileName()).hasMatch())
            codes << it.fileName();
    }
    // Requiring at least 240 names fails when a batch of icons drops out, which the per-icon
    // checks below could not notice.
    EXPECT_GE(codes.size(), 240) << "one icon per country";
    for (const QString& name : codes) {
        const QImage image = QImage(QStringLiteral(":/") + name).convertToFormat(QImage::Format_ARGB32);
        ASSERT_FALSE(image.isNull()) << name.toStdString();
        EXPECT_EQ(image.size(), QSize(65, 39)) << name.toStdString();
        // (32, 19) is the middle pixel of a 65 by 39 icon, 65 / 2 and 39 / 2 rounded down; it must
        // be nearly opaque, alpha above 200.
        EXPECT_GT(qAlpha(image.pixel(32, 19)), 200) << name.toStdString() << ": the flag is not centred";
    }
}

// The banner clears its icon with a path that names no resource.
TEST(Resources, NothingStaysAbsent)
{
    // Both the resource file system and QPixmap must see ":/nothing" as absent; a resource added
    // under that name would put a picture where the banner expects none.
    EXPECT_FALSE(QFile::exists(QStringLiteral(":/nothing")));
    EXPECT_TRUE(QPixmap(QStringLiteral(":/nothing")).isNull());
}

}  // namespace
