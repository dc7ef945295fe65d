#!/usr/bin/python3
"""Writes the font reduced to the characters the game can show.

    subset_font.py FONT OUT FOLDER...

The characters are those in the UTF-8 text of the folders (the game's sources
with their messages and the story's scripts), with printable ASCII and the
kana and full-width forms that any name or number may use.
"""
import pathlib
import sys
import unicodedata

from fontTools import subset

TEXT_SUFFIXES = {".cpp", ".h", ".txt"}
ALWAYS = (
    [chr(c) for c in range(0x20, 0x7F)]
    + [chr(c) for c in range(0x3000, 0x3100)]   # punctuation, hiragana, katakana
    + [chr(c) for c in range(0xFF01, 0xFFA0)]   # full-width forms, half-width katakana
)


def characters(folders):
    found = set(ALWAYS)
    for folder in folders:
        for path in pathlib.Path(folder).rglob("*"):
            if path.suffix in TEXT_SUFFIXES and path.is_file():
                found.update(path.read_text(encoding="utf-8", errors="ignore"))
    # Every character but controls: the full-width space is not "printable" to Python, yet
    # the scripts use it and it must not show as a missing glyph.
    return "".join(sorted(c for c in found if unicodedata.category(c)[0] != "C"))


def main():
    if len(sys.argv) < 4:
        sys.exit(__doc__)
    font, out, folders = sys.argv[1], sys.argv[2], sys.argv[3:]
    options = subset.Options()
    # The same outlines and hints as the desktop's font, so text looks the same.
    options.hinting = True
    options.notdef_outline = True
    options.layout_features = ["*"]
    options.name_IDs = ["*"]
    options.legacy_kern = True
    loaded = subset.load_font(font, options)
    subsetter = subset.Subsetter(options)
    subsetter.populate(text=characters(folders))
    subsetter.subset(loaded)
    pathlib.Path(out).parent.mkdir(parents=True, exist_ok=True)
    subset.save_font(loaded, out, options)


main()
