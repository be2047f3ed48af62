#include "ui/widgets/bvUILetterRoom.h"

#include <QLabel>
#include <QLayout>
#include <QRegularExpression>
#include <QVariant>

namespace bvUI {

namespace {

const int kLetterRoomInLayout = 2;
// The markup giveMarkupLettersRoom set, to tell it from a text set since, and
// the markup it was made of.
const char* const kLetterRoomMarkup = "bvLetterRoomMarkup";
const char* const kLetterRoomGiven = "bvLetterRoomGiven";

// The label's width once grown: a label found at another width was given its
// designed geometry again (a fitter restoring it) and grows again.
const char* const kGrownWidthProperty = "bvLetterRoomGrownWidth";

bool inLayout(const QLabel* label)
{
    const QWidget* parent = label->parentWidget();
    return parent && parent->layout() && parent->layout()->indexOf(const_cast<QLabel*>(label)) >= 0;
}

// A layout gives the label the room its margins ask for; a label placed by its
// geometry grows on both sides.
void grow(QLabel* label)
{
    if (inLayout(label) || label->property(kGrownWidthProperty).toInt() == label->width())
        return;
    label->setGeometry(label->geometry().adjusted(-kLetterRoom, 0, kLetterRoom, 0));
    label->setProperty(kGrownWidthProperty, label->width());
}

void setSideMargins(QLabel* label, int pixels)
{
    QMargins margins = label->contentsMargins();
    margins.setLeft(pixels);
    margins.setRight(pixels);
    label->setContentsMargins(margins);
}

}  // namespace

void giveLettersRoomAtTheSides(QLabel* label)
{
    if (!label)
        return;
    grow(label);
    setSideMargins(label, kLetterRoom);
}

void giveMarkupLettersRoom(QLabel* label)
{
    if (!label)
        return;
    grow(label);
    setSideMargins(label, 0);
    // A layout does not grow the label: the margin narrows its lines, so it is
    // only what the tail of a J needs.
    const int room = inLayout(label) ? kLetterRoomInLayout : kLetterRoom;
    const QString margin = QStringLiteral("margin-left:%1px; margin-right:%1px;").arg(room);
    const QString given = label->text();
    if (given.contains(margin))
        return;
    QString text = given;
    // A whole document takes its margin on its body; a division around it would
    // be dropped.
    static const QRegularExpression body(QStringLiteral("<body([^>]*)>"), QRegularExpression::CaseInsensitiveOption);
    const QRegularExpressionMatch found = body.match(text);
    if (!found.hasMatch()) {
        text = "<div style=\"" + margin + "\">" + text + "</div>";
    } else if (found.captured(1).contains(QLatin1String("style=\""))) {
        text.insert(found.capturedStart(1) + found.captured(1).indexOf(QLatin1String("style=\"")) + 7, margin + ' ');
    } else {
        text.insert(found.capturedEnd(1), " style=\"" + margin + "\"");
    }
    label->setTextFormat(Qt::RichText);
    label->setText(text);
    label->setProperty(kLetterRoomMarkup, text);
    label->setProperty(kLetterRoomGiven, given);
}

QString textBeforeLetterRoom(const QLabel* label)
{
    if (label->property(kLetterRoomMarkup).toString() == label->text())
        return label->property(kLetterRoomGiven).toString();
    return label->text();
}

}  // namespace bvUI
