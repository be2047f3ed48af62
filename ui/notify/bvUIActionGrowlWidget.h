#pragma once

#include <QWidget>

namespace Ui {
class ActionGrowlWidget;
}

namespace bvUI {

// The action pop-up card: a picture, a bold title, a text and one wide button.
class ActionGrowlWidget : public QWidget
{
    Q_OBJECT
public:
    explicit ActionGrowlWidget(QWidget* parent = nullptr);
    ~ActionGrowlWidget() override;

    void setTitle(const QString& title);
    void setText(const QString& text);
    void setIcon(const QString& path);
    void setButtonText(const QString& text);

signals:
    void actionBtnClicked();

public slots:
    void on_m_actionButton_clicked();
    void growlAction(bool status);

private:
    Ui::ActionGrowlWidget* m_ui;
};

}  // namespace bvUI
