#!/usr/bin/env python3
"""Gives a user back the files of root's in folders of theirs.

    give-back.py UID GID FOLDER...

run.sh and test.sh run under sudo build as the user whose checkout it is, but
what needs root (the test suite, the lab) writes into that checkout as root:
logs, pictures, a compiled Python module. Without this the user's next build or
test run meets files they cannot write. Each FOLDER must be the user's own.

Root walks a tree its user may change while it walks, so nothing here goes by
path: every folder is opened below the one before with O_NOFOLLOW (a link
swapped in is never followed), every entry is held by a descriptor before it is
looked at, and ownership changes on that descriptor. Nothing mounted in the
tree is entered or asked anything: a user may mount a file system (FUSE) whose
server never answers, and any question put to it (fstat, open, chown) could
leave root waiting in the kernel for good. So each entry is held by a path
descriptor (O_PATH, which asks its file system nothing), and the mount it is on
is read from the kernel's own table of that descriptor before anything else:
an entry on another mount than the walk's is the root of something mounted
there and is left alone. (statx would tell a mount root too, but it asks the
file system for the entry's attributes first.) Nothing on another file system is
entered either. A file with more than one name, or a device, keeps its owner:
either may be the system's own, linked or placed into the tree.

A given folder is reached the same way, from / one name at a time, and the
mount each name leads to is looked up in the mount table before that folder is
opened or asked anything: a folder on a file system a user serves (FUSE) is
left alone, given or on the way to one. The walk keeps its place in a list of
its own, not in Python's stack, so a tree of any depth is walked; a folder's
descriptor is held only while subfolders of it are still to be entered, so a
long chain of folders holds few descriptors.
"""
import ctypes
import os
import stat
import sys

AT_EMPTY_PATH = 0x1000
AT_SYMLINK_NOFOLLOW = 0x100
_libc = ctypes.CDLL(None, use_errno=True)


def give(fd, uid, gid):
    """Ownership of the file fd holds (itself, also a link) to uid and gid."""
    if _libc.fchownat(fd, b"", uid, gid, AT_EMPTY_PATH | AT_SYMLINK_NOFOLLOW) != 0:
        error = ctypes.get_errno()
        raise OSError(error, os.strerror(error))


def may_be_given(st):
    if stat.S_ISDIR(st.st_mode):
        return True
    kinds = (stat.S_ISREG, stat.S_ISLNK, stat.S_ISFIFO, stat.S_ISSOCK)
    return st.st_nlink == 1 and any(kind(st.st_mode) for kind in kinds)


def mount_id(fd):
    """The id of the mount fd is on, from the kernel's table of fd (which asks the
    file system nothing for a path descriptor), or None when it cannot be read."""
    try:
        with open("/proc/thread-self/fdinfo/%d" % fd, encoding="ascii") as info:
            for line in info:
                if line.startswith("mnt_id:"):
                    return int(line.split()[1])
    except (OSError, ValueError, IndexError):
        pass
    return None


def mount_type(mount):
    """The file system type of the mount with id mount, from this process's mount
    table (read now, after the mount was seen), or None when it is not there."""
    try:
        with open("/proc/self/mountinfo", encoding="utf-8", errors="surrogateescape") as table:
            for line in table:
                fields = line.split(" ")
                if fields[0] == str(mount) and "-" in fields[6:]:
                    return fields[fields.index("-", 6) + 1]
    except (OSError, IndexError):
        pass
    return None


def served_by_user(fstype):
    return fstype in ("fuse", "fuseblk") or fstype.startswith("fuse.")


class LeftAlone(Exception):
    pass


def open_folder(path):
    """path's folder, opened from / one name at a time without following links.
    Each name is first held by a path descriptor and the mount it is on looked up
    in the mount table: LeftAlone when that is a user's file system, which is then
    asked nothing."""
    fd = os.open("/", os.O_PATH | os.O_DIRECTORY | os.O_CLOEXEC)
    try:
        for name in [None] + [part for part in path.split("/") if part]:
            if name is not None:
                below = os.open(name, os.O_PATH | os.O_NOFOLLOW | os.O_CLOEXEC, dir_fd=fd)
                os.close(fd)
                fd = below
            mount = mount_id(fd)
            fstype = None if mount is None else mount_type(mount)
            if fstype is None:
                raise LeftAlone("cannot tell what is mounted there: /proc is needed")
            if served_by_user(fstype):
                raise LeftAlone("on a file system a user serves (%s)" % fstype)
        folder = os.open(".", os.O_RDONLY | os.O_DIRECTORY | os.O_CLOEXEC, dir_fd=fd)
        os.close(fd)
        return folder
    except BaseException:
        os.close(fd)
        raise


class Folder:
    """A folder the walk holds: its descriptor, and the subfolders still to be
    entered, by name with the device and inode they had when looked at."""

    def __init__(self, fd, shown):
        self.fd = fd
        self.shown = shown
        self.subfolders = None


