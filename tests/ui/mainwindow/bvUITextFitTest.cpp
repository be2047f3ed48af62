// Every text of every window, page, dialog, card and menu fits the widget that
// shows it and reads well, in each of the client's languages.
#include <algorithm>
#include <functional>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include <QAbstractScrollArea>
#include <QCheckBox>
#include <QFile>
#include <QLabel>
#include <QPushButton>
#include <QRegularExpression>
#include <QScrollArea>
#include <QSet>
#include <QTextDocument>
#include <gtest/gtest.h>

#include "targets/screenshots/bvUIScreenshotCards.h"
#include "targets/screenshots/bvUIScreenshotLanguage.h"
#include "targets/screenshots/bvUIScreenshotPicture.h"
#include "targets/screenshots/bvUIScreenshotRenderer.h"
#include "tests/support/bvTestTempDir.h"
#include "tests/ui/mainwindow/bvUITextFit.h"
#include "tests/ui/mainwindow/bvUITextReading.h"

namespace {

using bvUITest::textOverflow;

const char* const kFaultFont = "font: 14px \"Open Sans\";";

const char* const kLanguages[] = {"english", "arabic", "french", "german", "indonesian",
                                  "japanese", "polish", "portuguese", "russian", "spanish"};

TEST(TextFit, CoversEveryCatalogueOfTheClient)
{
    QStringList listed;
    for (const char* language : kLanguages)
        listed.append(language);
    listed.sort();
    QStringList catalogues = bvUI::screenshotLanguages();
    catalogues.sort();
    EXPECT_EQ(listed, catalogues);
}

// Words that stay as they are in every language: names, units and the sample
// account the pictures show.
const QSet<QString> kNames = {"Brevanto", "VPN", "Marvo", "Pelko", "Facebook", "Twitter", "Wi", "Fi", "OK", "ON",
                              "OFF", "MB", "GB", "IP", "jane", "doe", "example", "com", "org", "Torrent", "US"};

// English words a catalogue keeps on purpose.
const std::set<std::pair<QString, QString>> kLoanwords = {
    {"german", "Upgrade"}, {"portuguese", "Upgrade"}, {"indonesian", "Total Data "}};

// Texts the pictures' program supplies itself: the service's words, which the
// client shows as they came, and the form's placeholders that the unfilled
// window shows.
bool isSampleText(const QString& window, const QString& text)
{
    return (window.startsWith("card-") && text == bvUI::serviceWordingExample()) || text.startsWith("${") ||
           text == "today's date";
}

// True when the text holds a Latin word of two letters or more that is no name.
bool holdsEnglishWords(const QString& text)
{
    QString plain = text;
    plain.remove(QRegularExpression("<[^>]*>"));
    const QRegularExpression words("[A-Za-z]{2,}");
    for (auto match = words.globalMatch(plain); match.hasNext();) {
        if (!kNames.contains(match.next().captured()))
            return true;
    }
    return false;
}

QString shownText(QWidget* widget)
{
    if (auto* label = qobject_cast<QLabel*>(widget))
        return label->text();
    if (auto* button = qobject_cast<QAbstractButton*>(widget))
        return button->text();
    return QString();
}

// What a reader sees of the widget's text: markup laid out to its characters.
QString shownCharacters(QWidget* widget)
{
    const QString text = shownText(widget);
    const auto* label = qobject_cast<QLabel*>(widget);
    if (!label || !(label->textFormat() == Qt::RichText ||
                    (label->textFormat() == Qt::AutoText && Qt::mightBeRichText(text))))
        return text;
    QTextDocument document;
    document.setHtml(text);
    return document.toPlainText();
}

using TextsByWidget = std::map<std::pair<QString, QString>, std::set<QString>>;

// Renders every window in one language, telling `look` about each window as it
// is pictured, with the window's name.
void renderEveryWindow(const QString& language, const std::function<void(const QString&, QWidget*)>& look)
{
    const bvUI::ScreenshotLanguage shown(language);
    ASSERT_TRUE(shown.loaded()) << language.toStdString();
    QString window;
    bvUI::setShownWidgetObserver([&](QWidget* top) { look(window, top); });
    bvTest::TempDir folder("bvtextfit");
    bvUI::ScreenshotRenderer renderer(QDir(QString::fromStdString(folder.path().string())));
    for (const bvUI::ScreenshotWindow& each : bvUI::screenshotWindows()) {
        // The bare form keeps the designer's placeholders; the client shows it only
        // inside its window class, which the other main-window entries build.
        if (each.name == "mainmenu")
            continue;
        window = each.name;
        EXPECT_TRUE(renderer.renderPages(each)) << window.toStdString();
    }
    bvUI::setShownWidgetObserver({});
}

QList<QWidget*> shownWidgets(QWidget* top)
{
    QList<QWidget*> shown = {top};
    for (QWidget* widget : top->findChildren<QWidget*>()) {
        if (widget->isVisibleTo(top))
            shown << widget;
    }
    return shown;
}

// The lines of a label's text, in the window, as far as the window shows them.
struct ShownLines
{
    QWidget* label;
    QVector<QRectF> lines;
};

// How far apart two texts' lines are where they share columns: the smallest
// vertical gap between a line of one and a line of the other, negative when
// they overlap; nothing when no columns are shared.
std::optional<qreal> verticalGap(const ShownLines& a, const ShownLines& b)
{
    std::optional<qreal> gap;
    for (const QRectF& one : a.lines) {
        for (const QRectF& other : b.lines) {
            if (one.right() <= other.left() || other.right() <= one.left())
                continue;
            const qreal between = std::max(other.top() - one.bottom(), one.top() - other.bottom());
            gap = gap ? std::min(*gap, between) : between;
        }
    }
    return gap;
}

// Two texts stacked one above the other, named in order, with the gap between
// their lines and the height of the taller line.
struct Stacked
{
    QWidget* first;
    QWidget* second;
    qreal gap;
    qreal tallerLine;
};

using StackKey = std::pair<QString, QString>;

std::map<StackKey, Stacked> stackedTexts(QWidget* top)
{
    std::vector<ShownLines> shown;
    for (QWidget* widget : shownWidgets(top)) {
        const QRectF visible(bvUITest::visibleRect(widget, top));
        ShownLines lines{widget, {}};
        for (const QRectF& line : bvUITest::textLines(widget)) {
            const QRectF inView = line.translated(widget->mapTo(top, QPoint(0, 0))) & visible;
            if (!inView.isEmpty())
                lines.lines << inView;
        }
        if (!lines.lines.isEmpty())
            shown.push_back(lines);
    }
    std::map<StackKey, Stacked> stacked;
    for (size_t i = 0; i < shown.size(); ++i) {
        for (size_t j = i + 1; j < shown.size(); ++j) {
            QWidget* a = shown[i].label;
            QWidget* b = shown[j].label;
            const auto gap = verticalGap(shown[i], shown[j]);
            if (!gap || a->isAncestorOf(b) || b->isAncestorOf(a))
                continue;
            qreal taller = 0;
            for (const QRectF& line : shown[i].lines + shown[j].lines)
                taller = std::max(taller, line.height());
            if (bvUITest::widgetPath(b) < bvUITest::widgetPath(a))
                std::swap(a, b);
            stacked[{bvUITest::widgetPath(a), bvUITest::widgetPath(b)}] = Stacked{a, b, *gap, taller};
        }
    }
    return stacked;
}

// Gaps between stacked texts by window, as the English pages have them.
using GapsByWindow = std::map<QString, std::map<StackKey, qreal>>;

// How near a side of its window a text comes, by window and widget: the least
// over the window's pages.
using SideMargins = std::map<std::pair<QString, QString>, int>;

// What every window shows in English: its texts by widget, and how close its
// stacked texts come on its closest page.
struct EnglishPages
{
    TextsByWidget texts;
    GapsByWindow gaps;
    SideMargins sideMargins;
};

bool insideScrollArea(const QWidget* widget, const QWidget* top);

// How close a label's letters come to its window's left or right side, when the
// label shows whole and is not scrolled.
std::optional<int> sideMargin(QWidget* widget, QWidget* top)
{
    const auto area = bvUITest::textArea(widget);
    if (!area || !qobject_cast<QLabel*>(widget) || insideScrollArea(widget, top))
        return std::nullopt;
    const QRect inWindow = area->translated(widget->mapTo(top, QPoint(0, 0)));
    if (!bvUITest::visibleRect(widget, top).contains(inWindow))
        return std::nullopt;
    return std::min(inWindow.left(), top->width() - 1 - inWindow.right());
}

const EnglishPages& englishPages()
{
    static EnglishPages pages;
    if (pages.texts.empty()) {
        renderEveryWindow("english", [](const QString& window, QWidget* top) {
            for (QWidget* widget : shownWidgets(top)) {
                pages.texts[{window, bvUITest::widgetPath(widget)}].insert(shownText(widget));
                if (const auto margin = sideMargin(widget, top)) {
                    int& least = pages.sideMargins.emplace(std::make_pair(window, bvUITest::widgetPath(widget)), *margin)
                                     .first->second;
                    least = std::min(least, *margin);
                }
            }
            for (const auto& [key, stack] : stackedTexts(top)) {
                qreal& closest = pages.gaps[window].emplace(key, stack.gap).first->second;
                closest = std::min(closest, stack.gap);
            }
        });
    }
    return pages;
}

// Faults by "<window> <widget> <kind>", each with its description.
using Faults = std::map<std::string, std::string>;

std::string describe(const QString& window, QWidget* widget)
{
    return "window " + window.toStdString() + ", widget " + bvUITest::widgetPath(widget).toStdString() + ", text \"" +
           shownText(widget).toStdString() + "\"";
}

bool insideScrollArea(const QWidget* widget, const QWidget* top)
{
    for (const QWidget* ancestor = widget->parentWidget(); ancestor && ancestor != top;
         ancestor = ancestor->parentWidget()) {
        if (qobject_cast<const QAbstractScrollArea*>(ancestor))
            return true;
    }
    return false;
}

// Letters closer than this to a window's left or right side read as touching it.
const int kSideGap = 3;

// A translation's letters come too near a side when they keep less than this
// and less than a third of what the English page keeps there.
const int kNearSide = 12;

// Every fault of the texts on one pictured window.
void report(Faults& faults, const QString& window, QWidget* widget, const std::string& kind, const std::string& detail)
{
    faults[window.toStdString() + " " + bvUITest::widgetPath(widget).toStdString() + " " + kind] =
        describe(window, widget) + ": " + detail;
}

// Two texts read as one when the lines of one run into those of the other, or
// come closer than a fifth of a line where the English pages keep them further
// apart: a title that takes a second line in a translation meets its text.
void reportTouchingTexts(Faults& faults, const QString& window, QWidget* top, const GapsByWindow* english)
{
    for (const auto& [key, stack] : stackedTexts(top)) {
        const std::string other = key.second.toStdString();
        // Texts whose inks cross are reported as overlapping already.
        if (faults.count(window.toStdString() + " " + key.first.toStdString() + " overlaps " + other))
            continue;
        if (stack.gap >= 0) {
            if (!english || stack.gap >= stack.tallerLine / 5)
                continue;
            const auto page = english->find(window);
            if (page != english->end()) {
                const auto designed = page->second.find(key);
                if (designed != page->second.end() && designed->second <= stack.gap)
                    continue;
            }
        }
        report(faults, window, stack.first, "touches " + other,
               "its lines come within " + std::to_string(qRound(stack.gap)) + " px of those of " + other +
                   " (lines " + std::to_string(qRound(stack.tallerLine)) + " px high)");
    }
}

// A translation whose letters come much nearer a side of the window than the
// English text's do: under kNearSide and under a third of the English margin.
void reportNearSide(Faults& faults, const QString& window, QWidget* widget, QWidget* top,
                    const SideMargins& english)
{
    const auto margin = sideMargin(widget, top);
    if (!margin || *margin < kSideGap || *margin >= kNearSide)
        return;
    const auto designed = english.find({window, bvUITest::widgetPath(widget)});
    if (designed != english.end() && *margin * 3 < designed->second)
        report(faults, window, widget, "near the side", "its letters come within " + std::to_string(*margin) +
                      " px of a side, where the English text keeps " + std::to_string(designed->second));
}

// Lines of one text with no blank row between them, a name or an amount split
// over two lines, a break inside a tag shown as text, and Japanese lines that
// break inside a phrase.
void reportHowLinesRead(Faults& faults, const QString& language, const QString& window, QWidget* widget)
{
    if (const auto blank = bvUITest::blankRowsBetweenLines(widget); blank && *blank < 1)
        report(faults, window, widget, "lines touch", "no blank row between two of its lines (" +
                                                         std::to_string(*blank) + ")");
    if (bvUITest::splitsName(widget, "Brevanto VPN"))
        report(faults, window, widget, "splits the brand", "breaks a line inside \"Brevanto VPN\"");
    if (bvUITest::splitsName(widget, "Brevanto Quenta VPN"))
        report(faults, window, widget, "splits the plan name", "breaks a line inside \"Brevanto Quenta VPN\"");
    if (bvUITest::splitsName(widget, "Wi-Fi"))
        report(faults, window, widget, "splits a name", "breaks a line inside \"Wi-Fi\"");
    if (bvUITest::splitsAmount(widget))
        report(faults, window, widget, "splits an amount", "breaks a line between an amount and its unit");
    if (bvUITest::breaksInsideShownTag(widget))
        report(faults, window, widget, "breaks inside a shown tag", "breaks a line inside a tag it shows as text");
    if (language == "japanese") {
        const QStringList breaks = bvUITest::breaksInsidePhrases(widget);
        if (!breaks.isEmpty())
            report(faults, window, widget, "breaks inside a phrase", "breaks at " + breaks.join(", ").toStdString());
    }
}

// A label cuts what it draws at its sides: a letter whose ink runs past one
// loses that part, though the text's advance fits.
void reportInkPastSides(Faults& faults, const QString& window, QWidget* widget)
{
    std::string lines;
    for (const bvUITest::InkPastSide& side : bvUITest::inkPastSides(widget)) {
        lines += (lines.empty() ? "" : "; ") + std::string("line ") + std::to_string(side.line + 1) + " (\"" +
                 side.text.left(12).toStdString() + "\") by " +
                 std::to_string(side.left) + " px on the left, " + std::to_string(side.right) + " px on the right";
    }
    if (!lines.empty())
        report(faults, window, widget, "letters past its sides", "its ink runs past the label: " + lines);
}

void findFaults(const QString& language, const QString& window, QWidget* top, Faults& faults)
{
    const bool translated = language != "english";
    const TextsByWidget* english = translated ? &englishPages().texts : nullptr;
    std::vector<std::pair<QWidget*, QRect>> areas;
    for (QWidget* widget : shownWidgets(top)) {
        if (const auto overflow = bvUITest::textOverflow(widget))
            report(faults, window, widget, "overflows", std::to_string(overflow->missingWidth) + " px too narrow, " +
                          std::to_string(overflow->missingHeight) + " px too low");
        reportInkPastSides(faults, window, widget);
        const QRect visible = bvUITest::visibleRect(widget, top);
        // Wholly outside its window it is not shown (a pop-up shortened to hide
        // its buttons); inside a scroll area the user scrolls to it.
        if (visible.isEmpty())
            continue;
        const bool scrolled = insideScrollArea(widget, top);
        if (const auto area = bvUITest::textArea(widget)) {
            const QRect inWindow = area->translated(widget->mapTo(top, QPoint(0, 0)));
            if (!scrolled && !visible.contains(inWindow)) {
                const QRect shown = inWindow & visible;
                report(faults, window, widget, "cut", "its window or a parent cuts it, " + std::to_string(shown.width()) + " x " +
                              std::to_string(shown.height()) + " of " + std::to_string(inWindow.width()) + " x " +
                              std::to_string(inWindow.height()) + " px show");
            } else if (!scrolled && qobject_cast<QLabel*>(widget) &&
                       (inWindow.left() < kSideGap || inWindow.right() >= top->width() - kSideGap)) {
                // A button's face may meet the side; a label's letters may not.
                report(faults, window, widget, "touches the side", "its letters run " + std::to_string(inWindow.left()) +
                              ".." + std::to_string(inWindow.right()) + " in a window " +
                              std::to_string(top->width()) + " px wide");
            }
            if (!(inWindow & visible).isEmpty())
                areas.emplace_back(widget, inWindow & visible);
        }
        if (translated)
            reportNearSide(faults, window, widget, top, englishPages().sideMargins);
        reportHowLinesRead(faults, language, window, widget);
        if (const int boxes = bvUITest::undrawableGlyphs(widget))
            report(faults, window, widget, "boxes", std::to_string(boxes) + " glyphs the fonts cannot draw");
        if (language == "arabic") {
            for (const QString& paragraph : bvUITest::leftToRightParagraphs(widget))
                report(faults, window, widget, "left-to-right", "runs left to right: \"" + paragraph.toStdString() + "\"");
        }
        if (english) {
            const QString text = shownText(widget);
            const auto found = english->find({window, bvUITest::widgetPath(widget)});
            const QString characters = shownCharacters(widget);
            if (found != english->end() && found->second.count(text) && holdsEnglishWords(characters) &&
                !kLoanwords.count({language, characters}) && !isSampleText(window, characters))
                report(faults, window, widget, "english", "shows the English text");
        }
    }
    for (size_t i = 0; i < areas.size(); ++i) {
        for (size_t j = i + 1; j < areas.size(); ++j) {
            QWidget* a = areas[i].first;
            QWidget* b = areas[j].first;
            if (a->isAncestorOf(b) || b->isAncestorOf(a))
                continue;
            const QRect both = areas[i].second & areas[j].second;
            if (!both.isEmpty()) {
                const bool ordered = bvUITest::widgetPath(a) < bvUITest::widgetPath(b);
                report(faults, window, ordered ? a : b, "overlaps " + bvUITest::widgetPath(ordered ? b : a).toStdString(),
                       "overlaps " + bvUITest::widgetPath(ordered ? b : a).toStdString() + " by " +
                           std::to_string(both.width()) + " x " + std::to_string(both.height()) + " px");
            }
        }
    }    reportTouchingTexts(faults, window, top, translated ? &englishPages().gaps : nullptr);
}

TEST(TextFitFaults, FindsTextsThatOverlapOrLeaveTheirWindow)
{
    struct Row
    {
        const char* name;
        QRect description;  // in a 300 x 200 window
        QRect button;
        const char* fault;  // a part of the one fault expected, or empty for none
    };
    const Row rows[] = {
        {"a description ending a pixel above its button", QRect(10, 10, 280, 60), QRect(10, 70, 280, 40), ""},
        {"a description running under its button", QRect(10, 10, 280, 120), QRect(10, 70, 280, 40),
         "overlaps description"},
        {"a button ending at the window's edge", QRect(10, 10, 280, 60), QRect(10, 160, 280, 40), ""},
        {"a button a pixel past the window's edge", QRect(10, 10, 280, 60), QRect(10, 161, 280, 40),
         "button, text \"I'LL WAIT\": its window or a parent cuts it, 280 x 39 of 280 x 40 px show"},
        {"a button wholly outside the window", QRect(10, 10, 280, 60), QRect(10, 220, 280, 40), ""},
    };
    for (const Row& row : rows) {
        QWidget window;
        window.resize(300, 200);
        auto* description = new QLabel("Take part in the conversation around online privacy and connect with us!", &window);
        description->setObjectName("description");
        description->setWordWrap(true);
        description->setAlignment(Qt::AlignLeft | Qt::AlignBottom);
        description->setStyleSheet(kFaultFont);
        description->setGeometry(row.description);
        auto* button = new QPushButton("I'LL WAIT", &window);
        button->setObjectName("button");
        button->setGeometry(row.button);
        Faults faults;
        findFaults("english", "window", &window, faults);
        if (std::string(row.fault).empty()) {
            EXPECT_TRUE(faults.empty()) << row.name << ": " << (faults.empty() ? "" : faults.begin()->second);
        } else {
            ASSERT_EQ(1u, faults.size()) << row.name;
            EXPECT_NE(std::string::npos, faults.begin()->second.find(row.fault)) << row.name << ": "
                                                                                 << faults.begin()->second;
        }
    }
}

// A label in `window` whose letters end `gap` pixels from the window's `side`;
// null when it shows no text.
QLabel* labelNearSide(QWidget* window, const char* name, const QString& text, Qt::Alignment side, int gap)
{
    auto* label = new QLabel(text, window);
    label->setObjectName(name);
    label->setStyleSheet(kFaultFont);
    label->setAlignment(side | Qt::AlignVCenter);
    label->setGeometry(20, 30, 260, 30);
    const auto ink = bvUITest::textArea(label);
    if (!ink)
        return nullptr;
    label->move(side == Qt::AlignLeft ? gap - ink->left() : window->width() - 1 - gap - ink->right(), 30);
    return label;
}

TEST(TextFitFaults, LettersTouchingTheWindowsSideAreAFault)
{
    struct Row
    {
        Qt::Alignment side;
        int gap;  // from the letters to that side of the window, in pixels
        bool fault;
    };
    const Row rows[] = {
        {Qt::AlignLeft, 2, true}, {Qt::AlignLeft, 3, false}, {Qt::AlignRight, 2, true}, {Qt::AlignRight, 3, false},
    };
    for (const Row& row : rows) {
        QWidget window;
        window.resize(300, 100);
        ASSERT_TRUE(labelNearSide(&window, "loading", "Chargement de la page :", row.side, row.gap));
        Faults faults;
        findFaults("english", "window", &window, faults);
        const std::string name = std::string(row.side == Qt::AlignLeft ? "left" : "right") + ", " +
                                 std::to_string(row.gap) + " px";
        EXPECT_EQ(row.fault ? 1u : 0u, faults.size()) << name;
        if (row.fault && !faults.empty()) {
            EXPECT_EQ("window loading touches the side", faults.begin()->first) << name;
        }
    }
}

// A translation may come nearer a side than English does, but not under both
// 12 px and a third of the English margin.
TEST(TextFitFaults, ATranslationMuchNearerASideThanEnglishIsAFault)
{
    struct Row
    {
        int gap;  // from the letters to the window's left side
        int english;  // the English text's margin on that page
        bool fault;
    };
    const Row rows[] = {
        {11, 34, true}, {12, 90, false}, {11, 33, false}, {5, 25, true}, {5, 15, false}, {2, 90, false},
    };
    for (const Row& row : rows) {
        QWidget window;
        window.resize(300, 100);
        QLabel* label = labelNearSide(&window, "details", "Bitte schließen Sie sie", Qt::AlignLeft, row.gap);
        ASSERT_TRUE(label);
        Faults faults;
        reportNearSide(faults, "window", label, &window, {{{"window", "details"}, row.english}});
        EXPECT_EQ(row.fault, faults.count("window details near the side") == 1)
            << row.gap << " px, English " << row.english;
    }
    // A text the English page does not show has nothing to be held to.
    QWidget window;
    window.resize(300, 100);
    auto* label = new QLabel("Bitte", &window);
    label->setObjectName("details");
    label->move(4, 30);
    Faults faults;
    reportNearSide(faults, "window", label, &window, {});
    EXPECT_TRUE(faults.empty());
}

TEST(TextFitFaults, FindsTextsWhoseLinesTouch)
{
    QWidget window;
    window.resize(300, 200);
    auto* title = new QLabel("Proxy sign in required", &window);
    title->setObjectName("header");
    title->setStyleSheet(kFaultFont);
    title->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    title->setGeometry(10, 10, 280, 40);
    auto* body = new QLabel("It seems you are behind a proxy", &window);
    body->setObjectName("details");
    body->setStyleSheet(kFaultFont);
    body->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    const QVector<QRectF> lines = bvUITest::textLines(title);
    ASSERT_EQ(1, lines.size());
    ASSERT_LT(lines[0].right(), 160);
    const int line = qRound(lines[0].height());
    const int fifth = (line + 4) / 5;  // the least gap that keeps two texts apart
    // How the English page has the two: the page itself, stacked `englishGap`
    // apart, or not stacked at all.
    enum class English { Itself, Stacked, NotStacked };
    struct Row
    {
        const char* name;
        int gap;  // from the title's line down to the body's
        int bodyX;
        English english;
        int englishGap;
        bool touches;
    };
    const Row rows[] = {
        {"a fifth of a line apart", fifth, 10, English::Stacked, 20, false},
        {"a pixel closer than a fifth of a line", fifth - 1, 10, English::Stacked, 20, true},
        {"as close as the English page has them", fifth - 1, 10, English::Stacked, fifth - 1, false},
        {"closer than the English page has them", 0, 10, English::Stacked, 1, true},
        {"a pair the English page does not stack", 0, 10, English::NotStacked, 0, true},
        {"lines meeting on the English page", 0, 10, English::Itself, 0, false},
        {"lines crossing on the English page", -1, 10, English::Itself, 0, true},
        {"side by side", -1, 160, English::Stacked, 20, false},
    };
    for (const Row& row : rows) {
        body->setGeometry(row.bodyX, 10 + line + row.gap, 280, 40);
        GapsByWindow english;
        english["window"];
        if (row.english == English::Stacked)
            english["window"][{"details", "header"}] = row.englishGap;
        Faults faults;
        reportTouchingTexts(faults, "window", &window, row.english == English::Itself ? nullptr : &english);
        EXPECT_EQ(row.touches, faults.count("window details touches header") == 1) << row.name;
    }
}

TEST(TextFitFaults, ContentScrolledOutOfViewIsNoCut)
{
    QWidget window;
    window.resize(300, 200);
    auto* area = new QScrollArea(&window);
    area->setGeometry(0, 0, 300, 100);
    auto* content = new QWidget;
    content->resize(280, 300);
    auto* button = new QPushButton("Share on Twitter", content);
    button->setGeometry(10, 80, 260, 41);
    area->setWidget(content);
    Faults faults;
    findFaults("english", "window", &window, faults);
    EXPECT_TRUE(faults.empty()) << faults.begin()->second;
}

// Faults seen and not yet mended, one "<language> <window> <widget> <kind>" a line.
const char* const kKnownFaultsFile = BV_TEXT_FIT_KNOWN_FAULTS;

std::set<std::string> knownFaults(const QString& language)
{
    std::set<std::string> known;
    QFile file(kKnownFaultsFile);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
        return known;
    const QString prefix = language + " ";
    while (!file.atEnd()) {
        const QString line = QString::fromUtf8(file.readLine()).trimmed();
        if (line.startsWith(prefix))
            known.insert(line.mid(prefix.size()).toStdString());
    }
    return known;
}

class TextFitInLanguage : public testing::TestWithParam<const char*>
{
};

// Every label and button the pictures show, measured while it is on screen: its
// text fits it, shows whole inside its window, overlaps no other text or button,
// has a glyph for every character, is translated, and runs right to left in
// Arabic.
TEST_P(TextFitInLanguage, EveryShownTextFitsItsWidget)
{
    const QString language = GetParam();
    if (language != "english")
        englishPages();
    // One report per widget and fault, however many pages show it.
    Faults faults;
    renderEveryWindow(language, [&](const QString& window, QWidget* top) { findFaults(language, window, top, faults); });
    std::set<std::string> known = knownFaults(language);
    for (const auto& fault : faults) {
        if (!known.erase(fault.first))
            ADD_FAILURE() << GetParam() << ": " << fault.second;
    }
    for (const std::string& mended : known)
        ADD_FAILURE() << GetParam() << ": " << mended << " is mended: strike it from " << kKnownFaultsFile;
}

INSTANTIATE_TEST_SUITE_P(Languages, TextFitInLanguage, testing::ValuesIn(kLanguages),
                         [](const testing::TestParamInfo<const char*>& info) { return std::string(info.param); });

}  // namespace
