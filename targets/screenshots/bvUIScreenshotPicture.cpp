#include "targets/screenshots/bvUIScreenshotPicture.h"

#include <QLabel>
#include <QMovie>

namespace bvUI {

namespace {

ShownWidgetObserver& observer()
{
    static ShownWidgetObserver instance;
    return instance;
}

// A playing movie's frame depends on how long the program took to get here, which
// a busy machine stretches; its first frame is the same in every picture. The
// label paints the movie's current frame, and nothing runs between here and the
// grab that could advance it.
void showFirstFrames(QWidget* shown)
{
    QList<QLabel*> labels = shown->findChildren<QLabel*>();
    if (auto* label = qobject_cast<QLabel*>(shown))
        labels.append(label);
    for (QLabel* label : labels)
        if (QMovie* movie = label->movie())
            movie->jumpToFrame(0);
}

}  // namespace

void setShownWidgetObserver(ShownWidgetObserver newObserver)
{
    observer() = std::move(newObserver);
}

void notifyShown(QWidget* shown)
{
    if (observer())
        observer()(shown);
}

QPixmap grabShown(QWidget* shown)
{
    notifyShown(shown);
    showFirstFrames(shown);
    return shown->grab();
}

std::unique_ptr<QWidget> pictureOf(const QPixmap& pixmap)
{
    auto label = std::make_unique<QLabel>();
    label->setPixmap(pixmap);
    label->resize(pixmap.size().expandedTo(QSize(1, 1)));
    return label;
}

std::unique_ptr<QWidget> pictureOf(QWidget* widget)
{
    widget->show();
    return pictureOf(grabShown(widget));
}

}  // namespace bvUI
