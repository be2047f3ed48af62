#pragma once

#include <string>

#include <QLabel>
#include <QMessageBox>
#include <QStringList>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextLayout>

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

// The lines of a command as the box lays them out at its own width: each line
// of the command one line on screen (never broken inside), or empty when one wraps.
inline QStringList commandLinesAsLaidOut(const QMessageBox& box)
{
    const auto* label = box.findChild<QLabel*>("qt_msgbox_label");
    if (!label || box.textFormat() != Qt::RichText)
        return {};
    QTextDocument document;
    document.setDefaultFont(label->font());
    document.setHtml(box.text());
    document.setTextWidth(label->width());
    document.size();  // lays the whole document out
    QStringList lines;
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
        if (!block.blockFormat().nonBreakableLines())
            continue;
        if (block.layout()->lineCount() != 1)
            return {};
        lines << block.text();
    }
    return lines;
}

}  // namespace bvUITest
