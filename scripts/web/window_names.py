"""The names file the scripts share (scripts/window-names.sh): the programs'
titles, main window captions and sizes as the layout tables give them. A
NAME="VALUE" line holds its value; a NAME=$(catalogue_text ID) line the text of
catalogue id ID, read from texts/po/LANG.po of WINDOW_NAMES_LANGUAGE (ru unless set)."""
import os
import pathlib
import re

ROOT = pathlib.Path(__file__).resolve().parent.parent.parent
FILE = ROOT / "scripts" / "window-names.sh"


ESCAPES = {"n": "\n", "t": "\t", '"': '"', "\\": "\\"}


def unescape(text):
    return re.sub(r'\\(.)', lambda match: ESCAPES.get(match.group(1), match.group(0)), text)


def catalogue(language):
    """{id: text} of texts/po/LANGUAGE.po."""
    texts = {}
    entry = {}
    field = None
    path = ROOT / "texts" / "po" / f"{language}.po"
    for line in path.read_text(encoding="utf-8").splitlines() + [""]:
        match = re.match(r'^(msgctxt|msgid|msgstr) "(.*)"$', line)
        if match:
            field = match.group(1)
            entry[field] = match.group(2)
        elif line.startswith('"') and field:
            entry[field] += line[1:-1]
        else:
            if "msgctxt" in entry and "msgstr" in entry:
                texts[entry["msgctxt"]] = unescape(entry["msgstr"])
            entry, field = {}, None
    return texts


def names(language=None):
    """{NAME: value} of the names file, its texts in LANGUAGE."""
    texts = catalogue(language or os.environ.get("WINDOW_NAMES_LANGUAGE") or "ru")
    source = FILE.read_text(encoding="utf-8")
    values = dict(re.findall(r'^([a-z0-9_]+)="([^"]*)"$', source, re.M))
    for name, text_id in re.findall(r'^([a-z0-9_]+)=\$\(catalogue_text ([a-zA-Z0-9.]+)\)$', source, re.M):
        values[name] = texts[text_id]
    return values


NAMES = names()
