#include "ui/notify/bvUIActionGrowlWidget.h"

#include <algorithm>

#include <QPixmap>

#include "ui/notify/bvUICardTextFit.h"
#include "ui/widgets/bvUILineSpacing.h"
#include "ui/widgets/bvUIRightToLeft.h"
#include "ui_bvUIActionGrowlWidget.h"

namespace bvUI {

namespace {

// The least room between the title's last line and the text's first, where
// either had to move from the middle of its designed room.
const int kTextGap = 6;

}  // namespace

ActionGrowlWidget::ActionGrowlWidget(QWidget* parent) : QWidget(parent), m_ui(new Ui::ActionGrowlWidget)
{
    setWindowFlags(Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint);
    m_ui->setupUi(this);
    m_ui->m_headerLabel->setAttribute(Qt::WA_NoSystemBackground);
    m_ui->m_detailsLabel->setAttribute(Qt::WA_NoSystemBackground);
    m_titleRoom = m_ui->m_headerLabel->geometry();
    m_textRoom = m_ui->m_detailsLabel->geometry();
    m_backgroundRoom = m_ui->m_background->geometry();
    m_buttonRoom = m_ui->m_actionButton->geometry();
    m_formSize = size();
}

ActionGrowlWidget::~ActionGrowlWidget()
{
    delete m_ui;
}

void ActionGrowlWidget::setTitle(const QString& title)
{
    m_title = title;
    placeTexts();
}

void ActionGrowlWidget::setText(const QString& text)
{
    m_text = text;
    placeTexts();
}

void ActionGrowlWidget::placeTexts()
{
    QLabel* header = m_ui->m_headerLabel;
    QLabel* details = m_ui->m_detailsLabel;
    const auto [title, text] =
        showCardTexts(this, header, m_titleRoom.width(), m_title, details, m_textRoom.width(), m_text);

    // Each text stays in the middle of its room, a room at least as tall as
    // designed; the text's room moves down when its first line would come
    // nearer the title's last than kTextGap.
    const int titleRoom = std::max(title.height, m_titleRoom.height());
    const int titleBottom = m_titleRoom.top() + (titleRoom + title.height) / 2;
    const int textRoom = std::max(text.height, m_textRoom.height());
    const int textTop = std::max(m_textRoom.top(), titleBottom + kTextGap - (textRoom - text.height) / 2);
    const int grown = std::max(0, textTop + textRoom - m_textRoom.bottom() - 1);
    setLogicalGeometry(header, QRect(m_titleRoom.left(), m_titleRoom.top(), m_titleRoom.width(), titleRoom));
    setLogicalGeometry(details, QRect(m_textRoom.left(), textTop, m_textRoom.width(), textRoom));
    setLogicalGeometry(m_ui->m_background, m_backgroundRoom.adjusted(0, 0, 0, grown));
    setLogicalGeometry(m_ui->m_actionButton, m_buttonRoom.translated(0, grown));
    setMinimumSize(m_formSize.width(), m_formSize.height() + grown);
    resize(width(), m_formSize.height() + grown);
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
