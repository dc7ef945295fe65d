"""The map screen of the pause menu: its panel and its sheet of marks.

The marks are 16 x 16 cells, drawn centred on their places: a moon shard, a
person met, a gate, the player's place, the two arrows to the other stages,
and an emblem for each stage (the village, the mountain, the forest, the
ruins, the tower), which a gate into that stage wears."""

from artlib import (TAU, Sheet, alpha, canvas, ellipse, fill_stroke, glow, lighten, polygon, rounded_rect, save,
                    star)
from menus import panel
from shards import shard_body
from palette import CREAM, GOLD, GOLD_DARK, INK, MAGIC, MAGIC_DEEP, MOON, PANEL, SCARF, WHITE, rgb

CELL = 16
C = CELL / 2


def shard(ctx):
    # The moon shard as the player finds it, small; the screen draws it
    # dimmer for one still missing.
    shard_body(ctx, C, scale=7 / 11)


def person(ctx):
    ctx.arc(C, 5, 3.2, 0, TAU)
    fill_stroke(ctx, CREAM, INK, 1.1)
    ctx.move_to(2.5, 15)
    ctx.curve_to(2.5, 9.5, 13.5, 9.5, 13.5, 15)
    ctx.close_path()
    fill_stroke(ctx, rgb('#7fd08a'), INK, 1.1)


def gate(ctx):
    glow(ctx, C, C, 8, alpha(MAGIC_DEEP, 0.8))
    ctx.arc(C, C, 5.2, 0, TAU)
    ctx.set_line_width(2.2)
    ctx.set_source_rgba(*lighten(MAGIC, 0.4))
    ctx.stroke()
    star(ctx, C, C, 3, 1, 4, 0)
    fill_stroke(ctx, WHITE)


def here(ctx):
    # The traveller's scarf colour: it reads at once on the map's blues and greens.
    glow(ctx, C, C, 8, alpha(SCARF, 0.9))
    star(ctx, C, C, 7.5, 3, 5)
    fill_stroke(ctx, lighten(SCARF, 0.3), INK, 1.2)
    ctx.arc(C, C + 0.5, 1.6, 0, TAU)
    fill_stroke(ctx, WHITE)


def arrow(ctx, facing):
    tip, back = (C + 6 * facing, C - 5 * facing)
    polygon(ctx, [(tip, C), (back, C - 6), (back, C + 6)])
    fill_stroke(ctx, GOLD, INK, 1.3)


def emblem_disc(ctx):
    ctx.arc(C, C, 7.3, 0, TAU)
    fill_stroke(ctx, rgb('#1d2340'), GOLD_DARK, 1.1)


def village(ctx):
    emblem_disc(ctx)
    polygon(ctx, [(C, 3.5), (12.5, C), (3.5, C)])
    fill_stroke(ctx, rgb('#3f9a5a'))
    ctx.rectangle(5, C, 6, 4.5)
    fill_stroke(ctx, rgb('#c98a50'))
    ctx.rectangle(7.2, 10, 1.8, 2.5)
    fill_stroke(ctx, INK)


def mountain(ctx):
    emblem_disc(ctx)
    polygon(ctx, [(2.5, 12), (C - 1, 4), (C + 1, 6.5), (11, 3.5), (13.5, 12)])
    fill_stroke(ctx, rgb('#9a8a7a'))
    polygon(ctx, [(C - 2.5, 6.5), (C - 1, 4), (C + 0.5, 6)])
    fill_stroke(ctx, WHITE)


def forest(ctx):
    emblem_disc(ctx)
    ctx.rectangle(7, 10, 2, 3.5)
    fill_stroke(ctx, rgb('#8c5a34'))
    ellipse(ctx, C, 7, 4.8, 4.2)
    fill_stroke(ctx, rgb('#5fc05a'))


def ruins(ctx):
    emblem_disc(ctx)
    for x in (4.2, 9.8):
        ctx.rectangle(x, 6, 2, 7)
        fill_stroke(ctx, rgb('#8fb0c8'))
    polygon(ctx, [(3.5, 4), (12.5, 4), (12, 6), (3.5, 6)])
    fill_stroke(ctx, rgb('#8fb0c8'))


def tower(ctx):
    emblem_disc(ctx)
    polygon(ctx, [(6.2, 13.5), (6.8, 6), (9.2, 6), (9.8, 13.5)])
    fill_stroke(ctx, rgb('#a8a8d8'))
    polygon(ctx, [(6.2, 6), (C, 3), (9.8, 6)])
    fill_stroke(ctx, rgb('#8a8ac0'))
    ctx.arc(11.8, 4.2, 1.6, 0, TAU)
    fill_stroke(ctx, MOON)


def marks(out):
    drawers = [shard, person, gate, here, lambda ctx: arrow(ctx, -1), lambda ctx: arrow(ctx, 1),
               village, mountain, forest, ruins, tower]
    sheet = Sheet(CELL, CELL, len(drawers), len(drawers))
    for i, draw in enumerate(drawers):
        draw(sheet.cell(i))
    sheet.save(out, 'mapmarks.png')


def map_panel(out):
    # The whole screen but a margin: the title, the stage's boxes and two lines
    # under them. Unlike the menus' panels it hides the stage behind it, whose
    # walls would read as more of the map.
    w, h = 760, 560
    surface, ctx = canvas(w, h)
    rounded_rect(ctx, 2, 2, w - 4, h - 4, 10)
    fill_stroke(ctx, PANEL)
    ctx.set_source_surface(panel(w, h), 0, 0)
    ctx.paint()
    save(surface, out, 'mappanel.png')


def render(out):
    map_panel(out)
    marks(out)
