#pragma once

namespace bvUI {

// The switch that also prints Qt's messages on the terminal: set, with any
// value, Qt's messages go there as Qt itself would print them, besides the log.
extern const char* const kQtMessagesOnTerminal;  // "BV_QT_MESSAGES"

// Sends Qt's messages (its own warnings and debug lines, and the client's
// qDebug lines) to the client's log, logger "qt", at their level, instead of
// the user's terminal. A message that comes before the log is set up waits for
// it (a bounded number of them) and is written with the next message after it
// or by logWaitingQtMessages; a fatal one is printed on the terminal at once,
// with the ones still waiting, as the program ends with it. Once per process,
// before the application object exists.
void sendQtMessagesToLog();

// Writes the messages that waited for the log, once it is set up.
void logWaitingQtMessages();

}  // namespace bvUI
