#pragma once

#include <QString>
#include <QStringList>
#include <QTranslator>

namespace bvUI {

// The client's ten languages: "english", which the forms carry themselves, and
// one for every catalogue compiled into the resources.
QStringList screenshotLanguages();

// Puts the application into one language for as long as it lives, the way the
// client starts in it: its catalogue installed and, for Arabic, the layout right
// to left. Windows built meanwhile show that language.
class ScreenshotLanguage
{
public:
    explicit ScreenshotLanguage(const QString& language);
    ~ScreenshotLanguage();
    ScreenshotLanguage(const ScreenshotLanguage&) = delete;
    ScreenshotLanguage& operator=(const ScreenshotLanguage&) = delete;

    // False when the language has no catalogue.
    bool loaded() const { return m_loaded; }

private:
    QTranslator m_translator;
    bool m_loaded = false;
    bool m_installed = false;
};

}  // namespace bvUI
