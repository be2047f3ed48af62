/*
 * Tests bvUI::AnimatedDialog's fades through a subclass that exposes its animation and whether it
 * is fading. Each test drives the show, hide, done, accept and exec calls, then checks opacity,
 * visibility, exec's return code and the dialog's signals. fadeEnded waits for a fade to stop
 * without blocking events. Tests that enter execAnimated's modal loop arm a 5 s done(-1) so they
 * end even if a fade never does.
 */
#include <QApplication>
#include <QElapsedTimer>
#include <QSignalSpy>
#include <QTimer>
#include <QtTest/QTest>
#include <gtest/gtest.h>

#include "ui/widgets/bvUIAnimatedDialog.h"

namespace {

// Exposes the running fade to the test.
class FadingDialog : public bvUI::AnimatedDialog
{
public:
    using AnimatedDialog::animation;
    using AnimatedDialog::isFading;
};

const int kFade = bvUI::AnimatedDialog::kFadeMilliseconds;

bool fadeEnded(const FadingDialog& dialog)
{
    // qWaitFor keeps processing events while it polls, so the animation can advance; it returns
    // false if the fade is still running after 5000 ms, which is why callers ASSERT on it before
    // reading final opacity or visibility.
    return QTest::qWaitFor([&] { return !dialog.isFading(); }, 5000);
}

TEST(AnimatedDialog, ShowFadesInFromTransparentOnceOnly)
{
    FadingDialog dialog;
    // Every start or stop of the animation adds an entry, so an unchanged count after the second
    // showAnimated proves no fade was restarted.
    QSignalSpy started(&dialog.animation(), &QAbstractAnimation::stateChanged);
    dialog.showAnimated();
    EXPECT_TRUE(dialog.isVisible());
    EXPECT_DOUBLE_EQ(0.0, dialog.windowOpacity());
    EXPECT_EQ(kFade, dialog.animation().duration());
    EXPECT_EQ(QEasingCurve::InOutCirc, dialog.animation().easingCurve().type());
    ASSERT_TRUE(fadeEnded(dialog));
    EXPECT_DOUBLE_EQ(1.0, dialog.windowOpacity());

    const int transitions = started.count();
    dialog.showAnimated();  // already shown: no restart
    EXPECT_EQ(transitions, started.count());
    EXPECT_DOUBLE_EQ(1.0, dialog.windowOpacity());
}

TEST(AnimatedDialog, HideFadesOutThenHidesAndOnlyAfterShowAnimated)
{
    FadingDialog dialog;
    dialog.show();
    dialog.hideAnimated();  // never shown by showAnimated: nothing
    EXPECT_EQ(QAbstractAnimation::Stopped, dialog.animation().state());
    EXPECT_TRUE(dialog.isVisible());

    dialog.showAnimated();  // the flag is still clear, so this shows
    ASSERT_TRUE(fadeEnded(dialog));
    dialog.hideAnimated();
    // The fade-out must end before the dialog hides, so it is still visible straight after the
    // call.
    EXPECT_TRUE(dialog.isVisible());  // still fading out
    ASSERT_TRUE(fadeEnded(dialog));
    EXPECT_FALSE(dialog.isVisible());
    EXPECT_DOUBLE_EQ(0.0, dialog.windowOpacity());
}

TEST(AnimatedDialog, ExecReturnsTheCodeOfDoneAnimatedAfterTheFade)
{
    FadingDialog dialog;
    QElapsedTimer clock;
    // A zero-delay timer fires only once execAnimated's modal loop runs events, so doneAnimated
    // acts on a shown dialog.
    QTimer::singleShot(0, &dialog, [&] { dialog.doneAnimated(1); });
    // A bound on the modal loop: a fade that never ends would hang the test otherwise.
    QTimer::singleShot(5000, &dialog, [&] { dialog.done(-1); });
    clock.start();
    EXPECT_EQ(1, dialog.execAnimated());
    // At least kFade ms must pass, showing that exec returns after the fade-out rather than at the
    // doneAnimated call.
    EXPECT_GE(clock.elapsed(), kFade);
}

TEST(AnimatedDialog, SecondDoneAnimatedReplacesTheCodeAndRestartsTheFade)
{
    FadingDialog dialog;
    QSignalSpy finished(&dialog, &QDialog::finished);
    QTimer::singleShot(0, &dialog, [&] {
        dialog.doneAnimated(3);
        // Half a fade in, the first close is still fading; exec returning 7 with a single finished
        // signal shows the first code was dropped and not delivered.
        QTimer::singleShot(kFade / 2, &dialog, [&] { dialog.doneAnimated(7); });
    });
    QTimer::singleShot(5000, &dialog, [&] { dialog.done(-1); });
    EXPECT_EQ(7, dialog.execAnimated());
    EXPECT_EQ(1, finished.count());
}

TEST(AnimatedDialog, OpeningDuringAClosingFadeCancelsTheClose)
{
    FadingDialog dialog;
    QSignalSpy accepted(&dialog, &QDialog::accepted);
    dialog.acceptAnimated();  // opacity 1.0, fading out
    double opacityAtOpen = -1;
    QTimer::singleShot(0, &dialog, [&] {
        // Sampled after execAnimated has started its fade-in, before any later event can raise the
        // opacity much.
        opacityAtOpen = dialog.windowOpacity();
        // Well past the end of the interrupted fade-out.
        QTimer::singleShot(2 * kFade, &dialog, [&] { dialog.done(5); });
    });
    EXPECT_EQ(5, dialog.execAnimated());
    EXPECT_LT(opacityAtOpen, 0.5) << "the fade-in starts transparent, not where the fade-out was";
    EXPECT_DOUBLE_EQ(0.0, dialog.animation().startValue().toDouble());
    // Even 2 * kFade later, the interrupted fade-out never emitted accepted.
    EXPECT_EQ(0, accepted.count());
}

TEST(AnimatedDialog, FinishedFadeInDoesNotRunAnOldCloseAgain)
{
    FadingDialog dialog;
    QSignalSpy accepted(&dialog, &QDialog::accepted);
    dialog.acceptAnimated();
    ASSERT_TRUE(fadeEnded(dialog));
    EXPECT_EQ(1, accepted.count());
    dialog.showAnimated();
    ASSERT_TRUE(fadeEnded(dialog));
    // The count stays 1 after the fade-in ends, so the earlier close is not replayed.
    EXPECT_EQ(1, accepted.count());
    EXPECT_TRUE(dialog.isVisible());
}

}  // namespace
