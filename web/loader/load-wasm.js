// Inside each calc module (emscripten's --pre-js, minified with the glue): the
// module's WebAssembly, instantiated through the documented Module.instantiateWasm
// hook, so that the glue's own loading, which differs between emscripten
// releases, never runs.
//
// Where the page is served (http, https), the WebAssembly is the .wasm file
// beside the module's script, fetched once and compiled while it streams in (the
// page script starts the module's script after the first paint, so the .wasm
// comes after it too). A
// page opened from disk (file:) may fetch nothing, so there it is the copy that
// NAME-embedded.js carries as base64, a script loaded only there; a page made
// into one file has that script inline, in front of the module's.
(function () {
  const script = calcModuleScript;

  function decoded(base64) {
    const text = atob(base64);
    const bytes = new Uint8Array(text.length);
    for (let i = 0; i < text.length; ++i) bytes[i] = text.charCodeAt(i);
    return bytes;
  }

  function embeddedCopy() {
    if (self.calcModuleEmbeddedWasm) return Promise.resolve(decoded(self.calcModuleEmbeddedWasm));
    return new Promise((resolve, reject) => {
      const copy = document.createElement('script');
      copy.src = script.src.replace(/\.js$/, '-embedded.js');
      copy.onload = () => resolve(decoded(self.calcModuleEmbeddedWasm));
      copy.onerror = () => reject(new Error(`${copy.src} did not load`));
      document.head.append(copy);
    });
  }

  // Streaming compilation needs the WebAssembly's own media type; a host that
  // sends another one gets the same response read whole, without a second fetch.
  function instantiated(response, imports) {
    if (!response.ok) throw new Error(`${response.url}: HTTP ${response.status}`);
    const type = (response.headers.get('Content-Type') || '').split(';')[0].trim().toLowerCase();
    if (type === 'application/wasm' && typeof WebAssembly.instantiateStreaming === 'function') {
      return WebAssembly.instantiateStreaming(response, imports);
    }
    return response.arrayBuffer().then((bytes) => WebAssembly.instantiate(bytes, imports));
  }

  function wasmInstance(imports) {
    const served = !self.calcModuleEmbeddedWasm && /^https?:$/.test(location.protocol);
    if (!served) return embeddedCopy().then((bytes) => WebAssembly.instantiate(bytes, imports));
    const url = script.src.replace(/\.js$/, '.wasm');
    // The credentials a <link rel=preload as=fetch crossorigin> would use.
    return fetch(url, { credentials: 'same-origin' })
      .then((response) => instantiated(response, imports));
  }

  Module['instantiateWasm'] = function (imports, receive) {
    wasmInstance(imports).then(
      (result) => receive(result.instance, result.module),
      (reason) => abort(reason));
    return {};
  };
})();
