#!/usr/bin/env python3
"""The browser harness against a stand-in page with faults to order: each fault must fail
its own flow, name the step and show the game's state, and the flows that do not depend on
it must still run. Run: python3 -m unittest tests/web/test_harness.py"""

import os
import subprocess
import sys
import tempfile
import unittest

HERE = os.path.dirname(os.path.abspath(__file__))
FLOWS = os.path.join(HERE, "flows.py")
FAKE = os.path.join(HERE, "fake_site")

NAMES = ["the page loads", "a touch on New game", "touches carry the player", "a touch on the notebook",
         "reloading and touching Continue", "offline brings up"]

# fault -> (the flows that fail, words the first failure must show)
CASES = {
    "": ([], []),
    "console-error": ([0], ["errors while loading", "console.error: the fake failed to start"]),
    "deaf-new-game": ([1, 2, 3, 4], ["New game: the intro not within 15 s",
                                     'state: {"scene": "Menu"', "not run: 'a touch on New game"]),
    "next-off-screen": ([2, 3, 4], ["through the intro, page 1: /StoryCanvas/TextPanel/Next's box",
                                    "has its centre outside the 390x844 viewport"]),
    "forgets": ([4], ["Continue: /MenuCanvas/SafeArea/Play on screen not within 10 s",
                      "/MenuCanvas/SafeArea/Play names nothing"]),
    "stuck-offline": ([5], ["back online: the check finding the network not within 15 s",
                            '"popups": ["no_internet"]']),
}


class HarnessReportsFaults(unittest.TestCase):
    def test_each_fault_fails_its_own_flow_and_says_where(self):
        with tempfile.TemporaryDirectory() as shots:
            runs = {}
            for fault in CASES:  # side by side: most of each run is waiting
                query = f"?fault={fault}" if fault else ""
                runs[fault] = subprocess.Popen(
                    [sys.executable, FLOWS, "--site", FAKE, "--shots", shots, "--query", query],
                    stdout=subprocess.PIPE, stderr=subprocess.STDOUT, text=True)
            for fault, (failing, words) in CASES.items():
                out = runs[fault].communicate(timeout=240)[0]
                with self.subTest(fault=fault or "none"):
                    lines = out.splitlines()
                    for i, name in enumerate(NAMES):
                        mark = "FAIL" if i in failing else "ok  "
                        self.assertTrue(any(l.startswith(f"{mark} {name}") for l in lines),
                                        f"expected '{mark} {name}...' in:\n{out}")
                    self.assertEqual(lines[-1],
                                     f"{len(NAMES) - len(failing)} passed, {len(failing)} failed")
                    self.assertEqual(runs[fault].returncode, 1 if failing else 0, out)
                    for w in words:
                        self.assertIn(w, out)
                    if failing:
                        self.assertIn("screenshot: ", out)

    def test_a_missing_site_fails_every_flow_and_says_why(self):
        with tempfile.TemporaryDirectory() as empty:
            r = subprocess.run([sys.executable, FLOWS, "--site", empty], capture_output=True,
                               text=True, timeout=60)
        self.assertEqual(r.returncode, 1)
        self.assertIn("has no index.html: build the site first", r.stdout)
        self.assertEqual(r.stdout.splitlines()[-1], f"0 passed, {len(NAMES)} failed")


if __name__ == "__main__":
    unittest.main()
