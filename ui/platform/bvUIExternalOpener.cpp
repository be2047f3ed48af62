/*
 * Opens addresses through the desktop services while a scoped Qt message handler strips the query
 * and fragment from any address in Qt's messages. On failure it logs the stripped address and
 * shows a non-modal notice that deletes itself when closed. The earlier handler is reinstalled
 * when the scope ends. The third-party notices page is built from the application's resource path.
 */
#include "ui/platform/bvUIExternalOpener.h"

#include <QDesktopServices>
#include <QMessageBox>
#include <QRegularExpression>

#include "components/core/bvAIAppInfo.h"
#include "ui/platform/bvUILogging.h"

namespace bvUI {

namespace {

// The handler that was installed before the filter; each filtered message is forwarded to it.
QtMessageHandler s_passOn = nullptr;

void passOnWithoutSecrets(QtMsgType type, const QMessageLogContext& context, const QString& message)
{
    s_passOn(type, context, ExternalOpener::withoutSecrets(message));
}

// Qt's messages pass through passOnWithoutSecrets while it lives (GUI thread).
class ScopedSecretFilter
{
public:
    ScopedSecretFilter() { s_passOn = qInstallMessageHandler(passOnWithoutSecrets); }
    ~ScopedSecretFilter() { qInstallMessageHandler(s_passOn); }
    ScopedSecretFilter(const ScopedSecretFilter&) = delete;
    ScopedSecretFilter& operator=(const ScopedSecretFilter&) = delete;
};

// What the user can type or find: a web page without its query, a file's path.
QString place(const QUrl& url)
{
    return url.isLocalFile() ? url.toLocalFile() : url.adjusted(QUrl::RemoveQuery | QUrl::RemoveFragment).toString();
}

}  // namespace

const char* const ExternalOpener::kNoticeName = "externalOpenerNotice";

QString ExternalOpener::withoutSecrets(const QString& text)
{
    static const QRegularExpression address(QStringLiteral("([A-Za-z][A-Za-z0-9+.-]*://[^\\s'\"?#]*)[?#][^\\s'\"]*"));
    QString cut = text;
    return cut.replace(address, QStringLiteral("\\1"));
}

bool ExternalOpener::open(const QUrl& url, const QString& failure, QWidget* parent)
{
    bool opened = false;
    {
        // The filter lives only around the openUrl call, so messages Qt writes during it are
        // stripped and later ones are untouched.
        ScopedSecretFilter filter;
        opened = QDesktopServices::openUrl(url);
    }
    if (opened)
        return true;
    BV_LOG_WARN(getLogger(), "Nothing could open " << withoutSecrets(url.toString()).toStdString());
    QString text = failure;
    if (text.isEmpty()) {
        text = url.isLocalFile() ? tr("No program could be opened to show %1.").arg(place(url))
                                 : tr("No web browser could be opened. Please visit %1 in your browser.").arg(place(url));
    }
    // Parented to the given widget when one is passed; WA_DeleteOnClose frees it once the user
    // closes it, so nothing here keeps a pointer.
    auto* notice = new QMessageBox(QMessageBox::Information, tr("Brevanto VPN"), text, QMessageBox::Ok, parent);
    notice->setObjectName(kNoticeName);
    notice->setWindowModality(Qt::NonModal);
    // Plain text keeps an address or path holding markup characters from being read as rich text.
    notice->setTextFormat(Qt::PlainText);
    notice->setAttribute(Qt::WA_DeleteOnClose);
    notice->setTextInteractionFlags(Qt::TextSelectableByMouse);
    notice->show();
    notice->raise();
    return false;
}

QUrl ExternalOpener::thirdPartyNotices()
{
    const auto page = bvAI::AppInfo::Default().pathForKey(bvAI::kApplicationResourcePath) / "thirdparty.html";
    return QUrl::fromLocalFile(QString::fromStdString(page.string()));
}

bool ExternalOpener::openThirdPartyNotices()
{
    const QUrl page = thirdPartyNotices();
    return open(page, tr("No program could be opened to show the open-source notices. You can find them in %1.")
                          .arg(page.toLocalFile()));
}

}  // namespace bvUI
