/*
 * Wraps plain document reading and writing in AES-256-CBC. Writing builds the whole document text
 * in memory, encrypts it, and writes only the cipher bytes. Reading loads the whole stream,
 * decrypts it, and passes the plain text to the plain reader. An empty pass phrase skips
 * encryption in both directions. Plain text lives in PlainText, so it is wiped on every exit.
 */
#include "components/io/bvIOEncryptedDocument.h"

#include <climits>
#include <cstring>
#include <sstream>
#include <vector>

#include <openssl/crypto.h>

#include "components/io/bvIODocument.h"

namespace bvIO {

namespace {

// Wipes the plain document text (it holds credentials) before it is freed.
struct PlainText
{
    std::string text;
    ~PlainText()
    {
        if (!text.empty()) OPENSSL_cleanse(&text[0], text.size());
    }
};

}  // namespace

bool write(std::ostream& os, Writer& writer, const std::string& passPhrase, const KeyWrapping& wrapping)
{
    if (passPhrase.empty()) return write(os, writer);
    PlainText plain;
    {
        std::ostringstream text;
        if (!write(text, writer)) return false;
        plain.text = text.str();
    }
    // Keeps the length inside int, with room for a block of padding.
    if (plain.text.size() > static_cast<size_t>(INT_MAX - 16)) return false;
    int length = static_cast<int>(plain.text.size());
    const auto cipher = AesDoEncrypt(reinterpret_cast<const unsigned char*>(passPhrase.c_str()),
                                     reinterpret_cast<unsigned char*>(&plain.text[0]), &length, wrapping);
    if (!cipher) return false;
    os.write(reinterpret_cast<const char*>(cipher.get()), length);
    return os.good();
}

bool read(std::istream& is, Reader& reader, const std::string& passPhrase, const KeyWrapping& wrapping)
{
    if (passPhrase.empty()) return read(is, reader);
    if (!is.good()) return false;
    // Measures the stream by seeking, so the stream must be seekable. The cipher is always the
    // whole stream from offset zero, whatever the starting position.
    is.seekg(0, std::ios::end);
    const std::streamoff size = is.tellg();
    is.seekg(0, std::ios::beg);
    // Covers an empty stream and a failed tellg, which returns -1.
    if (size <= 0 || size > INT_MAX - 16 || !is.good()) return false;
    std::vector<unsigned char> cipher(static_cast<size_t>(size));
    if (!is.read(reinterpret_cast<char*>(cipher.data()), size)) return false;
    int length = static_cast<int>(size);
    const auto plain = AesDoDecrypt(reinterpret_cast<const unsigned char*>(passPhrase.c_str()), cipher.data(),
                                    &length, wrapping);
    if (!plain) return false;
    // The document is the text up to its first NUL.
    const char* begin = reinterpret_cast<const char*>(plain.get());
    PlainText text;
    // The decrypted bytes need not hold a NUL, so strnlen is bounded by the length.
    text.text.assign(begin, strnlen(begin, static_cast<size_t>(length)));
    // The decrypted buffer is wiped once its text has been copied; the copy in PlainText lives
    // until read returns.
    OPENSSL_cleanse(plain.get(), static_cast<size_t>(length));
    std::istringstream in(text.text);
    return read(in, reader);
}

}  // namespace bvIO
