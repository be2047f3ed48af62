#include "ui/app/bvUICommandBox.h"

#include <algorithm>

#include <QCursor>
#include <QDialogButtonBox>
#include <QFontDatabase>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QScreen>
#include <QScrollBar>
#include <QStyle>
#include <QTextBlock>
#include <QTextEdit>
#include <QVBoxLayout>
#include <QtMath>

namespace bvUI {

namespace {

QLabel* paragraphsLabel(const QStringList& paragraphs, QWidget* parent)
{
    auto* label = new QLabel(paragraphs.join("\n\n"), parent);
    label->setTextFormat(Qt::PlainText);
    label->setWordWrap(true);
    label->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    label->setVisible(!paragraphs.isEmpty());
    return label;
}

// Room kept free between the box and the screen's edges for a window manager's frame.
constexpr int kFrameRoom = 32;

}  // namespace

CommandBox::CommandBox(const QString& title, const QString& text, const QString& placeholder,
                       const QStringList& commandLines, QWidget* parent)
    : QDialog(parent)
{
    setWindowTitle(title);
    QStringList before, after;
    bool commandSeen = false;
    for (const QString& paragraph : text.split("\n\n")) {
        if (paragraph.trimmed() == placeholder)
            commandSeen = true;
        else
            (commandSeen ? after : before) << paragraph;
    }

    auto* icon = new QLabel(this);
    const int iconSize = style()->pixelMetric(QStyle::PM_MessageBoxIconSize, nullptr, this);
    icon->setPixmap(style()->standardIcon(QStyle::SP_MessageBoxCritical, nullptr, this).pixmap(iconSize, iconSize));
    icon->setAlignment(Qt::AlignTop);

    m_before = paragraphsLabel(before, this);
    m_after = paragraphsLabel(after, this);

    // The command's lines as they are, never wrapped; read left to right in a
    // right-to-left box too. Past the box's width it scrolls sideways; it is
    // always tall enough for every line.
    m_command = new QTextEdit(this);
    m_command->setObjectName("commandBlock");
    m_command->setLayoutDirection(Qt::LeftToRight);
    m_command->setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));
    m_command->setLineWrapMode(QTextEdit::NoWrap);
    m_command->setWordWrapMode(QTextOption::NoWrap);
    m_command->setAcceptRichText(false);
    m_command->setReadOnly(true);
    m_command->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    m_command->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_command->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    m_command->setSizeAdjustPolicy(QAbstractScrollArea::AdjustIgnored);
    QTextOption leftToRight = m_command->document()->defaultTextOption();
    leftToRight.setTextDirection(Qt::LeftToRight);
    leftToRight.setWrapMode(QTextOption::NoWrap);
    m_command->document()->setDefaultTextOption(leftToRight);
    m_command->setPlainText(commandLines.join("\n"));
    m_command->setVisible(commandSeen);

    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok, this);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);

    auto* texts = new QVBoxLayout;
    texts->addWidget(m_before);
    texts->addWidget(m_command);
    texts->addWidget(m_after);
    auto* row = new QHBoxLayout;
    row->addWidget(icon, 0, Qt::AlignTop);
    row->addLayout(texts, 1);
    auto* box = new QVBoxLayout(this);
    box->addLayout(row);
    box->addWidget(buttons);
}

QString CommandBox::shownText() const
{
    QStringList parts;
    for (QLabel* label : {m_before, m_after}) {
        if (label == m_after && !m_command->isHidden())
            parts << m_command->toPlainText();
        if (!label->isHidden())
            parts << label->text();
    }
    return parts.join("\n\n");
}

void CommandBox::setVisible(bool visible)
{
    // Sized before the dialog places itself, so it is placed whole on the screen.
    if (visible && !isVisible())
        fitToScreen();
    QDialog::setVisible(visible);
}

void CommandBox::fitToScreen()
{
    QScreen* screen = QGuiApplication::screenAt(QCursor::pos());
    if (!screen)
        screen = QGuiApplication::primaryScreen();
    if (!screen)
        return;
    const QRect room = screen->availableGeometry();
    const int widest = std::max(room.width() - kFrameRoom, 0);

    // The block's own width and height: its longest line and every line, with
    // its frame; the scroll bar's height too where the box cannot hold the line.
    QTextDocument* document = m_command->document();
    const QSizeF content = document->size();
    const int frame = 2 * m_command->frameWidth();
    const int blockWidth = qCeil(content.width()) + frame + m_command->cursorWidth();
    int blockHeight = qCeil(content.height()) + frame;

    // What the box takes beside the block: its margins, the icon, the spacing.
    m_command->setMinimumWidth(blockWidth);
    layout()->activate();
    const int aside = layout()->minimumSize().width() - blockWidth;
    m_command->setMinimumWidth(0);

    // Paragraphs read best at a moderate width; a long command widens the box.
    const int comfortable = aside + std::min(room.width() / 2, 500);
    const int width = std::min(std::max(comfortable, aside + blockWidth), widest);
    if (aside + blockWidth > width)
        blockHeight += m_command->horizontalScrollBar()->sizeHint().height();
    m_command->setFixedHeight(blockHeight);

    layout()->activate();
    const int height = layout()->hasHeightForWidth() ? layout()->totalHeightForWidth(width)
                                                     : layout()->totalSizeHint().height();
    resize(width, std::min(height, room.height() - kFrameRoom));
}

void showCommandBox(const QString& title, const QString& text, const QString& placeholder,
                    const QStringList& commandLines)
{
    CommandBox box(title, text, placeholder, commandLines);
    box.setWindowModality(Qt::ApplicationModal);
    box.exec();
}

}  // namespace bvUI
