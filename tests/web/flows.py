#!/usr/bin/env python3
"""The browser build played as a player would: a phone's viewport in headless Chromium,
real touch events at the boxes the game's `locate` reports, the page reloaded, the network
cut and brought back. Prints one line per flow and closes with `N passed, N failed`.

    tests/web/flows.py [--site build/web/site] [--shots DIR] [--query ?a=b] [--landscape]
                       [--all]
"""

import argparse
import base64
import datetime
import json
import os
import sys
import time
import traceback
import urllib.parse

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from devtools import Chromium, Failure, ProtocolError, StaticServer  # noqa: E402

PHONE = {"width": 390, "height": 844, "deviceScaleFactor": 3, "mobile": True}
# A notched phone held upright.
SAFE_AREA = {"top": 47, "topMax": 47, "bottom": 34, "bottomMax": 34, "left": 0, "leftMax": 0,
             "right": 0, "rightMax": 0}


class Game:
    """The game in one page: the driver through window.oldhouse, input as real touches."""

    def __init__(self, session, address, origin, notes, viewport=PHONE, safe_area=SAFE_AREA):
        self.page = session
        self.viewport = viewport
        self.safe_area = safe_area
        self.address = address  # what the page loads
        self.origin = origin  # the site's own server
        self.notes = notes
        self.errors = []
        self.step = "starting"
        self.loaded = False  # the page reached its first menu frame once
        session.listeners.append(self._event)
        for domain in ("Runtime", "Log", "Page", "Network"):
            session.send(f"{domain}.enable")
        session.send("Emulation.setDeviceMetricsOverride", **viewport)
        session.send("Emulation.setTouchEmulationEnabled", enabled=True, maxTouchPoints=5)
        # The online services the game names are answered here (see _service).
        session.send("Fetch.enable", patterns=[{"urlPattern": "https://*"}])
        try:
            session.send("Emulation.setSafeAreaInsetsOverride", insets=safe_area)
        except ProtocolError as e:
            notes.append(f"no safe-area insets: this chromium has no override ({e})")

    def _service(self, params):
        """A stand-in for the game's online services: the time, and a feed of no other games.
        Anything else is refused, and said in the notes."""
        url = params["request"]["url"]
        path = urllib.parse.urlsplit(url).path
        now = datetime.datetime.now(datetime.timezone.utc).isoformat(timespec="milliseconds")
        answers = {"/now.json": {"datetime": now}, "/promotion.json": {"android": [], "ios": []}}
        if path not in answers:
            self.notes.append(f"the page asked for {url}: refused")
            self.page.send("Fetch.failRequest", requestId=params["requestId"],
                           errorReason="AddressUnreachable")
            return
        body = json.dumps(answers[path]).encode()
        self.page.send("Fetch.fulfillRequest", requestId=params["requestId"], responseCode=200,
                       responseHeaders=[{"name": "Content-Type", "value": "application/json"},
                                        {"name": "Access-Control-Allow-Origin", "value": "*"}],
                       body=base64.b64encode(body).decode())

    def _event(self, method, params):
        if method == "Fetch.requestPaused":
            return self._service(params)
        if method == "Runtime.consoleAPICalled" and params.get("type") in ("error", "assert"):
            text = " ".join(str(a.get("value", a.get("description", ""))) for a in params["args"])
            self.errors.append(f"console.error: {text}")
        elif method == "Runtime.exceptionThrown":
            d = params["exceptionDetails"]
            self.errors.append("uncaught: " + (d.get("exception", {}).get("description")
                                               or d.get("text", "")))
        elif method == "Log.entryAdded" and params["entry"].get("level") == "error":
            entry = params["entry"]
            # Only what the site itself serves counts: the online services are not here.
            if entry.get("source") != "network" or entry.get("url", "").startswith(self.origin):
                self.errors.append(f"{entry.get('source')}: {entry.get('text')} "
                                   f"{entry.get('url', '')}".rstrip())

    # --- waiting, bounded ---

    def until(self, what, check, timeout, poll=0.2):
        """Polls check() until it returns something true; fails naming the step and the state."""
        deadline = time.monotonic() + timeout
        last = None
        while True:
            try:
                got = check()
                if got:
                    return got
            except Failure as e:
                last = str(e)
            if time.monotonic() >= deadline:
                break
            self.page.pump(poll)
        raise Failure(f"{self.step}: {what} not within {timeout:g} s"
                      + (f" ({last})" if last else "") + f"; state: {self.brief_state()}")

    def brief_state(self):
        try:
            s = self.state()
        except Failure as e:
            return f"unreadable ({e})"
        keys = ("scene", "room", "popups", "inventory", "online", "frame")
        return json.dumps({k: s.get(k) for k in keys if k in s})

    # --- the page ---

    def load(self, reload=False, timeout=120):
        if reload:
            self.page.send("Page.reload", ignoreCache=True)
        else:
            self.page.send("Page.navigate", url=self.address)
        self.until("the first menu frame",
                   lambda: self.page.evaluate(
                       "!!(window.oldhouse && window.oldhouse.firstMenuFrame)"), timeout, 0.25)
        self.loaded = True

    def run(self, text, timeout=60):
        lines = self.page.evaluate(f"window.oldhouse.run({json.dumps(text)})", timeout)
        if not isinstance(lines, list):
            raise Failure(f"run({text!r}) resolved to {lines!r}, not a list of lines")
        return lines

    def _json_line(self, text):
        lines = self.run(text)
        for line in reversed(lines):
            try:
                return json.loads(line)
            except (TypeError, ValueError):
                continue
        raise Failure(f"{text}: printed no JSON line: {lines!r}")

    def state(self):
        return self._json_line("state")

    def locate(self, path):
        box = self._json_line(f"locate {path}")
        if not isinstance(box, dict) or not all(k in box for k in "xywh"):
            raise Failure(f"locate {path}: {box!r} is not a box")
        return box

    def wait(self, seconds):
        """Game seconds, as a script's wait."""
        self.run(f"wait {seconds}", timeout=seconds * 4 + 30)

    def touch(self, x, y):
        """A finger down and up again a few frames later, as a short tap."""
        point = {"x": x, "y": y, "id": 0, "radiusX": 4, "radiusY": 4, "force": 1}
        self.page.send("Input.dispatchTouchEvent", type="touchStart", touchPoints=[point])
        self.page.pump(0.08)
        self.page.send("Input.dispatchTouchEvent", type="touchEnd", touchPoints=[])

    def tap(self, path):
        box = self.until(f"{path} on screen", lambda: self.locate(path), 10)
        x, y = box["x"] + box["w"] / 2, box["y"] + box["h"] / 2
        w, h = self.viewport["width"], self.viewport["height"]
        if not (0 <= x < w and 0 <= y < h):
            raise Failure(f"{self.step}: {path}'s box {box} has its centre outside the {w}x{h} "
                          "viewport: no finger can touch it")
        self.touch(x, y)

    def screenshot(self, file):
        data = self.page.send("Page.captureScreenshot", format="png")["data"]
        with open(file, "wb") as f:
            f.write(base64.b64decode(data))


