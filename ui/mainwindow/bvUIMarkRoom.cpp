#include "ui/mainwindow/bvUIMarkRoom.h"

#include <algorithm>

#include <QAbstractTextDocumentLayout>
#include <QGlyphRun>
#include <QLabel>
#include <QLayout>
#include <QRawFont>
#include <QStyle>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextLayout>
#include <QVariant>
#include <QtMath>

#include "ui/widgets/bvUIRightToLeft.h"

namespace bvUI {

namespace {

const char* const kDesignedGeometry = "bvMarkRoomGeometry";
const char* const kDesignedAlignment = "bvMarkRoomAlignment";

// The label's lines as it lays them out: their box's height, and the ink of
// their glyphs from the box's top (negative above it).
struct LaidOut
{
    qreal height = 0;
    qreal inkTop = 0;
    qreal inkBottom = 0;
    bool inked = false;
};

LaidOut layOut(const QLabel* label, int wrapWidth)
{
    QTextDocument document;
    document.setDocumentMargin(0);
    document.setDefaultFont(label->font());
    QTextOption option = document.defaultTextOption();
    option.setAlignment(label->alignment() & Qt::AlignHorizontal_Mask);
    option.setWrapMode(wrapWidth > 0 ? QTextOption::WordWrap : QTextOption::NoWrap);
    document.setDefaultTextOption(option);
    const bool rich = label->textFormat() == Qt::RichText ||
                      (label->textFormat() == Qt::AutoText && Qt::mightBeRichText(label->text()));
    if (rich)
        document.setHtml(label->text());
    else
        document.setPlainText(label->text());
    if (wrapWidth > 0)
        document.setTextWidth(wrapWidth);
    LaidOut laidOut;
    laidOut.height = document.documentLayout()->documentSize().height();
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
        const QTextLayout* layout = block.layout();
        for (int index = 0; index < layout->lineCount(); ++index) {
            for (const QGlyphRun& run : layout->lineAt(index).glyphRuns()) {
                const QVector<quint32> glyphs = run.glyphIndexes();
                const QVector<QPointF> positions = run.positions();
                for (int i = 0; i < glyphs.size(); ++i) {
                    const QRectF ink = run.rawFont().boundingRect(glyphs[i]);
                    if (ink.isEmpty())
                        continue;
                    const qreal top = ink.top() + positions[i].y() + layout->position().y();
                    const qreal bottom = ink.bottom() + positions[i].y() + layout->position().y();
                    laidOut.inkTop = laidOut.inked ? std::min(laidOut.inkTop, top) : top;
                    laidOut.inkBottom = laidOut.inked ? std::max(laidOut.inkBottom, bottom) : bottom;
                    laidOut.inked = true;
                }
            }
        }
    }
    return laidOut;
}

bool placedByLayout(const QLabel* label)
{
    const QWidget* parent = label->parentWidget();
    return parent && parent->layout() && parent->layout()->indexOf(const_cast<QLabel*>(label)) >= 0;
}

void makeRoom(QLabel* label, const QRect& base)
{
    label->ensurePolished();
    const QMargins margins = label->contentsMargins() + QMargins(label->margin(), label->margin(), label->margin(),
                                                                 label->margin());
    const QRect room = base.marginsRemoved(margins);
    const LaidOut text = layOut(label, label->wordWrap() ? room.width() : 0);
    const int height = qCeil(text.height);
    // How far the ink passes the lines' box on either side.
    const int reach = qCeil(std::max<qreal>({0, -text.inkTop, text.inkBottom - height}));
    if (!text.inked || reach == 0)
        return;
    const int tallEnough = height + 2 * reach + margins.top() + margins.bottom();
    const Qt::Alignment centred = (label->alignment() & ~Qt::AlignVertical_Mask) | Qt::AlignVCenter;
    if (placedByLayout(label)) {
        label->setAlignment(centred);
        label->setMinimumHeight(std::max(label->minimumHeight(), tallEnough));
        return;
    }
    // Wrapped lines that need more room than the label has are cut however it grows.
    if (label->wordWrap() && height > room.height())
        return;
    // Where the label's alignment puts its lines' box in the room.
    const int boxTop =
        QStyle::alignedRect(label->layoutDirection(), label->alignment(), QSize(room.width(), height), room).top();
    if (boxTop + text.inkTop >= room.top() && boxTop + text.inkBottom <= room.bottom() + 1)
        return;
    label->setAlignment(centred);
    label->setGeometry(base.x(), boxTop - reach - margins.top(), base.width(), tallEnough);
}

}  // namespace

void makeRoomForMarks(QLabel* label)
{
    if (!label || !label->isRightToLeft())
        return;
    // Kept as designed (left to right): a form built right to left is mirrored
    // after its first fit, and a later fit must not undo that.
    if (!label->property(kDesignedGeometry).isValid()) {
        label->setProperty(kDesignedGeometry, logicalGeometry(label));
        label->setProperty(kDesignedAlignment, int(label->alignment()));
    }
    label->setAlignment(Qt::Alignment(label->property(kDesignedAlignment).toInt()));
    QRect base = label->property(kDesignedGeometry).toRect();
    // Where the form mirrored the label, its design stands mirrored.
    if (label->parentWidget() && logicalGeometry(label) != label->geometry())
        base = QStyle::visualRect(Qt::RightToLeft, label->parentWidget()->rect(), base);
    if (!placedByLayout(label))
        label->setGeometry(base);
    makeRoom(label, base);
}

void makeRoomForMarksFrom(QLabel* label, const QRect& base)
{
    if (label && label->isRightToLeft())
        makeRoom(label, base);
}

}  // namespace bvUI
