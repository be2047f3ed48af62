#pragma once

#include <QDialog>

#include "ui/widgets/bvUIWindowDrag.h"

namespace Ui {
class TutorialDialog;
}

namespace bvUI {

// One frameless page that explains the status icon's shield and its colours.
class TutorialDialog : public QDialog
{
    Q_OBJECT
public:
    explicit TutorialDialog(QWidget* parent = nullptr);
    ~TutorialDialog() override;

private slots:
    void onCloseClicked();
    void onOpenBVClicked();

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    Ui::TutorialDialog* m_ui;
    WindowDrag m_drag;
};

}  // namespace bvUI
