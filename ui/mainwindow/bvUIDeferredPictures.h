#pragma once

#include <QObject>

class QWidget;

namespace bvUI {

// Decodes a form's pictures when their widget is first shown instead of when the
// form is built: a window that stays hidden (the tray client's usual state) then
// holds none of their pixels and its start decodes none of them.
// - A label names its picture in the dynamic property "deferredPixmap" (a
//   resource path) in place of "pixmap".
// - A button names its icon in the dynamic property "deferredIcon" in place of
//   "icon": a list of "<mode>-<state>=<resource path>" entries, mode one of
//   normal, active, selected, disabled and state off or on.
// A widget that got a picture of its own before it was shown keeps it. Pictures
// that point along the reading direction are drawn mirrored right to left.
class DeferredPictures : public QObject
{
    Q_OBJECT
public:
    // Watches every such label and button below `root`; lives as long as `root`.
    static void watch(QWidget* root);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    explicit DeferredPictures(QWidget* root);
};

}  // namespace bvUI
