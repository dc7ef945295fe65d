"""What a curious player finds: the moon shard, a pale blue crystal that
glints now and then, and the crack that gives a false wall away."""

from artlib import Sheet, alpha, canvas, fill_stroke, glow, linear, polygon, save, star, stroke_line
from palette import INK, WHITE, rgb

SHARD_LIGHT = rgb('#e6f4ff')
SHARD = rgb('#9cc8f0')
SHARD_DEEP = rgb('#4f7fc0')

SHARD_CELL = 28
# The glint's cells: at rest, then a spark that grows and fades.
GLINT = [0.0, 0.55, 1.0, 0.5]


def shard_body(ctx, c, scale=1.0):
    # A long six-sided crystal, tilted, with a lit face and a shaded one,
    # centred on (c, c); the map draws it small.
    ctx.save()
    ctx.translate(c, c)
    ctx.scale(scale, scale)
    c = 0
    top, bottom = (c + 3, c - 11), (c - 3, c + 11)
    left, right = (c - 6, c - 2), (c + 7, c + 1)
    left_low, right_low = (c - 6, c + 5), (c + 5, c + 7)
    glow(ctx, c, c, 13, alpha(SHARD, 0.5))
    polygon(ctx, [top, right, right_low, bottom, left_low, left])
    fill_stroke(ctx, linear(c - 6, c - 11, c + 6, c + 11, [(0, SHARD_LIGHT), (0.5, SHARD), (1, SHARD_DEEP)]),
                alpha(INK, 0.8), 1.1)
    polygon(ctx, [top, (c + 1, c + 2), bottom, left_low, left])
    fill_stroke(ctx, alpha(WHITE, 0.45))
    stroke_line(ctx, alpha(WHITE, 0.9), 1.2, c - 3, c - 3, c, c - 8)
    ctx.restore()


def shard(out):
    sheet = Sheet(SHARD_CELL, SHARD_CELL, len(GLINT), len(GLINT))
    c = SHARD_CELL / 2
    for i, strength in enumerate(GLINT):
        ctx = sheet.cell(i)
        shard_body(ctx, c)
        if strength > 0:
            glow(ctx, c + 3, c - 6, 8 * strength, alpha(WHITE, 0.9))
            star(ctx, c + 3, c - 6, 7 * strength, 1.2 * strength, 4, 0)
            fill_stroke(ctx, alpha(WHITE, 0.95))
    sheet.save(out, 'shard.png')


def crack(out):
    # Faint and thin: a hint to a player who looks, not a door.
    surface, ctx = canvas(60, 60)
    dark = alpha(INK, 0.55)
    branches = [
        [(31, 8), (28, 17), (33, 25), (29, 34), (32, 43)],
        [(33, 25), (40, 29), (44, 27)],
        [(29, 34), (22, 38)],
    ]
    for branch in branches:
        for (x0, y0), (x1, y1) in zip(branch, branch[1:]):
            stroke_line(ctx, dark, 1.4, x0, y0, x1, y1)
            # A lit lip under the dark line, as light catches a broken edge.
            stroke_line(ctx, alpha(WHITE, 0.18), 0.8, x0 + 1, y0 + 1, x1 + 1, y1 + 1)
    save(surface, out, 'crack.png')


def render(out):
    shard(out)
    crack(out)
