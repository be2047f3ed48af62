#include "tests/support/bvTestReachable.h"

#include <sys/stat.h>

#include <boost/filesystem/operations.hpp>

namespace bvTest {

namespace fs = boost::filesystem;

namespace {

// Whether others may pass the folder and every folder above it.
bool passableByOthers(const fs::path& folder)
{
    boost::system::error_code error;
    const fs::path real = fs::canonical(folder, error);
    if (error) return true;  // nothing there to reach
    for (fs::path above = real; !above.empty(); above = above.parent_path()) {
        struct stat status;
        if (::stat(above.c_str(), &status) == 0 && !(status.st_mode & S_IXOTH)) return false;
        if (above == above.root_path()) break;
    }
    return true;
}

// Runs as root in the new mount namespace. Each folder on the way down that
// others may not pass is held open (fd 9), covered by a tmpfs with its owner
// and mode plus o+x, and its entries are bound back from the held folder
// (links made again): the next folder down is then such a bound copy, covered
// in turn when it too is closed to others.
const char* const kScript = R"sh(
cover() {
  exec 9<"$1" || return 1
  mount -t tmpfs -o "mode=$(stat -c %a "$1"),uid=$(stat -c %u "$1"),gid=$(stat -c %g "$1")" reachable "$1" &&
    chmod o+x "$1" || return 1
  for entry in /proc/self/fd/9/* /proc/self/fd/9/.[!.]* /proc/self/fd/9/..?*; do
    place="$1/${entry##*/}"
    if [ -L "$entry" ]; then ln -s "$(readlink "$entry")" "$place" && chown -h --reference="$entry" "$place"
    elif [ -d "$entry" ]; then mkdir "$place" && mount --no-canonicalize --rbind "$entry" "$place"
    elif [ -e "$entry" ]; then : >"$place" && mount --no-canonicalize --bind "$entry" "$place"
    else continue; fi || return 1
  done
  exec 9<&-
}
while [ "$1" != -- ]; do
  folder=$(realpath -e -- "$1") || { shift; continue; }
  rest=${folder#/}
  above=
  while [ -n "$rest" ]; do
    above="$above/${rest%%/*}"
    case "$rest" in */*) rest=${rest#*/} ;; *) rest= ;; esac
    if [ -z "$(find "$above" -maxdepth 0 -perm -0001)" ]; then
      cover "$above" || { echo "cannot make $above reachable" >&2; exit 125; }
    fi
  done
  shift
done
shift
exec "$@"
)sh";

}  // namespace

std::vector<std::string> reachableByAll(const std::vector<fs::path>& folders)
{
    std::vector<fs::path> closed;
    for (const fs::path& folder : folders)
        if (!passableByOthers(folder)) closed.push_back(folder);
    if (closed.empty()) return {};
    std::vector<std::string> argv{"/usr/bin/unshare", "--mount", "--propagation", "private", "/bin/sh", "-c", kScript,
                                  "sh"};
    for (const fs::path& folder : closed) argv.push_back(folder.string());
    argv.push_back("--");
    return argv;
}

std::vector<std::string> checkoutReachableByAll()
{
    return reachableByAll({BV_CHECKOUT_SOURCE_DIR, BV_CHECKOUT_BUILD_DIR});
}

}  // namespace bvTest