def state_has(game, **want):
    def check():
        s = game.state()
        for key, value in want.items():
            got = s.get(key)
            if callable(value):
                if not value(got):
                    return False
            elif got != value:
                return False
        return s
    return check


def holding(item):
    return lambda inventory: isinstance(inventory, list) and item in inventory


# --- the flows, in order: each goes on from where the last one left the game ---

def page_loads_cleanly(game):
    game.step = "loading the page"
    game.load()
    game.page.pump(1.0)
    game.errors.extend(f"the game: {e}" for e in game.page.evaluate("window.oldhouse.errors || []"))
    if game.errors:
        raise Failure("errors while loading:\n    " + "\n    ".join(game.errors))
    # What the page's CSS sees of the emulated notch.
    top = game.page.evaluate(
        "(() => { const d = document.createElement('div');"
        " d.style.paddingTop = 'env(safe-area-inset-top, 0px)'; document.body.appendChild(d);"
        " const v = getComputedStyle(d).paddingTop; d.remove(); return v; })()")
    if top != f"{game.safe_area['top']}px":
        game.notes.append(f"the page sees a safe-area top inset of {top}, not the "
                          f"{game.safe_area['top']}px asked for")
    width = game.page.evaluate("[innerWidth, innerHeight].join('x')")
    if width != f"{game.viewport['width']}x{game.viewport['height']}":
        raise Failure(f"the viewport is {width}, not the phone's")


