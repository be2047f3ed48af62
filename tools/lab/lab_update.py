#!/usr/bin/env python3
"""The update the lab offers: a newer client and helper in a signed package.

    lab_update.py <build folder> <state folder> <source folder>

Makes, once, the lab's own update key ("update-key.pem", its public half
"update-key.pub.pem") in <state>/update, and, whenever the built client or
helper is newer than the package, the package: the helper and what the
client's install step installs ("client/", relative to the install prefix:
bin/ with the program and its web engine module, share/brevanto-vpn/ with its
resource folder), the two programs with their version raised by one in its
last part (the same number of characters, so the programs' own texts are
changed in place), the lab's installer and update monitor (tools/lab/update),
signed with the key by scripts/make-update-package.py. The web API offers it as
"offer.json" says.
"""
import hashlib
import json
import os
import shutil
import struct
import subprocess
import sys
import tempfile

CLIENT = "BrevantoVPN"
HELPER = "com.brevanto.TarrokService"
INSTALL_COMPONENT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "install_component.cmake")
NOTE_MARK = struct.pack("<I", 0x42560001) + b"Brevanto\0"


def built_version(helper):
    """The version the helper carries in its ELF note."""
    with open(helper, "rb") as f:
        data = f.read()
    at = data.find(NOTE_MARK)
    if at < 8:
        sys.exit("lab: %s carries no version note" % helper)
    size = struct.unpack("<I", data[at - 4:at])[0]
    start = at + len(NOTE_MARK) + 3  # the owner is padded to 12 bytes
    return data[start:start + size].rstrip(b"\0").decode()


def next_version(version):
    parts = version.split(".")
    raised = str(int(parts[-1]) + 1)
    if len(raised) != len(parts[-1]):
        sys.exit("lab: cannot raise %s in place" % version)
    return ".".join(parts[:-1] + [raised])


def raised_copy(source, target, old, new):
    with open(source, "rb") as f:
        data = f.read()
    count = data.count(old.encode() + b"\0")
    if count == 0:
        sys.exit("lab: %s does not carry its version %s" % (source, old))
    with open(target, "wb") as f:
        f.write(data.replace(old.encode() + b"\0", new.encode() + b"\0"))
    # Debugging data only makes the package slow to pack and unpack.
    subprocess.run(["strip", "--strip-debug", target], check=True)
    os.chmod(target, 0o755)


def ensure_key(folder):
    key = os.path.join(folder, "update-key.pem")
    if not os.path.exists(key):
        subprocess.run(["openssl", "genpkey", "-algorithm", "ed25519", "-out", key], check=True,
                       stdout=subprocess.DEVNULL)
        subprocess.run(["openssl", "pkey", "-in", key, "-pubout", "-out", os.path.join(folder, "update-key.pub.pem")],
                       check=True)
    return key


def install_client(build, prefix):
    """Runs the client's install step (CMake's install of the "client" component) and
    moves what it put below the configured prefix to prefix. The prefix is compiled
    into the client, so the step is staged with DESTDIR, never run with another one."""
    cmake = configured = None
    with open(os.path.join(build, "CMakeCache.txt")) as f:
        for line in f:
            if line.startswith("CMAKE_COMMAND:INTERNAL="):
                cmake = line.split("=", 1)[1].strip()
            elif line.startswith("CMAKE_INSTALL_PREFIX:"):
                configured = line.split("=", 1)[1].strip()
    if not cmake or not configured:
        sys.exit("lab: %s names no cmake or no install prefix" % build)
    staged = prefix + ".staged"
    # Run as root, it writes nothing into the build, which is often a user's:
    # the step's manifest goes beside the staged files.
    manifest = prefix + ".manifest"
    os.mkdir(manifest, 0o700)
    subprocess.run([cmake, "-DCMAKE_INSTALL_COMPONENT=client", "-DBV_BUILD_FOLDER=" + build,
                    "-DBV_MANIFEST_FOLDER=" + manifest, "-P", INSTALL_COMPONENT], check=True,
                   stdout=subprocess.DEVNULL, env=dict(os.environ, DESTDIR=staged))
    shutil.rmtree(manifest)
    os.replace(os.path.join(staged, configured.lstrip("/")), prefix)
    shutil.rmtree(staged)


def newest_input(build, client, helper):
    """The newest modification time among the built files the package is made of."""
    resources = os.path.join(build, "resources")
    inputs = [client, helper, os.path.join(os.path.dirname(client), "libbvwebview.so")]
    inputs += [os.path.join(resources, name) for name in os.listdir(resources)]
    return max(os.path.getmtime(p) for p in inputs if os.path.exists(p))


def main():
    if len(sys.argv) != 4:
        sys.exit(__doc__)
    build, state, source = sys.argv[1:4]
    client = os.path.join(build, "targets", "client", CLIENT)
    helper = os.path.join(build, "daemon", HELPER)
    folder = os.path.join(state, "update")
    os.makedirs(folder, mode=0o700, exist_ok=True)
    key = ensure_key(folder)
    offer_file = os.path.join(folder, "offer.json")
    if os.path.exists(offer_file) and newest_input(build, client, helper) < os.path.getmtime(offer_file):
        return
    old = built_version(helper)
    new = next_version(old)
    name = "brevanto-%s.zip" % new
    with tempfile.TemporaryDirectory(dir=folder) as files:
        os.makedirs(os.path.join(files, "installer"))
        installed = os.path.join(files, "client")
        install_client(build, installed)
        program = os.path.join(installed, "bin", CLIENT)
        raised_copy(program, program + ".raised", old, new)
        os.replace(program + ".raised", program)
        raised_copy(helper, os.path.join(files, HELPER), old, new)
        # The helper the install step put in the package folder beside the install
        # tool is the one a later repair installs: it must be the update's too.
        packaged = os.path.join(installed, "libexec", "brevanto-vpn", "package", HELPER)
        if os.path.exists(packaged):
            shutil.copy2(os.path.join(files, HELPER), packaged)
        for program in ("BVUpdInstaller", "BVUpdMonitor"):
            with open(os.path.join(source, "tools", "lab", "update", program)) as f:
                text = f.read().replace("@RECORD@", os.path.join(folder, "installed-parameters"))
            target = os.path.join(files, "installer", program)
            with open(target, "w") as f:
                f.write(text)
            os.chmod(target, 0o755)
        # The archive's unpacking keeps only whether a file runs: the installer
        # puts each client file in place with the mode the install step gave it.
        with open(os.path.join(files, "installer", "modes"), "w") as f:
            for root, dirs, names in os.walk(installed):
                dirs.sort()
                for entry in sorted(names):
                    path = os.path.join(root, entry)
                    f.write("%04o %s\n" % (os.stat(path).st_mode & 0o7777, os.path.relpath(path, installed)))
        open(os.path.join(files, "Commands"), "w").close()
        package = os.path.join(folder, name)
        subprocess.run([sys.executable, os.path.join(source, "scripts", "make-update-package.py"), files, new,
                        package, key], check=True)
    with open(package, "rb") as f:
        data = f.read()
    offer = {"file": name, "new_version": new, "hash_value": hashlib.sha1(data).hexdigest(), "file_size": len(data)}
    with open(offer_file + ".new", "w") as f:
        json.dump(offer, f)
    os.replace(offer_file + ".new", offer_file)
    for stale in os.listdir(folder):
        if stale.endswith(".zip") and stale != name:
            os.remove(os.path.join(folder, stale))


if __name__ == "__main__":
    main()
