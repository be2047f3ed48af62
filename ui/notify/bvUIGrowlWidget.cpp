#include "ui/notify/bvUIGrowlWidget.h"

#include "ui_bvUIGrowlWidget.h"

namespace bvUI {

GrowlWidget::GrowlWidget(QWidget* parent) : QWidget(parent), m_ui(new Ui::GrowlWidget)
{
    m_ui->setupUi(this);
    m_ui->m_headerLabel->setAttribute(Qt::WA_NoSystemBackground);
    m_ui->m_detailsLabel->setAttribute(Qt::WA_NoSystemBackground);
    setIcon(QStringLiteral(":/notification-blue.png"));
}

GrowlWidget::~GrowlWidget()
{
    delete m_ui;
}

void GrowlWidget::setTitle(const QString& title)
{
    m_ui->m_headerLabel->setText(title);
}

void GrowlWidget::setText(const QString& text)
{
    m_ui->m_detailsLabel->setText(text);
}

void GrowlWidget::setIcon(const QString& path)
{
    m_ui->m_container->setStyleSheet("background-image:url(" + path + "); background-repeat: no-repeat;");
    repaint();
}

}  // namespace bvUI
