#pragma once

#include <string>

#include <QAbstractButton>
#include <QApplication>
#include <QDialogButtonBox>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QStringList>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextEdit>
#include <QTextLayout>
#include <boost/optional.hpp>

#include "ui/app/bvUICommandBox.h"

namespace bvUITest {

// What a box shows, as a person reads it: its paragraphs parted by a blank
// line, the lines of a command (kept whole, never wrapped) by a line break.
inline std::string shownText(const QMessageBox& box)
{
    if (box.textFormat() != Qt::RichText)
        return box.text().toStdString();
    QTextDocument document;
    document.setHtml(box.text());
    QString shown;
    bool command = false;
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
        const bool kept = block.blockFormat().nonBreakableLines();
        if (block != document.begin())
            shown += kept && command ? "\n" : "\n\n";
        command = kept;
        shown += block.text().replace(QChar::LineSeparator, '\n');
    }
    return shown.toStdString();
}

inline std::string shownText(const bvUI::CommandBox& box)
{
    return box.shownText().toStdString();
}

// The lines of a box's command as its block lays them out: each line of the
// command one line on screen (never broken inside), or empty when one wraps.
inline QStringList commandLinesAsLaidOut(const bvUI::CommandBox& box)
{
    const auto* block = box.findChild<QTextEdit*>("commandBlock");
    if (!block)
        return {};
    QTextDocument* document = block->document();
    document->size();  // lays the whole document out
    QStringList lines;
    for (QTextBlock line = document->begin(); line.isValid(); line = line.next()) {
        if (line.layout()->lineCount() != 1)
            return {};
        lines << line.text();
    }
    return lines;
}

// Whether every text the box shows can be selected and copied.
inline bool selectable(const bvUI::CommandBox& box)
{
    const auto flags = Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard;
    for (const QLabel* label : box.findChildren<QLabel*>()) {
        if (!label->text().isEmpty() && (label->textInteractionFlags() & flags) != flags)
            return false;
    }
    const auto* block = box.findChild<QTextEdit*>("commandBlock");
    return block && (block->textInteractionFlags() & flags) == flags;
}

// A modal box the application showed, as a person read it before pressing OK.
struct ClosedBox
{
    QString title;
    QString text;
    QStringList commandLines;  // a command box's lines, each laid out as one line
    bool selectable = false;
};

// Reads the application's active modal box, an error box or a box with a
// command, and closes it with OK (an error box without OK is rejected); none
// when no such box is up and shown.
inline boost::optional<ClosedBox> closeActiveBox()
{
    QWidget* active = QApplication::activeModalWidget();
    if (!active || !active->isVisible())
        return boost::none;
    if (auto* box = qobject_cast<QMessageBox*>(active)) {
        ClosedBox closed{box->windowTitle(), QString::fromStdString(shownText(*box)), {},
                         bool(box->textInteractionFlags() & Qt::TextSelectableByMouse)};
        if (QAbstractButton* ok = box->button(QMessageBox::Ok))
            ok->click();
        else
            box->reject();
        return closed;
    }
    if (auto* box = qobject_cast<bvUI::CommandBox*>(active)) {
        ClosedBox closed{box->windowTitle(), box->shownText(), commandLinesAsLaidOut(*box), selectable(*box)};
        box->findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Ok)->click();
        return closed;
    }
    return boost::none;
}

}  // namespace bvUITest
