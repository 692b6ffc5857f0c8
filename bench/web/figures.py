#!/usr/bin/env python3
"""The browser build's figures, read by hand:

- the download: what the page fetched before its first menu frame (wasm, script, data), raw
  and gzip, and the whole site beside it;
- navigation to the first menu frame in headless Chromium with the CPU slowed 4x on a
  10 Mbit/s network with 40 ms of latency (a fresh profile each run: nothing cached);
- CPU per frame while the player walks through the yard (the page's task time over the frames
  drawn, unthrottled).

    bench/web/figures.py [--site build/web/site] [--runs 5] [--walk 4]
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
    """{kind: [raw, gzip]} over the files, gzip at level 9 as a host would serve them."""
    out = {}
    for rel in files:
        with open(os.path.join(site, rel), "rb") as f:
            body = f.read()
        raw_gz = out.setdefault(kind_of(rel), [0, 0])
        raw_gz[0] += len(body)
        raw_gz[1] += len(gzip.compress(body, 9))
    return out


def mb(n):
    return f"{n / 1e6:8.3f} MB"


def one_load(server, throttled):
    """Milliseconds from navigation to the first menu frame, the site's files fetched until
    then, the game and its browser (for the caller to close)."""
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
    except BaseException:
        browser.close()
        raise
    fetched = []
    for method, params in page.events:
        url = params["request"]["url"] if method == "Network.requestWillBeSent" else ""
        if url.startswith(server.url):
            rel = url[len(server.url):].split("?")[0].split("#")[0] or "index.html"
            if rel not in fetched:
                fetched.append(rel)
    return first, fetched, game, browser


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


def main(argv=None):
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--site", default=os.path.join(ROOT, "build", "web", "site"))
    parser.add_argument("--runs", type=int, default=5, help="throttled loads to take the median of")
    parser.add_argument("--walk", type=float, default=4,
                        help="game seconds of walking (0: no walk)")
    args = parser.parse_args(argv)

    server = StaticServer(args.site, compress=True)
    try:
        every = sorted(os.path.relpath(os.path.join(d, f), args.site)
                       for d, _, names in os.walk(args.site) for f in names)
        first_ms, fetched, game, browser = one_load(server, throttled=False)
        try:
            before_menu = [f for f in fetched if f in every]
            print(f"download before the first menu frame ({len(before_menu)} files):")
            total = [0, 0]
            for kind, (raw, gz) in sorted(sizes_of(args.site, before_menu).items()):
                print(f"  {kind:7} raw {mb(raw)}   gzip {mb(gz)}")
                total = [total[0] + raw, total[1] + gz]
            print(f"  {'total':7} raw {mb(total[0])}   gzip {mb(total[1])}")
            whole = sizes_of(args.site, every)
            print(f"the whole site ({len(every)} files): raw "
                  f"{mb(sum(v[0] for v in whole.values()))}   gzip "
                  f"{mb(sum(v[1] for v in whole.values()))}")
            print(f"first menu frame, unthrottled: {first_ms:.0f} ms")
        finally:
            browser.close()

        times = []
        for _ in range(args.runs):
            ms, _, _, browser = one_load(server, throttled=True)
            browser.close()
            times.append(ms)
        if times:
            print(f"first menu frame at {CPU_SLOWDOWN}x CPU, 10 Mbit/s, {LATENCY_MS} ms: median "
                  f"{statistics.median(times):.0f} ms over {len(times)} loads "
                  f"(min {min(times):.0f}, max {max(times):.0f})")

        # Last, as it plays on into the house: the figures above stand if it fails.
        if args.walk > 0:
            _, _, game, browser = one_load(server, throttled=False)
            try:
                cpu, frames = walk_cpu(game, args.walk)
            finally:
                browser.close()
            print(f"walking, unthrottled: {cpu:.2f} ms of the page's CPU a frame over "
                  f"{frames} frames")
    finally:
        server.close()
    return 0


if __name__ == "__main__":
    try:
        sys.exit(main())
    except Failure as e:
        print(f"figures: {e}", file=sys.stderr)
        sys.exit(1)
