// Put in front of each calc module's script (emscripten's --extern-pre-js): the
// script's own element, known only while the script runs, by which the module
// finds its WebAssembly (web/loader/load-wasm.js).
var calcModuleScript = document.currentScript;
