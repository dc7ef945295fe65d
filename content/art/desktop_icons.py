"""The game's icon for the desktop's icon theme, one PNG per size, drawn from
the same shapes as the window's icon."""

import menus
from artlib import canvas, save

SIZES = (16, 32, 48, 64, 128, 256)


def render(out):
    for size in SIZES:
        surface, ctx = canvas(size, size)
        ctx.scale(size / menus.ICON_SIZE, size / menus.ICON_SIZE)
        menus.draw_icon(ctx)
        save(surface, out, f'verdelune-{size}.png')
