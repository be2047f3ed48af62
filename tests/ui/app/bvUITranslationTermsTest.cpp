// Each catalogue calls one thing by one name, and keeps apart the words of
// things a reader must tell apart.
#include <algorithm>
#include <iterator>
#include <map>
#include <set>
#include <string>
#include <vector>

#include <QRegularExpression>
#include <QString>
#include <QStringList>
#include <gtest/gtest.h>

#include "tests/ui/app/bvUITranslationCatalogue.h"

namespace {

using bvUITest::cataloguePath;
using bvUITest::markersIn;
using bvUITest::readCatalogue;
using Message = bvUITest::CatalogueMessage;

bool sourceMatches(const Message& message, const char* pattern)
{
    return QRegularExpression(pattern, QRegularExpression::CaseInsensitiveOption).match(message.source).hasMatch();
}

// Upgrading the plan and updating the program are two things: a reader who sees
// "update now" on a plan button expects a new version of the client. The words
// for upgrading are few and the same on every page: a page that says "move to
// the unlimited plan" above a button that says "improve now" reads as two offers.
TEST(TranslationTerms, KeepUpgradingThePlanApartFromUpdatingTheProgram)
{
    struct Row
    {
        const char* language;
        const char* updateWords;   // case-insensitive
        const char* upgradeWords;  // every text about upgrading the plan holds one
    };
    const Row rows[] = {
        {"arabic", R"(تحديث|حدّث|حدِّث)", R"(ترقي|رقِّ|رقّ)"},
        {"french", R"(mises? à jour|mettre à jour|mettez à jour|actualis)",
         R"(version supérieure|offre supérieure|forfait supérieur|pass(?:ez|er|ant) à)"},
        {"german", R"(update|aktualisier)", R"(upgrade)"},
        {"indonesian", R"(perbarui|pembaruan|memperbarui)", R"(tingkatkan|meningkatkan)"},
        {"japanese", R"(アップデート|更新)", R"(アップグレード)"},
        {"polish", R"(aktualiz)", R"(wyższy plan|przejdź(?: teraz)? na|przejść na|przechodząc na)"},
        {"portuguese", R"(atualiz)", R"(upgrade)"},
        {"russian", R"(обнов)", R"(перейд|перейти|повыс|безлимит)"},
        {"spanish", R"(actualiz)", R"(pás|pasar|te pasas|plan superior)"},
    };
    for (const Row& row : rows) {
        const QString update = QStringLiteral("(?i)") + QString::fromUtf8(row.updateWords);
        const QString upgrade = QStringLiteral("(?i)") + QString::fromUtf8(row.upgradeWords);
        for (const Message& message : readCatalogue(cataloguePath(row.language))) {
            const std::string shown = message.translation.toStdString();
            if (sourceMatches(message, R"(upgrad)")) {
                EXPECT_TRUE(markersIn(message.translation, update).isEmpty())
                    << row.language << " says update for upgrade in: " << shown;
                EXPECT_FALSE(markersIn(message.translation, upgrade).isEmpty())
                    << row.language << " upgrades the plan with other words in: " << shown;
            } else if (sourceMatches(message, R"(\bupdat)")) {
                EXPECT_TRUE(markersIn(message.translation, upgrade).isEmpty())
                    << row.language << " says upgrade for update in: " << shown;
            }
        }
    }
}

// Where a catalogue has two words for one thing, the one it keeps; the other
// must not show.
TEST(TranslationTerms, HoldToOneWordForEachThing)
{
    struct Row
    {
        const char* language;
        const char* thing;
        const char* otherWords;  // case-insensitive
    };
    const Row rows[] = {
        {"spanish", "a password is a contraseña", R"(\bclaves?\b)"},
        {"portuguese", "a hotspot is a ponto de acesso", R"(\bhotspots?\b)"},
        // The company is feminine (a Brevanto), the program masculine.
        {"portuguese", "the program is o Brevanto VPN", R"(\b(?:a|à|da|na|pela)\s+Brevanto\s+VPN\b)"},
        {"japanese", "a region is 地域", R"(リージョン)"},
        {"japanese", "torrents are Torrent", R"(トレント)"},
        {"russian", "an account is an учётная запись", R"(аккаунт)"},
        {"russian", "OK is ОК", R"(хорошо)"},
        {"japanese", "signing in is サインイン", R"(ログイン)"},
        {"japanese", "\"!\", \":\" and \"?\" are the ASCII marks", R"([！：？])"},
        {"polish", "the product is masculine (Brevanto został)",
         R"(\bBrevanto(?:\s+VPN)?\s+(?:(?:nie|jest|zostało|było)\s+)?\w*(?:ło|one|ane|ęte)\b)"},
        {"polish", "data protection is chronione dane", R"(\bdan(?:e|ych) ochrony\b)"},
        {"polish", "torrent traffic is ruch z torrentów", R"(\b(?:ruch|aktywność)\s+torrent\b|odsłonię)"},
        {"indonesian", "connecting is hubung (menghubungkan, terhubung)",
         R"(\b(?:menyambung|tersambung|disambung|sambungkan)\w*)"},
        // "Memutuskan..." alone reads first as "deciding"; a button's "Putuskan" is
        // an order beside the connection it cuts.
        {"indonesian", "disconnecting is memutuskan sambungan", R"(\bmemutuskan\b(?!\s+sambungan))"},
        // The update's messages name its files one way.
        {"indonesian", "a file is a berkas", R"(\bfile\b)"},
        // Traffic is unprotected, not laid bare.
        {"japanese", "unprotected traffic is 保護されていない", R"(露出)"},
        {"indonesian", "unprotected traffic is tidak terlindungi", R"(terekspos|\bekspos)"},
        {"russian", "ё is written where it is said", R"(\w*(?:защищенн|подключенн|отключенн|учетн)\w*|\bеще\b)"},
        // Another user of the computer is connected; the client is not "connected
        // by" anyone.
        {"german", "another user is connected", R"(\bvon einem anderen Benutzer\b)"},
        {"french", "another user is connected", R"(\bconnecté par un autre\b)"},
        {"spanish", "another user is connected", R"(\bconectado por otro\b)"},
        {"portuguese", "another user is connected", R"(\bconectado por outro\b)"},
        {"polish", "another user is connected", R"(\bpołączony przez\b)"},
        {"indonesian", "another user is connected", R"(\bdihubungkan oleh\b)"},
        {"japanese", "another user is connected", R"(によって接続)"},
        // The reader's own things are written with a capital inside a sentence too.
        {"polish", "the reader's things are Twoje, with a capital",
         R"((?-i)\btwo(?:j|ja|je|jego|jej|jemu|im|ją|i|ich|imi)\b)"},
    };
    for (const Row& row : rows) {
        for (const Message& message : readCatalogue(cataloguePath(row.language))) {
            const QStringList found = markersIn(message.translation, QStringLiteral("(?i)") + row.otherWords);
            EXPECT_TRUE(found.isEmpty()) << row.language << ": " << row.thing << ", but \""
                                         << found.join("\", \"").toStdString()
                                         << "\" in: " << message.translation.toStdString();
        }
    }
}

// Every text about one thing names it with the catalogue's one term for it, and
// none with another: the amount of protected data a plan includes is not the
// privacy law's "data protection", nor a second coinage on the next card.
TEST(TranslationTerms, NameEachThingWithItsOneTerm)
{
    struct Row
    {
        const char* language;
        const char* thing;       // matched in the source, case-insensitive
        const char* term;        // every translation of such a source holds it
        const char* otherWords;  // none holds these
    };
    // The web dialog's title ("Online Privacy and Data Protection") means the
    // privacy sense, and says so in every language.
    const char* const dataProtection = R"((?<!privacy and )\bdata protection\b)";
    const char* const switchingRegions = R"(\bswitch|\bmove to a different region\b)";
    const char* const anotherUser = R"(\bconnected by another user\b)";
    const Row rows[] = {
        {"german", dataProtection, R"(\bgeschützte[nm]?\s+Daten\b)", R"(datenschutz|schutzvolumen|datenvolumen)"},
        {"french", dataProtection, R"(\bdonnées\s+protégées\b)",
         R"(\bprotection\s+des\s+données\b|\bdonnées\s+de\s+protection\b)"},
        {"spanish", dataProtection, R"(\bdatos\s+protegidos\b)",
         R"(\bprotección\s+de\s+datos\b|\bdatos\s+de\s+protección\b)"},
        {"portuguese", dataProtection, R"(\bdados\s+protegidos\b)",
         R"(\bproteção\s+de\s+dados\b|\bdados\s+de\s+proteção\b)"},
        {"russian", dataProtection, R"(\bзащищённ\w*\s+данн)", R"(\bзащит\w*\s+данных\b|\bданн\w*\s+защиты\b)"},
        {"polish", dataProtection, R"(\bchronion\w*\s+dan)", R"(\bochron\w*\s+danych\b|\bdan\w*\s+ochrony\b)"},
        {"arabic", dataProtection, R"(بيانات\w*\s+(?:ال)?محمية)", R"(بيانات\s+الحماية|حماية\s+(?:ال)?بيانات)"},
        {"indonesian", dataProtection, R"(\bdata\s+terlindungi\b)", R"(\bperlindungan\s+data\b|\bdata\s+perlindungan\b)"},
        {"japanese", dataProtection, R"(保護データ)", R"(データ保護|保護用のデータ)"},
        {"russian", R"(\byour usage\b)", R"(\bрасход\b)", R"(использовани)"},
        // The tray menu, the usage tab and its page say the same.
        {"polish", R"(\byour usage\b)", R"(\bzużyci)", R"(\bużyci)"},
        // The attempt made before this one, not one made before opening the files.
        {"japanese", R"(\ban earlier attempt\b)", R"(前回の試み)", R"(以前の試み|開く以前)"},
        // The client is in use by another user, not "connected by" one.
        {"arabic", anotherUser, R"(يستخدم مستخدم آخر)", R"(متصل\s+بواسطة)"},
        {"russian", anotherUser, R"(\bиспользует другой пользователь\b)", R"(\bподключ[её]н\w*\s+другим\b)"},
        // A notice of what the client is doing, not an order to restart it.
        {"indonesian", R"(\bwas updated: restarting\b)", R"(\bdimulai ulang\b)", R"(:\s*mulai\s+ulang\b)"},
        {"polish", R"(\bsupport team\b)", R"(\bzespoł\w*\s+pomocy\b)", R"(\bwsparci)"},
        {"indonesian", switchingRegions, R"(ganti)", R"(pindah|alih)"},
    };
    for (const Row& row : rows) {
        int texts = 0;
        for (const Message& message : readCatalogue(cataloguePath(row.language))) {
            if (!QRegularExpression(row.thing, QRegularExpression::CaseInsensitiveOption)
                     .match(bvUITest::withoutTags(message.source))
                     .hasMatch())
                continue;
            ++texts;
            const std::string shown = message.translation.toStdString();
            EXPECT_FALSE(markersIn(message.translation, QStringLiteral("(?i)") + QString::fromUtf8(row.term)).isEmpty())
                << row.language << " names \"" << row.thing << "\" otherwise in: " << shown;
            const QStringList others =
                markersIn(message.translation, QStringLiteral("(?i)") + QString::fromUtf8(row.otherWords));
            EXPECT_TRUE(others.isEmpty()) << row.language << " names \"" << row.thing << "\" also \""
                                          << others.join("\", \"").toStdString() << "\" in: " << shown;
        }
        EXPECT_GT(texts, 0) << row.language << ": no text about \"" << row.thing << "\"";
    }
}

// Signing in to an account reads with the catalogue's own sign-in words; where
// the word for it is also the word for the tunnel's connection, a sign-in error
// reads like a network fault, so a sign-in text says "connect" only where the
// English one does.
TEST(TranslationTerms, SayWhatSigningInIsWithOneWord)
{
    struct Row
    {
        const char* language;
        const char* signInWords;   // case-insensitive; every sign-in text holds one
        const char* connectWords;  // none in a sign-in text that does not speak of connecting
    };
    const Row rows[] = {
        {"french", R"(identifi(?!ant))", R"(connex|connect)"},
        {"portuguese", R"(\bentr(?:ar|e|em|o)\b|\blogin\b)", nullptr},
        {"japanese", R"(サインイン)", nullptr},
    };
    const QRegularExpression signingIn(R"(\bsign(?:ing)?\s*in\b|\blog\s*in\b|\blogin\b)",
                                       QRegularExpression::CaseInsensitiveOption);
    for (const Row& row : rows) {
        int signInTexts = 0;
        for (const Message& message : readCatalogue(cataloguePath(row.language))) {
            const QString source = bvUITest::withoutTags(message.source);
            if (!signingIn.match(source).hasMatch())
                continue;
            ++signInTexts;
            const std::string shown = message.translation.toStdString();
            EXPECT_FALSE(markersIn(message.translation, QStringLiteral("(?i)") + row.signInWords).isEmpty())
                << row.language << " signs in with other words in: " << shown;
            if (row.connectWords && !source.contains("connect", Qt::CaseInsensitive)) {
                EXPECT_TRUE(markersIn(message.translation, QStringLiteral("(?i)") + row.connectWords).isEmpty())
                    << row.language << " calls signing in connecting in: " << shown;
            }
        }
        EXPECT_GE(signInTexts, 20) << row.language;
    }
}

// What a reader sees of a text: no tags, and none of the invisible marks that
// hold its lines and direction.
QString seen(const QString& text)
{
    return bvUITest::withoutTags(text).remove(QRegularExpression("[\\x{200e}\\x{200f}\\x{2060}]"));
}

// The automatic region is a name: the menu, the banner and the sentences that
// name it all call it the same.
TEST(TranslationTerms, NameTheAutomaticRegionOneWay)
{
    const QString name = "Brevanto Optimized";
    for (const char* language : bvUITest::kCatalogueLanguages) {
        const auto messages = readCatalogue(cataloguePath(language));
        std::set<QString> names;
        for (const Message& message : messages) {
            if (message.source == name)
                names.insert(seen(message.translation));
        }
        ASSERT_FALSE(names.empty()) << language;
        EXPECT_EQ(1u, names.size()) << language << ": \"" << names.begin()->toStdString() << "\" beside \""
                                    << names.rbegin()->toStdString() << "\"";
        for (const Message& message : messages) {
            if (message.source != name && seen(message.source).contains(name)) {
                EXPECT_TRUE(seen(message.translation).contains(*names.begin()))
                    << language << ": \"" << message.translation.toStdString() << "\" does not name \""
                    << names.begin()->toStdString() << "\"";
            }
        }
    }
}

// The verb of a menu action: its first word, markers and a reflexive pronoun
// left out ("Se déconnecter" disconnects, "&Quitter %1" quits).
QString actionVerb(QString text)
{
    text.remove(QChar(0x2060));
    text.remove(QRegularExpression(R"(%\d|&|\([^)]*\)|（[^）]*）)"));
    QStringList words = text.trimmed().toLower().split(QRegularExpression(R"(\s+)"), Qt::SkipEmptyParts);
    if (words.size() > 1 && (words.front() == "se" || words.front() == "s'"))
        words.removeFirst();
    return words.value(0);
}

TEST(TranslationTerms, ReadTheMenuActionVerb)
{
    const std::pair<QString, QString> rows[] = {
        {"Se déconnecter", QString::fromUtf8("déconnecter")},
        {"&Quitter %1", "quitter"},
        {"%1 &beenden", "beenden"},
        {"Sa&ir do %1", "sair"},
        {QString::fromUtf8("Wyloguj się"), "wyloguj"},
        {QString::fromUtf8("%1\u00a0を終\u2060了\u2060(\u2060&U\u2060)"), QString::fromUtf8("を終了")},
    };
    for (const auto& [text, verb] : rows)
        EXPECT_EQ(verb.toStdString(), actionVerb(text).toStdString()) << text.toStdString();
}

// Disconnecting the VPN, signing out and quitting the client sit in one menu:
// each reads with a verb of its own.
TEST(TranslationTerms, GiveEachMenuActionAVerbOfItsOwn)
{
    const QString actions[] = {"Disconnect", "Sign out", "Q&uit %1"};
    for (const char* language : bvUITest::kCatalogueLanguages) {
        std::map<QString, QString> actionByVerb;
        for (const Message& message : readCatalogue(cataloguePath(language))) {
            if (message.context != "bvUI::MenuController::Impl" ||
                std::find(std::begin(actions), std::end(actions), message.source) == std::end(actions))
                continue;
            const QString verb = actionVerb(message.translation);
            const auto [known, added] = actionByVerb.emplace(verb, message.source);
            EXPECT_TRUE(added) << language << ": \"" << known->second.toStdString() << "\" and \""
                               << message.source.toStdString() << "\" both read " << verb.toStdString();
        }
        EXPECT_EQ(3u, actionByVerb.size()) << language;
    }
}

// A text that names a menu item quotes it with its language's own marks.
TEST(TranslationTerms, QuoteMenuItemsWithTheLanguagesOwnMarks)
{
    struct Row
    {
        const char* language;
        const char* open;
        const char* close;
    };
    const Row rows[] = {
        {"french", "«", "»"}, {"german", "„", "“"},     {"indonesian", "“", "”"}, {"japanese", "「", "」"},
        {"polish", "„", "”"}, {"portuguese", "“", "”"}, {"russian", "«", "»"},    {"spanish", "«", "»"},
    };
    const QString item = "Select a region";
    for (const Row& row : rows) {
        const auto messages = readCatalogue(cataloguePath(row.language));
        QString itemName;
        for (const Message& message : messages) {
            if (message.source == item)
                itemName = QString(message.translation).remove(QChar(0x2060));
        }
        ASSERT_FALSE(itemName.isEmpty()) << row.language;
        const QString quoted = QRegularExpression::escape(QString::fromUtf8(row.open)) +
                               "[\\x{00a0}\\x{202f}]?" + QRegularExpression::escape(itemName) +
                               "[\\x{00a0}\\x{202f}]?" + QRegularExpression::escape(QString::fromUtf8(row.close));
        int quotes = 0;
        for (const Message& message : messages) {
            if (!message.source.contains("'" + item + "'"))
                continue;
            ++quotes;
            EXPECT_FALSE(markersIn(message.translation, quoted).isEmpty())
                << row.language << " quotes \"" << itemName.toStdString() << "\" otherwise in: "
                << message.translation.toStdString();
        }
        EXPECT_GE(quotes, 1) << row.language;
    }
}

// Qt breaks a line at any space; a name of several words and a number with its
// unit are held on one line by no-break spaces ("50 MB" split "50 / MB" reads
// as two things). An amount written without a space is written with one.
TEST(TranslationTerms, HoldThePlanNameAndEachAmountOnOneLine)
{
    const QString space = "([ \\x{00a0}\\x{202f}])";
    const QString held = QString::fromUtf8("\u00a0\u202f");
    const QString wholes[] = {
        "Brevanto" + space + "Quenta" + space + "VPN",
        "Pelko" + space + "VPN",
        "Marvo" + space + "VPN",
        "(?<![\\w.,])(?:\\d+(?:[.,]\\d+)?|XXX)([ \\x{00a0}\\x{202f}]?)" +
            QString::fromUtf8("(?:MB|GB|Mo|Go|МБ|ГБ|ميغابايت|غيغابايت|جيجابايت|"
                              "seconds|secondes|Sekunden|segundos|sekund|секунд|detik|ثانية)\\b"),
    };
    for (const char* language : bvUITest::kCatalogueLanguages) {
        int amounts = 0;
        for (const Message& message : readCatalogue(cataloguePath(language))) {
            const QString shown = seen(message.translation);
            for (const QString& whole : wholes) {
                const QRegularExpression pattern(whole, QRegularExpression::UseUnicodePropertiesOption);
                for (auto match = pattern.globalMatch(shown); match.hasNext();) {
                    const QRegularExpressionMatch found = match.next();
                    ++amounts;
                    for (int gap = 1; gap <= pattern.captureCount(); ++gap)
                        EXPECT_TRUE(found.capturedLength(gap) == 1 && held.contains(found.captured(gap)))
                            << language << ": a line may break inside \"" << found.captured(0).toStdString()
                            << "\" in: " << shown.toStdString();
                }
            }
        }
        // The torrent notices name the plan; the reward pages give their amounts.
        EXPECT_GE(amounts, 10) << language;
    }
}

// A text of Qt's as a reader sees it: no shortcut marker ("&Copy", Japanese
// "コピー(&C)", Arabic "انسخ (&C)") and no word joiners.
QString withoutShortcut(QString text)
{
    text.remove(QChar(0x2060));
    text.remove(QRegularExpression(R"(\s*\(&\w\))"));
    return text.remove('&');
}

// Qt's own buttons and text menus speak through the client's catalogue as well,
// which Qt's lacks for some languages (Indonesian): every one is translated,
// and the Cancel button reads as the client's own Cancel buttons do.
TEST(TranslationTerms, NameQtsButtonsAndMenuItemsInTheLanguage)
{
    const std::pair<const char*, const char*> qtTexts[] = {
        {"QPlatformTheme", "&Yes"},      {"QPlatformTheme", "Cancel"},    {"QGnomeTheme", "&Cancel"},
        {"QLineEdit", "&Undo"},          {"QLineEdit", "&Redo"},          {"QLineEdit", "Cu&t"},
        {"QLineEdit", "&Copy"},          {"QLineEdit", "&Paste"},         {"QLineEdit", "Delete"},
        {"QLineEdit", "Select All"},     {"QWidgetTextControl", "&Undo"}, {"QWidgetTextControl", "&Redo"},
        {"QWidgetTextControl", "Cu&t"},  {"QWidgetTextControl", "&Copy"}, {"QWidgetTextControl", "Copy &Link Location"},
        {"QWidgetTextControl", "&Paste"}, {"QWidgetTextControl", "Delete"}, {"QWidgetTextControl", "Select All"},
    };
    for (const char* language : bvUITest::kCatalogueLanguages) {
        const auto messages = readCatalogue(cataloguePath(language));
        std::set<QString> clientsCancel;
        for (const Message& message : messages) {
            if (message.source == "Cancel" && !message.context.startsWith('Q'))
                clientsCancel.insert(withoutShortcut(message.translation));
        }
        ASSERT_EQ(1u, clientsCancel.size()) << language;
        for (const auto& [context, source] : qtTexts) {
            const auto found = std::find_if(messages.begin(), messages.end(), [&](const Message& message) {
                return message.context == context && message.source == source;
            });
            ASSERT_TRUE(found != messages.end()) << language << ": no " << context << " \"" << source << "\"";
            const QString shown = withoutShortcut(found->translation);
            EXPECT_NE(withoutShortcut(source).toStdString(), shown.toStdString()) << language << ": " << context << " \"" << source << "\"";
            if (withoutShortcut(source) == "Cancel") {
                EXPECT_EQ(clientsCancel.begin()->toStdString(), shown.toStdString()) << language << ": " << context;
            }
        }
    }
}

}  // namespace
