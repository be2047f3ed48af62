#pragma once

namespace bvUP {
namespace Signals {

// The outcome of a package download, reported with an int: the HTTP status for
// HttpFailure, 0 otherwise.
enum DownloadStatusTypes { Success = 0, HttpFailure = 1, CorruptData = 2, WriteFailure = 3, Cancelled = 4 };

}  // namespace Signals
}  // namespace bvUP
