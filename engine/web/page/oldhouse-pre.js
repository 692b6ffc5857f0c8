// The page's side of the game: the content's packages under /content, the browser's storage
// under /data, the script driver for tools (window.oldhouse.run), the hidden page, sound
// unlocked by the first touch.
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
  let failedInARow = 0;
  function persist() {
    if (syncing) {
      again = true;
      return;
    }
    syncing = true;
    FS.syncfs(false, (error) => {
      syncing = false;
      if (error) {
        // A write that comes while the folder is copied (a file gone between the listing and
        // its copy) fails that copy; the next one finds the folder settled.
        if (++failedInARow < 3) {
          again = true;
        } else {
          failedInARow = 0;
          const line = "the browser's storage refused the save: " + error;
          page.errors.push(line);
          console.error(line);
        }
      } else {
        failedInARow = 0;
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
    if (content) {
      addRunDependency("oldhouse-content");
      content.first.then(() => {
        content.onArrival(writePackage);
        removeRunDependency("oldhouse-content");
      });
    } else {
      const line = "the page has no content (oldhouse-content.js did not load)";
      page.errors.push(line);
      console.error(line);
    }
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

  // --- The content: packages from oldhouse-content.js, written under /content as each comes.
  // The game starts once the first is in; a file of a later one is "not yet" to the game
  // (oldhouseContentArrived) until its package is written, and asking brings the rest forward.
  const content = page.content;
  function writePackage(p) {
    if (p.written) return;
    for (const file of p.files) {
      const path = file[0];
      const slash = path.lastIndexOf("/");
      const folder = "/content" + (slash < 0 ? "" : "/" + path.slice(0, slash));
      FS.mkdirTree(folder);
      // The package's buffer is kept and shared by its files, as emscripten's own packages do.
      FS.createDataFile(folder, path.slice(slash + 1), p.bytes.subarray(file[1], file[2]), true, false, true);
    }
    p.written = true;
  }
  Module.oldhouseContentArrived = (path) => {
    if (!content || content.packages.every((p) => p.written)) return true;
    if (FS.analyzePath(path).exists) return true;
    content.fetchRest();
    return false;
  };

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
    // The rest of the house comes once something is on screen.
    if (content) content.fetchRest();
    if (name === (page.menuScene || "Menu") && page.firstMenuFrame === null) page.firstMenuFrame = now;
  };

  Module.onRuntimeInitialized = () => {
    page.ready = true;
    page.readyAt = performance.now();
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