class Walk:
    def __init__(self, uid, gid):
        self.uid = uid
        self.gid = gid
        self.given = 0
        self.refused = []

    def tree(self, top, shown):
        """Gives what root owns below the folder top holds (kept open; shown is its
        path, for messages). Depth first, with a list of the folders held: a
        folder is let go once its last subfolder is entered."""
        mount = mount_id(top)
        if mount is None:
            raise LeftAlone("cannot tell what is mounted there: /proc is needed")
        device = os.fstat(top).st_dev
        held = [Folder(top, shown)]
        while held:
            folder = held[-1]
            if folder.subfolders is None:
                folder.subfolders = self.files(folder, mount, device)
            below = None
            if folder.subfolders:
                name, seen = folder.subfolders.pop()
                below = self.enter(folder, name, seen, mount)
            if not folder.subfolders:
                held.pop()
                if folder.fd != top:
                    os.close(folder.fd)
            if below is not None:
                held.append(below)

    def files(self, folder, mount, device):
        """Gives what root owns in folder but its subfolders, and returns those
        (on the walk's file system) to be entered."""
        subfolders = []
        try:
            names = os.listdir(folder.fd)
        except OSError as error:
            self.refused.append("%s: %s" % (folder.shown, error.strerror))
            return subfolders
        for name in names:
            try:
                entry = os.open(name, os.O_PATH | os.O_NOFOLLOW | os.O_CLOEXEC, dir_fd=folder.fd)
            except FileNotFoundError:
                continue  # gone since the listing
            except OSError as error:
                self.refused.append("%s/%s: %s" % (folder.shown, name, error.strerror))
                continue
            try:
                on = mount_id(entry)
                if on is None:
                    self.refused.append("%s/%s: cannot tell what is mounted there" % (folder.shown, name))
                elif on == mount:
                    st = os.fstat(entry)
                    if stat.S_ISDIR(st.st_mode):
                        if st.st_dev == device:
                            subfolders.append((name, (st.st_dev, st.st_ino)))
                    elif st.st_uid == 0 and may_be_given(st):
                        give(entry, self.uid, self.gid)
                        self.given += 1
            except FileNotFoundError:
                pass
            except OSError as error:
                self.refused.append("%s/%s: %s" % (folder.shown, name, error.strerror))
            finally:
                os.close(entry)
        return subfolders

    def enter(self, folder, name, seen, mount):
        """The subfolder name of folder, held and given when root's, when it is still
        the folder that was looked at (device and inode seen); else None."""
        shown = folder.shown + "/" + name
        try:
            entry = os.open(name, os.O_PATH | os.O_NOFOLLOW | os.O_CLOEXEC, dir_fd=folder.fd)
        except FileNotFoundError:
            return None
        except OSError as error:
            self.refused.append("%s: %s" % (shown, error.strerror))
            return None
        try:
            if mount_id(entry) != mount:
                return None  # something mounted there since
            st = os.fstat(entry)
            if not stat.S_ISDIR(st.st_mode) or (st.st_dev, st.st_ino) != seen:
                self.refused.append("%s: replaced while it was walked" % shown)
                return None
            # Opened from the path descriptor itself, not by name again: whatever
            # has been renamed or mounted at the name since is not reached.
            below = os.open(".", os.O_RDONLY | os.O_DIRECTORY | os.O_CLOEXEC, dir_fd=entry)
        except FileNotFoundError:
            return None
        except OSError as error:
            self.refused.append("%s: %s" % (shown, error.strerror))
            return None
        finally:
            os.close(entry)
        # Given before what is in it: the folder is held, and a name the user
        # swaps in meanwhile is met as any entry is.
        if st.st_uid == 0:
            try:
                give(below, self.uid, self.gid)
                self.given += 1
            except OSError as error:
                self.refused.append("%s: %s" % (shown, error.strerror))
        return Folder(below, shown)


def main():
    if len(sys.argv) < 4 or not sys.argv[1].isdigit() or not sys.argv[2].isdigit():
        sys.exit(__doc__)
    uid, gid = int(sys.argv[1]), int(sys.argv[2])
    if uid == 0:
        sys.exit("give-back.py: the user is root")
    walk = Walk(uid, gid)
    # The names as given, made absolute without asking any file system (the
    # working folder is the kernel's); a link on the way is not followed below.
    folders = [os.path.normpath(os.path.join(os.getcwd(), path)) for path in sys.argv[3:]]
    walked = []
    for real in folders:
        try:
            fd = open_folder(real)
        except LeftAlone as why:
            walk.refused.append("%s: %s" % (real, why))
            continue
        try:
            st = os.fstat(fd)
            if st.st_uid != uid:
                sys.exit("give-back.py: %s is not the user's (uid %d)" % (real, uid))
            walk.tree(fd, real)
            walked.append(real)
        except LeftAlone as why:
            walk.refused.append("%s: %s" % (real, why))
        finally:
            os.close(fd)
    if walk.given:
        print("Gave uid %d %d file(s) of root's in %s." % (uid, walk.given, ", ".join(walked)))
    for refusal in walk.refused:
        print("give-back.py: left alone: %s" % refusal, file=sys.stderr)


if __name__ == "__main__":
    main()
