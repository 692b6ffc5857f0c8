#!/usr/bin/env python3
"""Packs the content folder into the site's packages, in the order the page downloads them.

    pack_content.py --content DIR --packages LIST --loader JS --site DIR

LIST names the packages and their files: a line `[name]` opens a package, the lines after it
are paths relative to the content folder or shell patterns (`art/shell/*`, `*`). A file goes
to the first package that names it; a file no package names is an error, so end with `*`.
Each package is written as oldhouse-NAME.data (the files one after another) and the site's
oldhouse-content.js holds where each file sits, followed by the page's loader (JS).
"""

import argparse
import fnmatch
import json
import os
import sys

SKIPPED = ("*.py", "*/__pycache__/*", "__pycache__/*", "*.pyc")


def read_list(path):
    packages = []  # (name, [pattern])
    with open(path, encoding="utf-8") as f:
        for number, raw in enumerate(f, 1):
            line = raw.split("#", 1)[0].strip()
            if not line:
                continue
            if line.startswith("[") and line.endswith("]"):
                packages.append((line[1:-1], []))
            elif not packages:
                sys.exit(f"{path}:{number}: '{line}' before the first [package]")
            else:
                packages[-1][1].append(line)
    if not packages:
        sys.exit(f"{path}: no packages")
    return packages


def content_files(root):
    found = []
    for folder, dirs, files in os.walk(root):
        dirs.sort()
        for name in sorted(files):
            rel = os.path.relpath(os.path.join(folder, name), root).replace(os.sep, "/")
            if not any(fnmatch.fnmatchcase(rel, p) for p in SKIPPED):
                found.append(rel)
    return found


def assign(files, packages, list_path):
    chosen = {name: [] for name, _ in packages}
    used = set()
    for rel in files:
        for name, patterns in packages:
            hit = next((p for p in patterns if fnmatch.fnmatchcase(rel, p)), None)
            if hit is not None:
                chosen[name].append(rel)
                used.add((name, hit))
                break
        else:
            sys.exit(f"{list_path}: no package takes {rel} (end the list with '*')")
    # A path that matches nothing is a file renamed or gone: the list is out of date, and the
    # menu would wait on a later package for its replacement. Said, not fatal.
    for name, patterns in packages:
        for p in patterns:
            if (name, p) not in used and not any(c in p for c in "*?["):
                print(f"pack_content: warning: [{name}] names {p}, which is not in the content "
                      "(refresh the list: scripts/web-packages)", file=sys.stderr)
    return chosen


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--content", required=True)
    parser.add_argument("--packages", required=True)
    parser.add_argument("--loader", required=True)
    parser.add_argument("--site", required=True)
    args = parser.parse_args()

    packages = read_list(args.packages)
    chosen = assign(content_files(args.content), packages, args.packages)
    os.makedirs(args.site, exist_ok=True)
    manifest = []
    for name, _ in packages:
        url = f"oldhouse-{name}.data"
        placed = []
        offset = 0
        temp = os.path.join(args.site, url + ".part")
        with open(temp, "wb") as out:
            for rel in chosen[name]:
                with open(os.path.join(args.content, rel), "rb") as f:
                    data = f.read()
                out.write(data)
                placed.append([rel, offset, offset + len(data)])
                offset += len(data)
        os.replace(temp, os.path.join(args.site, url))
        manifest.append({"name": name, "url": url, "size": offset, "files": placed})
    # The single package of earlier builds would only mislead a host.
    old = os.path.join(args.site, "oldhouse.data")
    if os.path.exists(old):
        os.remove(old)

    with open(args.loader, encoding="utf-8") as f:
        loader = f.read()
    temp = os.path.join(args.site, "oldhouse-content.js.part")
    with open(temp, "w", encoding="utf-8") as out:
        out.write("// Written by engine/web/pack_content.py: the content's packages and their files.\n")
        out.write("var oldhouseContent = " + json.dumps({"packages": manifest}, separators=(",", ":")) + ";\n")
        out.write(loader)
    os.replace(temp, os.path.join(args.site, "oldhouse-content.js"))
    for entry in manifest:
        print(f"pack_content: {entry['url']}: {len(entry['files'])} files, {entry['size']} bytes")


if __name__ == "__main__":
    main()
