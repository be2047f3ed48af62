// The box that gives a command to run as root, on a screen 1280 px wide
// (bvUIRunOnScreen.sh): every line of the command can be read, however long.
#include <cstdlib>

#include <QApplication>
#include <QDir>
#include <QGuiApplication>
#include <QScreen>
#include <QScrollBar>
#include <QTextBlock>
#include <QTextEdit>
#include <QtTest/QTest>
#include <gtest/gtest.h>

#include "tests/ui/support/bvUIBoxText.h"
#include "ui/app/bvUICommandBox.h"

namespace {

const QString kPlaceholder = QStringLiteral("\u0001command\u0001");
const QString kText = "Brevanto could not install a required system component: no administrator could be asked for "
                      "permission in this session. An administrator can install it by running this command as root in "
                      "a terminal (for example with sudo in front of it):\n\n" +
                      kPlaceholder + "\n\nThen start Brevanto again.";

// A folder `length` characters long, a home folder's deep build tree.
QString deepFolder(int length)
{
    QString folder = "/home/a-person";
    while (folder.size() < length)
        folder += "/projects";
    folder.truncate(length);
    if (folder.endsWith('/'))
        folder[length - 1] = 'x';
    return folder;
}

// The install command as the box gives it: the tool, then an option a line.
QStringList installCommand(const QString& prefix)
{
    return {prefix + "/libexec/brevanto-vpn/brevanto-helper-install \\",
            "    --helper " + prefix + "/libexec/brevanto-vpn/brevanto-helper \\",
            "    --data " + prefix + "/share/brevanto-vpn \\", "    --client " + prefix + "/bin/BrevantoVPN"};
}

struct Row
{
    const char* name;
    int prefixLength;
    Qt::LayoutDirection direction;
    bool wholeWithoutScrolling;  // on a screen 1280 px wide
};

std::ostream& operator<<(std::ostream& out, const Row& row)
{
    return out << row.name;
}

class CommandBoxOnScreen : public ::testing::TestWithParam<Row>
{
};

// Where the end of `line` lies in the block's viewport at the block's current scroll.
QRect lineEnd(QTextEdit& block, int line)
{
    QTextCursor cursor(block.document()->findBlockByNumber(line));
    cursor.movePosition(QTextCursor::EndOfBlock);
    return block.cursorRect(cursor);
}

QRect lineStart(QTextEdit& block, int line)
{
    return block.cursorRect(QTextCursor(block.document()->findBlockByNumber(line)));
}

TEST_P(CommandBoxOnScreen, EveryLineCanBeReadWhole)
{
    const Row& row = GetParam();
    ASSERT_EQ("xcb", QGuiApplication::platformName().toStdString()) << "run through bvUIRunOnScreen.sh";
    const QRect room = QGuiApplication::primaryScreen()->availableGeometry();
    ASSERT_EQ(1280, room.width());

    // The whole program right to left, as in Arabic, while the box is up.
    struct Direction
    {
        Qt::LayoutDirection before = QGuiApplication::layoutDirection();
        ~Direction() { QGuiApplication::setLayoutDirection(before); }
    } direction;
    QGuiApplication::setLayoutDirection(row.direction);
    const QStringList command = installCommand(deepFolder(row.prefixLength));
    bvUI::CommandBox box("Brevanto error", kText, kPlaceholder, command);
    box.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&box));
    if (const char* shots = std::getenv("BV_COMMAND_BOX_SCREENSHOTS")) {
        const QString name = QString("command-box-%1%2.png")
                                 .arg(row.prefixLength)
                                 .arg(row.direction == Qt::RightToLeft ? "-right-to-left" : "");
        box.grab().save(QDir(shots).filePath(name));
    }

    // The box lies on the screen, the block inside the box, every line in view
    // from top to bottom and each one line.
    EXPECT_TRUE(room.contains(box.frameGeometry())) << row;
    auto* block = box.findChild<QTextEdit*>("commandBlock");
    ASSERT_TRUE(block);
    QWidget* viewport = block->viewport();
    const QRect shown(viewport->mapTo(&box, QPoint(0, 0)), viewport->size());
    EXPECT_TRUE(box.rect().contains(shown)) << row;
    EXPECT_EQ(command, bvUITest::commandLinesAsLaidOut(box)) << row;
    QScrollBar* sideways = block->horizontalScrollBar();
    ASSERT_EQ(0, sideways->value()) << row;
    for (int line = 0; line < command.size(); ++line) {
        const QRect start = lineStart(*block, line);
        EXPECT_GE(start.left(), 0) << row << ", line " << line;
        EXPECT_LE(lineEnd(*block, line).bottom(), viewport->height()) << row << ", line " << line;
    }

    // Every line's end is in view, at once or once the block is scrolled to its end.
    sideways->setValue(sideways->maximum());
    for (int line = 0; line < command.size(); ++line)
        EXPECT_LE(lineEnd(*block, line).right(), viewport->width()) << row << ", line " << line;

    if (row.wholeWithoutScrolling) {
        EXPECT_EQ(0, sideways->maximum()) << row;
    } else {
        // Scrolled only once the box takes the screen's width, and then with a bar to scroll by.
        EXPECT_GT(sideways->maximum(), 0) << row;
        EXPECT_TRUE(sideways->isVisible()) << row;
        EXPECT_GE(box.frameGeometry().width(), room.width() - 64) << row;
    }
}

INSTANTIATE_TEST_SUITE_P(
    CommandBox, CommandBoxOnScreen,
    ::testing::Values(Row{"lines of about 110 characters", 50, Qt::LeftToRight, true},
                      Row{"a 150-character prefix", 150, Qt::LeftToRight, false},
                      Row{"a 400-character prefix", 400, Qt::LeftToRight, false},
                      Row{"a 400-character prefix, right to left", 400, Qt::RightToLeft, false}),
    [](const ::testing::TestParamInfo<Row>& info) { return "Row" + std::to_string(info.index); });

}  // namespace
