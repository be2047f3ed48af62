#include "vpn/bvVPNCipherConfig.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <sstream>
#include <vector>

#include "vpn/bvVPNCipherText.h"
#include "vpn/bvVPNLogging.h"
#include "vpn/bvVPNTLSSuiteList.h"

namespace bvVPN {

namespace {

using cipherText::isOneOf;
using cipherText::lowerCase;

// OpenVPN reads its configuration in lines of at most 256 bytes and refuses a
// line that fills them, its line feed counted: 254 bytes and the line feed are
// the most a merged line may hold.
const std::size_t kMaxOptionLineBytes = 254;

// The first line of a key file OpenVPN takes for "tls-auth", after its comments.
const char kStaticKeyBegin[] = "-----BEGIN OpenVPN Static key V1-----";

bool onlyCharacters(const std::string& word, const char* allowedPunctuation)
{
    if (word.empty()) return false;
    for (const char c : word) {
        const bool alnum = (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9');
        if (!alnum && std::string(allowedPunctuation).find(c) == std::string::npos) return false;
    }
    return true;
}

// A file OpenVPN resolves in its own working folder: no folder part, no option-like
// or dot-only names.
bool isBareFileName(const std::string& word)
{
    return onlyCharacters(word, "._-") && word[0] != '-' && word[0] != '.';
}

// Whether `folder` holds a static key named `name`, as OpenVPN reads it. The
// folder is the helper's own install data; what is in it is root's.
bool isInstalledStaticKey(const boost::filesystem::path& folder, const std::string& name)
{
    if (folder.empty()) return false;
    const int fd = ::open((folder / name).c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK | O_NOCTTY);
    if (fd < 0) return false;
    struct stat info {};
    std::string head;
    if (::fstat(fd, &info) == 0 && S_ISREG(info.st_mode)) {
        // The key follows a few comment lines; a key file is well under 4 KiB.
        char buffer[4096];
        const ssize_t n = ::read(fd, buffer, sizeof buffer);
        if (n > 0) head.assign(buffer, static_cast<std::size_t>(n));
    }
    ::close(fd);
    std::istringstream lines(head);
    for (std::string line; std::getline(lines, line);) {
        if (!line.empty() && line.back() == '\r') line.pop_back();
        if (line == kStaticKeyBegin) return true;
        if (!line.empty() && line[0] != '#' && line[0] != ';') return false;
    }
    return false;
}

std::vector<std::string> words(const std::string& line)
{
    std::vector<std::string> out;
    std::string current;
    for (const char c : line) {
        if (c == ' ' || c == '\t') {
            if (!current.empty()) out.push_back(current);
            current.clear();
        } else {
            current += c;
        }
    }
    if (!current.empty()) out.push_back(current);
    return out;
}

// Data-channel ciphers with 128-bit blocks, or ChaCha20-Poly1305. The 64-bit
// block ciphers (Blowfish, DES, triple DES, CAST5, IDEA, RC2) leak plain text
// after a few gigabytes of one session; "none" encrypts nothing.
bool isStrongCipher(const std::string& name)
{
    const std::string value = lowerCase(name);
    for (const char* size : {"128", "192", "256"}) {
        const std::string aes = std::string("aes-") + size + "-";
        for (const char* mode : {"gcm", "cbc", "cfb", "ofb"})
            if (value == aes + mode) return true;
        if (value == std::string("camellia-") + size + "-cbc") return true;
    }
    return value == "chacha20-poly1305";
}

// HMAC digests of the SHA-1, SHA-2, SHA-3 and BLAKE2 families. Collisions in
// SHA-1 do not weaken it as an HMAC; MD5 is broken even there, and "none"
// authenticates nothing.
bool isStrongDigest(const std::string& name)
{
    return isOneOf(lowerCase(name), {"sha1", "sha224", "sha256", "sha384", "sha512", "sha512-224", "sha512-256",
                                     "sha3-224", "sha3-256", "sha3-384", "sha3-512", "blake2s256", "blake2b512"});
}

// The versions OpenVPN knows, written as it reads them, and its "or-highest",
// which only speaks for a version it does not know. Older than 1.2 is broken.
bool isModernTLSVersion(const std::vector<std::string>& w)
{
    const bool orHighest = w.size() == 3 && w[2] == "or-highest";
    return (w.size() == 2 || orHighest) && (w[1] == "1.2" || w[1] == "1.3");
}

// "1.0" and "1.1", which OpenVPN takes but which are broken.
bool isOldTLSVersion(const std::vector<std::string>& w)
{
    return w.size() == 2 && (w[1] == "1.0" || w[1] == "1.1");
}

// The line as it is merged, or "" when it is refused. Suites left out of a
// "tls-cipher" list are added to `left`.
std::string acceptedLine(const std::vector<std::string>& w, const boost::filesystem::path& keyFolder,
                         std::string& left)
{
    const std::string& name = w[0];
    bool accepted = false;
    if (name == "cipher") accepted = w.size() == 2 && isStrongCipher(w[1]);
    if (name == "auth") accepted = w.size() == 2 && isStrongDigest(w[1]);
    if (name == "tls-version-min" && isOldTLSVersion(w)) {
        // A server that allows 1.0 allows 1.2 as well: raised, it stays usable.
        BV_LOG_WARN(getLogger(), "Raising tls-version-min " << w[1] << " to 1.2.");
        return name + " 1.2";
    }
    if (name == "tls-version-min") accepted = isModernTLSVersion(w);
    // OpenVPN refuses the whole file over a key it cannot read.
    if (name == "tls-auth")
        accepted = w.size() == 3 && isBareFileName(w[1]) && (w[2] == "0" || w[2] == "1") &&
                   isInstalledStaticKey(keyFolder, w[1]);
    if (name == "tls-cipher") {
        if (w.size() != 2 || !isCipherSettingWord(w[1])) return "";
        const TLSSuiteList suites = filterTLSSuiteList(w[1]);
        if (!suites.accepted) return "";
        if (!suites.left.empty()) left += (left.empty() ? "" : ":") + suites.left;
        return name + " " + suites.kept;
    }
    if (!accepted) return "";
    std::string joined = w[0];
    for (std::size_t i = 1; i < w.size(); ++i) joined += " " + w[i];
    return joined;
}

}  // namespace

bool isCipherSettingWord(const std::string& word)
{
    return onlyCharacters(word, ":._+-!");
}

bool sanitizeCipherConfig(const std::string& text, const boost::filesystem::path& keyFolder, std::string& merged,
                          std::string& badLine, std::string* left)
{
    merged.clear();
    std::string leftOut;
    std::istringstream in(text);
    std::string line;
    while (std::getline(in, line)) {
        if (!line.empty() && line.back() == '\r') line.pop_back();
        const std::vector<std::string> w = words(line);
        if (w.empty()) continue;
        std::string lineLeftOut;
        const std::string accepted = acceptedLine(w, keyFolder, lineLeftOut);
        // OpenVPN refuses the whole file over a line longer than it reads.
        if (accepted.empty() || accepted.size() > kMaxOptionLineBytes) {
            badLine = line;
            merged.clear();
            return false;
        }
        if (!lineLeftOut.empty()) leftOut += (leftOut.empty() ? "" : ":") + lineLeftOut;
        merged += accepted + "\n";
    }
    if (left) *left = leftOut;
    return true;
}

}  // namespace bvVPN
