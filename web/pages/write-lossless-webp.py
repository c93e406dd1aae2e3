#!/usr/bin/python3
"""Writes a JPEG's or a PNG's pixels as a lossless WebP, for the pages to fetch instead:

    write-lossless-webp.py PICTURE.jpg|PICTURE.png PICTURE.webp

The page shows the same pixels as from the JPEG (a decoder of baseline JPEG gives
them exactly) or the PNG (transparent pixels keep their colour), in fewer bytes:
the core drawings at twice the density take about 60 % of the JPEG's, the glyphs
and tankcalc's portrait 50 – 85 % of the PNG's. The file carries no metadata, so
that a build writes it byte for byte again."""
import sys

from PIL import Image


def main():
    if len(sys.argv) != 3:
        sys.exit(__doc__.splitlines()[2].strip())
    with Image.open(sys.argv[1]) as picture:
        if not (picture.format == "JPEG" and picture.mode == "RGB" or picture.format == "PNG"):
            sys.exit(f"write-lossless-webp: {sys.argv[1]} is neither an RGB JPEG nor a PNG")
        picture.save(sys.argv[2], "WEBP", lossless=True, quality=100, method=6, exact=True)


if __name__ == "__main__":
    main()
