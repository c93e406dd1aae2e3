#!/usr/bin/python3
"""Draws every picture of tankcalc and coresizer and writes them under assets/.

Run from anywhere: /usr/bin/python3 assets/tools/make_assets.py
Needs Debian's python3-pil and the DejaVu fonts (fonts-dejavu-core).
"""

import os
import sys

from PIL import Image

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

import coresizer_pictures  # noqa: E402
import tankcalc_pictures  # noqa: E402
from bitmap_files import bmp_bytes, ico_bytes  # noqa: E402
from palettes import (TRANSPARENT_INDEX, VGA16, greyed, keyed_to_rgba,  # noqa: E402
                      quantised_256, side_by_side)
from raster import render_crisp, render_smooth  # noqa: E402

ASSETS = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))


def _path(*parts):
    path = os.path.join(ASSETS, *parts)
    os.makedirs(os.path.dirname(path), exist_ok=True)
    return path


def _write(data, *parts):
    with open(_path(*parts), "wb") as file:
        file.write(data)


def write_glyph(layers, size, *parts):
    """A 16-colour glyph on the transparent key colour, and its 32-bit twin."""
    image = render_crisp(size, layers, VGA16, TRANSPARENT_INDEX)
    _write(bmp_bytes(image, 4), *parts[:-1], parts[-1] + ".bmp")
    keyed_to_rgba(image).save(_path(*parts[:-1], parts[-1] + ".png"))


def write_button_glyph(layers, *parts):
    """A 32 x 16 strip: the normal 16 x 16 glyph and its greyed twin for the disabled state."""
    normal = render_crisp((16, 16), layers, VGA16, TRANSPARENT_INDEX)
    strip = side_by_side(normal, greyed(normal))
    _write(bmp_bytes(strip, 4), *parts[:-1], parts[-1] + ".bmp")
    keyed_to_rgba(strip).save(_path(*parts[:-1], parts[-1] + ".png"))


def icon_images(icon, size, depths):
    """(image, mask, bits) entries of one icon size, 4-bit crisp and 8-bit smooth."""
    entries = []
    for bits in depths:
        if bits == 4:
            image = render_crisp((size, size), icon(size), VGA16 + [(1, 2, 3)], 16)
            # index 16 marks "outside the tile"; it becomes transparent black
            mask = Image.new("1", image.size, 0)
            pixels, mask_pixels = image.load(), mask.load()
            for y in range(size):
                for x in range(size):
                    if pixels[x, y] == 16:
                        pixels[x, y] = 0
                        mask_pixels[x, y] = 1
            entries.append((image, mask, 4))
        else:
            image, mask = quantised_256(render_smooth((size, size), icon(size)))
            entries.append((image, mask, 8))
    return entries


def write_tankcalc():
    write_glyph(tankcalc_pictures.inductance_glyph(), (20, 20), "tankcalc", "glyph-inductance")
    write_glyph(tankcalc_pictures.capacitance_glyph(), (20, 20), "tankcalc", "glyph-capacitance")
    write_glyph(tankcalc_pictures.frequency_glyph(), (20, 20), "tankcalc", "glyph-frequency")

    picture = render_smooth((188, 126), tankcalc_pictures.author(), (255, 255, 255, 255))
    author, _mask = quantised_256(picture)
    _write(bmp_bytes(author, 8), "tankcalc", "author.bmp")
    author.convert("RGB").save(_path("tankcalc", "author.png"))

    sizes = (16, 32, 48)
    entries = [e for bits in (4, 8) for size in sizes
               for e in icon_images(tankcalc_pictures.icon, size, (bits,))]
    _write(ico_bytes(entries), "tankcalc", "tankcalc.ico")
    for size in sizes:
        render_smooth((size, size), tankcalc_pictures.icon(size)).save(
            _path("tankcalc", "icons", f"{size}x{size}", "tankcalc.png"))


def write_coresizer():
    write_button_glyph(coresizer_pictures.calculator_glyph(), "coresizer", "glyph-calculate")
    write_button_glyph(coresizer_pictures.eraser_glyph(), "coresizer", "glyph-clear")
    write_button_glyph(coresizer_pictures.door_glyph(), "coresizer", "glyph-exit")

    for name, size, drawing in (("core-e.jpg", (100, 93), coresizer_pictures.e_core),
                                ("core-ring.jpg", (100, 103), coresizer_pictures.ring_core)):
        image = render_smooth(size, drawing(), (255, 255, 255, 255)).convert("RGB")
        # baseline, YCbCr, every component sampled 1 x 1
        image.save(_path("coresizer", name), "JPEG", quality=92, subsampling=0,
                   progressive=False, optimize=False)

    _write(ico_bytes(icon_images(coresizer_pictures.icon, 32, (4,))), "coresizer", "coresizer.ico")
    for size in (16, 32, 48):
        render_smooth((size, size), coresizer_pictures.icon(size)).save(
            _path("coresizer", "icons", f"{size}x{size}", "coresizer.png"))


if __name__ == "__main__":
    write_tankcalc()
    write_coresizer()
