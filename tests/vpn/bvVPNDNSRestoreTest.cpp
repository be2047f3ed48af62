// The DNS restore that follows an OpenVPN that ended without its down script:
// which saved copies go back, and into which file.
#include <sys/stat.h>
#include <unistd.h>

#include <cctype>
#include <functional>

#include <boost/filesystem/operations.hpp>
#include <gtest/gtest.h>

#include "components/update_package/bvPKGDigest.h"
#include "tests/support/bvTestLogCapture.h"
#include "tests/support/bvTestRequire.h"
#include "tests/support/bvTestTempDir.h"
#include "vpn/bvVPNDNSRestore.h"

namespace {

namespace fs = boost::filesystem;

// Three different contents, so the outcome can be read from a file: the machine's own settings as
// the copy saved them (what a restore writes back), what the tunnel wrote into the real file at
// setup, and what a replacing or other file holds.
const char* const kMachines = "nameserver 198.18.255.1\n";
const char* const kTunnels = "# Written by Brevanto VPN for tun0\nnameserver 198.19.0.53\n";
const char* const kReplacing = "nameserver 198.18.255.9\n";
// No device of this name exists: its tunnel is gone.
const char* const kGoneDevice = "bvgone0";

// A copy as client.up saves it: taken from `file` for `device`, which then wrote
// `written` there (by default what `file` holds now).
std::string noteFor(const std::string& device, const fs::path& file, const std::string& saved,
                    long long deviceOffset = 0, long long inodeOffset = 0, const char* written = nullptr)
{
    // The device and inode are taken from the file itself, and the offsets shift them so that a
    // record can name a file that is not this one.
    struct stat st {};
    EXPECT_EQ(0, ::stat(file.c_str(), &st)) << file;
    // With `written` given, the digest is of those bytes and not of the file's current contents,
    // so a record can claim the tunnel wrote something the file no longer holds.
    const std::string digest = bvPKG::sha256Hex(written ? std::string(written) : bvTest::readFile(file));
    // The record line is "brevanto-vpn-backup <device> <st_dev> <st_ino> <sha256 hex>", and the
    // saved contents follow it. For example, offsets 0 and 1 give the real file's device with an
    // inode one past its own.
    return "brevanto-vpn-backup " + device + " " + std::to_string(st.st_dev + deviceOffset) + " " +
           std::to_string(st.st_ino + inodeOffset) + " " + digest + "\n" + saved;
}

// `note` with its first line changed by `change` (given the line).
std::string withFirstLine(std::string note, const std::function<void(std::string&)>& change)
{
    // The note must hold a newline, and noteFor always ends its record with one. Everything from
    // that newline on is appended back unchanged, so only the record line is altered.
    std::string first = note.substr(0, note.find('\n'));
    change(first);
    return first + note.substr(note.find('\n'));
}

// /etc/resolv.conf as many systems have it: a link to the file programs write.
struct Layout
{
    // Each Layout builds a fresh tree. The state folder starts empty, real holds kTunnels as if
    // the tunnel had just written it, other holds kReplacing, and resolv.conf is a symlink to
    // real.
    explicit Layout(const fs::path& dir)
        : state(dir / "state"), resolvConf(dir / "resolv.conf"), real(dir / "real-resolv.conf"),
          other(dir / "other-resolv.conf")
    {
        fs::create_directories(state);
        bvTest::writeFile(real, kTunnels);
        bvTest::writeFile(other, kReplacing);
        fs::create_symlink(real, resolvConf);
    }

    // The restore looks for copies in the state folder under the name resolv.conf.<device>.
    fs::path note(const std::string& device) const { return state / ("resolv.conf." + device); }

