#include "ui/widgets/bvUIRightToLeft.h"

#include <QAbstractScrollArea>
#include <QAbstractSpinBox>
#include <QComboBox>
#include <QEvent>
#include <QImage>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QRegularExpression>
#include <QStackedWidget>
#include <QStyle>
#include <QTabBar>
#include <QTabWidget>
#include <QVariant>
#include <QWidget>

namespace bvUI {

namespace {

// Set on a widget whose geometry is the mirror of its designed one.
const char* const kMirroredProperty = "bvMirrored";
const char* const kKeptProperty = "bvKeepsDesignedPlace";
const char* const kFollowerName = "bvLayoutDirectionFollower";

// Widgets that place their own inner children, right to left included.
bool placesItsOwnChildren(const QWidget* widget)
{
    return qobject_cast<const QAbstractScrollArea*>(widget) || qobject_cast<const QComboBox*>(widget) ||
           qobject_cast<const QLineEdit*>(widget) || qobject_cast<const QAbstractSpinBox*>(widget) ||
           qobject_cast<const QTabWidget*>(widget) || qobject_cast<const QTabBar*>(widget);
}

// True for a child whose place only its fixed geometry decides.
bool placedByGeometry(const QWidget* child)
{
    const QWidget* parent = child->parentWidget();
    if (!parent || child->isWindow() || placesItsOwnChildren(parent) || child->property(kKeptProperty).toBool())
        return false;
    if (parent->layout() && parent->layout()->indexOf(const_cast<QWidget*>(child)) >= 0)
        return false;
    // A scroll area's content widget sits in its viewport, placed by the area.
    const auto* area = qobject_cast<const QAbstractScrollArea*>(parent->parentWidget());
    return !(area && area->viewport() == parent);
}

QRect mirroredIn(const QWidget* parent, const QRect& geometry)
{
    return QStyle::visualRect(Qt::RightToLeft, parent->rect(), geometry);
}

// Gives a hidden form's children the sizes showing it would: a layout places
// its widgets when its parent first shows, a stacked widget sizes a page when
// it turns to it.
void applyLayout(QWidget* parent)
{
    if (auto* stack = qobject_cast<QStackedWidget*>(parent)) {
        for (int index = 0; index < stack->count(); ++index)
            stack->widget(index)->setGeometry(stack->contentsRect());
    } else if (QLayout* layout = parent->layout()) {
        layout->setGeometry(parent->testAttribute(Qt::WA_LayoutOnEntireRect) ? parent->rect() : parent->contentsRect());
    }
}

// Parents first: children mirror within their parent's final width.
void placeChildren(QWidget* parent)
{
    applyLayout(parent);
    for (QObject* object : parent->children()) {
        auto* child = qobject_cast<QWidget*>(object);
        if (!child || child->isWindow())
            continue;
        if (placedByGeometry(child)) {
            const bool mirrored = child->property(kMirroredProperty).toBool();
            if (mirrored != parent->isRightToLeft()) {
                child->setGeometry(mirroredIn(parent, child->geometry()));
                child->setProperty(kMirroredProperty, !mirrored);
            }
        }
        placeChildren(child);
    }
}

class DirectionFollower : public QObject
{
public:
    explicit DirectionFollower(QWidget* root) : QObject(root), m_root(root)
    {
        setObjectName(kFollowerName);
        root->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (watched == m_root && event->type() == QEvent::LayoutDirectionChange)
            placeChildren(m_root);
        return false;
    }

private:
    QWidget* m_root;
};

}  // namespace

void mirrorWithLayoutDirection(QWidget* root)
{
    if (!root->findChild<DirectionFollower*>(kFollowerName, Qt::FindDirectChildrenOnly))
        new DirectionFollower(root);
    // A left-to-right form is left untouched: the follower puts back a form
    // that was mirrored when its direction turns.
    if (root->isRightToLeft())
        placeChildren(root);
}

void keepDesignedPlace(QWidget* child)
{
    child->setProperty(kKeptProperty, true);
}

QRect logicalGeometry(const QWidget* child)
{
    if (child->property(kMirroredProperty).toBool() && child->parentWidget())
        return mirroredIn(child->parentWidget(), child->geometry());
    return child->geometry();
}

void setLogicalGeometry(QWidget* child, const QRect& designed)
{
    QWidget* parent = child->parentWidget();
    const bool mirror = parent && parent->isRightToLeft() && placedByGeometry(child);
    child->setGeometry(mirror ? mirroredIn(parent, designed) : designed);
    child->setProperty(kMirroredProperty, mirror);
}

void alignToPageStart(QLabel* label)
{
    const Qt::Alignment start = label->isRightToLeft() ? (Qt::AlignRight | Qt::AlignAbsolute) : Qt::AlignLeft;
    label->setAlignment((label->alignment() & ~(Qt::AlignHorizontal_Mask | Qt::AlignAbsolute)) | start);
}

bool pointsAlongReading(const QString& resourcePath)
{
    static const QStringList kPictures = {":/common/rewards_backarrow.png", ":/common/rewards_backarrow_pressed.png",
                                          ":/switch-on.png", ":/switch-off.png", ":/email-blue.png",
                                          ":/email-red.png", ":/blue-lock.png", ":/red-lock.png"};
    // The map's bubbles, whose tails point at the pin their mirrored places surround.
    static const QRegularExpression kBubble("_(top|bottom)(left|right)$");
    return kPictures.contains(resourcePath) || kBubble.match(resourcePath).hasMatch();
}

bool carriesBrand(const QString& resourcePath)
{
    return resourcePath == QLatin1String(":/blue-bar");
}

QImage brandAtOtherEnd(const QImage& bar)
{
    const QImage image = bar.convertToFormat(QImage::Format_ARGB32);
    const int last = image.width() - 1;
    // The band is plain along each row: its last column holds no brand.
    int first = -1;
    int end = -1;
    for (int x = 0; x < last; ++x) {
        for (int y = 0; y < image.height(); ++y) {
            if (image.pixel(x, y) != image.pixel(last, y)) {
                if (first < 0)
                    first = x;
                end = x;
                break;
            }
        }
    }
    QImage moved = image;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x <= last; ++x)
            moved.setPixel(x, y, image.pixel(last, y));
        for (int x = first; first >= 0 && x <= end; ++x)
            moved.setPixel(last - end + (x - first), y, image.pixel(x, y));
    }
    return moved;
}

QPixmap pictureFor(const QString& resourcePath, const QWidget* shownOn)
{
    if (shownOn->isRightToLeft() && carriesBrand(resourcePath))
        return QPixmap::fromImage(brandAtOtherEnd(QImage(resourcePath)));
    if (!shownOn->isRightToLeft() || !pointsAlongReading(resourcePath))
        return QPixmap(resourcePath);
    return QPixmap::fromImage(QImage(resourcePath).mirrored(true, false));
}

void showPicture(QLabel* label, const QString& resourcePath)
{
    label->setPixmap(pictureFor(resourcePath, label));
}

QIcon iconFor(const QString& resourcePath, const QWidget* shownOn)
{
    if (!shownOn->isRightToLeft() || !pointsAlongReading(resourcePath))
        return QIcon(resourcePath);
    return QIcon(pictureFor(resourcePath, shownOn));
}

}  // namespace bvUI
