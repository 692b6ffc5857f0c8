"""Headless Chromium driven over the DevTools protocol, and a static server for the site.

Standard library plus Debian's python3-websocket. Everything stays on this machine: the
server listens on 127.0.0.1 and Chromium resolves no other host.
"""

import functools
import gzip
import http.server
import json
import os
import shutil
import subprocess
import tempfile
import threading
import time
import urllib.request

import websocket

FLAGS = [
    "--headless",
    "--disable-gpu",
    "--disable-quic",
    "--no-first-run",
    "--disable-background-networking",
    "--disable-component-update",
    "--disable-sync",
    # The page may name online services; none of them is reached from a test.
    "--host-resolver-rules=MAP * ~NOTFOUND, EXCLUDE 127.0.0.1",
]


class Failure(Exception):
    """A step that did not happen; the message says which and what was seen instead."""


def find_chromium():
    path = os.environ.get("OLDHOUSE_CHROMIUM")
    if path:
        if not os.access(path, os.X_OK):
            raise Failure(f"OLDHOUSE_CHROMIUM={path} is not an executable")
        return path
    for name in ("chromium", "chromium-browser", "google-chrome"):
        found = shutil.which(name)
        if found:
            return found
    raise Failure("no chromium on PATH (set OLDHOUSE_CHROMIUM or run scripts/bootstrap)")


class _Handler(http.server.SimpleHTTPRequestHandler):
    extensions_map = {
        **http.server.SimpleHTTPRequestHandler.extensions_map,
        ".wasm": "application/wasm",
        ".js": "text/javascript",
        ".data": "application/octet-stream",
    }
    gzip_cache = None  # path -> compressed bytes, when the server compresses

    def log_message(self, *args):
        pass

    def end_headers(self):
        # Every load is a fresh one: the flows test what a player's first visit fetches.
        self.send_header("Cache-Control", "no-store")
        super().end_headers()

    def do_GET(self):
        if self.gzip_cache is None or "gzip" not in self.headers.get("Accept-Encoding", ""):
            return super().do_GET()
        path = self.translate_path(self.path)
        if os.path.isdir(path):
            path = os.path.join(path, "index.html")
        if not os.path.isfile(path):
            return super().do_GET()
        body = self.gzip_cache.get(path)
        if body is None:
            with open(path, "rb") as f:
                body = gzip.compress(f.read(), 9)
            self.gzip_cache[path] = body
        self.send_response(200)
        self.send_header("Content-Type", self.guess_type(path))
        self.send_header("Content-Encoding", "gzip")
        self.send_header("Content-Length", str(len(body)))
        self.end_headers()
        self.wfile.write(body)


class StaticServer:
    """Serves a folder on 127.0.0.1 at a free port, on a thread of its own."""

    def __init__(self, folder, compress=False):
        if not os.path.isfile(os.path.join(folder, "index.html")):
            raise Failure(f"{folder} has no index.html: build the site first")
        handler = type("Handler", (_Handler,), {"gzip_cache": {} if compress else None})
        self.httpd = http.server.ThreadingHTTPServer(
            ("127.0.0.1", 0), functools.partial(handler, directory=folder))
        self.url = f"http://127.0.0.1:{self.httpd.server_address[1]}/"
        self.thread = threading.Thread(target=self.httpd.serve_forever, daemon=True)
        self.thread.start()

    def close(self):
        self.httpd.shutdown()
        self.httpd.server_close()


