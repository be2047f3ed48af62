/*
 * Builds the client's message boxes for the screenshot run. boxScreenshotWindows returns one named
 * entry per box, and each entry's builder makes a QMessageBox or CommandBox with texts translated
 * in the client's context and returns it through pictureOf. The texts are copies of the client's
 * source strings: QCoreApplication::translate finds a translation only for the exact words, so a
 * box whose wording drifts from the client's shows English. Translation runs only when a builder
 * is called, so a box comes out in whichever language is installed at that moment.
 */
#include "targets/screenshots/bvUIScreenshotBoxes.h"

#include <QCoreApplication>
#include <QMessageBox>

#include "targets/screenshots/bvUIScreenshotPicture.h"
#include "ui/app/bvUICommandBox.h"

namespace bvUI {

namespace {

// The context the client's own boxes are translated in; every text here is looked up under it.
const char* const kContext = "bvUI::Application::Impl";

QString translated(const char* source)
{
    return QCoreApplication::translate(kContext, source);
}

// A box as the client's error boxes are (Application::Impl::showErrorBox).
std::unique_ptr<QWidget> errorBox(const QString& text)
{
    // The box is a local and is destroyed when the function returns, so what is returned is
    // pictureOf's widget, not the box.
    QMessageBox box;
    box.setText(text);
    // The flags match the client's box, so any effect they have on the drawn text shows in the
    // picture too.
    box.setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    box.setWindowTitle(translated("Brevanto error"));
    box.setIcon(QMessageBox::Critical);
    box.setStandardButtons(QMessageBox::Ok);
    return pictureOf(&box);
}

// The update question (Application::Impl::performUpdate).
std::unique_ptr<QWidget> updateQuestion()
{
    QMessageBox box;
    box.setWindowTitle(translated("Update Brevanto VPN"));
    box.setText(translated("Do you want to update Brevanto VPN?"));
    box.setInformativeText(translated("The application will be closed during the update process."));
    box.setStandardButtons(QMessageBox::Yes | QMessageBox::Cancel);
    // Cancel is the default button, as in the client's question, so the default highlight falls on
    // Cancel.
    box.setDefaultButton(QMessageBox::Cancel);
    box.setIcon(QMessageBox::Question);
    return pictureOf(&box);
}

std::unique_ptr<QWidget> commandBox()
{
    // The U+0001 marks make a token that translated text does not carry, so it occurs once, where
    // %1 stood. CommandBox gets both the filled-in text and this token, with the command's lines.
    const QString placeholder = QStringLiteral("\u0001command\u0001");
    // The command is given as three lines, each ending in a shell continuation backslash but the
    // last, so it reads as one command.
    CommandBox box(translated("Brevanto error"),
                   translated("Brevanto could not install a required system component: no administrator could be "
                              "asked for permission in this session. An administrator can install it by running this "
                              "command as root in a terminal (for example with sudo in front of it):\n\n%1\n\nThen "
                              "start Brevanto again.")
                       .arg(placeholder),
                   placeholder,
                   {"/usr/local/libexec/brevanto-vpn/brevanto-helper-install \\",
                    "    --helper /usr/local/libexec/brevanto-vpn/package/com.brevanto.TarrokService \\",
                    "    --data /usr/local/libexec/brevanto-vpn/package/helper"});
    return pictureOf(&box);
}

}  // namespace

// Each entry is a name, a builder and an empty third member. The builders are lambdas, so no box
// is built and nothing is translated until the entry is used.
std::vector<ScreenshotWindow> boxScreenshotWindows()
{
    return {
        {"box-update-question", [] { return updateQuestion(); }, {}},
        {"box-install-failed", [] {
             return errorBox(translated("Brevanto could not install a required system component. Please restart "
                                        "Brevanto."));
         }, {}},
        {"box-install-tool-missing", [] {
             // The three-argument arg fills %1, %2 and %3 in order: the install tool's path, the
             // run script and the install command.
             return errorBox(
                 translated("Brevanto cannot start: its helper service is not installed, and the program that "
                            "installs it is missing:\n\n%1\n\nIn Brevanto's source folder, start it with this "
                            "command, which installs the helper service and then starts Brevanto:\n\n%2\n\nOr have "
                            "an administrator install Brevanto by running this command as root in the source "
                            "folder, then start the installed Brevanto:\n\n%3")
                     .arg("/usr/local/libexec/brevanto-vpn/brevanto-helper-install", "./scripts/run.sh",
                          "cmake --install build --component client"));
         }, {}},
        {"box-helper-gone", [] {
             return errorBox(translated("Brevanto could not find a required system component. Please restart "
                                        "Brevanto."));
         }, {}},
        {"box-no-administrator", [] { return commandBox(); }, {}},
    };
}

}  // namespace bvUI
