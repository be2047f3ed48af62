#pragma once

#include <QString>
#include <QStringList>

#include "ui/app/bvUIClientStart.h"

namespace bvUI {

// The client's ten languages: "english", which the forms carry themselves, and
// one for every catalogue compiled into the resources.
QStringList screenshotLanguages();

// Puts the application into one language for as long as it lives, the way the
// client starts in it (bvUI::installLanguage): Qt's catalogue and the client's
// installed and, for Arabic, the layout right to left. Windows built meanwhile
// show that language.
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
    LanguageCatalogues m_catalogues;
    bool m_loaded = false;
};

}  // namespace bvUI