class Chromium:
    """One headless Chromium with a fresh profile; closed with everything it left."""

    def __init__(self, binary=None, extra_flags=()):
        self.profile = tempfile.mkdtemp(prefix="oldhouse-chromium-")
        flags = FLAGS + [f"--user-data-dir={self.profile}", "--remote-debugging-port=0"]
        if os.geteuid() == 0:
            flags.append("--no-sandbox")
        self.log = open(os.path.join(self.profile, "chromium.log"), "w+")
        self.proc = subprocess.Popen([binary or find_chromium(), *flags, *extra_flags,
                                      "about:blank"], stdout=self.log, stderr=self.log,
                                     stdin=subprocess.DEVNULL, start_new_session=True)
        self.port = self._debugging_port(deadline=time.monotonic() + 30)

    def _debugging_port(self, deadline):
        marker = os.path.join(self.profile, "DevToolsActivePort")
        while time.monotonic() < deadline:
            if self.proc.poll() is not None:
                raise Failure(f"chromium exited at start ({self.proc.returncode}): "
                              + self.tail_of_log())
            try:
                with open(marker) as f:
                    first = f.readline().strip()
                if first:
                    return int(first)
            except (OSError, ValueError):
                pass
            time.sleep(0.05)
        raise Failure("chromium did not open its DevTools port within 30 s: " + self.tail_of_log())

    def tail_of_log(self):
        self.log.flush()
        self.log.seek(0)
        return self.log.read()[-2000:]

    def page(self):
        """A session on the browser's first page."""
        with urllib.request.urlopen(f"http://127.0.0.1:{self.port}/json/list", timeout=10) as r:
            targets = json.load(r)
        pages = [t for t in targets if t.get("type") == "page"]
        if not pages:
            raise Failure("chromium shows no page")
        return Session(pages[0]["webSocketDebuggerUrl"])

    def close(self):
        if self.proc.poll() is None:
            self.proc.terminate()
            try:
                self.proc.wait(10)
            except subprocess.TimeoutExpired:
                self.proc.kill()
                self.proc.wait()
        self.log.close()
        shutil.rmtree(self.profile, ignore_errors=True)


class Session:
    """Commands and events of one page over its DevTools socket."""

    def __init__(self, url):
        self.ws = websocket.create_connection(url, timeout=30, suppress_origin=True)
        self.next_id = 0
        self.events = []  # (method, params), in arrival order
        self.answers = {}  # command id -> its answer, until its sender takes it
        self.listeners = []

    def close(self):
        self.ws.close()

    def send(self, method, answer_within=30, **params):
        """A command's result. Events arriving meanwhile go to the listeners, which may send
        commands of their own."""
        self.next_id += 1
        my_id = self.next_id
        self.ws.send(json.dumps({"id": my_id, "method": method, "params": params}))
        deadline = time.monotonic() + answer_within
        while my_id not in self.answers:
            left = deadline - time.monotonic()
            if left <= 0:
                raise Failure(f"{method}: no answer from chromium within {answer_within} s")
            self._receive(left)
        message = self.answers.pop(my_id)
        if "error" in message:
            raise ProtocolError(method, message["error"])
        return message.get("result", {})

    def _receive(self, timeout):
        self.ws.settimeout(max(timeout, 0.01))
        try:
            message = json.loads(self.ws.recv())
        except websocket.WebSocketTimeoutException:
            return
        if "id" in message:
            self.answers[message["id"]] = message
        elif "method" in message:
            event = (message["method"], message.get("params", {}))
            self.events.append(event)
            for listener in self.listeners:
                listener(*event)

    def pump(self, seconds):
        """Lets events arrive for a while."""
        deadline = time.monotonic() + seconds
        while (left := deadline - time.monotonic()) > 0:
            self._receive(left)

    def evaluate(self, expression, timeout=30):
        """The value of a JavaScript expression; promises are awaited."""
        result = self.send("Runtime.evaluate", answer_within=timeout + 5, expression=expression,
                           awaitPromise=True, returnByValue=True, timeout=timeout * 1000)
        if "exceptionDetails" in result:
            details = result["exceptionDetails"]
            text = details.get("exception", {}).get("description") or details.get("text")
            # The first line says what; the stack behind it is the page's script, not the game.
            raise Failure(f"{expression[:80]}: {(text or '').splitlines()[0] if text else text}")
        return result.get("result", {}).get("value")


class ProtocolError(Failure):
    def __init__(self, method, error):
        super().__init__(f"{method}: {error.get('message')} ({error.get('code')})")
        self.code = error.get("code")

