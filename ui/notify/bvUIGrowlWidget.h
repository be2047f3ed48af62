#pragma once

#include <QWidget>

namespace Ui {
class GrowlWidget;
}

namespace bvUI {

// The plain pop-up card: a bold title and a detail text over a coloured picture.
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
    Ui::GrowlWidget* m_ui;
};

}  // namespace bvUI
