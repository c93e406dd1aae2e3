#!/usr/bin/python3
"""Writes the embedded copy of a calc module's WebAssembly:

    write-embedded-wasm.py MODULE.wasm OUT.js

OUT.js sets self.calcModuleEmbeddedWasm to the module's bytes as base64. A page
opened from disk, which may fetch nothing, loads it as a script (web/loader/
load-wasm.js); a page made into one file has it inline."""
import base64
import pathlib
import sys


def main(wasm, out):
    encoded = base64.b64encode(pathlib.Path(wasm).read_bytes()).decode("ascii")
    script = ("// The WebAssembly of " + pathlib.Path(wasm).name + ", for pages opened from disk.\n"
              "self.calcModuleEmbeddedWasm = '" + encoded + "';\n")
    partial = pathlib.Path(out + ".partial")
    partial.write_text(script, encoding="ascii")
    partial.replace(out)


if __name__ == "__main__":
    if len(sys.argv) != 3:
        sys.exit(__doc__)
    main(*sys.argv[1:])
