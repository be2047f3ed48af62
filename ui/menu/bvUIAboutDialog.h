#pragma once

#include <QDialog>

#include "ui/widgets/bvUIWindowDrag.h"

namespace Ui {
class AboutDialog;
}

namespace bvUI {

// The frameless About window: product name with its version, the legal notice,
// and a link to the open-source notices shipped with the client.
class AboutDialog : public QDialog
{
    Q_OBJECT
public:
    explicit AboutDialog(QWidget* parent = nullptr);
    ~AboutDialog() override;

private slots:
    void onOpenSourceClicked();
    void onCloseClicked();

protected:
    void showEvent(QShowEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    Ui::AboutDialog* m_ui;
    WindowDrag m_drag;
};

}  // namespace bvUI
