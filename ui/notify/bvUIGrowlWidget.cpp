#include "ui/notify/bvUIGrowlWidget.h"

#include <QImage>
#include <QPainter>
#include <QPalette>

#include "ui/widgets/bvUILineSpacing.h"
#include "ui_bvUIGrowlWidget.h"

namespace bvUI {

namespace {

// Where the icon sits on the card picture's coloured strip.
const QRect kStripIcon(12, 10, 38, 60);

// Right to left the card's picture is mirrored, its coloured strip then on the
// right, while the icon on the strip keeps its look.
QPixmap pictureRightToLeft(const QString& path)
{
    const QImage designed(path);
    QImage mirrored = designed.mirrored(true, false).convertToFormat(QImage::Format_ARGB32_Premultiplied);
    QPainter painter(&mirrored);
    painter.setCompositionMode(QPainter::CompositionMode_Source);
    painter.drawImage(QPoint(designed.width() - kStripIcon.right() - 1, kStripIcon.top()), designed, kStripIcon);
    painter.end();
    return QPixmap::fromImage(mirrored);
}

}  // namespace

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
    // The card's small type leaves accents on capitals no room at the face's own spacing.
    setTextWithRoomyLines(m_ui->m_detailsLabel, text, guessedKind(text));
}

void GrowlWidget::setIcon(const QString& path)
{
    if (isRightToLeft()) {
        QPalette palette = m_ui->m_container->palette();
        palette.setBrush(QPalette::Window, pictureRightToLeft(path));
        m_ui->m_container->setStyleSheet(QString());
        m_ui->m_container->setPalette(palette);
        m_ui->m_container->setAutoFillBackground(true);
        repaint();
        return;
    }
    m_ui->m_container->setStyleSheet("background-image:url(" + path + "); background-repeat: no-repeat;");
    repaint();
}

}  // namespace bvUI
