/*
 * Lists the languages the screenshot run covers and switches the application into one.
 * screenshotLanguages starts with "english" and adds the base name of each .qm catalogue in the
 * resource root, sorted by name. A ScreenshotLanguage installs a language on construction and puts
 * the layout back to left to right on destruction.
 */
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
    installLanguage(m_catalogues, language.toStdString());
    // English counts as loaded with no catalogue; any other language counts only if its client
    // catalogue is not empty.
    m_loaded = language == kFormLanguage || !m_catalogues.client.isEmpty();
}

// The catalogues take themselves out as they go.
ScreenshotLanguage::~ScreenshotLanguage()
{
    // Reset because installing a language can set the layout right to left.
    QApplication::setLayoutDirection(Qt::LeftToRight);
}

}  // namespace bvUI
