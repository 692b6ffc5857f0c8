// The page's side of the game: the browser's storage under /data, the script driver for tools
// (window.oldhouse.run), the hidden page, sound unlocked by the first touch.
(function () {
  const page = (globalThis.oldhouse = globalThis.oldhouse || {});
  page.errors = page.errors || [];
  page.firstMenuFrame = page.firstMenuFrame || null;
  page.scenesShown = page.scenesShown || {};

  // --- Storage: /data lives in IndexedDB. Every write of the game ends in a rename (a file
  // written beside the old one, then moved over it); after each, the folder is copied to the
  // database in one transaction, so a tab closed meanwhile keeps the old copy or the new one.
  let syncing = false;
  let again = false;
  function persist() {
    if (syncing) {
      again = true;
      return;
    }
    syncing = true;
    FS.syncfs(false, (error) => {
      syncing = false;
      if (error) {
        const line = "the browser's storage refused the save: " + error;
        page.errors.push(line);
        console.error(line);
      }
      if (again) {
        again = false;
        persist();
      } else if (page.onPersisted) {
        page.onPersisted();
      }
    });
  }
  page.persisting = () => syncing || again;

  Module.preRun = Module.preRun || [];
  Module.preRun.push(() => {
    // The page's address sets the game's settings, as the environment does on the desktop:
    // ?OLDHOUSE_TIME_URL=http://127.0.0.1:9000/time points the time service at a local server.
    new URLSearchParams(location.search).forEach((value, name) => {
      if (/^OLDHOUSE_[A-Z_]+$/.test(name)) ENV[name] = value;
    });
    // The browser's languages stand for the locale: the game takes the first it has words for.
    const languages = navigator.languages && navigator.languages.length
      ? navigator.languages : [navigator.language || "en"];
    ENV.LANG = languages.join(":");
    FS.mkdir("/data");
    FS.mount(IDBFS, {}, "/data");
    const rename = FS.rename;
    FS.rename = function (from, to) {
      const result = rename.apply(this, arguments);
      if (String(to).startsWith("/data/")) persist();
      return result;
    };
    const unlink = FS.unlink;
    FS.unlink = function (path) {
      const result = unlink.apply(this, arguments);
      if (String(path).startsWith("/data/")) persist();
      return result;
    };
    addRunDependency("oldhouse-storage");
    FS.syncfs(true, (error) => {
      if (error) {
        const line = "the browser's storage could not be read: " + error;
        page.errors.push(line);
        console.error(line);
      }
      removeRunDependency("oldhouse-storage");
    });
  });

  // --- The script driver.
  let nextScript = 1;
  const waiting = new Map();
  page.run = function (text) {
    return new Promise((resolve, reject) => {
      const id = nextScript++;
      waiting.set(id, {resolve, reject});
      const start = () => Module.ccall("oldhouse_run", null, ["number", "string"], [id, String(text)]);
      if (page.ready) start();
      else (page.whenReady = page.whenReady || []).push(start);
    });
  };
  Module.oldhouseScriptDone = (id, printed, error) => {
    const call = waiting.get(id);
    if (!call) return;
    waiting.delete(id);
    const lines = printed.split("\n");
    if (lines.length && lines[lines.length - 1] === "") lines.pop();
    if (error) {
      const failure = new Error(error);
      failure.lines = lines;
      call.reject(failure);
    } else {
      call.resolve(lines);
    }
  };
  Module.oldhouseSceneShown = (name) => {
    const now = performance.now();
    if (!(name in page.scenesShown)) page.scenesShown[name] = now;
    if (name === (page.menuScene || "Menu") && page.firstMenuFrame === null) page.firstMenuFrame = now;
  };

  Module.onRuntimeInitialized = () => {
    page.ready = true;
    for (const start of page.whenReady || []) start();
    page.whenReady = [];
  };

  // --- The page and the player.
  document.addEventListener("visibilitychange", () => {
    if (page.ready) Module._oldhouse_page_hidden(document.hidden ? 1 : 0);
  });
  // Browsers start sound only after a touch, a click or a key.
  const unlock = () => {
    const context = Module.SDL2 && Module.SDL2.audioContext;
    if (context && context.state === "suspended") context.resume();
  };
  for (const kind of ["touchend", "pointerup", "keydown"])
    window.addEventListener(kind, unlock, {capture: true, passive: true});

  Module.print = Module.print || ((text) => console.log(text));
  Module.printErr = Module.printErr || ((text) => console.warn(text));
  Module.canvas = Module.canvas || document.getElementById("canvas");
  Module.oldhouseInsets = document.getElementById("insets");
})();
