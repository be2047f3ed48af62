/*
 * Compares two images pixel by pixel and builds a picture of where they differ. compareImages
 * counts the differing pixels and paints them red on a faded copy of the reference, and looksAlike
 * turns that count into a pass or fail against an allowed share.
 */
#include "tests/ui/support/bvUIImageCompare.h"

#include <cstdlib>

namespace bvUITest {

namespace {

// The comparison is strict, so a tolerance of 0 flags any change; with tolerance 2, a red of 100
// against 103 differs.
bool channelsDiffer(QRgb a, QRgb b, int tolerance)
{
    return std::abs(qRed(a) - qRed(b)) > tolerance || std::abs(qGreen(a) - qGreen(b)) > tolerance ||
           std::abs(qBlue(a) - qBlue(b)) > tolerance || std::abs(qAlpha(a) - qAlpha(b)) > tolerance;
}

QRgb faded(QRgb colour)
{
    // qGray gives 0 to 255, so grey runs from 192 (black) to 255 (white); the reference stays
    // readable while red marks stand out.
    const int grey = 192 + qGray(colour) / 4;
    return qRgb(grey, grey, grey);
}

}  // namespace

ImageDifference compareImages(const QImage& rendered, const QImage& reference, int channelTolerance)
{
    ImageDifference difference;
    difference.pixels = reference.width() * reference.height();
    difference.sameSize = rendered.size() == reference.size();
    if (!difference.sameSize)
        return difference;
    // Both images are brought to ARGB32 so each scan line can be read as an array of QRgb,
    // whatever their source formats.
    const QImage left = rendered.convertToFormat(QImage::Format_ARGB32);
    const QImage right = reference.convertToFormat(QImage::Format_ARGB32);
    difference.picture = QImage(right.size(), QImage::Format_RGB32);
    for (int y = 0; y < right.height(); ++y) {
        const auto* leftRow = reinterpret_cast<const QRgb*>(left.constScanLine(y));
        const auto* rightRow = reinterpret_cast<const QRgb*>(right.constScanLine(y));
        auto* out = reinterpret_cast<QRgb*>(difference.picture.scanLine(y));
        for (int x = 0; x < right.width(); ++x) {
            const bool differs = channelsDiffer(leftRow[x], rightRow[x], channelTolerance);
            difference.differingPixels += differs ? 1 : 0;
            out[x] = differs ? qRgb(255, 0, 0) : faded(rightRow[x]);
        }
    }
    return difference;
}

bool looksAlike(const ImageDifference& difference, double allowedShare)
{
    // Example: for a 100 by 100 reference and a share of 0.01, up to 100 differing pixels still
    // pass; unequal sizes always fail.
    return difference.sameSize && difference.differingPixels <= allowedShare * difference.pixels;
}

}  // namespace bvUITest
