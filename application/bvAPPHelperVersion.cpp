/*
 * Reads the version a helper program carries in an ELF note without running it, and orders version
 * texts. builtInHelperVersion opens the file through ReadOnlyFile and accepts only a regular,
 * 64-bit ELF file in this machine's byte order. It reads each note section of at most 64 KiB and
 * hands its bytes to versionInNotes, which walks the notes for one with the helper's owner and
 * type. Every size and offset taken from the file is checked against the file size or the buffer
 * before use, so a truncated or malformed file gives none. compareVersions stands apart from the
 * reading and compares digit runs as numbers.
 */
#include "application/bvAPPHelperVersion.h"

#include <elf.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cctype>
#include <cerrno>
#include <cstring>
#include <vector>

namespace bvAPP {

namespace {

// Notes are small; a larger note section is not one the helper wrote.
const std::size_t kMaxNoteSection = 64 * 1024;
// Bounds what isPlausibleVersion accepts; a matching note with longer text makes that note's
// section yield none.
const std::size_t kMaxVersionLength = 64;

class ReadOnlyFile
{
public:
    // O_NONBLOCK keeps open from waiting on a FIFO with no writer. A failed open leaves m_fd
    // negative, which isRegular reports as false.
    explicit ReadOnlyFile(const boost::filesystem::path& path)
        : m_fd(::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NOCTTY | O_NONBLOCK))
    {
    }
    ~ReadOnlyFile()
    {
        if (m_fd >= 0) ::close(m_fd);
    }
    // Copies are deleted because two copies would close the same descriptor twice.
    ReadOnlyFile(const ReadOnlyFile&) = delete;
    ReadOnlyFile& operator=(const ReadOnlyFile&) = delete;

    // Regular files only: a FIFO or device would block or never end.
    bool isRegular(std::uint64_t& size) const
    {
        struct stat st {};
        if (m_fd < 0 || ::fstat(m_fd, &st) != 0 || !S_ISREG(st.st_mode)) return false;
        size = static_cast<std::uint64_t>(st.st_size);
        return true;
    }

    // Loops because pread may return fewer bytes than asked; an end of file (0) before all bytes
    // arrive counts as failure, so a partly filled buffer is never reported as read.
    bool readAt(std::uint64_t offset, void* buffer, std::size_t length) const
    {
        char* out = static_cast<char*>(buffer);
        while (length > 0) {
            const ssize_t n = ::pread(m_fd, out, length, static_cast<off_t>(offset));
            if (n < 0 && errno == EINTR) continue;
            if (n <= 0) return false;
            out += n;
            offset += static_cast<std::uint64_t>(n);
            length -= static_cast<std::size_t>(n);
        }
        return true;
    }

private:
    int m_fd;
};

// Rounds up to a multiple of four, the alignment of a note's owner and text: 9 gives 12, 8 stays
// 8.
std::size_t padded(std::uint32_t size)
{
    return (static_cast<std::size_t>(size) + 3) / 4 * 4;
}

// A version text is short and printable: it goes into the log.
bool isPlausibleVersion(const std::string& text)
{
    if (text.empty() || text.size() > kMaxVersionLength) return false;
    for (const char c : text) {
        if (!std::isalnum(static_cast<unsigned char>(c)) && !std::strchr(".-+~_", c)) return false;
    }
    return true;
}

// Each note is three words (owner size, text size, type), then the padded owner and text. The walk
// ends with none when under 12 bytes remain or a note overruns the section; the first matching
// note decides, even if its text is rejected.
boost::optional<std::string> versionInNotes(const std::vector<char>& notes)
{
    std::size_t at = 0;
    while (notes.size() - at >= 3 * sizeof(std::uint32_t)) {
        std::uint32_t header[3];
        std::memcpy(header, notes.data() + at, sizeof header);
        at += sizeof header;
        const std::size_t ownerSpace = padded(header[0]);
        const std::size_t versionSpace = padded(header[1]);
        // Ordered so no subtraction wraps: the loop keeps at within the buffer, and ownerSpace is
        // checked before it is subtracted.
        if (ownerSpace > notes.size() - at || versionSpace > notes.size() - at - ownerSpace) return boost::none;
        const char* owner = notes.data() + at;
        const char* version = owner + ownerSpace;
        at += ownerSpace + versionSpace;
        // The owner size must count the terminating zero, as makeHelperVersionNote writes it.
        if (header[2] != kHelperVersionNoteType || header[0] != sizeof kHelperVersionNoteOwner ||
            std::memcmp(owner, kHelperVersionNoteOwner, sizeof kHelperVersionNoteOwner) != 0)
            continue;
        const std::string text(version, ::strnlen(version, header[1]));
        // strnlen reaches header[1] only when the declared text holds no zero byte; "3.9.665"
        // written with its zero has header[1] 8 and text size 7, so it is accepted.
        if (text.size() == header[1] || !isPlausibleVersion(text)) return boost::none;  // not terminated
        return text;
    }
    return boost::none;
}

}  // namespace

