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
from bitmap_files import ico_bytes  # noqa: E402
from palettes import (TEAL, TRANSPARENT_INDEX, VGA16, WHITE, greyed, keyed_to_rgba,  # noqa: E402
                      quantised_256, side_by_side)
from raster import render_crisp, render_smooth  # noqa: E402
from svg_files import svg_bytes  # noqa: E402

ASSETS = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))

# Device pixel ratios drawn for high-density screens, beside the 1x pictures; a 2x file is named
# as Qt names it: glyph-inductance@2x.png. Qt shows it at 1.5x and at 2x, scaled down at 1.5x.
HIGH_DENSITY_RATIOS = (2,)

# The icon sizes of the desktop icon theme (hicolor); the .ico files keep the classic three.
ICON_SIZES = (16, 32, 48, 64, 128, 256)

# The installed web app's icons (its manifest names them): the drawing at these sizes, and a
# maskable one, which a phone's launcher crops to its own shape (a circle, a squircle).
WEB_APP_ICON_SIZES = (192, 512)
MASKABLE_ICON_SIZE = 512
# A maskable icon is shown cropped to the circle of 80 % of its width round its middle (the
# safe circle). The drawing is centred on the smallest circle round it, which is made this share
# of the safe circle: inside it, with room for the smoothed edges, and as large as it can be.
MASKABLE_SAFE_SHARE = 0.8
MASKABLE_DRAWING_REACH = 0.96

# The scalable icon is the drawing at this size, where every shape is in proportion (the
# smaller ones round their strokes to whole pixels).
SCALABLE_ICON_SIZE = 64


def _path(*parts):
    path = os.path.join(ASSETS, *parts)
    os.makedirs(os.path.dirname(path), exist_ok=True)
    return path


def _write(data, *parts):
    with open(_path(*parts), "wb") as file:
        file.write(data)


def _at(name, ratio):
    """The file name of the picture drawn at `ratio`: name@2x.png for 2."""
    stem, extension = os.path.splitext(name)
    return name if ratio == 1 else f"{stem}@{ratio}x{extension}"


def write_glyph(layers, size, *parts):
    """A 16-colour glyph drawn on the transparent key colour, written as 32-bit PNG at 1x and 2x."""
    for ratio in (1,) + HIGH_DENSITY_RATIOS:
        image = render_crisp(size, layers, VGA16, TRANSPARENT_INDEX, ratio)
        keyed_to_rgba(image).save(_path(*parts[:-1], _at(parts[-1] + ".png", ratio)),
                                  optimize=True)


def write_button_glyph(layers, *parts):
    """A 32 x 16 strip: the normal 16 x 16 glyph and its greyed twin for the disabled state."""
    for ratio in (1,) + HIGH_DENSITY_RATIOS:
        normal = render_crisp((16, 16), layers, VGA16, TRANSPARENT_INDEX, ratio)
        strip = side_by_side(normal, greyed(normal, shadow=ratio))
        keyed_to_rgba(strip).save(_path(*parts[:-1], _at(parts[-1] + ".png", ratio)),
                                  optimize=True)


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


def write_window_icon(entries, program):
    """The images of an .ico that a window shows, as 32-bit PNG files: for each size the
    one of the most colours, its masked pixels transparent black, as Qt reads the .ico.
    The programs read these rather than the .ico, whose decoder is a plugin."""
    best = {}
    for image, mask, bits in entries:
        if image.size not in best or bits > best[image.size][2]:
            best[image.size] = (image, mask, bits)
    for (width, _height), (image, mask, _bits) in best.items():
        rgba = image.convert("RGBA")
        pixels, mask_pixels = rgba.load(), mask.load()
        for y in range(rgba.size[1]):
            for x in range(rgba.size[0]):
                if mask_pixels[x, y]:
                    pixels[x, y] = (0, 0, 0, 0)
        rgba.save(_path(program, f"window-icon-{width}.png"))


def enclosing_circle(image):
    """Centre and radius of (nearly) the smallest circle round the drawn pixels of an RGBA
    picture: Badoiu and Clarkson's steps towards the farthest point, over the pixels that
    end a row (the others lie inside)."""
    alpha = image.getchannel("A").load()
    width, height = image.size
    points = []
    for y in range(height):
        xs = [x for x in range(width) if alpha[x, y]]
        if xs:
            points += [(xs[0], y), (xs[0] + 1, y + 1), (xs[-1] + 1, y), (xs[-1] + 1, y + 1),
                       (xs[0], y + 1), (xs[-1], y)]
    cx, cy = points[0]
    for step in range(1, 1000):
        fx, fy = max(points, key=lambda p: (p[0] - cx) ** 2 + (p[1] - cy) ** 2)
        cx += (fx - cx) / (step + 1)
        cy += (fy - cy) / (step + 1)
    radius = max(((x - cx) ** 2 + (y - cy) ** 2) ** 0.5 for x, y in points)
    return cx, cy, radius


