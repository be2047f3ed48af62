#pragma once

#include <QDialog>
#include <QString>
#include <QStringList>

class QLabel;
class QTextEdit;

namespace bvUI {

// An error box that hands a person a command to run in a terminal. Its
// paragraphs (parted by blank lines) wrap as usual; the paragraph that is just
// `placeholder` shows the command instead, in a block of its own, left to right
// in every language, each line whole: a line never breaks inside a path or an
// option, so what is selected and pasted is the command as it must be typed.
// The box grows with its longest line up to the width of the screen it shows
// on; past that the block scrolls sideways, so every line can be read.
class CommandBox : public QDialog
{
    Q_OBJECT
public:
    CommandBox(const QString& title, const QString& text, const QString& placeholder, const QStringList& commandLines,
               QWidget* parent = nullptr);

    // What the box says as a person reads it: paragraphs parted by a blank line,
    // the command's lines by a line break.
    QString shownText() const;

    void setVisible(bool visible) override;

private:
    // Sized for the screen the box is about to show on, before it is placed.
    void fitToScreen();

    QLabel* m_before;
    QTextEdit* m_command;
    QLabel* m_after;
};

// Shows a CommandBox and waits until it is closed.
void showCommandBox(const QString& title, const QString& text, const QString& placeholder,
                    const QStringList& commandLines);

}  // namespace bvUI
