#pragma once

#include <QDialog>

#include "ui/widgets/bvUIWindowDrag.h"

namespace Ui {
class AppletDialog;
}

namespace bvUI {

class ConnectionStatusWidget;

// The frameless, translucent floating window that holds the status panel and is
// dragged with the mouse.
class AppletDialog : public QDialog
{
    Q_OBJECT
public:
    explicit AppletDialog(QWidget* parent = nullptr);
    ~AppletDialog() override;

    ConnectionStatusWidget* connectionStatus() const;

public slots:
    void onCloseClicked();

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    Ui::AppletDialog* m_ui;
    WindowDrag m_drag;
};

}  // namespace bvUI
