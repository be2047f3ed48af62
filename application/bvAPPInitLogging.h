#pragma once

#include <string>

#include <boost/filesystem/path.hpp>

#include "application/bvAPPClientIdentity.h"
#include "components/core/thread/bvCORLogger.h"

namespace bvAPP {

const char* code();
const char* versionString();
const char* versionStringDisplay();
const char* buildID();
int versionMajorNumber();
int versionMinorNumber();
int versionPointNumber();
const char* versionLabel();

// The logger "application".
bvCOR::Logger getLogger();
namespace Logging {
bvCOR::Logger getLogger();
}

// The staging key when BV_STAGING is set (to any value, even empty), else the
// production key, of the client identity's defaults (bvAPPClientIdentity.h).
std::string clientAPIKey();

// The pass phrase of the account file: the account store's setting, so that the
// helper and the store never disagree about it.
std::string preferencesStore();

// What becomes of the lines a program logs for no client session.
enum class LifeLines
{
    WrittenAtOnce,  // charged to no one
    HeldForClaim,   // held until chargeLifeTo names whose they are
};

// The built-in set-up: everything from DEBUG into a rolling file of 5 MB with
// four backups.
void initLogging(const boost::filesystem::path& logFile, LifeLines lifeLines = LifeLines::WrittenAtOnce);
// The program lives for the connection of `session`'s user: its own lines
// (the start banner, the ending ones) are charged to that user's log budget,
// those held since the start too. The first call holds; no-op without the
// built-in set-up.
void chargeLifeTo(const std::string& session);
// A log4cxx properties file the user put in place instead.
void initLoggingFromConfigFile(const boost::filesystem::path& configFile);

}  // namespace bvAPP
