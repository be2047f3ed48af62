#include "ui/app/bvUICommandBoxText.h"

namespace bvUI {

QString commandBoxText(const QString& text, const QString& placeholder, const QStringList& commandLines)
{
    QString html;
    for (const QString& paragraph : text.split("\n\n")) {
        if (paragraph.trimmed() == placeholder) {
            QStringList lines;
            for (const QString& line : commandLines)
                lines << line.toHtmlEscaped();
            // Preformatted: no line of it wraps; the lines are the command's own.
            html += "<pre dir=\"ltr\">" + lines.join("\n") + "</pre>";
        } else {
            html += "<p>" + paragraph.toHtmlEscaped().replace("\n", "<br>") + "</p>";
        }
    }
    return html;
}

QString shellWord(const QString& word)
{
    static const QString plain = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789_-./=:+,@";
    bool quoted = word.isEmpty();
    for (const QChar c : word)
        quoted = quoted || !plain.contains(c);
    if (!quoted)
        return word;
    QString inner = word;
    return "'" + inner.replace("'", "'\\''") + "'";
}

}  // namespace bvUI