def write_web_app_icons(icon, maskable_icon, background, program):
    """The icons of the installed web app: plain ones on transparency, and the maskable one,
    `maskable_icon`'s drawing on a square of `background` out to the edges, centred on the
    circle round it and scaled so that the circle fills the safe circle (less a margin)."""
    for size in WEB_APP_ICON_SIZES:
        render_smooth((size, size), icon(size)).save(
            _path(program, "web-app", f"icon-{size}.png"))
    reference = 1024
    _cx, _cy, radius = enclosing_circle(render_smooth((reference, reference),
                                                      maskable_icon(reference)))
    reach = MASKABLE_ICON_SIZE * MASKABLE_SAFE_SHARE / 2 * MASKABLE_DRAWING_REACH
    drawing_size = round(reference * reach / radius)
    drawing = render_smooth((drawing_size, drawing_size), maskable_icon(drawing_size))
    cx, cy, _radius = enclosing_circle(drawing)
    maskable = Image.new("RGBA", (MASKABLE_ICON_SIZE, MASKABLE_ICON_SIZE),
                         tuple(background) + (255,))
    middle = MASKABLE_ICON_SIZE / 2
    left, top = round(middle - cx), round(middle - cy)
    # The drawing may be larger than the icon where its corners are empty: crop it to the icon.
    box = (max(0, -left), max(0, -top),
           min(drawing_size, MASKABLE_ICON_SIZE - left), min(drawing_size, MASKABLE_ICON_SIZE - top))
    maskable.alpha_composite(drawing.crop(box), (max(0, left), max(0, top)))
    maskable.save(_path(program, "web-app", f"icon-maskable-{MASKABLE_ICON_SIZE}.png"))


def write_tankcalc():
    write_glyph(tankcalc_pictures.inductance_glyph(), (20, 20), "tankcalc", "glyph-inductance")
    write_glyph(tankcalc_pictures.capacitance_glyph(), (20, 20), "tankcalc", "glyph-capacitance")
    write_glyph(tankcalc_pictures.frequency_glyph(), (20, 20), "tankcalc", "glyph-frequency")

    for ratio in (1,) + HIGH_DENSITY_RATIOS:
        picture = render_smooth((188, 126), tankcalc_pictures.author(), (255, 255, 255, 255),
                                ratio)
        author, _mask = quantised_256(picture)
        # as a palette PNG: a third of the pixel data of its RGB twin to inflate and unfilter
        author.save(_path("tankcalc", _at("author.png", ratio)), optimize=True)

    sizes = (16, 32, 48)
    entries = [e for bits in (4, 8) for size in sizes
               for e in icon_images(tankcalc_pictures.icon, size, (bits,))]
    _write(ico_bytes(entries), "tankcalc", "tankcalc.ico")
    write_window_icon(entries, "tankcalc")
    for size in ICON_SIZES:
        render_smooth((size, size), tankcalc_pictures.icon(size)).save(
            _path("tankcalc", "icons", f"{size}x{size}", "tankcalc.png"))
    _write(svg_bytes(SCALABLE_ICON_SIZE, tankcalc_pictures.icon(SCALABLE_ICON_SIZE)),
           "tankcalc", "icons", "scalable", "tankcalc.svg")
    write_web_app_icons(tankcalc_pictures.icon, tankcalc_pictures.maskable_icon, TEAL, "tankcalc")


def write_coresizer():
    write_button_glyph(coresizer_pictures.calculator_glyph(), "coresizer", "glyph-calculate")
    write_button_glyph(coresizer_pictures.eraser_glyph(), "coresizer", "glyph-clear")
    write_button_glyph(coresizer_pictures.door_glyph(), "coresizer", "glyph-exit")

    for name, size, drawing in (("core-e.jpg", (100, 93), coresizer_pictures.e_core),
                                ("core-ring.jpg", (100, 103), coresizer_pictures.ring_core)):
        for ratio in (1,) + HIGH_DENSITY_RATIOS:
            image = render_smooth(size, drawing(), (255, 255, 255, 255), ratio).convert("RGB")
            # baseline, YCbCr, every component sampled 1 x 1; Huffman tables made for the
            # picture (still baseline, the same coefficients and pixels, a fifth fewer bytes
            # for the web pages to fetch)
            image.save(_path("coresizer", _at(name, ratio)), "JPEG", quality=92, subsampling=0,
                       progressive=False, optimize=True)

    entries = icon_images(coresizer_pictures.icon, 32, (4,))
    _write(ico_bytes(entries), "coresizer", "coresizer.ico")
    write_window_icon(entries, "coresizer")
    for size in ICON_SIZES:
        render_smooth((size, size), coresizer_pictures.icon(size)).save(
            _path("coresizer", "icons", f"{size}x{size}", "coresizer.png"))
    _write(svg_bytes(SCALABLE_ICON_SIZE, coresizer_pictures.icon(SCALABLE_ICON_SIZE)),
           "coresizer", "icons", "scalable", "coresizer.svg")
    write_web_app_icons(coresizer_pictures.icon, coresizer_pictures.icon, WHITE, "coresizer")


if __name__ == "__main__":
    write_tankcalc()
    write_coresizer()
