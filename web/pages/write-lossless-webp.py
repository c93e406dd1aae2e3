#!/usr/bin/python3
"""Writes a JPEG's pixels as a lossless WebP, for the pages to fetch instead:

    write-lossless-webp.py PICTURE.jpg PICTURE.webp

The page shows the same pixels as from the JPEG (a decoder of baseline JPEG gives
them exactly), in fewer bytes: the core drawings at twice the density take about
60 % of the JPEG's. The file carries no metadata, so that a build writes it byte
for byte again."""
import sys

from PIL import Image


def main():
    if len(sys.argv) != 3:
        sys.exit(__doc__.splitlines()[2].strip())
    with Image.open(sys.argv[1]) as picture:
        if picture.format != "JPEG" or picture.mode != "RGB":
            sys.exit(f"write-lossless-webp: {sys.argv[1]} is not an RGB JPEG")
        picture.save(sys.argv[2], "WEBP", lossless=True, quality=100, method=6, exact=True)


if __name__ == "__main__":
    main()
