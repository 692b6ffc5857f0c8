// The content in packages (oldhouseContent, written above by pack_content.py). The first starts
// downloading as soon as this script runs, beside the game's own script and WebAssembly, and
// the game starts once it is in; the others follow one after another once the menu is on
// screen, or at once when the game asks for a file of one. The game's script writes each
// package into its file system as it comes (oldhouse-pre.js).
(function () {
  const page = (globalThis.oldhouse = globalThis.oldhouse || {});
  const packages = oldhouseContent.packages.map((p) => ({...p, bytes: null, done: null, requestedAt: null, arrivedAt: null}));
  const listeners = [];

  function say(line) {
    console.warn(line);
  }

  // The whole package, read as it comes so the page can show how far it is. The size is that
  // of the files: a host's compression changes what travels, not what arrives.
  async function download(p, onBytes) {
    p.requestedAt = performance.now();
    const response = await fetch(p.url);
    if (!response.ok) throw new Error(`${p.url}: HTTP ${response.status}`);
    const bytes = new Uint8Array(p.size);
    let at = 0;
    const reader = response.body.getReader();
    for (;;) {
      const {done, value} = await reader.read();
      if (done) break;
      if (at + value.length > p.size) throw new Error(`${p.url}: more than its ${p.size} bytes`);
      bytes.set(value, at);
      at += value.length;
      if (onBytes) onBytes(at);
    }
    if (at !== p.size) throw new Error(`${p.url}: ${at} of its ${p.size} bytes`);
    return bytes;
  }

  // Tried until it comes: a phone loses its network now and then.
  function fetchPackage(p, onBytes) {
    if (!p.done) {
      p.done = (async () => {
        for (let attempt = 1; ; ++attempt) {
          try {
            p.bytes = await download(p, onBytes);
            p.arrivedAt = performance.now();
            for (const listener of listeners) listener(p);
            return p;
          } catch (error) {
            const wait = Math.min(30, 2 ** attempt);
            say(`the game's content did not download (${error.message}); trying again in ${wait} s`);
            if (page.content.onFailure) page.content.onFailure(p, error);
            await new Promise((resolve) => setTimeout(resolve, wait * 1000));
          }
        }
      })();
    }
    return p.done;
  }

  let restStarted = false;
  page.content = {
    packages,
    // Called with each package as it arrives (the first too).
    onArrival(listener) {
      listeners.push(listener);
      for (const p of packages) if (p.bytes) listener(p);
    },
    first: fetchPackage(packages[0], (at) => {
      if (page.content.onProgress) page.content.onProgress(at, packages[0].size);
    }),
    // The rest in order, one at a time, so the one needed next is never slowed by the others.
    fetchRest() {
      if (restStarted) return;
      restStarted = true;
      (async () => {
        for (const p of packages.slice(1)) await fetchPackage(p);
      })();
    },
    arrived() {
      return packages.every((p) => p.bytes);
    },
  };
})();
