// Feeds arbitrary record files "Update.1" to the updater's record reader: the
// configuration record at offset 0 (its document included) and the package
// record behind it.
//
// Input (FuzzedDataProvider): one control byte, the configuration part, the
// package part. Control bits: 0 the configuration part gets a record header with
// its true length (else it is the file's first bytes as given), 1 the file has a
// package part, 2 that part gets a record header with its true length.
//
// Checked besides the sanitizers: a failed read leaves the configuration as it
// was; a package with a true header reads back as written; a configuration that
// reads is written and read again unchanged; writing it leaves the package alone.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include <boost/filesystem/operations.hpp>
#include <fuzzer/FuzzedDataProvider.h>

#include "components/update_framework/bvUPConfig.h"
#include "components/update_framework/bvUPDatafile.h"
#include "fuzz/support/bvFuzzClientSetup.h"

namespace {

void require(bool condition)
{
    if (!condition)
        std::abort();
}

std::string record(const char* tag, const std::string& payload)
{
    const std::uint32_t size = static_cast<std::uint32_t>(payload.size());
    std::string header(tag, 4);
    for (int shift = 24; shift >= 0; shift -= 8) header += static_cast<char>((size >> shift) & 0xFF);
    return header + payload;
}

// What no read produces: a failed read that changed the configuration shows.
bvUP::Config sentinel()
{
    bvUP::Config config;
    config.setUrl("untouched");
    config.setSizes(7);
    return config;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    bvFuzz::setUpClient();
    FuzzedDataProvider input(data, size);
    const std::uint8_t control = input.ConsumeIntegral<std::uint8_t>();
    const std::string configPart = input.ConsumeRandomLengthString();
    const std::string packagePart = input.ConsumeRemainingBytesAsString();

    const bool packageWithHeader = (control & 2) && (control & 4);
    const std::string head = (control & 1) ? record("UCFG", configPart) : configPart;
    if (head.size() > bvUP::Datafile::kPackageOffset)
        return 0;  // the parts would overlap: not a file the writer can make
    std::string package;
    if (control & 2)
        package = packageWithHeader ? record("UISO", packagePart) : packagePart;
    const std::uint64_t fileSize = (control & 2) ? bvUP::Datafile::kPackageOffset + package.size() : head.size();
    const boost::filesystem::path folder = bvFuzz::scratchFolder() / "records";
    boost::filesystem::create_directories(folder);
    // Sparse, as the updater's own file is: the gap between the records costs nothing.
    bvFuzz::writeFileParts(folder / bvUP::Datafile::kFileName, {{0, head}, {bvUP::Datafile::kPackageOffset, package}},
                           fileSize);

    const bvUP::Datafile records(bvUP::Datafile::FileKind, folder);
    bvCOR::Buffer packageRecord;
    const bool packageRead = records.readData(packageRecord);
    if (packageWithHeader)
        require(packageRead && std::string(packageRecord.begin(), packageRecord.end()) == packagePart);
    if (packageRead)
        require(packageRecord.size() + bvUP::Datafile::kPackageOffset + 8 <= fileSize);

    bvUP::Config config = sentinel();
    if (!records.readConfig(config)) {
        require(config == sentinel());
        return 0;
    }
    if (!records.writeConfig(config))
        return 0;  // its document outgrew the record: refused, which is the promise
    bvUP::Config again = sentinel();
    require(records.readConfig(again) && again == config);
    bvCOR::Buffer packageAfter;
    require(records.readData(packageAfter) == packageRead && packageAfter == packageRecord);
    return 0;
}
