"""The names file the scripts share (scripts/window-names.sh): the programs'
titles, main window captions and sizes as the layout tables give them."""
import pathlib
import re

FILE = pathlib.Path(__file__).resolve().parent.parent / "window-names.sh"
NAMES = dict(re.findall(r'^([a-z0-9_]+)="([^"]*)"$', FILE.read_text(encoding="utf-8"), re.M))
