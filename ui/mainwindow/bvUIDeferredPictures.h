#pragma once

#include <QObject>

class QWidget;

namespace bvUI {

// Decodes a form's pictures when their label is first shown instead of when the
// form is built: a window that stays hidden (the tray client's usual state) then
// holds none of their pixels. A form names a label's picture in the dynamic
// property "deferredPixmap" (a resource path) in place of "pixmap". A label that
// got a picture of its own before it was shown keeps it.
class DeferredPictures : public QObject
{
    Q_OBJECT
public:
    // Watches every such label below `root`; lives as long as `root`.
    static void watch(QWidget* root);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    explicit DeferredPictures(QWidget* root);
};

}  // namespace bvUI
