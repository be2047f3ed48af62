// Two ways in to the package extractor's entry checks:
//  - input starting "PK" is unpacked as a whole archive by minizip into a sink
//    that keeps nothing but counts, with a small byte limit;
//  - other input is cut into the facts of one entry and judged directly, so
//    that names and extra fields are reached without a valid archive around them.
// Whatever is let through must be a plain relative name, and the sink must
// never receive more bytes than the limit or a name twice.
#include <cstdint>
#include <cstdlib>
#include <set>
#include <string>

#include <fuzzer/FuzzedDataProvider.h>

#include "components/update_package/bvPKGNames.h"
#include "updater/bvUPVPNPackageExtractor.h"
#include "updater/bvUPVPNZipEntryRules.h"

namespace {

const std::uint64_t kLimit = 1 << 20;

class CountingSink : public bvUP::VPN::PackageSink
{
public:
    bool addFolder(const std::string& name, std::string&) override
    {
        check(name);
        folders.insert(name);
        return !files.count(name);
    }
    bool openFile(const std::string& name, bool, std::string& reason) override
    {
        check(name);
        if (folders.count(name) || !files.insert(name).second) {
            reason = "exists";
            return false;
        }
        return true;
    }
    bool write(const char*, std::size_t size, std::string&) override
    {
        bytes += size;
        if (bytes > kLimit) std::abort();
        return true;
    }
    bool closeFile(std::string&) override { return true; }

    std::set<std::string> files;
    std::set<std::string> folders;
    std::uint64_t bytes = 0;

private:
    static void check(const std::string& name)
    {
        if (!bvPKG::isPlainRelativeName(name)) std::abort();
    }
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size >= 2 && data[0] == 'P' && data[1] == 'K') {
        const std::string archive(reinterpret_cast<const char*>(data), size);
        bvUP::VPN::PackageExtractor::Limits limits;
        limits.maxBytes = kLimit;
        limits.maxEntries = 64;
        CountingSink sink;
        std::string reason;
        if (!bvUP::VPN::PackageExtractor(limits).extract(archive, sink, reason) && reason.empty()) std::abort();
        return 0;
    }
    FuzzedDataProvider input(data, size);
    bvUP::VPN::ZipEntryFacts facts;
    facts.versionMadeBy = input.ConsumeIntegral<uint16_t>();
    facts.externalAttributes = input.ConsumeIntegral<uint32_t>();
    facts.flags = input.ConsumeIntegral<uint16_t>();
    facts.compressionMethod = input.ConsumeIntegral<uint16_t>();
    facts.rawName = input.ConsumeRandomLengthString(1100);
    facts.centralExtra = input.ConsumeRandomLengthString(512);
    facts.localExtra = input.ConsumeRemainingBytesAsString();
    bvUP::VPN::CheckedZipEntry entry;
    std::string reason;
    if (bvUP::VPN::checkZipEntry(facts, entry, reason)) {
        if (!bvPKG::isPlainRelativeName(entry.name)) std::abort();
        if (entry.name + (entry.folder ? "/" : "") != facts.rawName) std::abort();
    } else if (reason.empty()) {
        std::abort();
    }
    return 0;
}
