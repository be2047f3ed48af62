#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>

#include <QObject>
#include <QString>

#include "ui/app/bvUIApplicationImpl.h"

class QMessageBox;
class QSocketNotifier;

namespace bvLabClient {

// Drives a running client the way a person does, from line commands on standard
// input, and reports on a descriptor of its own (one line each):
//   wait <condition> <ms>          "ok <condition>" once it holds, else "fail <condition> <state>"
//   signin <e-mail> <password>     types both into the sign-in page and clicks its button
//   toggle                         clicks the main window's connect switch
//   click <name>                   clicks the main window's button of that object name
//   menu <text>                    triggers the status icon's menu entry of that text
//   show main|status               opens the main window (as an icon click does) or the status window
//   shot tray|main|status <file>   saves a picture of the icon, a window or the status window
//   quit                           the menu's quit entry
//   banner                         "ok banner <title>|<text>": what the main window's banner says
//   look                           "ok look <connection state>|<icon>|<banner title>|<banner text>",
//                                  all read at one moment
// and, unasked: "box <title>|<text>" for each message box (then clicked OK),
// "log <LEVEL> <logger> <message>" for every log line, "exit <status>" at the end.
// A closed input quits the client.
class Script : public QObject
{
public:
    Script(bvUI::Application::Impl& client, int reportFd);
    ~Script() override;

    // Starts reading commands and watching for message boxes; says "ready".
    void start();
    // Every log line from now on is reported; again after the client set up its logging.
    void forwardLog();
    void report(const std::string& line) const;

private:
    void readCommands();
    std::string perform(const std::string& line);
    std::string wait(const std::string& condition, int timeoutMs);
    std::string signIn(const QString& email, const QString& password);
    std::string clickToggle();
    std::string click(const std::string& name);
    // The object name of the main window's page shown now.
    std::string currentPage() const;
    std::string triggerMenuEntry(const QString& text);
    std::string show(const std::string& what);
    std::string screenshot(const std::string& what, const QString& file);
    std::string quit();
    std::string banner() const;
    std::string look() const;
    std::string connectionState() const;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void answerMessageBox(QMessageBox* box);
    // The states a failed wait saw, for the test's failure text.
    std::string describe() const;

    bvUI::Application::Impl& m_client;
    int m_reportFd;
    QSocketNotifier* m_input = nullptr;
    std::string m_pending;
    std::map<std::string, std::function<bool()>> m_conditions;
    struct LogForwarding;
    std::shared_ptr<LogForwarding> m_log;
};

}  // namespace bvLabClient
