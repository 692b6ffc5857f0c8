#!/usr/bin/env python3
"""The content's packer: every file in exactly one package, where its list puts it, at the
offsets the page reads it from. Run: python3 -m unittest tests/web/test_pack_content.py"""

import json
import os
import subprocess
import sys
import tempfile
import unittest

PACKER = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "engine", "web",
                      "pack_content.py")

FILES = {
    "scenes/Menu.scene.json": b'{"objects": []}',
    "art/shell/bg.png": b"\x89PNG menu",
    "art/shell/page.png": b"\x89PNG story",
    "art/rooms/yard.png": b"\x89PNG yard " * 50,
    "audio/empty.wav": b"",
    "texts/intro.txt": "Spring 1931, caf\u00e9".encode(),
    "art/make_art.py": b"print('not shipped')",
}


def pack(root, listing):
    content = os.path.join(root, "content")
    for rel, body in FILES.items():
        os.makedirs(os.path.dirname(os.path.join(content, rel)), exist_ok=True)
        with open(os.path.join(content, rel), "wb") as f:
            f.write(body)
    with open(os.path.join(root, "packages.txt"), "w") as f:
        f.write(listing)
    with open(os.path.join(root, "loader.js"), "w") as f:
        f.write("/* the loader */\n")
    site = os.path.join(root, "site")
    run = subprocess.run([sys.executable, PACKER, "--content", content, "--packages",
                          os.path.join(root, "packages.txt"), "--loader",
                          os.path.join(root, "loader.js"), "--site", site],
                         capture_output=True, text=True)
    return run, site


def manifest_of(site):
    with open(os.path.join(site, "oldhouse-content.js")) as f:
        text = f.read()
    start = text.index("var oldhouseContent = ") + len("var oldhouseContent = ")
    return json.loads(text[start:text.index(";\n", start)]), text


class Packer(unittest.TestCase):
    def test_each_file_is_in_the_first_package_naming_it_at_its_offsets(self):
        listing = ("# the menu first\n[menu]\nscenes/Menu.scene.json\nart/shell/bg.png\n"
                   "audio/empty.wav\n\n[story]\nart/shell/*  # the bg went to the menu already\n"
                   "texts/intro.txt\n[house]\n*\n")
        with tempfile.TemporaryDirectory() as root:
            run, site = pack(root, listing)
            self.assertEqual(run.returncode, 0, run.stderr)
            self.assertEqual(run.stderr, "")
            manifest, text = manifest_of(site)
            self.assertTrue(text.endswith("/* the loader */\n"))
            names = [p["name"] for p in manifest["packages"]]
            self.assertEqual(names, ["menu", "story", "house"])
            where = {}
            for p in manifest["packages"]:
                with open(os.path.join(site, p["url"]), "rb") as f:
                    data = f.read()
                self.assertEqual(len(data), p["size"])
                for rel, start, end in p["files"]:
                    self.assertNotIn(rel, where, f"{rel} is in two packages")
                    where[rel] = p["name"]
                    self.assertEqual(data[start:end], FILES[rel], rel)
            self.assertEqual(where, {
                "scenes/Menu.scene.json": "menu", "art/shell/bg.png": "menu",
                "audio/empty.wav": "menu", "art/shell/page.png": "story",
                "texts/intro.txt": "story", "art/rooms/yard.png": "house"})

    def test_a_file_no_package_takes_fails_and_a_listed_file_gone_is_said(self):
        with tempfile.TemporaryDirectory() as root:
            run, site = pack(root, "[menu]\nscenes/Menu.scene.json\n")
            self.assertNotEqual(run.returncode, 0)
            self.assertIn("no package takes", run.stderr)
            self.assertFalse(os.path.exists(os.path.join(site, "oldhouse-content.js")))
        with tempfile.TemporaryDirectory() as root:
            run, _ = pack(root, "[menu]\nscenes/Gone.scene.json\n[house]\n*\n")
            self.assertEqual(run.returncode, 0, run.stderr)
            self.assertIn("[menu] names scenes/Gone.scene.json, which is not in the content",
                          run.stderr)


if __name__ == "__main__":
    unittest.main()
