#include "updater/bvUPVPNZipEntryRules.h"

#include <sys/stat.h>

#include <cstdint>
#include <functional>

#include "components/update_package/bvPKGNames.h"

namespace bvUP {
namespace VPN {

namespace {

const unsigned long kFlagEncrypted = 1u << 0;
const unsigned long kFlagUtf8 = 1u << 11;
const unsigned long kFlagStrongEncryption = 1u << 6;
const unsigned long kMethodStored = 0;
const unsigned long kMethodDeflated = 8;
const unsigned kUnicodePathField = 0x7075;
const unsigned long kDosFolder = 0x10;

unsigned readLittle16(const std::string& bytes, std::size_t at)
{
    return static_cast<unsigned char>(bytes[at]) | static_cast<unsigned char>(bytes[at + 1]) << 8;
}

// Walks an extra field's (id, length, data) blocks; false when they do not add
// up to the field's length, since readers differ on what such a field holds.
bool forEachExtraBlock(const std::string& extra, const std::string& which, std::string& reason,
                       const std::function<bool(unsigned, const std::string&)>& visit)
{
    std::size_t at = 0;
    while (at < extra.size()) {
        if (extra.size() - at < 4) {
            reason = "damaged " + which + " extra field";
            return false;
        }
        const unsigned id = readLittle16(extra, at);
        const std::size_t length = readLittle16(extra, at + 2);
        at += 4;
        if (extra.size() - at < length) {
            reason = "damaged " + which + " extra field";
            return false;
        }
        if (!visit(id, extra.substr(at, length))) return false;
        at += length;
    }
    return true;
}

// A Unicode-path block: version 1, a CRC of the plain name, then the UTF-8
// name. Whatever it holds, the name it gives must be the entry's own name.
bool unicodePathAgrees(const std::string& block, const std::string& name, std::string& reason)
{
    if (block.size() < 5 || block[0] != 1 || block.substr(5) != name) {
        reason = "Unicode-path field names something else than " + name;
        return false;
    }
    return true;
}

std::string printable(const std::string& bytes)
{
    std::string text;
    for (const char c : bytes) {
        const unsigned char b = static_cast<unsigned char>(c);
        text += (b < 0x20 || b >= 0x7F) ? '?' : c;
    }
    return text;
}

}  // namespace

bool checkZipEntry(const ZipEntryFacts& facts, CheckedZipEntry& entry, std::string& reason)
{
    const std::string shown = printable(facts.rawName);
    if (facts.flags & (kFlagEncrypted | kFlagStrongEncryption)) {
        reason = "encrypted entry: " + shown;
        return false;
    }
    if (facts.compressionMethod != kMethodStored && facts.compressionMethod != kMethodDeflated) {
        reason = "unknown compression method in " + shown;
        return false;
    }
    const bool folder = !facts.rawName.empty() && facts.rawName.back() == '/';
    const bool utf8 = (facts.flags & kFlagUtf8) != 0;
    bool ascii = true;
    for (const char c : facts.rawName) ascii = ascii && static_cast<unsigned char>(c) < 0x80;
    if ((!utf8 && !ascii) || facts.rawName.find('\0') != std::string::npos ||
        !bvPKG::isPlainRelativeName(facts.rawName, folder)) {
        reason = "entry name is not a plain relative name: " + shown;
        return false;
    }
    const auto visit = [&](unsigned id, const std::string& block) {
        return id != kUnicodePathField || unicodePathAgrees(block, facts.rawName, reason);
    };
    if (!forEachExtraBlock(facts.centralExtra, "central", reason, visit) ||
        !forEachExtraBlock(facts.localExtra, "local", reason, visit))
        return false;

    // Many unpackers read a Unix mode from the high half whatever the host
    // byte says; only a plain file or folder type (or none) is accepted.
    const unsigned long mode = (facts.externalAttributes >> 16) & 0xFFFF;
    const unsigned long type = mode & S_IFMT;
    if (type != 0 && type != S_IFREG && type != S_IFDIR) {
        reason = "entry is neither file nor folder: " + shown;
        return false;
    }
    if ((type == S_IFDIR) != folder && type != 0) {
        reason = "entry type and name disagree: " + shown;
        return false;
    }
    if ((facts.externalAttributes & kDosFolder) && !folder) {
        reason = "entry type and name disagree: " + shown;
        return false;
    }
    entry.folder = folder;
    entry.name = folder ? facts.rawName.substr(0, facts.rawName.size() - 1) : facts.rawName;
    return true;
}

}  // namespace VPN
}  // namespace bvUP