def new_game_starts_the_intro(game):
    game.step = "New game"
    game.until("the menu", state_has(game, scene="Menu"), 30)
    game.wait(3.2)  # the menu's buttons come in
    game.tap("/MenuCanvas/SafeArea/NewGame")
    game.until("the intro", state_has(game, scene="Story"), 15)


def intro_leads_to_the_yard(game):
    game.step = "through the intro"
    game.wait(2.2)  # the first page comes in
    for page in range(1, 5):  # the intro's four pages
        game.step = f"through the intro, page {page}"
        game.tap("/StoryCanvas/TextPanel/Next")
        game.page.pump(0.3)
    game.step = "into the yard"
    game.until("the yard", state_has(game, scene="Gameplay", room="yard"), 20)
    game.until("how to play", state_has(game, popups=lambda p: p and "tutorial" in p), 15)
    game.tap("@Tutorial.buBack")
    game.until("the tutorial closed", state_has(game, popups=[]), 10)


def notebook_is_taken(game):
    game.step = "taking the notebook"
    game.tap("/Rooms/yard/bench")
    game.until("the notebook in the bar", state_has(game, inventory=holding("notebook")), 10)


def reload_after_the_save(game):
    """Reloads once the save has reached the browser's storage (a page that says when it is
    writing is waited for, any other is given a moment), and touches Continue on the menu."""
    game.page.pump(0.5)
    game.until("the save stored", lambda: game.page.evaluate(
        "!(window.oldhouse.persisting && window.oldhouse.persisting())"), 10)
    game.page.pump(0.5)
    game.load(reload=True)
    game.until("the menu", state_has(game, scene="Menu"), 30)
    game.wait(3.2)
    game.tap("/MenuCanvas/SafeArea/Play")


def reload_and_continue(game):
    game.step = "reloading, then Continue"
    reload_after_the_save(game)
    game.until("the yard with the notebook",
               state_has(game, scene="Gameplay", room="yard", inventory=holding("notebook")), 20)


def offline_and_back(game):
    game.step = "going offline"
    conditions = {"latency": 0, "downloadThroughput": -1, "uploadThroughput": -1}
    game.page.send("Network.emulateNetworkConditions", offline=True, **conditions)
    try:
        game.until("the no-internet popup",
                   state_has(game, popups=lambda p: p and "no_internet" in p), 40)
        game.step = "back online"
    finally:
        game.page.send("Network.emulateNetworkConditions", offline=False, **conditions)
    game.tap("@NoInternet.buCheck")
    game.until("the check finding the network", lambda: game.locate("@NoInternet.buBack"), 15)
    game.tap("@NoInternet.buBack")
    game.until("the popup closed",
               state_has(game, popups=lambda p: isinstance(p, list) and "no_internet" not in p), 10)


def played_to_the_greenhouse(game):
    """The house's own walkthrough from the yard to the greenhouse, through the page's driver;
    then the page reloaded and Continue touched: the same room, the same things held."""
    game.step = "to the greenhouse"
    game.until("the yard", state_has(game, scene="Gameplay", room="yard"), 20)
    root = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
    with open(os.path.join(root, "tests", "game", "boards", "walkthrough", "01_yard.script")) as f:
        script = f.read().splitlines()
    if holding("notebook")(game.state().get("inventory")):  # taken by an earlier flow
        script = [line for line in script if line.strip() != "tap /Rooms/yard/bench"]
    game.run("\n".join(script), timeout=240)
    there = game.until("the greenhouse", state_has(game, scene="Gameplay", room="greenhouse"), 20)
    game.step = "reloading in the greenhouse, then Continue"
    reload_after_the_save(game)
    game.until("the greenhouse with the same things",
               state_has(game, scene="Gameplay", room="greenhouse",
                         inventory=lambda got: got == there["inventory"]), 20)


