#pragma once

#include <boost/signals2/signal.hpp>

#include <QPoint>
#include <QStringList>

#include "ui/widgets/bvUIAnimatedDialog.h"
#include "ui/widgets/bvUIWindowDrag.h"

namespace Ui {
class WelcomeDialog;
}

namespace bvUI {

// A frameless picture tour for new users: five slides with arrows and status dots,
// and the two ways on, "Login" and "Create Account", reported to the owner, which
// closes the dialog itself.
class WelcomeDialog : public AnimatedDialog
{
    Q_OBJECT
public:
    using Signal = boost::signals2::signal<void()>;

    explicit WelcomeDialog(QWidget* parent = nullptr);
    ~WelcomeDialog() override;

    // Shows slide `index`; an index outside the slides changes nothing.
    void showSlide(int index);
    void updateSlideStatus();

    Signal& sigLoginClicked() { return m_loginClicked; }
    Signal& sigCreateAccClicked() { return m_createAccClicked; }

    int currentSlide() const { return m_currentSlide; }

public slots:
    void onPreviousClicked();
    void onNextClicked();
    void onCloseClicked();
    void onLoginClicked();
    void onCreateAccClicked();

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    // Mirrored, the arrow that leads on sits on the left and points there.
    void pointArrowsAlongReading();
    // The slide's title and line, translated, over its picture.
    void showSlideWords(int index);

    Ui::WelcomeDialog* m_ui;
    int m_currentSlide = -1;
    WindowDrag m_drag;
    QStringList m_slides;
    Signal m_loginClicked;
    Signal m_createAccClicked;
};

}  // namespace bvUI
