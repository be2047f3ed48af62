// The helper's client.up and client.down as OpenVPN runs them (as root, told the
// device, the server and what it pushed through the environment), in network and
// mount namespaces of their own: an empty /run and an /etc of the test's own
// (an ext4 image), so the machine's resolver and routes are never touched.
#include <sstream>

#include <boost/filesystem/operations.hpp>
#include <gtest/gtest.h>

#include "tests/support/bvTestRequire.h"
#include "tests/support/bvTestTempDir.h"
#include "tests/vpn/bvVPNRoadSupport.h"

namespace {

const char* const kMachinesResolvConf = "nameserver 198.18.255.1\nsearch home.example\n";
const char* const kTunnelsResolvConf =
    "# Written by Brevanto VPN for tun0; restored when the tunnel goes down.\nnameserver 198.19.0.53\n";
const char* const kServer = "198.18.0.6";
const char* const kRouteNote = "198.18.0.6 198.18.0.1\n";

const char* const kReplacingResolvConf = "nameserver 198.18.255.9\n";

// What the scripts left.
struct Left
{
    std::string routeNote;   // the route note client.up left, or ""
    std::string dnsCopies;   // the names of the saved resolver files, one a line
    std::string resolvConf;  // what /etc/resolv.conf holds at the end
    std::string said;        // what the scripts wrote to their standard error
    std::string inodes;      // resolv.conf's inode number before the steps and after each
};

// Runs the steps named in `steps` one after the other: "up" and "down" run the
// scripts as OpenVPN would for tun0 connected to kServer through gateway
// 198.18.0.1 with one pushed DNS server; `routeThere`: the host route to the
// server exists beforehand. /etc is an ext4 file system of the run's own (an
// image in `dir`) holding resolv.conf (kMachinesResolvConf at first) and links
// to the rest of the machine's /etc: ext4 hands a freed inode number to the next
// file made, as the machine's own /etc would. Other steps change what the
// scripts find:
//   "rename"   another file (holding kReplacingResolvConf) is renamed over
//              resolv.conf, as a network manager replaces it;
//   "write"    kReplacingResolvConf is written into resolv.conf in place;
//   "unfiled"  the saved copy loses its first line, as an earlier version saved
//              it, without naming the file it was taken from;
//   "undigested" the copy's first line loses the digest of what up wrote, as
//              the version before this one saved it;
//   "empty"    the copy is emptied;
//   "tabbed"   the spaces of the copy's first line become tabs;
//   "restore"  the helper's own restore of the copies a killed OpenVPN left (a
//              program of its own) runs, as when OpenVPN was reaped;
//   "down@<command>:<what>" runs down held at <command> until <what> happened:
//              "remove" (the copy) or "restore". At flock, with which down locks
//              the copy it opened, before it locks; at sha256sum, which down runs
//              on resolv.conf once it has the copy, once that has its answer
//              (where down decided to write). A down that never gets there is
//              let run to its end first.
//   "race"     up, then down and the helper's restore started 0-12 ms apart in
//              either order, 40 rounds: a round that leaves resolv.conf other
//              than kMachinesResolvConf, or a copy behind, is said as "race round".
// What a script or the restore says goes to `said`, with a script's exit status
// when it is not 0.
Left runScripts(const std::string& steps, const boost::filesystem::path& dir, bool routeThere, int timeoutMs = 60000)
{
    const std::string driver =
        "set -e\n"
        "PATH=/usr/sbin:/usr/bin:/sbin:/bin\n"
        "scripts=$1 restore_run=$7 machines=$6\n"
        "truncate -s 8M \"$2/etc.img\"\n"
        "mkfs.ext4 -q -F \"$2/etc.img\"\n"
        "mount -t tmpfs -o mode=0755 tmpfs /run\n"
        "mkdir /run/host-etc /run/etc /run/hook\n"
        "mount --bind /etc /run/host-etc\n"
        "mount -o loop,nosuid,nodev \"$2/etc.img\" /run/etc\n"
        "for entry in /run/host-etc/* /run/host-etc/.[!.]*; do\n"
        "  [ -e \"$entry\" ] || [ -L \"$entry\" ] || continue\n"
        "  [ \"${entry##*/}\" = resolv.conf ] || ln -s \"$entry\" \"/run/etc/${entry##*/}\"\n"
        "done\n"
        "printf '%s' \"$6\" > /run/etc/resolv.conf\n"
        "mount --move /run/etc /etc\n"
        "ip link set lo up\n"
        "[ -z \"$4\" ] || ip route add \"$4/32\" dev lo\n"
        "copy=/run/brevanto-vpn/resolv.conf.tun0\n"
        "script() {\n"
        "  env dev=tun0 script_type=$1 trusted_ip=198.18.0.6 route_net_gateway=198.18.0.1 \\\n"
        "    'foreign_option_1=dhcp-option DNS 198.19.0.53' /bin/sh \"$scripts/client.$1\" tun0 1500 0 198.19.0.2 \\\n"
        "    2>> /run/said || echo \"client.$1 exited $?\" >> /run/said\n"
        "}\n"
        "restore() { \"$restore_run\" /run/brevanto-vpn /etc/resolv.conf 2>> /run/said || true; }\n"
        // The wrapper says it is there and waits to be let go: flock before it
        // locks, sha256sum once it has its answer.
        "cat > /run/hook/wrapper <<'EOF'\n"
        "#!/bin/sh\n"
        "hold() { echo reached > /run/hook/reached; read go < /run/hook/go; }\n"
        "case $0 in */flock) hold; exec /run/hook/real \"$@\" ;; esac\n"
        "out=$(/run/hook/real \"$@\") && status=0 || status=$?\n"
        "hold\n"
        "[ -z \"$out\" ] || printf '%s\\n' \"$out\"\n"
        "exit $status\n"
        "EOF\n"
        "chmod 755 /run/hook/wrapper\n"
        "held_down() {\n"
        "  command=${1%%:*} what=${1#*:}\n"
        "  rm -f /run/hook/reached /run/hook/go\n"
        "  mkfifo /run/hook/reached /run/hook/go\n"
        "  cp \"/usr/bin/$command\" /run/hook/real\n"
        "  mount --bind /run/hook/wrapper \"/usr/bin/$command\"\n"
        "  { script down; echo ended > /run/hook/reached; } &\n"
        "  read reached < /run/hook/reached\n"
        "  [ -s /etc/resolv.conf ] || echo 'resolv.conf empty while down was held' >> /run/said\n"
        "  case $what in remove) rm -f $copy ;; restore) restore ;; esac\n"
        "  if [ \"$reached\" = reached ]; then echo go > /run/hook/go; read reached < /run/hook/reached; fi\n"
        "  wait $!\n"
        "  umount \"/usr/bin/$command\"\n"
        "}\n"
        "pause() { sleep \"$(printf '0.%03d' $(($(od -An -N1 -tu1 /dev/urandom) % 13)))\"; }\n"
        "race() {\n"
        "  round=0\n"
        "  while [ $round -lt 40 ]; do\n"
        "    script up\n"
        "    { pause; script down; } &\n"
        "    { pause; restore; } &\n"
        "    wait\n"
        "    [ \"$(cat /etc/resolv.conf; echo .)\" = \"$machines.\" ] && [ ! -e $copy ] ||\n"
        "      echo \"race round $round: resolv.conf of $(wc -c < /etc/resolv.conf) bytes\" >> /run/said\n"
        "    rm -f $copy\n"
        "    printf '%s' \"$machines\" > /etc/resolv.conf\n"
        "    round=$((round + 1))\n"
        "  done\n"
        "}\n"
        "stat -c %i /etc/resolv.conf > /run/inodes\n"
        "for step in $3; do\n"
        "  case $step in\n"
        "    rename) printf '%s' \"$5\" > /etc/resolv.conf.new && mv -f /etc/resolv.conf.new /etc/resolv.conf ;;\n"
        "    write) printf '%s' \"$5\" > /etc/resolv.conf ;;\n"
        "    unfiled) tail -n +2 $copy > $copy.edited && mv -f $copy.edited $copy ;;\n"
        "    undigested) sed '1s/ [0-9a-f]*$//' $copy > $copy.edited && mv -f $copy.edited $copy ;;\n"
        "    empty) : > $copy ;;\n"
        "    tabbed) sed '1s/ /\\t/g' $copy > $copy.edited && mv -f $copy.edited $copy ;;\n"
        "    restore) restore ;;\n"
        "    down@*) held_down \"${step#down@}\" ;;\n"
        "    race) race ;;\n"
        "    *) script $step ;;\n"
        "  esac\n"
        "  stat -c %i /etc/resolv.conf >> /run/inodes\n"
        "done\n"
        "cat /run/brevanto-vpn/route.tun0 2>/dev/null || true\n"
        "echo --dns\n"
        "ls /run/brevanto-vpn 2>/dev/null | grep '^resolv' || true\n"
        "echo --resolv.conf\n"
        "cat /etc/resolv.conf\n"
        "echo --said\n"
        "cat /run/said 2>/dev/null || true\n"
        "echo --inodes\n"
        "cat /run/inodes\n";
    std::string output;
    const int status = bvVPNRoad::run({"/usr/bin/unshare", "--net", "--mount", "--propagation", "private", "/bin/sh",
                                       "-c", driver, "driver", BV_HELPER_RESOURCES, dir.native(), steps,
                                       routeThere ? kServer : "", kReplacingResolvConf, kMachinesResolvConf,
                                       BV_DNS_RESTORE_RUN},
                                      timeoutMs, &output);
    EXPECT_EQ(0, status) << steps << "\n" << output;
    Left left;
    std::string* section = &left.routeNote;
    std::istringstream lines(output);
    for (std::string line; std::getline(lines, line);) {
        if (line == "--dns") section = &left.dnsCopies;
        else if (line == "--resolv.conf") section = &left.resolvConf;
        else if (line == "--said") section = &left.said;
        else if (line == "--inodes") section = &left.inodes;
        else *section += line + "\n";
    }
    return left;
}

// A run's inode numbers of resolv.conf, one a line: whether the last is the first.
bool sameInodeAtTheEnd(const std::string& inodes)
{
    const std::string first = inodes.substr(0, inodes.find('\n') + 1);
    return inodes.size() > first.size() && inodes.compare(inodes.size() - first.size(), first.size(), first) == 0;
}

TEST(ClientScriptsTest, TheMachinesResolverComesBackHoweverOftenUpRanBeforeDown)
{
    BV_REQUIRE_ROOT("mounts over /etc and /run in namespaces of its own");
    struct Row
    {
        const char* steps;
        const char* resolvConfAfter;
        const char* dnsCopiesAfter;
    };
    const Row rows[] = {
        {"up", kTunnelsResolvConf, "resolv.conf.tun0\n"},
        {"up down", kMachinesResolvConf, ""},
        // A second up without a down (OpenVPN killed, then a new tunnel) must keep
        // the machine's own copy, not save the tunnel's over it.
        {"up up down", kMachinesResolvConf, ""},
        {"down", kMachinesResolvConf, ""},
        // Copies saved before the upgrade: one that does not name its file is
        // this tunnel's own; one without the digest is trusted by its file alone.
        {"up unfiled down", kMachinesResolvConf, ""},
        {"up undigested down", kMachinesResolvConf, ""},
        {"up undigested up down", kMachinesResolvConf, ""},
        // One that does not name its file cannot be proved stale: a killed tunnel
        // left it, and the next up keeps it.
        {"up unfiled up down", kMachinesResolvConf, ""},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.steps);
        bvTest::TempDir dir;
        const Left left = runScripts(row.steps, dir.path(), false);
        EXPECT_EQ(row.dnsCopiesAfter, left.dnsCopies);
        EXPECT_EQ(row.resolvConfAfter, left.resolvConf) << left.said;
        EXPECT_EQ("", left.said);
    }
}

