#!/usr/bin/env python3
"""Makes a signed update package from a folder of files, for tests and trials.

    scripts/make-update-package.py <folder> <version> <out.zip> [<private-key.pem>]

The folder holds the package's files as they are to be unpacked (at least
installer/BVUpdInstaller and Commands). Written into the archive below
"update/": every file, "Manifest" listing each with its size and SHA-256, and
"Manifest.sig" with the version and an Ed25519 signature over
"com.brevanto.update-package\\nversion <v>\\nmanifest-sha256 <hex>\\n".
Without a key one is made for the package: <out>.key.pem, with its public half
<out>.pub.pem (the "update-key.pem" of a client and a helper that are to accept it).
"""
import hashlib
import os
import subprocess
import sys
import tempfile
import zipfile


def manifest_text(folder):
    lines = ["# sha256\n"]
    for root, dirs, files in os.walk(folder):
        dirs.sort()
        for name in sorted(files):
            path = os.path.join(root, name)
            relative = os.path.relpath(path, folder)
            if relative in ("Manifest", "Manifest.sig"):
                continue
            with open(path, "rb") as f:
                data = f.read()
            lines.append("%s|%d|%s\n" % (relative, len(data), hashlib.sha256(data).hexdigest()))
    return "".join(lines)


def sign(key, statement):
    with tempfile.TemporaryDirectory() as scratch:
        statement_file = os.path.join(scratch, "statement")
        signature_file = os.path.join(scratch, "signature")
        with open(statement_file, "wb") as f:
            f.write(statement)
        subprocess.run(["openssl", "pkeyutl", "-sign", "-rawin", "-inkey", key, "-in", statement_file,
                        "-out", signature_file], check=True)
        with open(signature_file, "rb") as f:
            return f.read()


def main():
    if len(sys.argv) not in (4, 5):
        sys.exit(__doc__)
    folder, version, out = sys.argv[1:4]
    key = sys.argv[4] if len(sys.argv) == 5 else None
    if key is None:
        stem = os.path.splitext(out)[0]
        key = stem + ".key.pem"
        subprocess.run(["openssl", "genpkey", "-algorithm", "ed25519", "-out", key], check=True)
        subprocess.run(["openssl", "pkey", "-in", key, "-pubout", "-out", stem + ".pub.pem"], check=True)
    manifest = manifest_text(folder).encode()
    statement = b"com.brevanto.update-package\nversion %s\nmanifest-sha256 %s\n" % (
        version.encode(), hashlib.sha256(manifest).hexdigest().encode())
    signature = "version %s\nsignature %s\n" % (version, sign(key, statement).hex())
    with zipfile.ZipFile(out, "w", zipfile.ZIP_DEFLATED) as archive:
        for line in manifest.decode().splitlines()[1:]:
            name = line.split("|")[0]
            info = zipfile.ZipInfo("update/" + name)
            info.create_system = 3
            mode = os.stat(os.path.join(folder, name)).st_mode & 0o777
            info.external_attr = (0o100000 | mode) << 16
            info.compress_type = zipfile.ZIP_DEFLATED
            with open(os.path.join(folder, name), "rb") as f:
                archive.writestr(info, f.read())
        archive.writestr("update/Manifest", manifest)
        archive.writestr("update/Manifest.sig", signature)


if __name__ == "__main__":
    main()
