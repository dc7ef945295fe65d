"""Stage 1: the mountain cave. Warm lantern light in ochre rock, glowing
crystals, and stones that fall from the dark and break."""

import math

import stagekit
from artlib import (TAU, Sheet, alpha, blob, canvas, darken, ellipse, fill_stroke, glow, lighten, linear, polygon,
                    radial, save, seeded, set_colour, smooth, stroke_line)
from palette import INK, WHITE, rgb
from stagekit import CELL, spikes, swayed

STAGE = 1
CRYSTAL = rgb('#f0a04a')


def emblem(ctx, m):
    # A mountain rune.
    polygon(ctx, [(16, 42), (27, 22), (33, 32), (37, 26), (45, 42)])
    fill_stroke(ctx, alpha(darken(m['brick'], 0.3), 0.9), alpha(INK, 0.7), 1.2)
    glow(ctx, 30, 34, 10, alpha(CRYSTAL, 0.6))


def rock_spikes(ctx, m, rnd):
    spikes(ctx, m, rnd, rgb('#9a8066'), heights=(44, 54, 38), widths=(19, 20, 17), base=rgb('#5a4636'))


MATERIALS = dict(
    earth=rgb('#7a5a40'), stone=rgb('#9b8a74'), brick=rgb('#8d6f52'), wood=rgb('#7a5030'),
    moss=rgb('#a08a3a'), top=rgb('#c9a35a'), water_tint=rgb('#3f8fb0'), emblem=emblem, hazard=rock_spikes,
)


def background(out):
    surface, ctx = canvas(800, 600)
    rnd = seeded('back', STAGE)
    stagekit.sky(ctx, 800, 600, [(0, rgb('#1e1410')), (0.5, rgb('#3a2719')), (1, rgb('#24170f'))])
    # An opening far up letting in daylight.
    glow(ctx, 560, 40, 260, alpha(rgb('#ffd9a0'), 0.55))
    light = seeded('rays', STAGE)
    stagekit.light_rays(ctx, 560, 50, 5, rgb('#ffe2b0'), light)
    # Layers of rock walls, nearer ones darker.
    for y, amp, c in ((260, 120, rgb('#5a3f2b')), (380, 100, rgb('#47311f')), (500, 80, rgb('#33231a'))):
        stagekit.ridge(ctx, rnd, y, amp, c, bumps=7, sharp=True, outline=alpha(INK, 0.6))
    # Stalactites hanging from the ceiling.
    for i in range(16):
        x = i * 52 + rnd.uniform(-10, 10)
        h = rnd.uniform(40, 130)
        w = rnd.uniform(16, 34)
        polygon(ctx, [(x - w / 2, -5), (x + w / 2, -5), (x + w * 0.1, h), (x - w * 0.1, h * 0.9)])
        fill_stroke(ctx, linear(x - w / 2, 0, x + w / 2, 0, [(0, rgb('#4d3624')), (1, rgb('#2a1c12'))]),
                    alpha(INK, 0.8), 1.5)
    # Crystal clusters glowing in the walls.
    for i in range(9):
        x, y = rnd.uniform(30, 770), rnd.uniform(250, 560)
        glow(ctx, x, y, 40, alpha(CRYSTAL, 0.5))
        for k in range(3):
            a = -TAU / 4 + (k - 1) * 0.5
            L = rnd.uniform(10, 22)
            polygon(ctx, [(x - 3, y), (x + math.cos(a) * L, y + math.sin(a) * L), (x + 3, y)])
            fill_stroke(ctx, lighten(CRYSTAL, 0.3), alpha(INK, 0.7), 1)
    # A wooden scaffold and a hanging lantern: someone mined here once.
    for x in (120, 680):
        ctx.rectangle(x, 380, 10, 220)
        fill_stroke(ctx, rgb('#5c3a22'), alpha(INK, 0.8), 1.5)
    ctx.rectangle(110, 380, 590, 10)
    fill_stroke(ctx, rgb('#6a4428'), alpha(INK, 0.8), 1.5)
    glow(ctx, 400, 430, 90, alpha(rgb('#ffcf70'), 0.7))
    stroke_line(ctx, INK, 1.5, 400, 390, 400, 420)
    ctx.rectangle(393, 420, 14, 18)
    fill_stroke(ctx, rgb('#ffe39a'), INK, 1.5)
    for i in range(50):
        x, y = rnd.uniform(0, 800), rnd.uniform(0, 600)
        set_colour(ctx, alpha(rgb('#ffd9a0'), rnd.uniform(0.1, 0.4)))
        ctx.arc(x, y, rnd.uniform(0.6, 1.4), 0, TAU)
        ctx.fill()
    stagekit.vignette(ctx, 800, 600, 0.45)
    save(surface, out, 'back1.png')


