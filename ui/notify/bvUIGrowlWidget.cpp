#include "ui/notify/bvUIGrowlWidget.h"

#include <algorithm>

#include <QImage>
#include <QPainter>
#include <QPalette>

#include "ui/notify/bvUICardTextFit.h"
#include "ui/widgets/bvUILetterRoom.h"
#include "ui/widgets/bvUILineSpacing.h"
#include "ui/widgets/bvUIRightToLeft.h"
#include "ui_bvUIGrowlWidget.h"

namespace bvUI {

namespace {

// Where the icon sits on the card picture's coloured strip; the rows above and
// below it are plain but for the picture's rounded corners.
const QRect kStripIcon(12, 10, 38, 60);

// Right to left the card's picture is mirrored, its coloured strip then on the
// right, while the icon on the strip keeps its look.
QImage pictureRightToLeft(const QImage& designed)
{
    QImage mirrored = designed.mirrored(true, false).convertToFormat(QImage::Format_ARGB32_Premultiplied);
    QPainter painter(&mirrored);
    painter.setCompositionMode(QPainter::CompositionMode_Source);
    painter.drawImage(QPoint(designed.width() - kStripIcon.right() - 1, kStripIcon.top()), designed, kStripIcon);
    painter.end();
    return mirrored;
}

// The picture made `height` tall: its top and bottom ends as they are, the
// plain row under the top end repeated between them, the icon's band in the
// middle. At the picture's own height it is the picture.
QImage stretched(const QImage& designed, int height)
{
    if (height <= designed.height())
        return designed;
    const int width = designed.width();
    const int top = kStripIcon.top();
    const int bottom = designed.height() - kStripIcon.bottom() - 1;
    QImage card(width, height, QImage::Format_ARGB32_Premultiplied);
    card.fill(Qt::transparent);
    QPainter painter(&card);
    // Edges are half transparent: each row is drawn once, not over another.
    painter.setCompositionMode(QPainter::CompositionMode_Source);
    painter.drawImage(QRect(0, top, width, height - top - bottom), designed, QRect(0, top, width, 1));
    painter.drawImage(QPoint(0, 0), designed, QRect(0, 0, width, top));
    painter.drawImage(QPoint(0, height - bottom), designed, QRect(0, designed.height() - bottom, width, bottom));
    painter.drawImage(QPoint(0, (height - kStripIcon.height()) / 2), designed,
                      QRect(0, kStripIcon.top(), width, kStripIcon.height()));
    painter.end();
    return card;
}

}  // namespace

GrowlWidget::GrowlWidget(QWidget* parent) : QWidget(parent), m_ui(new Ui::GrowlWidget)
{
    m_ui->setupUi(this);
    m_ui->m_headerLabel->setAttribute(Qt::WA_NoSystemBackground);
    m_ui->m_detailsLabel->setAttribute(Qt::WA_NoSystemBackground);
    m_titleRoom = m_ui->m_headerLabel->geometry();
    m_textRoom = m_ui->m_detailsLabel->geometry();
    m_cardHeight = m_ui->m_container->height();
    m_formSize = size();
    setIcon(QStringLiteral(":/notification-blue.png"));
}

GrowlWidget::~GrowlWidget()
{
    delete m_ui;
}

void GrowlWidget::setTitle(const QString& title)
{
    m_title = title;
    placeTexts();
}

void GrowlWidget::setText(const QString& text)
{
    m_text = text;
    placeTexts();
}

void GrowlWidget::placeTexts()
{
    QLabel* header = m_ui->m_headerLabel;
    QLabel* details = m_ui->m_detailsLabel;
    const auto [title, text] =
        showCardTexts(this, header, m_titleRoom.width(), m_title, details, m_textRoom.width(), m_text);

    // The text keeps its designed distance below the title's last line. Each
    // label reaches as far down as designed below its last line, room for the
    // marks under the letters.
    const int titleGrowth = std::max(title.height, title.lineHeight) - title.lineHeight;
    const int textTop = m_textRoom.top() + titleGrowth;
    const int marginBelow = m_cardHeight - m_textRoom.bottom() - 1;
    const int cardHeight = std::max(m_cardHeight, textTop + text.height + marginBelow);
    setLogicalGeometry(header, m_titleRoom.adjusted(0, 0, 0, titleGrowth));
    setLogicalGeometry(details, QRect(m_textRoom.left(), textTop, m_textRoom.width(), cardHeight - textTop));
    // The tail of a J that starts a line reaches left of the text's room.
    if (!m_text.isEmpty())
        giveMarkupLettersRoom(details);

    m_ui->m_container->resize(m_ui->m_container->width(), cardHeight);
    const int formHeight = m_formSize.height() + cardHeight - m_cardHeight;
    setMinimumSize(m_formSize.width(), formHeight);
    resize(width(), formHeight);
    paintPicture();
}

void GrowlWidget::setIcon(const QString& path)
{
    m_picture = path;
    paintPicture();
}

void GrowlWidget::paintPicture()
{
    const QImage designed(m_picture);
    QPalette palette = m_ui->m_container->palette();
    palette.setBrush(QPalette::Window, QPixmap::fromImage(stretched(isRightToLeft() ? pictureRightToLeft(designed)
                                                                                    : designed,
                                                                    m_ui->m_container->height())));
    m_ui->m_container->setStyleSheet(QString());
    m_ui->m_container->setPalette(palette);
    m_ui->m_container->setAutoFillBackground(true);
    repaint();
}

}  // namespace bvUI
