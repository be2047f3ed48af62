/*
 * Fades the dialog's window opacity with one reusable property animation, then runs a stored
 * after-fade action once the fade has both finished and lasted the full fade time by the wall
 * clock. Each closing slot stores its action and calls animate, which restarts the animation, so a
 * newer request replaces an older one's action and its running fade.
 */
#include "ui/widgets/bvUIAnimatedDialog.h"

#include <QEasingCurve>

namespace bvUI {

AnimatedDialog::AnimatedDialog(QWidget* parent) : QDialog(parent), m_animation(this, "windowOpacity")
{
    connect(&m_animation, &QPropertyAnimation::finished, this, &AnimatedDialog::onAnimationFinished);
    m_fadeRest.setSingleShot(true);
    m_fadeRest.setTimerType(Qt::PreciseTimer);
    connect(&m_fadeRest, &QTimer::timeout, this, &AnimatedDialog::runAfterFade);
}

// The action goes before the animation, which goes before the dialog.
AnimatedDialog::~AnimatedDialog()
{
    m_fadeRest.stop();
    m_afterFade = nullptr;
    m_animation.stop();
}

void AnimatedDialog::acceptAnimated()
{
    m_afterFade = [this] { accept(); };
    animate(true, true);
}

void AnimatedDialog::doneAnimated(int r)
{
    m_resultCode = r;
    // The code is read when the action runs, so done gets the value of the latest doneAnimated
    // call.
    m_afterFade = [this] { QDialog::done(m_resultCode); };
    animate(true, true);
}

int AnimatedDialog::execAnimated()
{
    // The fade-in starts before exec blocks in its own event loop; runAfter false means nothing
    // runs when it ends.
    animate(false, false);
    return QDialog::exec();
}

void AnimatedDialog::showAnimated()
{
    if (m_shown)
        return;
    m_shown = true;
    setWindowOpacity(0.0);
    show();
    animate(false, false);
}

void AnimatedDialog::hideAnimated()
{
    if (!m_shown)
        return;
    m_shown = false;
    m_afterFade = [this] { QWidget::hide(); };
    animate(true, true);
}

void AnimatedDialog::onAnimationFinished()
{
    if (!m_runAfter)
        return;
    // Example: if the animation ends 347 ms after the clock started, the timer waits the remaining
    // 3 ms.
    const qint64 rest = kFadeMilliseconds - m_fadeClock.elapsed();
    if (rest > 0)
        m_fadeRest.start(static_cast<int>(rest));
    else
        runAfterFade();
}

void AnimatedDialog::runAfterFade()
{
    if (m_afterFade)
        m_afterFade();
}

void AnimatedDialog::animateThen(const std::function<void()>& action, bool fadeOut)
{
    m_afterFade = action;
    animate(true, fadeOut);
}

void AnimatedDialog::animate(bool runAfter, bool fadeOut)
{
    m_runAfter = runAfter;
    m_fadeRest.stop();
    // A stopped animation emits no finished(), so an interrupted fade performs nothing.
    m_animation.stop();
    m_animation.setTargetObject(this);
    m_animation.setDuration(kFadeMilliseconds);
    m_animation.setStartValue(fadeOut ? 1.0 : 0.0);
    m_animation.setEndValue(fadeOut ? 0.0 : 1.0);
    m_animation.setEasingCurve(QEasingCurve::InOutCirc);
    m_fadeClock.start();
    m_animation.start(QAbstractAnimation::KeepWhenStopped);
}

}  // namespace bvUI
