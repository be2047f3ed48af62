#pragma once

#include <QIcon>
#include <QImage>
#include <QPixmap>
#include <QRect>
#include <QString>

class QLabel;
class QWidget;

namespace bvUI {

// Layouts mirror themselves when the application runs right to left; widgets
// placed by fixed geometries (most of the client's forms) do not. Places every
// widget below `root` that no layout places at its mirrored x (parent's width
// - x - width) while it is laid out right to left, and back at its designed x
// while left to right; a widget added later is placed by the next call. Keeps
// doing so when `root`'s direction changes (the main window is built before the
// catalogue that turns the client right to left is loaded). A left-to-right
// form is left as it is.
void mirrorWithLayoutDirection(QWidget* root);

// Keeps `child` at its designed place in either direction: a control that
// belongs to a picture drawn left to right, such as a graph.
void keepDesignedPlace(QWidget* child);

// A child's geometry as designed (left to right), and setting it so: code that
// moves or resizes a child of a mirrored form reads and writes through these.
QRect logicalGeometry(const QWidget* child);
void setLogicalGeometry(QWidget* child, const QRect& designed);

// Starts a label's plain text where the lines of its page start, whatever way
// its own letters read: Qt aligns plain text by its letters, so a Latin name
// from the service (a plan's) would start at the left of a right-to-left page.
void alignToPageStart(QLabel* label);

// True for the pictures that point along the reading direction or frame a field
// from its start: back chevrons, the switch, the sign-in fields' frames, the map's
// bubbles. They are drawn mirrored right to left.
bool pointsAlongReading(const QString& resourcePath);

// True for the pictures that carry the brand, drawn left to right at one end of
// a plain band: the main window's brand bar.
bool carriesBrand(const QString& resourcePath);

// The band with its brand moved to the band's other end, where a mirrored page
// starts, the brand's letters still reading left to right.
QImage brandAtOtherEnd(const QImage& bar);

// The picture at `resourcePath` as `shownOn` draws it, while `shownOn` is laid
// out right to left: mirrored when it points along the reading direction, its
// brand at the other end when it carries one.
QPixmap pictureFor(const QString& resourcePath, const QWidget* shownOn);
QIcon iconFor(const QString& resourcePath, const QWidget* shownOn);
void showPicture(QLabel* label, const QString& resourcePath);

}  // namespace bvUI
