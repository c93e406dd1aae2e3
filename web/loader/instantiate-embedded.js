// Linked in front of each calc module (--pre-js). The module's WebAssembly is
// carried inside its script as base64; it is compiled from those bytes here, so
// that the glue never fetches it: a fetch of the data: URL would be refused by
// the pages' connect-src, and a page opened from disk may fetch nothing at all.
Module['instantiateWasm'] = function (imports, receive) {
  WebAssembly.instantiate(tryParseAsDataURI(wasmBinaryFile), imports).then(
    function (result) { receive(result.instance, result.module); },
    function (reason) { abort(reason); });
  return {};
};
