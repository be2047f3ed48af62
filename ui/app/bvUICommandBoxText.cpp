/*
 * Makes a word safe to paste as one shell word, quoting it only when it is empty or holds any
 * character outside the plain set.
 */
#include "ui/app/bvUICommandBoxText.h"

namespace bvUI {

QString shellWord(const QString& word)
{
    static const QString plain = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789_-./=:+,@";
    bool quoted = word.isEmpty();
    for (const QChar c : word)
        quoted = quoted || !plain.contains(c);
    if (!quoted)
        return word;
    QString inner = word;
    // Each quote closes the quoting, adds an escaped quote and reopens it, so it's becomes
    // 'it'\''s'.
    return "'" + inner.replace("'", "'\\''") + "'";
}

}  // namespace bvUI