// A copy goes back only while resolv.conf still holds exactly what the tunnel's up
// wrote there. A file renamed into its place meanwhile (which ext4 may have given
// the old file's inode number) or written over holds newer settings: down leaves
// it, says so and drops the stale copy, and a later up saves that file instead.
TEST(ClientScriptsTest, DownLeavesAResolverFileThatReplacedTheSavedOne)
{
    BV_REQUIRE_ROOT("mounts over /etc and /run in namespaces of its own");
    struct Row
    {
        const char* steps;
        const char* resolvConfAfter;
        bool leftAlone;        // down found the tunnel's file changed or replaced, and said so
        bool inodeHandedBack;  // resolv.conf has the number it had before up: what misled the file check alone
    };
    const Row rows[] = {
        {"up rename down", kReplacingResolvConf, true, false},
        {"up rename rename down", kReplacingResolvConf, true, true},
        {"up rename rename rename down", kReplacingResolvConf, true, false},
        {"up rename rename rename rename down", kReplacingResolvConf, true, true},
        {"up write down", kReplacingResolvConf, true, true},
        // Up again over the new file: the stale copy of the old one is not kept.
        {"up rename rename up down", kReplacingResolvConf, false, true},
        {"up write up down", kReplacingResolvConf, false, true},
        // Without its digest a copy is trusted by its file alone: not over another.
        {"up undigested rename down", kReplacingResolvConf, true, false},
        {"up rename up", kTunnelsResolvConf, false, false},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.steps);
        bvTest::TempDir dir;
        const Left left = runScripts(row.steps, dir.path(), false);
        EXPECT_EQ(row.resolvConfAfter, left.resolvConf) << left.said;
        EXPECT_EQ(row.inodeHandedBack, sameInodeAtTheEnd(left.inodes)) << "the fixture's premise:\n" << left.inodes;
        const bool downRan = std::string(row.steps).find("down") != std::string::npos;
        EXPECT_EQ(downRan ? "" : "resolv.conf.tun0\n", left.dnsCopies) << "a stale copy is dropped at down";
        EXPECT_EQ(row.leftAlone, left.said.find("left as it is") != std::string::npos) << left.said;
    }
}

