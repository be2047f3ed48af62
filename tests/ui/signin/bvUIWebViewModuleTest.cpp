// The web engine module: found from a test program of the build tree, and when
// it cannot be loaded, every web dialog says so in the page's place instead of
// crashing or staying silent.
#include <dlfcn.h>

#include <functional>
#include <memory>
#include <string>

#include <QLabel>
#include <QSignalSpy>
#include <QTest>
#include <QWebView>
#include <boost/filesystem/operations.hpp>
#include <gtest/gtest.h>
#include <zlib.h>

#include "account/bvACCVPNAccountsContainer.h"
#include "tests/support/bvTestCopyFile.h"
#include "tests/support/bvTestLogCapture.h"
#include "tests/support/bvTestTempDir.h"
#include "ui/signin/bvUIFacebookLoginDialog.h"
#include "ui/signin/bvUIOnboardingDialog.h"
#include "ui/signin/bvUIWebView.h"
#include "ui/signin/bvUIWebViewDialog.h"
#include "ui/signin/bvUIWebViewModule.h"

namespace {

// Makes the dialogs use another module while it exists.
class SharedModule
{
public:
    // replaceShared hands back the module it displaced; it is kept so the destructor restores it,
    // even when an assertion leaves the test early.
    explicit SharedModule(bvUI::WebViewModule* module) : m_before(bvUI::WebViewModule::replaceShared(module)) {}
    ~SharedModule() { bvUI::WebViewModule::replaceShared(m_before); }

private:
    // Not owned: the module passed in must outlive this object.
    bvUI::WebViewModule* m_before;
};

// A shared library that is not the module: it loads, but has no factory.
std::string someOtherLibrary()
{
    // dladdr on a zlib function yields the file of the loaded zlib library: a real shared object
    // that has no view factory.
    Dl_info info{};
    EXPECT_NE(::dladdr(reinterpret_cast<void*>(&zlibVersion), &info), 0);
    // Empty when dladdr finds no file name; the failed expectation above already reports that
    // case.
    return info.dli_fname ? info.dli_fname : "";
}

TEST(WebViewModule, TheBuildTreesModuleMakesRealViews)
{
    bvTest::LogCapture log;
    QWidget parent;
    bvUI::WebView* view = bvUI::WebViewModule::shared().createView(&parent);
    // On failure, loadError is printed to say why the module did not load.
    ASSERT_TRUE(view) << bvUI::WebViewModule::shared().loadError().toStdString();
    EXPECT_EQ(view->widget()->parentWidget(), &parent);
    EXPECT_TRUE(qobject_cast<QWebView*>(view->widget()));
    EXPECT_TRUE(bvUI::WebViewModule::shared().loadError().isEmpty());
    EXPECT_TRUE(log.find("", "ui", "ERROR").empty()) << log.dump();
}

// Only a program of the build tree looks in the folder compiled into it; a
// client anywhere else loads the module from beside itself alone.
TEST(WebViewModule, TheCompiledInFolderServesOnlyProgramsOfTheBuildTree)
{
    namespace fs = boost::filesystem;
    // Both macros are compiled into the test by the build: the folder holding the built module and
    // the root of the build tree.
    const QString moduleDir = BV_TEST_WEBVIEW_MODULE_DIR;
    // Appending "-copy" to the path string gives a folder whose name begins with the build tree's
    // path, so a plain string-prefix check would wrongly accept it.
    const fs::path lookalike = fs::path(BV_TEST_BUILD_TREE).string() + "-copy";
    fs::create_directories(lookalike / "bin");
    // Beside the build tree, so removed even when the test fails.
    const struct Remove
    {
        fs::path folder;
        // Runs however the test ends and ignores removal errors, so the lookalike folder never
        // outlives the test.
        ~Remove()
        {
            boost::system::error_code ignored;
            fs::remove_all(folder, ignored);
        }
    } removeLookalike{lookalike};
    bvTest::TempDir elsewhere("bvwebmodule");
    const QString outside = QString::fromStdString(elsewhere.path().string());
    const QString testFolder = QString(BV_TEST_BUILD_TREE) + "/tests/ui";
    // Each row gives a program's folder and the folders, in order, that searchFolders must return
    // for it. Only a test folder under the build tree gets the module folder appended after its
    // own; the client in the build tree already sits in the module folder, so that folder appears
    // once.
    const struct
    {
        const char* name;
        QString program;
        QStringList folders;
    } rows[] = {
        {"the client in the build tree", moduleDir, {moduleDir}},
        {"a test of the build tree", testFolder, {testFolder, moduleDir}},
        {"a client copied elsewhere", outside, {outside}},
        {"a folder whose name only starts like the build tree",
         QString::fromStdString((lookalike / "bin").string()), {QString::fromStdString((lookalike / "bin").string())}},
        {"an installed client", "/usr/bin", {"/usr/bin"}},
    };
    for (const auto& row : rows) {
        const bvUI::WebViewModule module(bvUI::WebViewModule::searchFolders(row.program));
        EXPECT_EQ(row.folders, module.folders()) << row.name;
    }
    // The running test program's own folder must give the same list the shared module searches.
    const bvUI::WebViewModule ours(bvUI::WebViewModule::searchFolders(QCoreApplication::applicationDirPath()));
    EXPECT_EQ(ours.folders(), bvUI::WebViewModule::shared().folders());
}

TEST(WebViewModule, ModuleThatCannotBeLoadedMakesNoViewAndSaysWhyOnce)
{
    bvTest::TempDir folder("bvwebmodule");
    struct Row
    {
        const char* name;
        std::function<void()> prepare;  // puts what the folder holds in place
        std::string reason;             // in the error and the log
    };
    // The module's file name inside the temporary folder; every row's reason is looked for in the
    // resulting error.
    const std::string module = (folder / bvUI::WebViewModule::fileName()).string();
    // A missing file names its path and "no such file"; a non-library is checked only for its
    // path; a library without the factory must name the missing symbol.
    const Row rows[] = {
        {"no such file", [] {}, module + ": no such file"},
        {"not a shared library", [&] { bvTest::writeFile(module, "not a library"); }, module},
        {"a library without the factory",
         [&] { bvTest::copyFile(someOtherLibrary(), module, bvFS::ExistingTarget::Replace); }, "bvCreateWebView"},
    };
    for (const Row& row : rows) {
        // Clears what the previous row left behind; removing a file that is not there returns
        // false rather than throwing.
        boost::filesystem::remove(module);
        row.prepare();
        bvTest::LogCapture log;
        // The same folder twice, as a program of the build tree gives it: looked in once.
        const QString path = QString::fromStdString(folder.path().string());
        // The two strings name one folder; the module must look there once, which the check for no
        // "; " joining two reasons confirms.
        bvUI::WebViewModule missing(QStringList{path, path + "/"});
        QWidget parent;
        EXPECT_EQ(missing.createView(&parent), nullptr) << row.name;
        // A second call must fail the same way without logging again; the log count below expects
        // the error exactly once.
        EXPECT_EQ(missing.createView(&parent), nullptr) << row.name;
        // A failed creation must leave nothing parented to the widget.
        EXPECT_TRUE(parent.children().isEmpty()) << row.name;
        const std::string error = missing.loadError().toStdString();
        EXPECT_NE(error.find("libbvwebview.so"), std::string::npos) << row.name << ": " << error;
        EXPECT_NE(error.find(row.reason), std::string::npos) << row.name << ": " << error;
        EXPECT_EQ(log.count("ui", "ERROR", error), 1u) << row.name << ": " << log.dump();
        EXPECT_EQ(error.find("; "), std::string::npos) << row.name << ": one folder, one reason: " << error;
    }
}

TEST(WebViewModule, EveryWebDialogShowsTheNoticeWhenTheModuleIsMissing)
{
    // A folder that does not exist, so every attempt to create a view fails.
    bvUI::WebViewModule missing(QStringList{"/nonexistent/bvwebview"});
    // Installed as the shared module for this test only, so the dialogs meet the failure when they
    // ask for a view.
    SharedModule use(&missing);
    bvACC::VPN::AccountsContainer accounts;
    struct Row
    {
        const char* name;
        std::function<std::unique_ptr<QDialog>()> make;
        std::function<void(QDialog&)> askForThePage;
    };
    // Each row builds one kind of web dialog and asks for its page through that dialog's own entry
    // point.
    const Row rows[] = {
        {"onboarding", [&] { return std::make_unique<bvUI::OnboardingDialog>(&accounts, nullptr); },
         [](QDialog& d) { static_cast<bvUI::OnboardingDialog&>(d).start(); }},
        {"web page by URL", [] { return std::make_unique<bvUI::WebViewDialog>(); },
         [](QDialog& d) { static_cast<bvUI::WebViewDialog&>(d).openUrl("https://localhost:1/page"); }},
        {"web page by HTML", [] { return std::make_unique<bvUI::WebViewDialog>(); },
         [](QDialog& d) { static_cast<bvUI::WebViewDialog&>(d).setHtml("<html><body>x</body></html>"); }},
        {"social sign-in",
         [] {
             auto dialog = std::make_unique<bvUI::FacebookLoginDialog>();
             dialog->setAppId("app1");
             dialog->setEmail("e@x.y");
             return dialog;
         },
         [](QDialog& d) { static_cast<bvUI::FacebookLoginDialog&>(d).start(); }},
    };
    for (const Row& row : rows) {
        std::unique_ptr<QDialog> dialog = row.make();
        row.askForThePage(*dialog);
        // A brief wait processes pending events so the dialog's response has settled before the
        // checks.
        QTest::qWait(50);
        EXPECT_TRUE(dialog->isVisible()) << row.name;
        auto* notice = dialog->findChild<QLabel*>("webPageUnavailableNotice");
        ASSERT_TRUE(notice) << row.name;
        EXPECT_TRUE(notice->isVisible()) << row.name;
        EXPECT_TRUE(notice->text().contains("missing or damaged")) << row.name;
        // The notice must take the page's place at full size, more than 400 by 300, not sit as a
        // small line.
        EXPECT_TRUE(notice->width() > 400 && notice->height() > 300) << row.name;
        EXPECT_TRUE(dialog->findChildren<QWebView*>().isEmpty()) << row.name;
        // Asked again, it stays put.
        row.askForThePage(*dialog);
        // A second request must not close, hide or replace the notice dialog.
        EXPECT_TRUE(dialog->isVisible()) << row.name;
    }
}

TEST(WebViewModule, OnboardingWithoutTheModuleIsCancelledWhenTheUserClosesIt)
{
    bvUI::WebViewModule missing(QStringList{"/nonexistent/bvwebview"});
    SharedModule use(&missing);
    bvACC::VPN::AccountsContainer accounts;
    bvUI::OnboardingDialog dialog(&accounts, nullptr);
    QSignalSpy cancelled(&dialog, &bvUI::OnboardingDialog::cancelled);
    QSignalSpy loaded(&dialog, &bvUI::OnboardingDialog::loaded);
    dialog.start();
    // stop() leaves the dialog idle, yet the notice stays on screen until the user closes it.
    dialog.stop();
    EXPECT_TRUE(dialog.isIdle());
    EXPECT_TRUE(dialog.isVisible());
    // Closing by the user counts as cancelling; no load was ever reported.
    dialog.close();
    EXPECT_EQ(cancelled.count(), 1);
    EXPECT_EQ(loaded.count(), 0);
    EXPECT_FALSE(dialog.isVisible());
}

}  // namespace
