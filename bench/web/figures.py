#!/usr/bin/env python3
"""The browser build's figures, read by hand:

- the download: each file the first menu frame waits for (wasm, scripts, the content's first
  package), raw and gzip, and the packages that follow in the background;
- navigation to the first menu frame in headless Chromium with the CPU slowed 4x on a
  10 Mbit/s network with 40 ms of latency (a fresh profile each run: nothing cached), and when
  the whole house had arrived;
- CPU per frame while the player walks through the yard (the page's task time over the frames
  drawn, unthrottled).

Several sites are measured side by side, their loads taken in turn (--site A --site B): a
build before a change beside the one after it.

    bench/web/figures.py [--site build/web/site ...] [--runs 5] [--walk 4]
"""

import argparse
import gzip
import os
import statistics
import sys

ROOT = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
sys.path.insert(0, os.path.join(ROOT, "tests", "web"))
from devtools import Chromium, Failure, StaticServer  # noqa: E402
from flows import Game  # noqa: E402

# 10 Mbit/s both ways, in bytes a second.
THROUGHPUT = 10_000_000 / 8
LATENCY_MS = 40
CPU_SLOWDOWN = 4


def kind_of(path):
    if path.endswith(".wasm"):
        return "wasm"
    if path.endswith(".js"):
        return "script"
    if path.endswith(".html"):
        return "page"
    return "data"


def sizes_of(site, files):
    """[(file, kind, raw, gzip)], gzip at level 9 as a host would serve them."""
    out = []
    for rel in files:
        with open(os.path.join(site, rel), "rb") as f:
            body = f.read()
        out.append((rel, kind_of(rel), len(body), len(gzip.compress(body, 9))))
    return out


def mb(n):
    return f"{n / 1e6:8.3f} MB"


def one_load(server, throttled, house_within=0):
    """Milliseconds from navigation to the first menu frame, the site's files fetched until
    then, when the last content package had arrived (ms, None if not waited for or the site
    has one package), the game and its browser (for the caller to close)."""
    browser = Chromium()
    try:
        page = browser.page()
        game = Game(page, server.url, server.url, [])
        if throttled:
            page.send("Emulation.setCPUThrottlingRate", rate=CPU_SLOWDOWN)
            page.send("Network.emulateNetworkConditions", offline=False, latency=LATENCY_MS,
                      downloadThroughput=THROUGHPUT, uploadThroughput=THROUGHPUT)
        page.events.clear()
        game.load(timeout=180)
        first = page.evaluate("window.oldhouse.firstMenuFrame")
        # The game starts on the first package; the others come in the background (a sound
        # asked for at the start may bring them forward, but the menu does not wait for them).
        later = page.evaluate("window.oldhouse.content ? window.oldhouse.content.packages"
                              ".slice(1).map(p => p.url) : []")
        house = None
        if house_within and later:
            house = game.until("every package", lambda: page.evaluate(
                "window.oldhouse.content.arrived() && "
                "Math.max(...window.oldhouse.content.packages.map(p => p.arrivedAt))"),
                house_within, 0.25)
    except BaseException:
        browser.close()
        raise
    fetched = []
    for method, params in page.events:
        url = params["request"]["url"] if method == "Network.requestWillBeSent" else ""
        if url.startswith(server.url):
            rel = url[len(server.url):].split("?")[0].split("#")[0] or "index.html"
            if rel not in fetched and rel not in later:
                fetched.append(rel)
    return first, fetched, house, game, browser


def walk_cpu(game, seconds):
    """Task milliseconds per frame over `seconds` of walking right in the yard."""
    def run(text):
        # Entering the house loads its first room on the page's only thread: give it time.
        return game.run(text, timeout=180)
    run("wait 3.2\ntap /MenuCanvas/SafeArea/NewGame\nwait 4.2")
    run("\n".join(["tap /StoryCanvas/TextPanel/Next"] * 4) + "\nwait 5\ntap @Tutorial.buBack\nframes 2")
    state = game.state()
    if state.get("room") != "yard":
        raise Failure(f"walking: not in the yard after the intro; state: {game.brief_state()}")
    game.page.send("Performance.enable")

    def sample():
        metrics = {m["name"]: m["value"] for m in
                   game.page.send("Performance.getMetrics")["metrics"]}
        return metrics["TaskDuration"], game.state()["frame"]

    task0, frame0 = sample()
    run(f"key down D\nwait {seconds}\nkey up D")
    task1, frame1 = sample()
    frames = frame1 - frame0
    if frames <= 0:
        raise Failure("walking: no frame was drawn")
    return (task1 - task0) * 1000 / frames, frames


