/*
 * Delays loading a form's pictures until their widgets are first shown. The constructor, reached
 * only through watch, scans the root's labels and buttons once and installs itself as the event
 * filter of those carrying the deferred properties. As the root's child, it is deleted with the
 * root. On a widget's first Show the filter removes itself and, if the widget still has no
 * picture, sets a pixmap or an icon built by iconFromEntries.
 */
#include "ui/mainwindow/bvUIDeferredPictures.h"

#include <QAbstractButton>
#include <QEvent>
#include <QIcon>
#include <QLabel>
#include <QPixmap>
#include <QStringList>
#include <QVariant>

#include "ui/platform/bvUILogging.h"
#include "ui/widgets/bvUIRightToLeft.h"

namespace bvUI {

namespace {

const char* const kPictureProperty = "deferredPixmap";
const char* const kIconProperty = "deferredIcon";

// Matching is case-sensitive; for an unknown name, mode is left unchanged and false is returned.
bool modeNamed(const QString& name, QIcon::Mode& mode)
{
    static const std::pair<const char*, QIcon::Mode> kModes[] = {
        {"normal", QIcon::Normal}, {"active", QIcon::Active}, {"selected", QIcon::Selected}, {"disabled", QIcon::Disabled}};
    for (const auto& known : kModes) {
        if (name == QLatin1String(known.first)) {
            mode = known.second;
            return true;
        }
    }
    return false;
}

// An icon from "<mode>-<state>=<path>" entries; an entry it cannot read is logged
// and left out, so a slip in a form shows as a missing picture, not a crash.
QIcon iconFromEntries(const QStringList& entries, const QWidget* shownOn)
{
    QIcon icon;
    for (const QString& entry : entries) {
        // For example, "active-on=:/x.png" splits into active and on with the path ":/x.png". An
        // entry with no '=', or one that starts with it, fails equals > 0 and is logged.
        const int equals = entry.indexOf('=');
        const QStringList modeAndState = entry.left(equals).split('-');
        QIcon::Mode mode = QIcon::Normal;
        const bool known = equals > 0 && modeAndState.size() == 2 && modeNamed(modeAndState[0], mode) &&
                           (modeAndState[1] == "off" || modeAndState[1] == "on");
        if (!known) {
            BV_LOG_WARN(getLogger(), "Form icon entry not understood: " << entry.toStdString());
            continue;
        }
        const QString path = entry.mid(equals + 1);
        const QIcon::State state = modeAndState[1] == "on" ? QIcon::On : QIcon::Off;
        if (shownOn->isRightToLeft() && pointsAlongReading(path))
            icon.addPixmap(pictureFor(path, shownOn), mode, state);
        else
            icon.addFile(path, QSize(), mode, state);
    }
    return icon;
}

}  // namespace

DeferredPictures::DeferredPictures(QWidget* root) : QObject(root)
{
    // Only children that exist now are watched; widgets added later are not.
    for (QLabel* label : root->findChildren<QLabel*>()) {
        if (label->property(kPictureProperty).isValid())
            label->installEventFilter(this);
    }
    for (QAbstractButton* button : root->findChildren<QAbstractButton*>()) {
        if (button->property(kIconProperty).isValid())
            button->installEventFilter(this);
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
    // Removing the filter at once means each widget is handled on its first Show only, and
    // returning false lets the widget show as usual.
    watched->removeEventFilter(this);
    // A picture set or a movie given since the form was built is the widget's own.
    if (auto* label = qobject_cast<QLabel*>(watched)) {
        if (!label->movie() && label->pixmap(Qt::ReturnByValue).isNull())
            label->setPixmap(pictureFor(label->property(kPictureProperty).toString(), label));
    } else if (auto* button = qobject_cast<QAbstractButton*>(watched)) {
        if (button->icon().isNull())
            button->setIcon(iconFromEntries(button->property(kIconProperty).toStringList(), button));
    }
    return false;
}

}  // namespace bvUI
