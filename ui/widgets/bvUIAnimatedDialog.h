#pragma once

#include <functional>

#include <QDialog>
#include <QElapsedTimer>
#include <QPropertyAnimation>
#include <QTimer>

namespace bvUI {

// A dialog that fades its window opacity in when it opens and out before it closes.
// The closing slots perform the real accept, done or hide only when their fade has
// run to its end; any other way of closing (Escape, close, accept, reject, done)
// stays the plain, immediate QDialog behaviour.
class AnimatedDialog : public QDialog
{
    Q_OBJECT
public:
    explicit AnimatedDialog(QWidget* parent = nullptr);
    ~AnimatedDialog() override;

    // The length of every fade in milliseconds.
    static const int kFadeMilliseconds = 350;

public slots:
    void acceptAnimated();
    void doneAnimated(int r);
    int execAnimated();
    void showAnimated();
    void hideAnimated();

private slots:
    void onAnimationFinished();

protected:
    // Runs `action` when a fade in the given direction has run to its end.
    void animateThen(const std::function<void()>& action, bool fadeOut);
    const QPropertyAnimation& animation() const { return m_animation; }
    // True from the start of a fade until its after-fade action has run.
    bool isFading() const { return m_animation.state() == QAbstractAnimation::Running || m_fadeRest.isActive(); }

private:
    void animate(bool runAfter, bool fadeOut);
    void runAfterFade();

    QPropertyAnimation m_animation;
    std::function<void()> m_afterFade;
    int m_resultCode = 0;
    bool m_runAfter = false;
    bool m_shown = false;
    // Qt's animation clock may end a fade a few milliseconds early by the wall
    // clock; the action then waits out the rest, so it never comes early.
    QElapsedTimer m_fadeClock;
    QTimer m_fadeRest;
};

}  // namespace bvUI
