#pragma once

#include <QCoreApplication>
#include <QString>
#include <QUrl>

class QWidget;

namespace bvUI {

// Hands an address to the desktop's default handler (QDesktopServices), and
// says so on screen when nothing could take it: a link must never end in
// silence. Qt's own complaint names the whole address on standard error, an
// auto-login token with it; while the hand-over runs, Qt's messages pass on with
// the query and fragment of every address cut off.
class ExternalOpener
{
    Q_DECLARE_TR_FUNCTIONS(bvUI::ExternalOpener)

public:
    // The object name of the notice shown when nothing opened the address.
    static const char* const kNoticeName;

    // True when a handler took the address. Otherwise a notice (non-modal, over
    // parent when given) shows `failure`, or by default that no browser could be
    // opened for a web page, or no program for a file, naming its place.
    static bool open(const QUrl& url, const QString& failure = QString(), QWidget* parent = nullptr);

    // The text with every address's query and fragment cut off.
    static QString withoutSecrets(const QString& text);

    // The open-source notices shipped in the resource folder, "thirdparty.html".
    static QUrl thirdPartyNotices();
    static bool openThirdPartyNotices();
};

}  // namespace bvUI
