/*
 * Turns download callbacks into log lines. Progress is thinned to whole multiples of five percent,
 * each outcome status becomes one info or error line, and task completion becomes a debug line.
 */
#include "components/update_framework/bvUPDownloadSignalHandler.h"

#include <cmath>

#include "components/update_framework/bvUPLogging.h"

namespace bvUP {

void DownloadSignalHandler::operator()(double percent, bool last)
{
    // The final progress call logs completion and skips the percent check.
    if (last) {
        BV_LOG_INFO(getLogger(), "Downloaded 100% and received 'last' signal.");
        return;
    }
    // The negated comparison also rejects NaN, since every comparison with NaN is false.
    if (!(percent >= 0) || percent > 100)
        return;
    const unsigned whole = static_cast<unsigned>(std::floor(percent));
    // Example: 12.7 floors to 12 and is skipped; 15.2 floors to 15 and is logged once, and later
    // 15.x calls are not. m_lastLoggedPercent starts at 0, so 0% is never logged and the first
    // line is 5%.
    if (whole % 5 == 0 && whole != m_lastLoggedPercent) {
        BV_LOG_INFO(getLogger(), "Downloaded " << whole << "%.");
        m_lastLoggedPercent = whole;
    }
}

void DownloadSignalHandler::operator()(Signals::DownloadStatusTypes status, int value)
{
    switch (status) {
    case Signals::Success:
        BV_LOG_INFO(getLogger(), "Download of the update file was successful.");
        break;
    case Signals::HttpFailure:
        // `value` is printed only here, as the HTTP status.
        BV_LOG_ERROR(getLogger(), "Download of the update file was not successful with HTTP status: " << value);
        break;
    case Signals::CorruptData:
        BV_LOG_ERROR(getLogger(), "Download of the update file was not successful. Data was corrupt.");
        break;
    case Signals::WriteFailure:
        BV_LOG_ERROR(getLogger(), "Download of the update file was not successful. Data could not be written to "
                                  "the update file.");
        break;
    case Signals::Cancelled:
        BV_LOG_ERROR(getLogger(), "Download of the update file was cancelled.");
        break;
    default:
        BV_LOG_ERROR(getLogger(), "Download of the update file was not successful for reasons unknown.");
        break;
    }
}

void DownloadSignalHandler::operator()(bvCOR::AsyncTaskWeakPtr)
{
    BV_LOG_DEBUG(getLogger(), "Download task is complete.");
}

}  // namespace bvUP
