// Feeds arbitrary drop files "cipher.ovpn" to the helper's check of the cipher
// lines it merges into the OpenVPN configuration, and a refused line to the
// escaping that puts it in the log.
//
// Checked besides the sanitizers: what is accepted is only the five directives,
// one per line, with single spaces and nothing that could end a line or start
// another directive, and no line longer than the 254 bytes OpenVPN reads;
// accepting it again gives it back unchanged; every non-blank line of the input
// is kept; each kept "tls-cipher" list, as OpenVPN hands it on, gives OpenSSL,
// read into a context of its own as OpenVPN reads it, at least one suite and no
// broken one; a refusal merges nothing and names a line of
// the input; the logged form of that line holds no control character.
//
// Key files are looked up in key-folder/, which holds a static key "ta.key".
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <sstream>
#include <string>
#include <vector>

#include "openvpn/bvOVPNLogText.h"
#include "tests/vpn/bvVPNTLSSuiteOracle.h"
#include "vpn/bvVPNCipherConfig.h"
#include "vpn/bvVPNTLSSuiteList.h"

namespace {

void require(bool condition)
{
    if (!condition)
        std::abort();
}

// The input's lines as the reader splits them: at LF, one CR before it dropped.
std::vector<std::string> linesOf(const std::string& text)
{
    std::vector<std::string> lines;
    std::istringstream in(text);
    std::string line;
    while (std::getline(in, line)) {
        if (!line.empty() && line.back() == '\r')
            line.pop_back();
        lines.push_back(line);
    }
    return lines;
}

bool isBlank(const std::string& line)
{
    return line.find_first_not_of(" \t") == std::string::npos;
}

bool startsWithDirective(const std::string& line)
{
    for (const char* name : {"cipher ", "auth ", "tls-cipher ", "tls-version-min ", "tls-auth "})
        if (line.compare(0, std::string(name).size(), name) == 0)
            return true;
    return false;
}

void checkAccepted(const std::string& text, const std::string& merged)
{
    require(merged.empty() || merged.back() == '\n');
    size_t kept = 0;
    for (const std::string& line : linesOf(merged)) {
        ++kept;
        require(startsWithDirective(line));
        require(line.find("  ") == std::string::npos && line.back() != ' ');
        require(line.size() <= 254);
        const std::string tlsCipher = "tls-cipher ";
        if (line.compare(0, tlsCipher.size(), tlsCipher) == 0) {
            const bvVPNTest::SuitesTaken taken =
                bvVPNTest::suitesOpenSSLTakes(bvVPN::openSSLSpelling(line.substr(tlsCipher.size())));
            require(!taken.sound.empty() && taken.broken.empty());
        }
        for (const char c : line) {
            const bool word = (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') ||
                              std::string(":._+-! ").find(c) != std::string::npos;
            require(word);
        }
    }
    size_t nonBlank = 0;
    for (const std::string& line : linesOf(text)) nonBlank += isBlank(line) ? 0 : 1;
    require(kept == nonBlank);

    std::string again;
    std::string badLine;
    require(bvVPN::sanitizeCipherConfig(merged, BV_FUZZ_KEY_FOLDER, again, badLine) && again == merged);
}

void checkRefused(const std::string& text, const std::string& merged, const std::string& badLine)
{
    require(merged.empty());
    require(!isBlank(badLine));
    bool fromInput = false;
    for (const std::string& line : linesOf(text)) fromInput = fromInput || line == badLine;
    require(fromInput);
    for (const char c : bvOVPN::escapeForLog(badLine)) {
        const auto byte = static_cast<unsigned char>(c);
        require(byte >= 0x20 && byte != 0x7f);
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const std::string text(reinterpret_cast<const char*>(data), size);
    std::string merged = "left over";
    std::string badLine;
    if (bvVPN::sanitizeCipherConfig(text, BV_FUZZ_KEY_FOLDER, merged, badLine))
        checkAccepted(text, merged);
    else
        checkRefused(text, merged, badLine);
    return 0;
}