boost::optional<std::string> builtInHelperVersion(const boost::filesystem::path& path)
{
    const ReadOnlyFile file(path);
    std::uint64_t size = 0;
    if (!file.isRegular(size)) return boost::none;

    Elf64_Ehdr header{};
    if (!file.readAt(0, &header, sizeof header)) return boost::none;
    // Only native byte order is read, so the Elf64 fields are used without swapping.
    const unsigned char nativeData = (__BYTE_ORDER__ == __ORDER_LITTLE_ENDIAN__) ? ELFDATA2LSB : ELFDATA2MSB;
    if (std::memcmp(header.e_ident, ELFMAG, SELFMAG) != 0 || header.e_ident[EI_CLASS] != ELFCLASS64 ||
        header.e_ident[EI_DATA] != nativeData || header.e_shentsize != sizeof(Elf64_Shdr))
        return boost::none;
    // e_shnum is at most 65535 and the product is taken in 64 bits, so it cannot overflow; the
    // whole table must lie inside the file.
    const std::uint64_t tableSize = std::uint64_t(header.e_shnum) * sizeof(Elf64_Shdr);
    if (header.e_shoff > size || tableSize > size - header.e_shoff) return boost::none;

    for (unsigned index = 0; index < header.e_shnum; ++index) {
        Elf64_Shdr section{};
        if (!file.readAt(header.e_shoff + std::uint64_t(index) * sizeof section, &section, sizeof section))
            return boost::none;
        // Sections that are not notes, are too large, or run past the end are skipped; failing to
        // read one that passed these checks gives none.
        if (section.sh_type != SHT_NOTE || section.sh_size > kMaxNoteSection || section.sh_offset > size ||
            section.sh_size > size - section.sh_offset)
            continue;
        std::vector<char> notes(section.sh_size);
        if (!file.readAt(section.sh_offset, notes.data(), notes.size())) return boost::none;
        // None from versionInNotes, whether nothing matched or the match was rejected, moves on to
        // the next note section.
        if (boost::optional<std::string> version = versionInNotes(notes)) return version;
    }
    return boost::none;
}

int compareVersions(const std::string& a, const std::string& b)
{
    const auto isDigit = [](char c) { return c >= '0' && c <= '9'; };
    std::size_t i = 0, j = 0;
    while (i < a.size() && j < b.size()) {
        if (isDigit(a[i]) && isDigit(b[j])) {
            // Leading zeros do not count; then the longer run is the larger number.
            while (i < a.size() && a[i] == '0') ++i;
            while (j < b.size() && b[j] == '0') ++j;
            std::size_t endA = i, endB = j;
            while (endA < a.size() && isDigit(a[endA])) ++endA;
            while (endB < b.size() && isDigit(b[endB])) ++endB;
            // With leading zeros skipped, the longer run is the larger number: "70" (2 digits)
            // against "665" (3) gives -1. Runs of equal length compare character by character,
            // which matches numeric order.
            if (endA - i != endB - j) return endA - i < endB - j ? -1 : 1;
            const int digits = a.compare(i, endA - i, b, j, endB - j);
            if (digits != 0) return digits < 0 ? -1 : 1;
            i = endA;
            j = endB;
        } else {
            // Other characters compare as unsigned bytes, so the result is always -1, 0 or 1.
            if (a[i] != b[j]) return static_cast<unsigned char>(a[i]) < static_cast<unsigned char>(b[j]) ? -1 : 1;
            ++i;
            ++j;
        }
    }
    // Once one text is used up, the longer one is larger: "3.9" is below "3.9.1".
    if (i < a.size()) return 1;
    if (j < b.size()) return -1;
    return 0;
}

}  // namespace bvAPP
