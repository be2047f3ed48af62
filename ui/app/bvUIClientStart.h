#pragma once

#include <string>

#include <QTranslator>
#include <boost/filesystem/path.hpp>

namespace bvUI {

class Application;

// The steps of the program's start-up around the application object, shared by
// the program and the end-to-end test's driver so that both start alike. They
// log through the program's own logger, "brevanto_tarrok".

// BV_LANGUAGE in lower case when set, else the system language's English name.
std::string chosenLanguage();
// The two catalogues of the interface language; each takes itself out of the
// application when it goes.
struct LanguageCatalogues
{
    // Qt's own: the words of its standard buttons and dialogs.
    QTranslator qt;
    // The client's texts, ":/<language>.qm".
    QTranslator client;
};
// Loads Qt's catalogue of the language (qtbase_<code>.qm in Qt's translations
// folder) and the client's, and installs both either way, the client's last: a
// text both give reads as the client's catalogue says. Logs "LANGUAGE: ",
// "TRANSLATION LOADED: " (the client's) and "QT CATALOGUE: " (the file, or
// "none"); right-to-left for "arabic". Puts ButtonLabelStyle over the
// application's style, so that a right-to-left button's word sits beside its icon.
void installLanguage(LanguageCatalogues& catalogues, const std::string& language);
// The single-instance lock file in the user's lock folder, which is created
// (0700) when missing (a failure shows at the lock).
boost::filesystem::path lockFilePath(const Application& app);
boost::filesystem::path lockFilePath(const boost::filesystem::path& lockFolder);
// The "Brevanto Error" box with the lock's text, until the user closes it; the
// program's exit status then, 1.
int showLockError(const std::string& text);
// Replaces this process with `program`, given its own path as its one argument
// and this process's environment. No descriptor but the standard three goes
// with it: the program takes the single-instance lock itself. Returns only when
// the program could not be started (logged).
void startInPlace(const boost::filesystem::path& program);

}  // namespace bvUI
