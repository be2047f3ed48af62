#pragma once

#include <cstdint>
#include <functional>
#include <string>

namespace bvUP {
namespace VPN {

// Where the entries of a package go, one at a time.
class PackageSink
{
public:
    virtual ~PackageSink() = default;
    virtual bool addFolder(const std::string& name, std::string& reason) = 0;
    virtual bool openFile(const std::string& name, bool executable, std::string& reason) = 0;
    virtual bool write(const char* data, std::size_t size, std::string& reason) = 0;
    virtual bool closeFile(std::string& reason) = 0;
};

// Unpacks a ZIP package held in memory with minizip, in-process. Each entry
// must pass checkZipEntry(); bytes are counted as they are inflated, so the
// limit holds whatever sizes the archive declares, and an entry must give
// exactly its declared size and CRC. The first fault ends the unpacking.
class PackageExtractor
{
public:
    struct Limits
    {
        std::uint64_t maxBytes = std::uint64_t(1) << 30;
        std::uint64_t maxEntries = 10000;
    };

    explicit PackageExtractor(const Limits& limits) : m_limits(limits) {}

    // `checkpoint` runs between blocks, so that a long unpacking can be
    // interrupted (it may throw).
    void setCheckpoint(std::function<void()> checkpoint) { m_checkpoint = std::move(checkpoint); }

    bool extract(const std::string& archive, PackageSink& sink, std::string& reason) const;

private:
    Limits m_limits;
    std::function<void()> m_checkpoint;
};

// Writes a package below `folder`, which it empties first and makes the
// user's alone. Files are created new (never opened through a link, never
// over one another); folders are entered without following links.
class FolderSink : public PackageSink
{
public:
    explicit FolderSink(const std::string& folder) : m_folder(folder) {}
    ~FolderSink() override;
    FolderSink(const FolderSink&) = delete;
    FolderSink& operator=(const FolderSink&) = delete;

    // Empties and opens the folder; false with a reason.
    bool prepare(std::string& reason);

    bool addFolder(const std::string& name, std::string& reason) override;
    bool openFile(const std::string& name, bool executable, std::string& reason) override;
    bool write(const char* data, std::size_t size, std::string& reason) override;
    bool closeFile(std::string& reason) override;

private:
    // The descriptor of the folder that holds `name`'s last part (created on
    // the way when `create`), and that part.
    int openParent(const std::string& name, bool create, std::string& leaf, std::string& reason) const;

    std::string m_folder;
    int m_root = -1;
    int m_file = -1;
};

}  // namespace VPN
}  // namespace bvUP