def report_download(site, fetched):
    every = sorted(os.path.relpath(os.path.join(d, f), site)
                   for d, _, names in os.walk(site) for f in names)
    before = [f for f in fetched if f in every]
    print(f"  what the first menu frame waits for ({len(before)} files):")
    total = [0, 0]
    for rel, kind, raw, gz in sizes_of(site, before):
        print(f"    {rel:24} {kind:7} raw {mb(raw)}   gzip {mb(gz)}")
        total = [total[0] + raw, total[1] + gz]
    print(f"    {'total':32} raw {mb(total[0])}   gzip {mb(total[1])}")
    engine = [(raw, gz) for rel, kind, raw, gz in sizes_of(site, before) if kind != "data"]
    print(f"    {'the engine (wasm, scripts, page)':32} raw {mb(sum(r for r, _ in engine))}"
          f"   gzip {mb(sum(g for _, g in engine))}")
    after = [f for f in every if f not in before]
    if after:
        print(f"  in the background ({len(after)} files):")
        for rel, kind, raw, gz in sizes_of(site, after):
            print(f"    {rel:24} {kind:7} raw {mb(raw)}   gzip {mb(gz)}")


def main(argv=None):
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--site", action="append",
                        help="a site folder; repeat to measure several side by side "
                             "(default build/web/site)")
    parser.add_argument("--runs", type=int, default=5, help="throttled loads to take the median of")
    parser.add_argument("--walk", type=float, default=4,
                        help="game seconds of walking (0: no walk)")
    args = parser.parse_args(argv)
    sites = args.site or [os.path.join(ROOT, "build", "web", "site")]

    servers = [StaticServer(site, compress=True) for site in sites]
    try:
        for site, server in zip(sites, servers):
            first_ms, fetched, _, _, browser = one_load(server, throttled=False)
            browser.close()
            print(f"{site}:")
            report_download(site, fetched)
            print(f"  first menu frame, unthrottled: {first_ms:.0f} ms")

        times = {site: [] for site in sites}
        houses = {site: [] for site in sites}
        for _ in range(args.runs):
            for site, server in zip(sites, servers):  # in turn, so both see the same machine
                ms, _, house, _, browser = one_load(server, throttled=True, house_within=120)
                browser.close()
                times[site].append(ms)
                if house is not None:
                    houses[site].append(house)
        for site in sites:
            t = times[site]
            if not t:
                continue
            print(f"{site}: first menu frame at {CPU_SLOWDOWN}x CPU, 10 Mbit/s, {LATENCY_MS} ms: "
                  f"median {statistics.median(t):.0f} ms over {len(t)} loads "
                  f"(min {min(t):.0f}, max {max(t):.0f}; {', '.join(f'{x:.0f}' for x in t)})")
            if houses[site]:
                print(f"  the whole house arrived: median {statistics.median(houses[site]):.0f} ms")

        # Last, as it plays on into the house: the figures above stand if it fails.
        if args.walk > 0:
            for site, server in zip(sites, servers):
                _, _, _, game, browser = one_load(server, throttled=False)
                try:
                    cpu, frames = walk_cpu(game, args.walk)
                finally:
                    browser.close()
                print(f"{site}: walking, unthrottled: {cpu:.2f} ms of the page's CPU a frame "
                      f"over {frames} frames")
    finally:
        for server in servers:
            server.close()
    return 0


if __name__ == "__main__":
    try:
        sys.exit(main())
    except Failure as e:
        print(f"figures: {e}", file=sys.stderr)
        sys.exit(1)
