// Put in front of each calc module's script (emscripten's --extern-pre-js), so
// it runs when the script itself runs, before the page script calls the module:
// the WebAssembly is on its way while the other deferred scripts run.
//
// Where the page is served (http, https), the WebAssembly is the .wasm file
// beside this script, fetched once and compiled while it streams in. A page
// opened from disk (file:) may fetch nothing, so there it is the copy that
// NAME-embedded.js carries as base64, a script loaded only there; a page made
// into one file has that script inline, in front of this one.
var calcModuleWasm = (function (script) {
  'use strict';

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

  const served = !self.calcModuleEmbeddedWasm && /^https?:$/.test(location.protocol);
  // The credentials a <link rel=preload as=fetch crossorigin> would use.
  const source = served
    ? fetch(script.src.replace(/\.js$/, '.wasm'), { credentials: 'same-origin' })
    : embeddedCopy();
  // A failure is reported when the module asks for the WebAssembly, not before.
  source.catch(() => {});

  // Streaming compilation needs the WebAssembly's own media type; a host that
  // sends another one gets the same response read whole, without a second fetch.
  function compiled(response, imports) {
    if (!response.ok) throw new Error(`${response.url}: HTTP ${response.status}`);
    const type = (response.headers.get('Content-Type') || '').split(';')[0].trim().toLowerCase();
    if (type === 'application/wasm' && typeof WebAssembly.instantiateStreaming === 'function') {
      return WebAssembly.instantiateStreaming(response, imports);
    }
    return response.arrayBuffer().then((bytes) => WebAssembly.instantiate(bytes, imports));
  }

  return {
    // Resolves to { instance, module }.
    instantiate(imports) {
      return source.then((got) => got instanceof Uint8Array
        ? WebAssembly.instantiate(got, imports)
        : compiled(got, imports));
    },
  };
})(document.currentScript);
