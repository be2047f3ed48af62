#include "targets/screenshots/bvUIScreenshotLanguage.h"

#include <QApplication>
#include <QDir>
#include <QFileInfo>

namespace bvUI {

namespace {

const char* const kFormLanguage = "english";

}  // namespace

QStringList screenshotLanguages()
{
    QStringList languages = {kFormLanguage};
    for (const QFileInfo& catalogue : QDir(":/").entryInfoList({"*.qm"}, QDir::Files, QDir::Name))
        languages.append(catalogue.completeBaseName());
    return languages;
}

ScreenshotLanguage::ScreenshotLanguage(const QString& language)
{
    if (language == kFormLanguage) {
        m_loaded = true;
        return;
    }
    m_loaded = m_translator.load(":/" + language + ".qm");
    if (!m_loaded)
        return;
    m_installed = QApplication::installTranslator(&m_translator);
    if (language == "arabic")
        QApplication::setLayoutDirection(Qt::RightToLeft);
}

ScreenshotLanguage::~ScreenshotLanguage()
{
    QApplication::setLayoutDirection(Qt::LeftToRight);
    if (m_installed)
        QApplication::removeTranslator(&m_translator);
}

}  // namespace bvUI
