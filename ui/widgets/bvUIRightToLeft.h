#pragma once

#include <QIcon>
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
// belongs to a picture drawn left to right, such as a brand bar.
void keepDesignedPlace(QWidget* child);

// A child's geometry as designed (left to right), and setting it so: code that
// moves or resizes a child of a mirrored form reads and writes through these.
QRect logicalGeometry(const QWidget* child);
void setLogicalGeometry(QWidget* child, const QRect& designed);

// True for the pictures that point along the reading direction or frame a field
// from its start: back chevrons, the switch, the sign-in fields' frames, the map's
// bubbles. They are drawn mirrored right to left.
bool pointsAlongReading(const QString& resourcePath);

// The picture at `resourcePath` as `shownOn` draws it: mirrored when it points
// along the reading direction and `shownOn` is laid out right to left.
QPixmap pictureFor(const QString& resourcePath, const QWidget* shownOn);
QIcon iconFor(const QString& resourcePath, const QWidget* shownOn);
void showPicture(QLabel* label, const QString& resourcePath);

}  // namespace bvUI
