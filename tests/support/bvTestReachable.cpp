#include "tests/support/bvTestReachable.h"

#include <sys/stat.h>

#include <map>
#include <set>

#include <boost/filesystem/operations.hpp>

namespace bvTest {

namespace fs = boost::filesystem;

namespace {

// Runs as root in the new mount namespace, given groups of "<folder> <n>
// <entry>..." and then "--": each folder, parents first, is held open (fd 9)
// and covered by a tmpfs with its owner and mode plus o+x, into which its n
// entries are bound back from the held folder; all of them when n is 0 (links
// made again). A folder below one covered is such a bound copy, covered in turn.
const char* const kScript = R"sh(
fail() { echo "cannot make $1 reachable" >&2; exit 125; }
bind_back() {
  place="$1/${2##*/}"
  if [ -L "$2" ]; then ln -s "$(readlink "$2")" "$place" && chown -h --reference="$2" "$place"
  elif [ -d "$2" ]; then mkdir "$place" && mount --no-canonicalize --rbind "$2" "$place"
  elif [ -e "$2" ]; then : >"$place" && mount --no-canonicalize --bind "$2" "$place"
  fi
}
while [ "$1" != -- ]; do
  covered=$1
  count=$2
  shift 2
  exec 9<"$covered" || fail "$covered"
  mount -t tmpfs -o "mode=$(stat -c %a "$covered"),uid=$(stat -c %u "$covered"),gid=$(stat -c %g "$covered")" \
    reachable "$covered" && chmod o+x "$covered" || fail "$covered"
  if [ "$count" -eq 0 ]; then
    for entry in /proc/self/fd/9/* /proc/self/fd/9/.[!.]* /proc/self/fd/9/..?*; do
      bind_back "$covered" "$entry" || fail "$covered"
    done
  fi
  while [ "$count" -gt 0 ]; do
    bind_back "$covered" "/proc/self/fd/9/$1" || fail "$covered"
    shift
    count=$((count - 1))
  done
  exec 9<&-
done
shift
exec "$@"
)sh";

bool closedToOthers(const fs::path& folder)
{
    struct stat status;
    return ::stat(folder.c_str(), &status) == 0 && !(status.st_mode & S_IXOTH);
}

// The shell command that covers the closed folders on the way to `folders` in
// the mount namespace it runs in, then runs what follows "--"; empty when there
// are none.
std::vector<std::string> coveringCommand(const std::vector<fs::path>& folders)
{
    // Each closed folder with the entries to bring back, parents first (paths
    // compare element by element); an empty set for a folder asked for: all of it.
    std::map<fs::path, std::set<std::string>> closed;
    std::set<fs::path> whole;
    for (const fs::path& folder : folders) {
        boost::system::error_code error;
        const fs::path real = fs::canonical(folder, error);
        if (error) continue;  // nothing there to reach
        const fs::path below = real.relative_path();
        fs::path above = real.root_path();
        for (const fs::path& part : below) {
            if (above != real.root_path() && closedToOthers(above)) closed[above].insert(part.string());
            above /= part;
        }
        if (closedToOthers(real)) whole.insert(real);
    }
    for (const fs::path& folder : whole) closed[folder].clear();
    if (closed.empty()) return {};
    std::vector<std::string> argv{"/bin/sh", "-c", kScript, "sh"};
    for (const auto& [folder, entries] : closed) {
        argv.push_back(folder.string());
        argv.push_back(whole.count(folder) ? "0" : std::to_string(entries.size()));
        if (!whole.count(folder)) argv.insert(argv.end(), entries.begin(), entries.end());
    }
    argv.push_back("--");
    return argv;
}

}  // namespace

std::vector<std::string> reachableByAll(const std::vector<fs::path>& folders)
{
    std::vector<std::string> argv = coveringCommand(folders);
    if (!argv.empty()) argv.insert(argv.begin(), {"/usr/bin/unshare", "--mount", "--propagation", "private"});
    return argv;
}

std::vector<std::string> checkoutReachableByAll()
{
    return reachableByAll({BV_CHECKOUT_SOURCE_DIR, BV_CHECKOUT_BUILD_DIR});
}

std::vector<std::string> checkoutMadeReachableHere()
{
    std::vector<std::string> argv = coveringCommand({BV_CHECKOUT_SOURCE_DIR, BV_CHECKOUT_BUILD_DIR});
    if (!argv.empty()) argv.push_back("/bin/true");
    return argv;
}

}  // namespace bvTest
