#include "ui/app/bvUIQtMessageLog.h"

#include <cstdio>
#include <cstring>
#include <deque>
#include <mutex>
#include <string>

#include <QByteArray>
#include <QString>
#include <QtGlobal>
#include <log4cxx/logger.h>

#include "components/core/thread/bvCORLogger.h"

namespace bvUI {

const char* const kQtMessagesOnTerminal = "BV_QT_MESSAGES";

namespace {

// More than a start ever says before its log is set up; later ones are dropped.
const std::size_t kWaitingLimit = 200;

bvCOR::Logger qtLogger()
{
    return bvCOR::Logger("qt");
}

struct Message
{
    QtMsgType type;
    std::string text;
};

std::mutex g_mutex;
std::deque<Message> g_waiting;        // guarded by g_mutex
QtMessageHandler g_terminal = nullptr;  // Qt's own printing, when asked for

// "category: message", as Qt prints a message of a category of its own.
std::string textOf(const QMessageLogContext& context, const QString& message)
{
    const QByteArray text = message.toUtf8();
    if (!context.category || std::strcmp(context.category, "default") == 0)
        return text.toStdString();
    return std::string(context.category) + ": " + text.toStdString();
}

bool logIsSetUp()
{
    return !log4cxx::Logger::getRootLogger()->getAllAppenders().empty();
}

void write(const Message& message)
{
    const bvCOR::Logger logger = qtLogger();
    switch (message.type) {
    case QtDebugMsg:
        BV_LOG_DEBUG(logger, message.text);
        break;
    case QtInfoMsg:
        BV_LOG_INFO(logger, message.text);
        break;
    case QtWarningMsg:
        BV_LOG_WARN(logger, message.text);
        break;
    case QtCriticalMsg:
        BV_LOG_ERROR(logger, message.text);
        break;
    case QtFatalMsg:
        BV_LOG_FATAL(logger, message.text);
        break;
    }
}

// Call with g_mutex held.
void writeWaiting()
{
    for (const Message& message : g_waiting)
        write(message);
    g_waiting.clear();
}

void printOnTerminal(const std::string& text)
{
    std::fprintf(stderr, "%s\n", text.c_str());
    std::fflush(stderr);
}

void handle(QtMsgType type, const QMessageLogContext& context, const QString& text)
{
    if (g_terminal)
        g_terminal(type, context, text);
    const Message message{type, textOf(context, text)};
    std::lock_guard<std::mutex> lock(g_mutex);
    if (logIsSetUp()) {
        writeWaiting();
        write(message);
    } else if (type == QtFatalMsg) {
        // Nothing will log them: the program ends once this returns.
        if (!g_terminal) {
            for (const Message& waiting : g_waiting)
                printOnTerminal(waiting.text);
            printOnTerminal(message.text);
        }
        g_waiting.clear();
    } else if (g_waiting.size() < kWaitingLimit) {
        g_waiting.push_back(message);
    }
}

}  // namespace

void sendQtMessagesToLog()
{
    const QtMessageHandler qtsOwn = qInstallMessageHandler(handle);
    if (qEnvironmentVariableIsSet(kQtMessagesOnTerminal))
        g_terminal = qtsOwn;
}

void logWaitingQtMessages()
{
    std::lock_guard<std::mutex> lock(g_mutex);
    if (logIsSetUp())
        writeWaiting();
}

}  // namespace bvUI
