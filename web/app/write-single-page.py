#!/usr/bin/python3
"""Writes one page of the site folder as one self-contained HTML file:

    write-single-page.py SITE_DIR PAGE OUT_FILE [SITE_PAGE=FILE...]
                                          (PAGE: tankcalc.html, en/tankcalc.html)

Its style sheets and scripts go inline, its pictures and fonts in as data: URLs,
and in front of a calc module's script (which a page script names in
data-calc-module) the embedded copy of its WebAssembly
(NAME-embedded.js), which the module then takes instead of fetching the .wasm. The file can be saved,
mailed or kept anywhere and opened from disk on its own. Its
Content-Security-Policy allows exactly the inline parts, by their SHA-256, and
data: pictures and fonts; nothing may be fetched. The installed app's part of the
page script does nothing there: the file has no folder to keep offline.

SITE_PAGE=FILE names the single file of a page of the folder (en/tankcalc.html=
tankcalc-en.html): a link to that page (the other language's, the page's own
restart link) leads to that file instead, which is to sit beside this one."""
import base64
import hashlib
import os.path
import pathlib
import re
import sys

MEDIA_TYPES = {".png": "image/png", ".jpg": "image/jpeg", ".webp": "image/webp",
               ".woff2": "font/woff2"}
EMBEDDED_COPY = "-embedded.js"  # tankcalc-calc.js -> tankcalc-calc-embedded.js


def data_url(file):
    encoded = base64.b64encode(file.read_bytes()).decode("ascii")
    return f"data:{MEDIA_TYPES[file.suffix]};base64,{encoded}"


def with_inline_urls(css, site):
    return re.sub(r'url\("([^"]+)"\)', lambda m: f'url("{data_url(site / m.group(1))}")', css)


def digest(text):
    return "'sha256-" + base64.b64encode(hashlib.sha256(text.encode("utf-8")).digest()).decode() + "'"


def inline_script(text, name):
    # A script inside <script> ends at the first "</script": none may contain one.
    if re.search(r"</script|<!--", text, re.IGNORECASE):
        sys.exit(f"write-single-page: {name} cannot go inline")
    return text


def main(site_dir, page, out_file, *single_names):
    site = pathlib.Path(site_dir)
    html = (site / page).read_text(encoding="utf-8")
    styles, scripts = [], []
    singles = dict(pair.split("=", 1) for pair in single_names)

    def site_path(address):
        """The folder's path of an address written in the page (en/ pages: ../page.css)."""
        return os.path.normpath(os.path.join(os.path.dirname(page), address))

    def style(match):
        name = site_path(match.group(1))
        css = with_inline_urls((site / name).read_text(encoding="utf-8"), site)
        styles.append(css)
        return f'<style{match.group(2)}>{css}</style>'

    def inline(address):
        name = site_path(address)
        embedded = site / (name.removesuffix(".js") + EMBEDDED_COPY)
        if embedded.is_file():
            scripts.append(inline_script(embedded.read_text(encoding="utf-8"), embedded.name))
        scripts.append(inline_script((site / name).read_text(encoding="utf-8"), name))

    def script(match):
        # The calc module a page script starts after the first paint goes inline in
        # front of it: the inline page script names none and finds it there.
        calc_module = re.search(r' data-calc-module="([^"]+)"', match.group(2))
        if calc_module:
            inline(calc_module.group(1))
        inline(match.group(1))
        return ""

    def link(match):
        name = site_path(match.group(1))
        return f'href="{singles.get(name, match.group(1))}"'

    # A style sheet keeps its media query: <style media>.
    html = re.sub(r'<link rel="stylesheet" href="([^"]+)"((?: media="[^"]*")?)>', style, html)
    # Deferred scripts run in order once the document is parsed: inline, they go
    # last in the body, in the same order.
    html = re.sub(r'<script defer(?: [a-z]+="[^"]*")* src="([^"]+)"([^>]*)></script>\n', script, html)
    # Pictures: the page icon, an image's src and each candidate of its srcset.
    html = re.sub(r'(?<=[" ,])(?:\.\./)*assets/[^" ,]+\.(?:png|jpg|webp)(?=[" ,])',
                  lambda m: data_url(site / site_path(m.group(0))), html)
    # Links to the folder's pages: to their single files, where they have one.
    html = re.sub(r'href="([^":#]+\.html)"', link, html)
    if re.search(r'(?<![\w-])(src|href|srcset)="(?!data:|#)[^"]*\.(png|jpg|webp|js|css|woff2)[" ]', html):
        sys.exit(f"write-single-page: {page} still names a file of the folder")
    body_end = html.rindex("</body>")
    html = (html[:body_end] + "".join(f"<script>{s}</script>\n" for s in scripts) +
            html[body_end:])
    policy = ("default-src 'none'; script-src " + " ".join(digest(s) for s in scripts) +
              " 'wasm-unsafe-eval'; style-src " + " ".join(digest(s) for s in styles) +
              "; img-src data:; font-src data:; base-uri 'none'; form-action 'none'")
    html, count = re.subn(r'(<meta http-equiv="Content-Security-Policy" content=")[^"]*"',
                          lambda m: m.group(1) + policy + '"', html)
    if count != 1:
        sys.exit(f"write-single-page: {page} has no Content-Security-Policy to replace")
    out = pathlib.Path(out_file)
    out.parent.mkdir(parents=True, exist_ok=True)
    out.write_text(html, encoding="utf-8")


if __name__ == "__main__":
    if len(sys.argv) < 4 or any("=" not in pair for pair in sys.argv[4:]):
        sys.exit(__doc__)
    main(*sys.argv[1:])