// What a run's end and the rows below hold: resolv.conf holds its own content or
// what the tunnel's copy saved, never less; a copy is kept exactly when `kept`.
struct DownRow
{
    const char* steps;
    const char* resolvConfAfter;
    bool kept;
    const char* said;  // in what the scripts and the restore said; "": nothing at all
};

void expectDownRow(const DownRow& row, const Left& left)
{
    EXPECT_EQ(row.resolvConfAfter, left.resolvConf) << left.said;
    EXPECT_EQ(row.kept ? "resolv.conf.tun0\n" : "", left.dnsCopies) << left.said;
    if (*row.said == '\0') EXPECT_EQ("", left.said);
    else EXPECT_NE(std::string::npos, left.said.find(row.said)) << left.said;
}

// Down reads the whole copy and checks its form before it opens anything for
// writing: a copy that is not whole or not in a form up writes leaves resolv.conf
// as it is, and so does one gone before down locked it. One gone once down read
// it still goes back. The helper's restore keeps and drops what down does.
TEST(ClientScriptsTest, DownWritesOnlyAWholeCopyInTheFormUpWrites)
{
    BV_REQUIRE_ROOT("mounts over /etc and /run in namespaces of its own");
    const char* const refused = "not in a form client.up writes; kept";
    const DownRow rows[] = {
        {"up empty down", kTunnelsResolvConf, true, refused},
        {"up tabbed down", kTunnelsResolvConf, true, refused},
        {"up tabbed restore down", kTunnelsResolvConf, true, "does not say which file"},
        {"up down@flock:remove", kTunnelsResolvConf, false, "restored or replaced meanwhile"},
        {"up down@sha256sum:remove", kMachinesResolvConf, false, ""},
        // A stale copy goes whichever restorer finds it.
        {"up rename rename restore", kReplacingResolvConf, false, "was changed since the tunnel wrote it"},
    };
    for (const DownRow& row : rows) {
        SCOPED_TRACE(row.steps);
        bvTest::TempDir dir;
        expectDownRow(row, runScripts(row.steps, dir.path(), false));
    }
}

