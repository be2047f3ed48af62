#include "ui/notify/bvUIActionGrowlWidget.h"

#include <QPixmap>

#include "ui/widgets/bvUILineSpacing.h"
#include "ui_bvUIActionGrowlWidget.h"

namespace bvUI {

ActionGrowlWidget::ActionGrowlWidget(QWidget* parent) : QWidget(parent), m_ui(new Ui::ActionGrowlWidget)
{
    setWindowFlags(Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint);
    m_ui->setupUi(this);
    m_ui->m_headerLabel->setAttribute(Qt::WA_NoSystemBackground);
    m_ui->m_detailsLabel->setAttribute(Qt::WA_NoSystemBackground);
}

ActionGrowlWidget::~ActionGrowlWidget()
{
    delete m_ui;
}

void ActionGrowlWidget::setTitle(const QString& title)
{
    m_ui->m_headerLabel->setText(title);
}

void ActionGrowlWidget::setText(const QString& text)
{
    // The card's small type leaves accents on capitals no room at the face's own spacing.
    setTextWithRoomyLines(m_ui->m_detailsLabel, text, guessedKind(text));
}

void ActionGrowlWidget::setIcon(const QString& path)
{
    m_ui->m_container->setPixmap(QPixmap(path));
    m_ui->m_container->repaint();
}

void ActionGrowlWidget::setButtonText(const QString& text)
{
    m_ui->m_actionButton->setText(text);
}

void ActionGrowlWidget::on_m_actionButton_clicked()
{
    emit actionBtnClicked();
}

void ActionGrowlWidget::growlAction(bool status)
{
    if (status)
        m_ui->m_actionButton->setText(QStringLiteral("TRUEE"));
    else
        close();
}

}  // namespace bvUI
