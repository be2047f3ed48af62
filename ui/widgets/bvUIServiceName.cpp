/*
 * Makes a service name safe to drop into rich text: a word joiner goes at every line-break chance
 * inside a word, then the name is escaped and wrapped in a first-strong isolate.
 */
#include "ui/widgets/bvUIServiceName.h"

#include <QTextBoundaryFinder>

namespace bvUI {

namespace {

const QChar kWordJoiner(0x2060);
const QChar kFirstStrongIsolate(0x2068);
const QChar kPopDirectionalIsolate(0x2069);

}  // namespace

QString serviceNameForRichText(const QString& name)
{
    QString joined;
    QTextBoundaryFinder breaks(QTextBoundaryFinder::Line, name);
    for (int at = 0; at < name.size(); ++at) {
        // A break chance right after a space gets no joiner, so lines can still break at the
        // name's spaces.
        if (at > 0 && !name[at - 1].isSpace()) {
            breaks.setPosition(at);
            if (breaks.isAtBoundary())
                joined += kWordJoiner;
        }
        joined += name[at];
    }
    return kFirstStrongIsolate + joined.toHtmlEscaped() + kPopDirectionalIsolate;
}

}  // namespace bvUI
