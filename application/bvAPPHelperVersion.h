#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

#include <boost/filesystem/path.hpp>
#include <boost/optional.hpp>

namespace bvAPP {

// The helper carries its version in an ELF note, so the client can tell which
// helper is installed by reading the file, without running it as anyone.
inline constexpr const char kHelperVersionNoteOwner[] = "Brevanto";
inline constexpr std::uint32_t kHelperVersionNoteType = 0x42560001;

// An ELF note as it lies in the file: three 32-bit words, then the owner and
// the version text, each zero-terminated and padded to four bytes.
template <std::size_t N>
struct HelperVersionNote
{
    std::uint32_t ownerSize;
    std::uint32_t versionSize;
    std::uint32_t type;
    char owner[(sizeof kHelperVersionNoteOwner + 3) / 4 * 4];
    char version[(N + 3) / 4 * 4];
};

template <std::size_t N>
constexpr HelperVersionNote<N> makeHelperVersionNote(const char (&version)[N])
{
    HelperVersionNote<N> note{sizeof kHelperVersionNoteOwner, N, kHelperVersionNoteType, {}, {}};
    for (std::size_t i = 0; i < sizeof kHelperVersionNoteOwner; ++i) note.owner[i] = kHelperVersionNoteOwner[i];
    for (std::size_t i = 0; i < N; ++i) note.version[i] = version[i];
    return note;
}

// The version the helper program at `path` carries in its note; none when the
// file is missing, is no ELF file of this machine or carries no readable note.
boost::optional<std::string> builtInHelperVersion(const boost::filesystem::path& path);

// Compares two version texts with runs of digits taken as numbers ("3.9.70" is
// less than "3.9.665", "3.9.0665" equals "3.9.665"): below, at or above zero.
int compareVersions(const std::string& a, const std::string& b);

}  // namespace bvAPP