    fs::path state;
    fs::path resolvConf;
    fs::path real;   // the file the copy was taken from
    fs::path other;  // another file
};

// Only the tunnel's own contents are ever written over.
TEST(DNSRestoreTest, ACopyGoesBackOnlyOnceItsTunnelIsGoneAndOnlyIntoTheFileItWasTakenFrom)
{
    // The test is skipped unless it runs as root, because copies not owned by root are never
    // restored.
    BV_REQUIRE_ROOT("only root-owned copies are restored");
    struct Row
    {
        const char* name;
        // Writes the copy into the state folder and changes what the row is about.
        std::function<void(const Layout&)> arrange;
        // This is true when restoreDNSLeftBehind returns true and the real file is given kMachines
        // back.
        bool restored;
        const char* said;  // in the log
    };
    // These texts, and each row's `said`, are looked for in the captured log.
    const char* const otherFile = "is no longer the file";
    const char* const changed = "was changed since the tunnel wrote it";
    const Row rows[] = {
        {"its tunnel is gone and the file holds what it wrote",
         [](const Layout& l) { bvTest::writeFile(l.note(kGoneDevice), noteFor(kGoneDevice, l.real, kMachines)); },
         true, "Restored the DNS settings"},
        // "lo" is there in every network namespace: a tunnel that is still up.
        {"the copy of another device, still up",
         [](const Layout& l) { bvTest::writeFile(l.note("lo"), noteFor("lo", l.real, kMachines)); }, false,
         "still up"},
        // The same bytes in another file: the file names which view's copy it is.
        {"the file was replaced since (renamed over) by one with the same bytes",
         [](const Layout& l) {
             // The record names the old inode. The rename gives real a new inode with the same
             // bytes, so the digest would match but the file identity does not.
             bvTest::writeFile(l.note(kGoneDevice), noteFor(kGoneDevice, l.real, kMachines));
             bvTest::writeFile(l.real.native() + ".new", kTunnels);
             fs::rename(l.real.native() + ".new", l.real);
         },
         false, otherFile},
        // As ext4 hands a freed inode number to the next file made.
        {"the file was replaced since by one given the old one's inode number",
         [](const Layout& l) {
             // The replacing file exists before the record is taken, so its own device and inode
             // are recorded. Its digest, though, is of kTunnels while it holds kReplacing, and
             // only the digest tells the two apart.
             bvTest::writeFile(l.real.native() + ".new", kReplacing);
             fs::rename(l.real.native() + ".new", l.real);
             bvTest::writeFile(l.note(kGoneDevice), noteFor(kGoneDevice, l.real, kMachines, 0, 0, kTunnels));
         },
         false, changed},
        {"the file was written over in place since, the tunnel's bytes and a line more",
         [](const Layout& l) {
             // The inode stays the same while the bytes change in place, so the digest no longer
             // matches.
             bvTest::writeFile(l.note(kGoneDevice), noteFor(kGoneDevice, l.real, kMachines));
             bvTest::writeFile(l.real, std::string(kTunnels) + kReplacing);
         },
         false, changed},
        {"the link leads to another file now",
         [](const Layout& l) {
             bvTest::writeFile(l.note(kGoneDevice), noteFor(kGoneDevice, l.real, kMachines));
             // Relinking makes resolv.conf resolve to other, whose device and inode differ from
             // the record.
             fs::remove(l.resolvConf);
             fs::create_symlink(l.other, l.resolvConf);
         },
         false, otherFile},
        {"taken from another file (another mount namespace's)",
         [](const Layout& l) {
             // The record names other while the link still leads to real.
             bvTest::writeFile(l.note(kGoneDevice), noteFor(kGoneDevice, l.other, kMachines, 0, 0, kTunnels));
         },
         false, otherFile},
        {"the same inode on another device",
         [](const Layout& l) {
             // Only the device is off, by one.
             bvTest::writeFile(l.note(kGoneDevice), noteFor(kGoneDevice, l.real, kMachines, 1, 0));
         },
         false, otherFile},
        {"the next inode on the same device",
         [](const Layout& l) {
             // Only the inode is off, by one.
             bvTest::writeFile(l.note(kGoneDevice), noteFor(kGoneDevice, l.real, kMachines, 0, 1));
         },
         false, otherFile},
        // Saved by the version before, which recorded the file alone: trusted as it was.
        {"a copy without the digest, from its file",
         [](const Layout& l) {
             // Erasing from the last space drops the digest and leaves a four-field record. When
             // the identity matches, such a copy is still restored.
             bvTest::writeFile(l.note(kGoneDevice),
                               withFirstLine(noteFor(kGoneDevice, l.real, kMachines),
                                             [](std::string& line) { line.erase(line.rfind(' ')); }));
         },
         true, "Restored the DNS settings"},
        {"a copy without the digest, from another file",
         [](const Layout& l) {
             // A copy without a digest is refused all the same when its inode does not match.
             bvTest::writeFile(l.note(kGoneDevice),
                               withFirstLine(noteFor(kGoneDevice, l.real, kMachines, 0, 1),
                                             [](std::string& line) { line.erase(line.rfind(' ')); }));
         },
         false, otherFile},
        {"a digest one digit short",
         [](const Layout& l) {
             // Dropping the last hex digit leaves 63 digits, which is not read as a record.
             bvTest::writeFile(l.note(kGoneDevice), withFirstLine(noteFor(kGoneDevice, l.real, kMachines),
                                                                  [](std::string& line) { line.pop_back(); }));
         },
         false, "does not say which file"},
        {"a digest in capitals",
         [](const Layout& l) {
             bvTest::writeFile(l.note(kGoneDevice),
                               withFirstLine(noteFor(kGoneDevice, l.real, kMachines), [](std::string& line) {
                                   // Upper-casing runs from the last space to the end, so only the
                                   // digest's letters change; a digest in capitals is not
                                   // accepted.
                                   for (std::size_t i = line.rfind(' '); i < line.size(); ++i)
                                       line[i] = static_cast<char>(std::toupper(static_cast<unsigned char>(line[i])));
                               }));
         },
         false, "does not say which file"},
        {"no record of the file it was taken from",
         [](const Layout& l) { bvTest::writeFile(l.note(kGoneDevice), kMachines); }, false,
         "does not say which file"},
        {"more on the record's line",
         [](const Layout& l) {
             // A sixth field makes the record unreadable.
             bvTest::writeFile(l.note(kGoneDevice), withFirstLine(noteFor(kGoneDevice, l.real, kMachines),
                                                                  [](std::string& line) { line += " 7"; }));
         },
         false, "does not say which file"},
        {"resolv.conf is gone",
         [](const Layout& l) {
             bvTest::writeFile(l.note(kGoneDevice), noteFor(kGoneDevice, l.real, kMachines));
             // With the link gone, there is no file to compare the record against.
             fs::remove(l.resolvConf);
         },
         false, otherFile},
    };
    // Each row gets its own temporary folder and Layout, so nothing one row leaves behind reaches
    // the next.
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        bvTest::TempDir dir;
        const Layout layout(dir.path());
        row.arrange(layout);
        // These are read after arrange, so an unrestored file is expected to hold whatever the row
        // left in it.
        const std::string realBefore = bvTest::readFile(layout.real);
        const std::string otherBefore = bvTest::readFile(layout.other);
        // Rows write only under these two names, so their presence shows whether a copy stayed.
        const std::vector<fs::path> notes{layout.note(kGoneDevice), layout.note("lo")};

        bvTest::LogCapture log;
        EXPECT_EQ(row.restored, bvVPN::restoreDNSLeftBehind(layout.state, layout.resolvConf)) << log.dump();
        // A restore writes the saved bytes into the link's target. Any other outcome leaves that
        // target byte for byte as it was.
        EXPECT_EQ(row.restored ? std::string(kMachines) : realBefore, bvTest::readFile(layout.real));
        EXPECT_EQ(otherBefore, bvTest::readFile(layout.other));
        bool noteLeft = false;
        for (const fs::path& note : notes) noteLeft = noteLeft || fs::exists(note);
        // Exactly one of these holds: the copy was restored, or a copy is still there.
        EXPECT_NE(row.restored, noteLeft) << "restored copies go, others stay for their own tunnel";
        EXPECT_TRUE(log.contains("vpn", "", row.said)) << log.dump();
        if (row.restored) {
            // A restore writes through the link instead of putting a plain file in its place.
            EXPECT_TRUE(fs::is_symlink(layout.resolvConf)) << "a linked resolv.conf stays a link";
        }
    }
}

