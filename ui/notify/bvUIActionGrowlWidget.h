#pragma once

#include <QRect>
#include <QString>
#include <QWidget>

namespace Ui {
class ActionGrowlWidget;
}

namespace bvUI {

// The action pop-up card: a picture, a bold title, a text and one wide button.
// Title and text take the lines they need, the text below the title; the card
// grows with them, its white background longer and its button lower (see
// bvUICardTextFit.h).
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
    void placeTexts();

    Ui::ActionGrowlWidget* m_ui;
    QString m_title;
    QString m_text;
    // The form as designed: texts centred in their rooms.
    QRect m_titleRoom;
    QRect m_textRoom;
    QRect m_backgroundRoom;
    QRect m_buttonRoom;
    QSize m_formSize;
};

}  // namespace bvUI
