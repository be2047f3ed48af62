#pragma once

// What the client's fuzz targets share: the process set-up the client makes at
// start-up, logging that formats every message but prints none, a scratch folder
// for parsers that read files, and a responder that answers a web-API call with
// the fuzzer's reply.
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include <boost/filesystem/path.hpp>

#include "components/api/responders/bvAPIResponder.h"

namespace bvFuzz {

// Once per process: the default application information (its cache folder in
// the scratch folder) and silent logging at TRACE, so that every log line the
// parsers build is built.
void setUpClient();

// A folder of this process below TMPDIR, removed when the process exits
// normally; scripts/fuzz.sh gives each run a TMPDIR of its own and removes it.
const boost::filesystem::path& scratchFolder();

// Writes the bytes to the file, replacing it; aborts when that fails, since a
// run on a file that was not written proves nothing.
void writeFile(const boost::filesystem::path& file, const std::string& bytes);
// Replaces the file by one of `size` bytes holding each part at its offset and
// zeros (unwritten, so sparse) elsewhere.
void writeFileParts(const boost::filesystem::path& file,
                    const std::vector<std::pair<std::uint64_t, std::string>>& parts, std::uint64_t size);

// Answers every call with one HTTP response: the status given and the body.
class CannedResponder : public bvAPI::Responder
{
public:
    CannedResponder(int httpStatus, const std::string& body) : m_httpStatus(httpStatus), m_body(body) {}
    bvNET::HttpResponsePtr perform(bvNET::HttpRequest& request) override;

private:
    const int m_httpStatus;
    const std::string m_body;
};

}  // namespace bvFuzz
