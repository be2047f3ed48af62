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


def open_folder(path):
    """path's folder, opened from / one name at a time without following links."""
    fd = os.open("/", os.O_PATH | os.O_DIRECTORY | os.O_CLOEXEC)
    try:
        for name in [part for part in path.split("/") if part]:
            below = os.open(name, os.O_RDONLY | os.O_DIRECTORY | os.O_NOFOLLOW | os.O_CLOEXEC, dir_fd=fd)
            os.close(fd)
            fd = below
        return fd
    except OSError:
        os.close(fd)
        raise


class Walk:
    def __init__(self, uid, gid):
        self.uid = uid
        self.gid = gid
        self.given = 0
        self.refused = []

    def folder(self, fd, mount, device, shown):
        """Gives what root owns below the folder fd holds, on the mount with id mount
        and the file system device (shown is its path, for messages)."""
        for name in os.listdir(fd):
            try:
                entry = os.open(name, os.O_PATH | os.O_NOFOLLOW | os.O_CLOEXEC, dir_fd=fd)
            except FileNotFoundError:
                continue  # gone since the listing
            except OSError as error:
                self.refused.append("%s/%s: %s" % (shown, name, error.strerror))
                continue
            try:
                on = mount_id(entry)
                if on is None:
                    self.refused.append("%s/%s: cannot tell what is mounted there" % (shown, name))
                elif on == mount:
                    self.entry(entry, mount, device, shown + "/" + name)
            except FileNotFoundError:
                pass
            except OSError as error:
                self.refused.append("%s/%s: %s" % (shown, name, error.strerror))
            finally:
                os.close(entry)

    def entry(self, entry, mount, device, shown):
        """Gives the entry fd holds (on the walk's mount), and what is below it."""
        st = os.fstat(entry)
        if stat.S_ISDIR(st.st_mode):
            if st.st_dev != device:
                return
            # Opened from the path descriptor itself, not by name again: whatever
            # has been renamed or mounted at the name since is not reached.
            folder = os.open(".", os.O_RDONLY | os.O_DIRECTORY | os.O_CLOEXEC, dir_fd=entry)
            try:
                self.folder(folder, mount, device, shown)
            finally:
                os.close(folder)
        if st.st_uid == 0 and may_be_given(st):
            give(entry, self.uid, self.gid)
            self.given += 1


def main():
    if len(sys.argv) < 4 or not sys.argv[1].isdigit() or not sys.argv[2].isdigit():
        sys.exit(__doc__)
    uid, gid = int(sys.argv[1]), int(sys.argv[2])
    if uid == 0:
        sys.exit("give-back.py: the user is root")
    walk = Walk(uid, gid)
    folders = [os.path.realpath(path) for path in sys.argv[3:]]
    for real in folders:
        fd = open_folder(real)
        try:
            st = os.fstat(fd)
            if st.st_uid != uid:
                sys.exit("give-back.py: %s is not the user's (uid %d)" % (real, uid))
            mount = mount_id(fd)
            if mount is None:
                sys.exit("give-back.py: cannot tell what is mounted in %s: /proc is needed" % real)
            walk.folder(fd, mount, st.st_dev, real)
        finally:
            os.close(fd)
    if walk.given:
        print("Gave uid %d %d file(s) of root's in %s." % (uid, walk.given, ", ".join(folders)))
    for refusal in walk.refused:
        print("give-back.py: left alone: %s" % refusal, file=sys.stderr)


if __name__ == "__main__":
    main()
