#!/usr/bin/python3
"""Makes the web fonts of the pages from Debian's Liberation Sans 2.

    make-web-fonts.py COPYRIGHT_FILE OUT_DIR REGULAR BOLD BOLD_ITALIC

REGULAR, BOLD and BOLD_ITALIC are the faces' TrueType files (the build asks
fontconfig for them), COPYRIGHT_FILE the Debian copyright file of their package.

The pages need Latin, Cyrillic and a few marks only, so each face is cut down to
those characters and written as WOFF2: about 26 KB a face instead of 400 KB. The
fonts are under the SIL Open Font License 1.1, which allows this; a cut-down font
is a Modified Version, which may not carry the Reserved Font Names (Liberation,
Arimo), so the faces are renamed "Radiocalc Sans". OUT_DIR/OFL.txt gets the
copyright lines and the licence text from Debian's copyright file.

The faces carry a modification time (head.modified): SOURCE_DATE_EPOCH where it
is set, else the time of Debian's font itself, never the time of the build, so
that the same sources give the same files.
"""
import os
import pathlib
import sys

from fontTools import subset
from fontTools.misc.timeTools import epoch_diff
from fontTools.ttLib import TTFont

FAMILY = "Radiocalc Sans"
FACES = {"Regular": "Regular", "Bold": "Bold", "BoldItalic": "Bold Italic"}  # file name: face
# Basic Latin, Latin-1, Cyrillic, dashes, quotes, ellipsis, the numero sign.
UNICODES = "U+0020-007E,U+00A0-00FF,U+0400-045F,U+2013-2014,U+2018-201E,U+2026,U+2116"


def renamed(font, face):
    names = font["name"]
    postscript = FAMILY.replace(" ", "") + "-" + face.replace(" ", "")
    for record in list(names.names):
        if record.nameID in (1, 16):
            record.string = FAMILY
        elif record.nameID in (2, 17):
            record.string = face
        elif record.nameID == 3:
            record.string = postscript + ";web subset"
        elif record.nameID == 4:
            record.string = FAMILY + ("" if face == "Regular" else " " + face)
        elif record.nameID == 6:
            record.string = postscript
    return font


def fix_modified_time(font):
    """head.modified (seconds since 1904) from SOURCE_DATE_EPOCH (seconds since 1970), if set."""
    epoch = os.environ.get("SOURCE_DATE_EPOCH")
    if epoch:
        font["head"].modified = int(epoch) - epoch_diff


def licence_text(copyright_file):
    """The copyright lines and the OFL text of the Files: * stanza of a Debian copyright file."""
    lines = pathlib.Path(copyright_file).read_text(encoding="utf-8").splitlines()
    out, in_stanza, field = [], False, None
    for line in lines:
        if line.startswith("Files:"):
            in_stanza = line.split(":", 1)[1].strip() == "*"
            field = None
            continue
        if not in_stanza:
            continue
        if line and not line[0].isspace():
            field = line.split(":", 1)[0]
            value = line.split(":", 1)[1].strip()
            if value and field == "Copyright":
                out.append(value)
            continue
        if not line.strip():
            in_stanza = False
            continue
        if field in ("Copyright", "License"):
            text = line.strip()
            out.append("" if text == "." else text)
    return "\n".join(out).rstrip() + "\n"


def main(copyright_file, out_dir, *face_files):
    out = pathlib.Path(out_dir)
    out.mkdir(parents=True, exist_ok=True)
    options = subset.Options()
    options.flavor = "woff2"
    options.layout_features = ["*"]
    options.name_IDs = ["*"]
    options.name_languages = ["*"]
    for (style, face), face_file in zip(FACES.items(), face_files):
        # Saved as it is, not with the time of saving.
        font = TTFont(face_file, recalcTimestamp=False)
        subsetter = subset.Subsetter(options)
        subsetter.populate(unicodes=subset.parse_unicodes(UNICODES))
        subsetter.subset(font)
        renamed(font, face)
        fix_modified_time(font)
        font.flavor = "woff2"
        font.save(out / f"RadiocalcSans-{style}.woff2")
    notice = (
        "The fonts in this folder (RadiocalcSans-*.woff2) are Liberation Sans 2 from\n"
        "Debian (fonts-liberation2, or fonts-liberation from version 2 on), cut down to\n"
        "Latin and Cyrillic, converted to WOFF2 and renamed, as the licence below\n"
        "requires of a Modified Version.\n\n"
    )
    (out / "OFL.txt").write_text(notice + licence_text(copyright_file), encoding="utf-8")


if __name__ == "__main__":
    if len(sys.argv) != 3 + len(FACES):
        sys.exit(__doc__)
    main(*sys.argv[1:])
