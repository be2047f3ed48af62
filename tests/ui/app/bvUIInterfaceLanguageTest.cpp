// The interface language as the client's start installs it: Qt's own catalogue
// beside the client's, so that Qt's boxes and button rows speak the language
// too, with the client's word where both catalogues have one.
#include <memory>
#include <string>

#include <QAbstractButton>
#include <QCoreApplication>
#include <QDialogButtonBox>
#include <QGuiApplication>
#include <QLineEdit>
#include <QMenu>
#include <QMessageBox>
#include <QPushButton>
#include <QRegularExpression>
#include <QTextEdit>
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
        const char* yes;     // Qt's word, or the client's where Qt has no catalogue
        const char* cancel;  // the client's own Cancel buttons' word (Qt's Arabic says "ألغِ")
        const char* copy;    // a text field's and a selectable text's menu item
        bool qtCatalogue;
        Qt::LayoutDirection direction;
    };
    const Row rows[] = {
        {"arabic", "موافق", "نعم (&Y)", "إلغاء", "انسخ (&C)", true, Qt::RightToLeft},
        {"spanish", "Aceptar", "&Sí", "Cancelar", "&Copiar", true, Qt::LeftToRight},
        {"russian", "ОК", "&Да", "Отмена", "&Копировать", true, Qt::LeftToRight},
        // Qt has no Indonesian catalogue: the client's gives its words.
        {"indonesian", "OK", "&Ya", "Batal", "&Salin", false, Qt::LeftToRight},
        {"klingon", "OK", "&Yes", "Cancel", "&Copy", false, Qt::LeftToRight},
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
        // The update question.
        QMessageBox question(QMessageBox::Question, "Brevanto", "text", QMessageBox::Yes | QMessageBox::Cancel);
        EXPECT_EQ(row.yes, question.button(QMessageBox::Yes)->text().toStdString());
        EXPECT_EQ(row.cancel, question.button(QMessageBox::Cancel)->text().toStdString());
        // On GNOME Qt names the buttons in a context of its own, with a shortcut
        // (in Arabic beside the word: "موافق (&O)").
        const auto withoutShortcut = [](QString text) {
            return text.remove(QRegularExpression(R"(\s*\(&\w\))")).remove('&').toStdString();
        };
        const QString gnomeOk = QCoreApplication::translate("QGnomeTheme", "&OK");
        EXPECT_TRUE(gnomeOk.contains('&')) << gnomeOk.toStdString();
        EXPECT_EQ(row.ok, withoutShortcut(gnomeOk));
        const QString gnomeCancel = QCoreApplication::translate("QGnomeTheme", "&Cancel");
        EXPECT_TRUE(gnomeCancel.contains('&')) << gnomeCancel.toStdString();
        EXPECT_EQ(row.cancel, withoutShortcut(gnomeCancel));
        // The menus of a text field and of a selectable text: the item, then its shortcut after a tab.
        QLineEdit field;
        const std::unique_ptr<QMenu> fieldMenu(field.createStandardContextMenu());
        QTextEdit text;
        const std::unique_ptr<QMenu> textMenu(text.createStandardContextMenu());
        for (QMenu* menu : {fieldMenu.get(), textMenu.get()}) {
            QStringList items;
            for (const QAction* action : menu->actions()) items << action->text().section('\t', 0, 0);
            EXPECT_TRUE(items.contains(QString::fromUtf8(row.copy))) << items.join(" | ").toStdString();
        }
    }
    // The catalogues took themselves out as they went.
    QMessageBox english(QMessageBox::Critical, "Brevanto Error", "text", QMessageBox::Ok | QMessageBox::Cancel);
    EXPECT_EQ("OK", english.button(QMessageBox::Ok)->text().toStdString());
    EXPECT_EQ("Cancel", english.button(QMessageBox::Cancel)->text().toStdString());
}

}  // namespace
