/*
 * Computes, outside the code under test, the ciphertext bvIO's AES encryption is expected to give:
 * a Python script derives a key and vector from the pass phrase and wrapping factors, and the
 * openssl command line encrypts with them. Both run through popen under a 30 second timeout and
 * take their inputs from files in the given temporary folder, so the pass phrase's bytes reach the
 * script unchanged.
 */
#include "tests/components/io/bvIOIndependentCipher.h"

#include <cstdio>

#include <boost/filesystem/operations.hpp>
#include <gtest/gtest.h>

namespace bvTest {

namespace {

// Returns whatever the command printed. A failure to start, or a non-zero status from pclose,
// marks the test failed but still returns the output read, so callers also check its shape.
std::string run(const std::string& command)
{
    std::string output;
    FILE* pipe = ::popen(("timeout 30 " + command).c_str(), "r");
    if (!pipe) {
        ADD_FAILURE() << "cannot run " << command;
        return output;
    }
    char chunk[4096];
    size_t n = 0;
    while ((n = std::fread(chunk, 1, sizeof chunk, pipe)) > 0) output.append(chunk, n);
    const int status = ::pclose(pipe);
    if (status != 0) ADD_FAILURE() << command << " exited with " << status;
    return output;
}

// Sums the bytes read as signed and wraps the phrase between the two products; only the first
// len(p) bytes are hashed. Each 20-byte block is SHA-1 of the previous block plus that text,
// hashed four more times, until 48 bytes give a 32-byte key and a 16-byte vector, printed as hex.
const char kKeyDerivation[] =
    "import hashlib,sys\n"
    "p=open(sys.argv[1],'rb').read()\n"
    "s=sum(b-256 if b>127 else b for b in p)\n"
    "w=str(s*int(sys.argv[2])).encode()+p+str(s*int(sys.argv[3])).encode()\n"
    "m=w[:len(p)]\n"
    "out=b''\n"
    "d=b''\n"
    "while len(out)<48:\n"
    "  d=hashlib.sha1(d+m).digest()\n"
    "  for _ in range(4): d=hashlib.sha1(d).digest()\n"
    "  out+=d\n"
    "print(out[:32].hex(), out[32:48].hex())\n";

}  // namespace

std::string encryptIndependently(const TempDir& dir, const std::string& passPhrase, const bvIO::KeyWrapping& wrapping,
                                 const std::string& plain)
{
    const auto folder = dir / "independent";
    boost::filesystem::create_directories(folder);
    writeFile(folder / "pass", passPhrase);
    writeFile(folder / "plain", plain);
    writeFile(folder / "kdf.py", kKeyDerivation);
    const std::string keyIv = run("python3 " + (folder / "kdf.py").string() + " " + (folder / "pass").string() + " " +
                                  std::to_string(wrapping.leadingFactor) + " " +
                                  std::to_string(wrapping.trailingFactor));
    const size_t space = keyIv.find(' ');
    // Expects 64 hex digits, a space, then 32 more: at least 97 characters before the newline.
    if (space != 64 || keyIv.size() < 97) {
        ADD_FAILURE() << "unexpected key derivation output: " << keyIv;
        return std::string();
    }
    // -K and -iv supply the key and vector directly, so openssl writes no salt header and applies
    // its default block padding.
    run("openssl enc -aes-256-cbc -K " + keyIv.substr(0, 64) + " -iv " + keyIv.substr(65, 32) + " -in " +
        (folder / "plain").string() + " -out " + (folder / "cipher").string());
    return readFile(folder / "cipher");
}

}  // namespace bvTest
