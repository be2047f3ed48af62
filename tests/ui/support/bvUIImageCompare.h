#pragma once

#include <QImage>

namespace bvUITest {

// Where a rendered picture departs from its reference.
struct ImageDifference
{
    bool sameSize = false;
    int differingPixels = 0;
    int pixels = 0;
    // The reference faded, with every differing pixel in red; empty when the sizes differ.
    QImage picture;
};

// Counts the pixels whose red, green, blue or alpha differs by more than
// `channelTolerance` levels: anti-aliased edges move by a few levels between
// font renderers, a changed look by far more.
ImageDifference compareImages(const QImage& rendered, const QImage& reference, int channelTolerance);

// The same size, and at most `allowedShare` of the pixels differing.
bool looksAlike(const ImageDifference& difference, double allowedShare);

}  // namespace bvUITest
