#!/usr/bin/env python3
"""Socket activation of the lab's helper where systemd does not run.

Binds the helper's socket once, owned by root, in the socket group and with
mode 0660 before it listens, and holds it for the lab's life as systemd holds a
socket unit's: the helper is started on demand, when a client connects, and
ends when its last client leaves; a client that connects while none runs waits
in the backlog instead of meeting a missing, refused or root-only socket. Each
start runs the program installed at that moment: a helper that ended for an
update is not started again from the file the update is about to replace.

usage: lab_helper_supervisor.py SOCKET GROUP STOP_FILE [NAME=VALUE ...] -- PROGRAM [ARG ...]
The helper gets only the NAME=VALUE environment and the activation variables.
"""
import grp
import os
import select
import signal
import socket
import sys
import time

LISTEN_FDS_START = 3
# How often the stop file is looked at while no client comes.
POLL_SECONDS = 0.5


def listen(path, group):
    if os.path.lexists(path):
        os.unlink(path)
    listener = socket.socket(socket.AF_UNIX, socket.SOCK_STREAM)
    previous = os.umask(0o177)
    try:
        listener.bind(path)
    finally:
        os.umask(previous)
    # Rights first: nobody can connect before listen().
    os.chown(path, 0, grp.getgrnam(group).gr_gid)
    os.chmod(path, 0o660)
    listener.listen(128)
    return listener


def run_helper(listener, program, environment):
    pid = os.fork()
    if pid == 0:
        try:
            os.dup2(listener.fileno(), LISTEN_FDS_START)
            os.set_inheritable(LISTEN_FDS_START, True)
            environment = dict(environment, LISTEN_FDS="1", LISTEN_PID=str(os.getpid()),
                               LISTEN_FDNAMES="MasterSocket")
            os.umask(0o077)
            os.execve(program[0], program, environment)
        finally:
            os._exit(127)
    return pid


def main(argv):
    if len(argv) < 5 or "--" not in argv:
        sys.exit(__doc__)
    divider = argv.index("--")
    path, group, stop_file = argv[1:4]
    environment = dict(item.split("=", 1) for item in argv[4:divider])
    program = argv[divider + 1:]
    listener = listen(path, group)

    helper = None

    def end(_signal, _frame):
        if helper:
            try:
                os.kill(helper, signal.SIGTERM)
            except ProcessLookupError:
                pass
        sys.exit(0)

    signal.signal(signal.SIGTERM, end)
    while not os.path.exists(stop_file):
        # A connection waiting to be accepted makes the listener readable.
        readable, _, _ = select.select([listener], [], [], POLL_SECONDS)
        if not readable:
            continue
        helper = run_helper(listener, program, environment)
        os.waitpid(helper, 0)
        helper = None
        time.sleep(0.05)  # a helper that fails at once must not spin


if __name__ == "__main__":
    main(sys.argv)