def mushrooms(ctx, sway, rnd):
    base = CELL
    for x, h, r, c in ((16, 8, 6, rgb('#f3c25a')), (36, 11, 7.5, rgb('#ffb05a')), (50, 5, 4, rgb('#f3d27a'))):
        tip = swayed(x, base - h, base, sway * 0.6)
        glow(ctx, tip[0], tip[1] + 2, r * 1.6, alpha(c, 0.45))
        ctx.move_to(x - 2.5, base)
        ctx.curve_to(x - 2, base - h / 2, tip[0] - 2, tip[1] + 2, tip[0] - 2, tip[1])
        ctx.line_to(tip[0] + 2, tip[1])
        ctx.curve_to(tip[0] + 2, tip[1] + 2, x + 2, base - h / 2, x + 2.5, base)
        ctx.close_path()
        fill_stroke(ctx, rgb('#efe0c0'), INK, 1.2)
        ctx.move_to(tip[0] - r, tip[1] + 1)
        ctx.curve_to(tip[0] - r, tip[1] - r * 1.1, tip[0] + r, tip[1] - r * 1.1, tip[0] + r, tip[1] + 1)
        ctx.close_path()
        fill_stroke(ctx, radial(tip[0] - r * 0.3, tip[1] - r * 0.5, r * 1.3, [(0, lighten(c, 0.5)), (1, c)]), INK, 1.3)
        for k in range(3):
            ctx.arc(tip[0] - r * 0.5 + k * r * 0.5, tip[1] - r * 0.45 + (k % 2) * 1.5, 1, 0, TAU)
            set_colour(ctx, alpha(WHITE, 0.9))
            ctx.fill()


def boulder_piece(ctx, quadrant):
    """One quarter of the falling stone; the four cells drawn on one centre
    make the whole stone, and fly apart when it breaks."""
    rnd = seeded('boulder')
    cracks = {  # polygon of the quarter around the centre (30, 30)
        0: [(30, 30), (31, -2), (62, -2), (62, 28)],        # top right
        1: [(30, 30), (31, -2), (-2, -2), (-2, 31)],        # top left
        2: [(30, 30), (-2, 31), (-2, 62), (28, 62)],        # bottom left
        3: [(30, 30), (28, 62), (62, 62), (62, 28)],        # bottom right
    }
    jag = {0: (34, 14), 1: (16, 28), 2: (24, 46), 3: (46, 32)}
    pts = cracks[quadrant]
    pts = [pts[0], ((pts[0][0] + pts[1][0]) / 2 + 3, (pts[0][1] + pts[1][1]) / 2 + 2), *pts[1:]]
    ctx.save()
    polygon(ctx, pts)
    ctx.clip()
    blob(ctx, 30, 30, 26, 24, rnd, 11, 0.1)
    fill_stroke(ctx, radial(22, 20, 34, [(0, rgb('#c7b293')), (0.6, rgb('#8f7a60')), (1, rgb('#5e4d3c'))]), INK, 2.2)
    for cx, cy, r in ((20, 18, 4), (40, 40, 5), (38, 16, 3), (18, 40, 3.5)):
        ctx.arc(cx, cy, r, 0, TAU)
        fill_stroke(ctx, alpha(rgb('#5e4d3c'), 0.6), alpha(INK, 0.4), 0.8)
    ctx.restore()
    # The crack faces, so every piece has an edge of its own.
    stroke_line(ctx, INK, 1.8, *pts[0], *pts[1])
    glow(ctx, *jag[quadrant], 6, alpha(CRYSTAL, 0.6))


def objects(out):
    sheet = Sheet(CELL, CELL, 4, 4)
    for i in range(4):
        boulder_piece(sheet.cell(i), i)
    sheet.save(out, 'obj1.png')


def render(out):
    background(out)
    stagekit.mapchip(out, STAGE, MATERIALS)
    stagekit.plant_sheet(out, STAGE, mushrooms)
    objects(out)
