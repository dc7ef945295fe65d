"""The pictures of menus.py that carry words, with English words: data/en/img.
The same sizes and cells as the Japanese ones, which the game falls back to."""

import menus


def render(out):
    menus.render_english(out)
