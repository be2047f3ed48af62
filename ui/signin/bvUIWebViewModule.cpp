#include "ui/signin/bvUIWebViewModule.h"

#include <dlfcn.h>

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLabel>

#include "ui/platform/bvUILogging.h"

namespace bvUI {

namespace {

WebViewModule* g_replacement = nullptr;

}  // namespace

WebViewModule::WebViewModule(QStringList folders)
{
    // A program of the build tree runs from the module's own folder: look there once.
    for (const QString& folder : folders)
        m_folders << QDir::cleanPath(folder);
    m_folders.removeDuplicates();
}

bool WebViewModule::load()
{
    if (m_tried)
        return m_factory != nullptr;
    m_tried = true;
    QStringList failures;
    for (const QString& folder : m_folders) {
        const QString path = QDir(folder).filePath(fileName());
        if (!QFileInfo::exists(path)) {
            failures << path + ": no such file";
            continue;
        }
        // Now, not lazily: a missing symbol shows here, not at the first call.
        void* handle = ::dlopen(QFile::encodeName(path).constData(), RTLD_NOW | RTLD_LOCAL);
        if (!handle) {
            failures << QString::fromLocal8Bit(::dlerror());
            continue;
        }
        m_factory = reinterpret_cast<Factory>(::dlsym(handle, "bvCreateWebView"));
        if (m_factory) {
            BV_LOG_DEBUG(getLogger(), "Web engine loaded from " << path.toStdString());
            return true;
        }
        failures << path + ": " + QString::fromLocal8Bit(::dlerror());
        ::dlclose(handle);
    }
    m_error = "Cannot load the web engine module " + QString(fileName()) + ": " + failures.join("; ");
    BV_LOG_ERROR(getLogger(), m_error.toStdString());
    return false;
}

WebView* WebViewModule::createView(QWidget* parent)
{
    return load() ? m_factory(parent) : nullptr;
}

WebViewModule& WebViewModule::shared()
{
    if (g_replacement)
        return *g_replacement;
    // An explicit list rather than the loader's search path: the installed client
    // keeps the module beside itself, and every program of the build tree (tests,
    // screenshots, benches) finds the one the build just made.
    static WebViewModule module(searchFolders(QCoreApplication::applicationDirPath()));
    return module;
}

QStringList WebViewModule::searchFolders(const QString& programFolder)
{
    QStringList folders{programFolder};
    const QString program = QFileInfo(programFolder).canonicalFilePath();
    const QString buildTree = QFileInfo(QStringLiteral(BV_BUILD_TREE)).canonicalFilePath();
    if (!program.isEmpty() && !buildTree.isEmpty() &&
        (program == buildTree || program.startsWith(buildTree + QLatin1Char('/'))))
        folders << QStringLiteral(BV_WEBVIEW_MODULE_DIR);
    return folders;
}

WebViewModule* WebViewModule::replaceShared(WebViewModule* module)
{
    WebViewModule* before = g_replacement;
    g_replacement = module;
    return before;
}

QWidget* makeWebPageUnavailableNotice(QWidget* parent)
{
    // The context is the class's meta-object name, also where lupdate cannot see the class.
    auto* notice = new QLabel(QCoreApplication::translate(
                                  "bvUI::WebViewModule",
                                  "This page cannot be shown: a part of Brevanto VPN is missing or damaged. "
                                  "Please reinstall Brevanto VPN."),
                              parent);
    notice->setObjectName("webPageUnavailableNotice");
    notice->setAlignment(Qt::AlignCenter);
    notice->setWordWrap(true);
    notice->setMargin(40);
    return notice;
}

}  // namespace bvUI
