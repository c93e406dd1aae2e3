// Inside each calc module (emscripten's --pre-js): the module's WebAssembly is
// instantiated from what fetch-wasm.js got, through the documented
// Module.instantiateWasm hook, so the glue's own loading (which differs between
// emscripten releases) never runs.
Module['instantiateWasm'] = function (imports, receive) {
  calcModuleWasm.instantiate(imports).then(
    function (result) { receive(result.instance, result.module); },
    function (reason) { abort(reason); });
  return {};
};
