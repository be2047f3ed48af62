// Fixed-geometry forms are mirrored right to left: every child no layout places
// sits at its parent's width - x - width, pages of a hidden stacked widget
// within the stack's width, and the form returns to its design left to right.
#include <functional>

#include <QApplication>
#include <QHBoxLayout>
#include <QImage>
#include <QLabel>
#include <QPushButton>
#include <QStackedWidget>
#include <gtest/gtest.h>

#include "ui/widgets/bvUIRightToLeft.h"

namespace {

// The application's direction for one test, put back after it.
class Direction
{
public:
    explicit Direction(Qt::LayoutDirection direction) { QApplication::setLayoutDirection(direction); }
    ~Direction() { QApplication::setLayoutDirection(Qt::LeftToRight); }
};

// A 300 x 200 form: a button placed by geometry, a hidden stacked widget whose
// second page holds a label, a strip whose layout places its button, and a
// button that keeps its place.
struct Form
{
    QWidget window;
    QPushButton* placed;
    QLabel* onPage;
    QPushButton* inLayout;
    QPushButton* kept;

    Form()
    {
        window.resize(300, 200);
        placed = new QPushButton("Back", &window);
        placed->setGeometry(10, 5, 100, 20);
        auto* stack = new QStackedWidget(&window);
        stack->setGeometry(20, 40, 260, 100);
        stack->addWidget(new QWidget);
        auto* page = new QWidget;
        onPage = new QLabel("Rewards", page);
        onPage->setGeometry(5, 10, 50, 20);
        stack->addWidget(page);
        auto* strip = new QWidget(&window);
        strip->setGeometry(0, 150, 300, 30);
        auto* layout = new QHBoxLayout(strip);
        layout->setContentsMargins(0, 0, 0, 0);
        inLayout = new QPushButton("OK");
        inLayout->setFixedSize(100, 30);
        layout->addWidget(inLayout, 0, Qt::AlignLeft);
        kept = new QPushButton("Settings", &window);
        kept->setGeometry(250, 5, 40, 20);
        bvUI::keepDesignedPlace(kept);
    }
};

TEST(RightToLeft, MirrorsWhatNoLayoutPlaces)
{
    struct Row
    {
        const char* name;
        std::function<QWidget*(Form&)> widget;
        QRect leftToRight;
        QRect rightToLeft;
    };
    const Row rows[] = {
        {"a child of the form", [](Form& f) { return f.placed; }, QRect(10, 5, 100, 20), QRect(190, 5, 100, 20)},
        // The page is as wide as its stack (260 px), not as a hidden page starts.
        {"a label on a hidden page", [](Form& f) { return f.onPage; }, QRect(5, 10, 50, 20), QRect(205, 10, 50, 20)},
        {"a button a layout places", [](Form& f) { return f.inLayout; }, QRect(0, 0, 100, 30), QRect(200, 0, 100, 30)},
        {"a button kept in place", [](Form& f) { return f.kept; }, QRect(250, 5, 40, 20), QRect(250, 5, 40, 20)},
    };
    for (const Qt::LayoutDirection direction : {Qt::LeftToRight, Qt::RightToLeft}) {
        const Direction shown(direction);
        Form form;
        bvUI::mirrorWithLayoutDirection(&form.window);
        // A second call leaves a mirrored form as it is.
        bvUI::mirrorWithLayoutDirection(&form.window);
        form.inLayout->parentWidget()->layout()->activate();
        for (const Row& row : rows) {
            QWidget* widget = row.widget(form);
            const QRect expected = direction == Qt::RightToLeft ? row.rightToLeft : row.leftToRight;
            if (direction == Qt::LeftToRight && widget == form.inLayout)
                continue;  // a hidden left-to-right form's layout has not run yet
            EXPECT_EQ(expected, widget->geometry()) << row.name << (direction == Qt::RightToLeft ? ", right to left" : "");
        }
    }
}

TEST(RightToLeft, FollowsTheDirectionAfterTheFormIsBuilt)
{
    Form form;
    bvUI::mirrorWithLayoutDirection(&form.window);
    {
        const Direction turned(Qt::RightToLeft);
        EXPECT_EQ(QRect(190, 5, 100, 20), form.placed->geometry());
        EXPECT_EQ(QRect(205, 10, 50, 20), form.onPage->geometry());
        // A child added since is mirrored at the next call, the others stay.
        auto* later = new QLabel("New", &form.window);
        later->setGeometry(0, 180, 30, 20);
        bvUI::mirrorWithLayoutDirection(&form.window);
        EXPECT_EQ(QRect(270, 180, 30, 20), later->geometry());
        EXPECT_EQ(QRect(190, 5, 100, 20), form.placed->geometry());
    }
    EXPECT_EQ(QRect(10, 5, 100, 20), form.placed->geometry());
    EXPECT_EQ(QRect(5, 10, 50, 20), form.onPage->geometry());
    EXPECT_EQ(QRect(250, 5, 40, 20), form.kept->geometry());
}

TEST(RightToLeft, CodeMovesChildrenInDesignedGeometry)
{
    for (const Qt::LayoutDirection direction : {Qt::LeftToRight, Qt::RightToLeft}) {
        const Direction shown(direction);
        Form form;
        bvUI::mirrorWithLayoutDirection(&form.window);
        const QRect designed = bvUI::logicalGeometry(form.placed);
        EXPECT_EQ(QRect(10, 5, 100, 20), designed);
        // Widened by 30 px to the left of its design, as a longer text needs.
        bvUI::setLogicalGeometry(form.placed, designed.adjusted(-30, 0, 0, 0).translated(40, 0));
        EXPECT_EQ(QRect(20, 5, 130, 20), bvUI::logicalGeometry(form.placed));
        EXPECT_EQ(direction == Qt::RightToLeft ? QRect(150, 5, 130, 20) : QRect(20, 5, 130, 20), form.placed->geometry());
        // Already where it belongs: a further call does not move it.
        bvUI::mirrorWithLayoutDirection(&form.window);
        EXPECT_EQ(QRect(20, 5, 130, 20), bvUI::logicalGeometry(form.placed));
    }
}

TEST(RightToLeft, PicturesThatPointAlongTheLineAreMirrored)
{
    struct Row
    {
        const char* path;
        bool mirrored;
    };
    const Row rows[] = {
        {":/common/rewards_backarrow.png", true},
        {":/switch-off.png", true},
        {":/switch-on.png", true},
        {":/email-red.png", true},
        {":/red_topleft", true},
        {":/toparrow", false},
        {":/settings.png", false},
    };
    QWidget leftToRight;
    QWidget rightToLeft;
    rightToLeft.setLayoutDirection(Qt::RightToLeft);
    const auto drawn = [](const QPixmap& picture) {
        return picture.toImage().convertToFormat(QImage::Format_ARGB32_Premultiplied);
    };
    for (const Row& row : rows) {
        const QImage designed = drawn(QPixmap(row.path));
        ASSERT_FALSE(designed.isNull()) << row.path;
        const QImage expected = row.mirrored ? designed.mirrored(true, false) : designed;
        EXPECT_EQ(expected, drawn(bvUI::pictureFor(row.path, &rightToLeft))) << row.path;
        EXPECT_EQ(designed, drawn(bvUI::pictureFor(row.path, &leftToRight))) << row.path;
        EXPECT_EQ(expected, drawn(bvUI::iconFor(row.path, &rightToLeft).pixmap(designed.size()))) << row.path;
    }
}

}  // namespace