// The helper's restore of a killed OpenVPN's copy meets the down script still
// running (OpenVPN killed during it): whichever locks the copy first deals with
// it, and the other leaves it, however often the file was replaced before.
TEST(ClientScriptsTest, TheHelpersRestoreBesideDownLeavesTheCopyToOneOfThem)
{
    BV_REQUIRE_ROOT("mounts over /etc and /run in namespaces of its own");
    const char* const leftToDown = "to the script of OpenVPN's that holds it";
    const DownRow rows[] = {
        {"up down@sha256sum:restore", kMachinesResolvConf, false, leftToDown},
        {"up down@flock:restore", kMachinesResolvConf, false, "restored or replaced meanwhile"},
        {"up rename down@sha256sum:restore", kReplacingResolvConf, false, "no longer the file"},
        {"up rename rename down@sha256sum:restore", kReplacingResolvConf, false, leftToDown},
        {"up rename rename rename down@sha256sum:restore", kReplacingResolvConf, false, "no longer the file"},
        {"up rename rename rename rename down@sha256sum:restore", kReplacingResolvConf, false, leftToDown},
    };
    for (const DownRow& row : rows) {
        SCOPED_TRACE(row.steps);
        bvTest::TempDir dir;
        expectDownRow(row, runScripts(row.steps, dir.path(), false));
    }
}

TEST(ClientScriptsTest, TheHelpersRestoreRacingDownNeverLeavesTheResolverFileEmpty)
{
    BV_REQUIRE_ROOT("mounts over /etc and /run in namespaces of its own");
    bvTest::TempDir dir;
    const Left left = runScripts("race", dir.path(), false, 240000);
    EXPECT_EQ(std::string::npos, left.said.find("race round")) << left.said;
    EXPECT_EQ(kMachinesResolvConf, left.resolvConf);
}

TEST(ClientScriptsTest, UpNotesTheServersHostRouteOnlyWhenItIsNotThereYet)
{
    BV_REQUIRE_ROOT("adds routes in a network namespace of its own");
    struct Row
    {
        const char* steps;
        bool routeThere;
        const char* note;
    };
    const Row rows[] = {
        {"up", false, kRouteNote},
        // A route that was there before is not OpenVPN's: the helper must leave it.
        {"up", true, ""},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(std::string(row.steps) + (row.routeThere ? ", route there" : ""));
        bvTest::TempDir dir;
        EXPECT_EQ(row.note, runScripts(row.steps, dir.path(), row.routeThere).routeNote);
    }
}

}  // namespace
