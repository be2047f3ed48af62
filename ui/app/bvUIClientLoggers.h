#pragma once

#include <string>

#include "components/core/thread/bvCORLogger.h"

namespace bvUI {

// Loggers of the client program besides the controllers' "ui" one
// (bvUI::getLogger): the application information's and the program's own.
bvCOR::Logger getAppInfoLogger();      // "app_info"
bvCOR::Logger getClientProgramLogger();  // "brevanto_tarrok"
bvCOR::Logger getClientUILogger();     // "ui"

// The single-instance lock's folder as the client's application information
// gives it, without an application object.
std::string clientCachePath();

}  // namespace bvUI