TEST(DNSRestoreTest, ScratchFilesCopiesNotRootsAndAMissingFolderAreLeftAlone)
{
    BV_REQUIRE_ROOT("only root-owned copies are restored");
    bvTest::TempDir dir;
    const Layout layout(dir.path());
    // Names of the form resolv.conf.new.* hold valid records, yet they are left in place and are
    // not restored.
    bvTest::writeFile(layout.state / "resolv.conf.new.bvgone0", noteFor(kGoneDevice, layout.real, kMachines));
    bvTest::writeFile(layout.state / "resolv.conf.new.saving+bvgone0", noteFor(kGoneDevice, layout.real, kMachines));
    bvTest::writeFile(layout.note("bvgone1"), noteFor("bvgone1", layout.real, kMachines));
    // A copy owned by a uid other than root is skipped.
    ASSERT_EQ(::chown(layout.note("bvgone1").c_str(), 65534, 65534), 0);

    // None of the three is restored, so the call returns false and the real file keeps kTunnels.
    EXPECT_FALSE(bvVPN::restoreDNSLeftBehind(layout.state, layout.resolvConf));
    EXPECT_EQ(kTunnels, bvTest::readFile(layout.real));
    EXPECT_TRUE(fs::exists(layout.state / "resolv.conf.new.bvgone0"));
    // A state folder that does not exist yields false rather than an error.
    EXPECT_FALSE(bvVPN::restoreDNSLeftBehind(dir / "missing", layout.resolvConf));
}

}  // namespace