def a_video_earns_gold(game):
    """From the menu's shop: a rewarded video watched to its end, the reward claimed."""
    game.step = "the shop"
    game.load(reload=True)
    game.until("the menu", state_has(game, scene="Menu"), 30)
    game.wait(3.2)
    game.until("a video loaded", state_has(game, ads=lambda a: a and a.get("primary") == "ready"),
               20)
    gold = game.state()["gold"]
    game.tap("/MenuCanvas/SafeArea/Shop")
    game.until("the shop", state_has(game, popups=lambda p: p and "shop" in p), 10)
    game.tap("/TheUIManager/Canvas/Shop/FreeGoldRow/Watch")
    game.until("the offer", lambda: game.locate("/TheUIManager/Canvas/FreeGolds/Question/Watch"),
               10)
    game.step = "watching the video"
    game.tap("/TheUIManager/Canvas/FreeGolds/Question/Watch")
    game.until("the video shown",
               state_has(game, ads=lambda a: a and a.get("primary") == "showing"), 10)
    game.until("the reward to claim",
               lambda: game.locate("/TheUIManager/Canvas/FreeGolds/Success/Claim"), 90, 0.5)
    game.tap("/TheUIManager/Canvas/FreeGolds/Success/Claim")
    game.until("more gold", state_has(game, gold=lambda g: isinstance(g, int) and g > gold), 10)
    if game.errors:
        raise Failure("errors meanwhile:\n    " + "\n    ".join(game.errors))


# (name, flow, whether it goes on from where the flows before it left the game)
FLOWS = [
    ("the page loads with no error in the console", page_loads_cleanly, False),
    ("a touch on New game starts the intro", new_game_starts_the_intro, True),
    ("touches carry the player through the intro to the yard", intro_leads_to_the_yard, True),
    ("a touch on the notebook takes it", notebook_is_taken, True),
    ("reloading and touching Continue brings back the yard with the notebook", reload_and_continue,
     True),
    ("offline brings up the no-internet popup; back online a check clears it", offline_and_back,
     False),
]
# Longer, with --all.
LONGER = [
    ("a new game played to the greenhouse; reloading and Continue bring back the greenhouse and "
     "the same things", played_to_the_greenhouse, True),
    ("a rewarded video watched in the page earns its gold", a_video_earns_gold, False),
]


def main(argv=None):
    here = os.path.dirname(os.path.abspath(__file__))
    root = os.path.dirname(os.path.dirname(here))
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--site", default=os.path.join(root, "build", "web", "site"))
    parser.add_argument("--shots", default=os.path.join(root, "build", "web-tests"),
                        help="where a failed flow leaves its screenshot")
    parser.add_argument("--query", default="", help="appended to the page's address")
    parser.add_argument("--landscape", action="store_true", help="the phone turned sideways")
    parser.add_argument("--all", action="store_true",
                        help="the longer flows too: on to the greenhouse, a rewarded video")
    args = parser.parse_args(argv)
    flows = FLOWS + LONGER if args.all else FLOWS

    passed = failed = 0
    notes = []
    server = browser = None
    try:
        server = StaticServer(args.site, compress=True)
        browser = Chromium()
        viewport, insets = PHONE, SAFE_AREA
        if args.landscape:  # the notch to the left
            viewport = {**PHONE, "width": PHONE["height"], "height": PHONE["width"]}
            insets = {"top": 0, "topMax": 0, "bottom": 0, "bottomMax": 0, "left": 47,
                      "leftMax": 47, "right": 34, "rightMax": 34}
        game = Game(browser.page(), server.url + args.query, server.url, notes, viewport, insets)
        broken = None  # the first flow that left the game somewhere the next cannot go on from
        for name, flow, chained in flows:
            if chained and broken:
                print(f"FAIL {name}\n    not run: '{broken}' failed before it", flush=True)
                failed += 1
                continue
            try:
                if not chained and broken:
                    game.load()  # a fresh start: this one needs nothing before it
                started = time.monotonic()
                flow(game)
                print(f"ok   {name} ({time.monotonic() - started:.1f} s)", flush=True)
                passed += 1
            except Exception as e:  # a flow's fault must not stop the others' report
                failed += 1
                if chained or not game.loaded:
                    broken = broken or name
                detail = str(e) if isinstance(e, Failure) else traceback.format_exc()
                print(f"FAIL {name}\n    {detail}", flush=True)
                try:
                    os.makedirs(args.shots, exist_ok=True)
                    shot = os.path.join(args.shots, f"{flow.__name__}.png")
                    game.screenshot(shot)
                    print(f"    screenshot: {shot}", flush=True)
                except Exception:
                    pass
    except Failure as e:
        print(f"FAIL starting: {e}", flush=True)
        failed += len(flows) - passed - failed
    finally:
        if browser:
            browser.close()
        if server:
            server.close()
    for note in notes:
        print(f"note: {note}")
    print(f"{passed} passed, {failed} failed")
    return 0 if failed == 0 and passed > 0 else 1


if __name__ == "__main__":
    sys.exit(main())
