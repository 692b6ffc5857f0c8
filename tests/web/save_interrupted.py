#!/usr/bin/python3
# A save cut short by the tab closing leaves the last completed save or the new one, whole.
#
# Serves build/web/site, and in headless Chromium writes a save the way the game does (a file
# beside the old one, renamed over it), kills the browser at several moments while the new copy
# goes to IndexedDB, then opens the page again and reads what survived.
#
#   tests/web/save_interrupted.py [SITE]
import http.server, json, os, shutil, signal, socket, subprocess, sys, tempfile, threading, time
import urllib.request

import websocket  # Debian's python3-websocket

SITE = sys.argv[1] if len(sys.argv) > 1 else "build/web/site"
OLD, NEW = (1000, 65), (4 << 20, 66)  # (size, byte): large enough that its copy takes a while


def free_port():
    with socket.socket() as s:
        s.bind(("127.0.0.1", 0))
        return s.getsockname()[1]


def serve(folder):
    handler = lambda *a: http.server.SimpleHTTPRequestHandler(*a, directory=folder)
    http.server.SimpleHTTPRequestHandler.log_message = lambda *a: None
    server = http.server.ThreadingHTTPServer(("127.0.0.1", free_port()), handler)
    threading.Thread(target=server.serve_forever, daemon=True).start()
    return server


class Page:
    def __init__(self, profile, url):
        self.port = free_port()
        self.browser = subprocess.Popen(
            ["chromium", "--headless", "--no-sandbox", "--disable-gpu",
             f"--remote-debugging-port={self.port}", f"--user-data-dir={profile}", "about:blank"],
            stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL, start_new_session=True)
        for _ in range(100):
            try:
                tabs = json.load(urllib.request.urlopen(f"http://127.0.0.1:{self.port}/json"))
                break
            except OSError:
                time.sleep(0.1)
        tab = next(t for t in tabs if t["type"] == "page")
        self.ws = websocket.create_connection(tab["webSocketDebuggerUrl"])
        self.next = 0
        self.call("Page.navigate", url=url)
        # The game is up once its storage is mounted and its first frame ran.
        for _ in range(300):
            if self.eval("!!(window.oldhouse && window.oldhouse.ready)"):
                return
            time.sleep(0.1)
        raise SystemExit("the page did not start")

    def call(self, method, **params):
        self.next += 1
        self.ws.send(json.dumps({"id": self.next, "method": method, "params": params}))
        while True:
            message = json.loads(self.ws.recv())
            if message.get("id") == self.next:
                return message

    def eval(self, expression):
        r = self.call("Runtime.evaluate", expression=expression, awaitPromise=True,
                      returnByValue=True)
        return r.get("result", {}).get("result", {}).get("value")

    def save(self, size, byte):
        self.eval(f"FS.writeFile('/data/probe.tmp', new Uint8Array({size}).fill({byte}));"
                  "FS.rename('/data/probe.tmp', '/data/probe')")

    def kill(self):
        os.killpg(self.browser.pid, signal.SIGKILL)
        self.browser.wait()


def main():
    server = serve(SITE)
    url = f"http://127.0.0.1:{server.server_address[1]}/"
    failures = []
    for delay in (0.0, 0.02, 0.1, 0.5, 2.0):
        profile = tempfile.mkdtemp(prefix="oldhouse-web-")
        try:
            page = Page(profile, url)
            page.save(*OLD)
            for _ in range(100):  # the old save is in the database
                if not page.eval("window.oldhouse.persisting()"):
                    break
                time.sleep(0.05)
            page.save(*NEW)
            time.sleep(delay)
            page.kill()
            page = Page(profile, url)
            found = page.eval("(() => { try { const d = FS.readFile('/data/probe');"
                              " return [d.length, d[0], d.every(b => b === d[0])]; }"
                              " catch (e) { return null; } })()")
            page.kill()
            whole = found is not None and found[2] and (found[0], found[1]) in (OLD, NEW)
            which = "missing" if found is None else ("old" if found[0] == OLD[0] else "new")
            print(f"killed {delay:.2f} s after the save: the {which} save" +
                  ("" if whole else f", damaged: {found}"))
            if not whole:
                failures.append(delay)
        finally:
            shutil.rmtree(profile, ignore_errors=True)
    server.shutdown()
    if failures:
        raise SystemExit(f"saves cut short at {failures} s were lost or damaged")


main()
