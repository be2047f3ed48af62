#include "ui/mainwindow/bvUIDeferredPictures.h"

#include <QEvent>
#include <QLabel>
#include <QPixmap>
#include <QVariant>

namespace bvUI {

namespace {

const char* const kPictureProperty = "deferredPixmap";

}  // namespace

DeferredPictures::DeferredPictures(QWidget* root) : QObject(root)
{
    for (QLabel* label : root->findChildren<QLabel*>()) {
        if (label->property(kPictureProperty).isValid())
            label->installEventFilter(this);
    }
}

void DeferredPictures::watch(QWidget* root)
{
    new DeferredPictures(root);
}

bool DeferredPictures::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() != QEvent::Show)
        return false;
    auto* label = qobject_cast<QLabel*>(watched);
    if (!label)
        return false;
    label->removeEventFilter(this);
    const QString resource = label->property(kPictureProperty).toString();
    // A picture set or a movie given since the form was built is the label's own.
    if (!label->movie() && label->pixmap(Qt::ReturnByValue).isNull())
        label->setPixmap(QPixmap(resource));
    return false;
}

}  // namespace bvUI
