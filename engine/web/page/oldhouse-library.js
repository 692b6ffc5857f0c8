// Functions of emscripten's runtime that SDL's browser code and the page's script (ENV) call
// without asking for them;
// the program calls oldhouse_keep_sdl_runtime once so that they are linked in.
mergeInto(LibraryManager.library, {
  oldhouse_keep_sdl_runtime__deps: ['$autoResumeAudioContext', '$dynCall', '$ENV'],
  oldhouse_keep_sdl_runtime: function () {},
});
