#pragma once

#include <QRect>
#include <QSize>
#include <QString>
#include <QWidget>

namespace Ui {
class GrowlWidget;
}

namespace bvUI {

// The plain pop-up card: a bold title and a detail text over a coloured picture.
// The title takes the lines it needs and the text starts below its last one;
// the card grows with both (see bvUICardTextFit.h), its picture stretched
// between its rounded ends with its symbol kept in the middle.
class GrowlWidget : public QWidget
{
    Q_OBJECT
public:
    explicit GrowlWidget(QWidget* parent = nullptr);
    ~GrowlWidget() override;

    void setTitle(const QString& title);
    void setText(const QString& text);
    // The picture is the card's whole background; the texts sit right of its symbol.
    void setIcon(const QString& path);


private:
    void placeTexts();
    void paintPicture();

    Ui::GrowlWidget* m_ui;
    QString m_title;
    QString m_text;
    QString m_picture;
    // The form as designed, for a title of one line and a text of two.
    QRect m_titleRoom;
    QRect m_textRoom;
    int m_cardHeight;
    QSize m_formSize;
};

}  // namespace bvUI
