#include "targets/screenshots/bvUIScreenshotPicture.h"

#include <QLabel>

namespace bvUI {

namespace {

ShownWidgetObserver& observer()
{
    static ShownWidgetObserver instance;
    return instance;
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
