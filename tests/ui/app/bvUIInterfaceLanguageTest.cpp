// The interface language as the client's start installs it: Qt's own catalogue
// beside the client's, so that Qt's boxes and button rows speak the language
// too, with the client's word where both catalogues have one.
#include <string>

#include <QAbstractButton>
#include <QCoreApplication>
#include <QDialogButtonBox>
#include <QGuiApplication>
#include <QMessageBox>
#include <QPushButton>
#include <gtest/gtest.h>

#include "tests/support/bvTestLogCapture.h"
#include "ui/app/bvUIClientStart.h"
#include "ui/app/bvUICommandBox.h"

namespace {

// Left to right again when it goes, whatever language a row put in place.
struct LayoutDirectionRestored
{
    ~LayoutDirectionRestored() { QGuiApplication::setLayoutDirection(Qt::LeftToRight); }
};

std::string okOfCommandBox()
{
    bvUI::CommandBox box("Brevanto Error", "Run this:\n\n%1", "%1", {"sudo true"});
    auto* buttons = box.findChild<QDialogButtonBox*>();
    return buttons && buttons->button(QDialogButtonBox::Ok) ? buttons->button(QDialogButtonBox::Ok)->text().toStdString()
                                                            : "no OK button";
}

TEST(InterfaceLanguage, QtsBoxesSpeakTheLanguageWithTheClientsWordForOK)
{
    struct Row
    {
        const char* language;
        const char* ok;      // the client's own OK buttons' word (Qt's Arabic says "حسنًا", its Russian "OK")
        const char* cancel;  // Qt's word: the client's catalogue has none for this button
        bool qtCatalogue;
        Qt::LayoutDirection direction;
    };
    const Row rows[] = {
        {"arabic", "موافق", "ألغِ", true, Qt::RightToLeft},
        {"spanish", "Aceptar", "Cancelar", true, Qt::LeftToRight},
        {"russian", "ОК", "Отмена", true, Qt::LeftToRight},
        // Qt has no Indonesian catalogue: its own words stay English.
        {"indonesian", "OK", "Cancel", false, Qt::LeftToRight},
        {"klingon", "OK", "Cancel", false, Qt::LeftToRight},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.language);
        const LayoutDirectionRestored restored;
        bvTest::LogCapture log;
        bvUI::LanguageCatalogues catalogues;
        bvUI::installLanguage(catalogues, row.language);
        EXPECT_EQ(row.qtCatalogue, !catalogues.qt.isEmpty());
        EXPECT_EQ(row.qtCatalogue ? 0u : 1u, log.count("brevanto_tarrok", "DEBUG", "QT CATALOGUE: none")) << log.dump();
        EXPECT_EQ(row.direction, QGuiApplication::layoutDirection());

        QMessageBox box(QMessageBox::Critical, "Brevanto Error", "text", QMessageBox::Ok | QMessageBox::Cancel);
        EXPECT_EQ(row.ok, box.button(QMessageBox::Ok)->text().toStdString());
        EXPECT_EQ(row.cancel, box.button(QMessageBox::Cancel)->text().toStdString());
        EXPECT_EQ(row.ok, okOfCommandBox());
        // On GNOME Qt names the button in a context of its own, with a shortcut.
        EXPECT_EQ(std::string("&") + row.ok, QCoreApplication::translate("QGnomeTheme", "&OK").toStdString());
    }
    // The catalogues took themselves out as they went.
    QMessageBox english(QMessageBox::Critical, "Brevanto Error", "text", QMessageBox::Ok | QMessageBox::Cancel);
    EXPECT_EQ("OK", english.button(QMessageBox::Ok)->text().toStdString());
    EXPECT_EQ("Cancel", english.button(QMessageBox::Cancel)->text().toStdString());
}

}  // namespace
