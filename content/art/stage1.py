"""Stage 1: the mountain cave. Warm lantern light in ochre rock, glowing
crystals, and stones that fall from the dark and break."""

import math

import stagekit
from artlib import (TAU, Sheet, alpha, blob, canvas, darken, fill_stroke, glow, lighten, linear, polygon,
                    radial, save, seeded, set_colour, stroke_line)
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


def crystal_cluster(ctx, x, y, size, rnd, spread=0.55):
    glow(ctx, x, y - size * 0.4, size * 2.2, alpha(CRYSTAL, 0.55))
    for k in range(5):
        a = -TAU / 4 + (k - 2) * spread * rnd.uniform(0.8, 1.1)
        L = size * rnd.uniform(0.6, 1.2) * (1.3 if k == 2 else 1)
        w = size * 0.22
        nx, ny = math.cos(a + TAU / 4), math.sin(a + TAU / 4)
        tip = (x + math.cos(a) * L, y + math.sin(a) * L)
        polygon(ctx, [(x - nx * w, y - ny * w), (tip[0] - nx * w * 0.8, tip[1] - ny * w * 0.8), tip,
                      (x + nx * w, y + ny * w)])
        fill_stroke(ctx, linear(x - w, 0, x + w, 0, [(0, lighten(CRYSTAL, 0.5)), (1, darken(CRYSTAL, 0.1))]),
                    alpha(INK, 0.8), 1.2)


def trestle(ctx, rnd):
    """The old miners' bridge across the cave, its rails, a cart and lanterns."""
    deck = 236
    for x in range(40, 800, 150):
        for lean in (-1, 1):
            stroke_line(ctx, rgb('#3a2617'), 6, x, deck, x + lean * 34, deck + 110)
            stroke_line(ctx, rgb('#5c3a22'), 3.2, x, deck, x + lean * 34, deck + 110)
        stroke_line(ctx, rgb('#4a2f1c'), 4, x - 26, deck + 60, x + 26, deck + 60)
    ctx.rectangle(-10, deck, 820, 12)
    fill_stroke(ctx, linear(0, deck, 0, deck + 12, [(0, rgb('#8a5e38')), (1, rgb('#4a2f1c'))]), alpha(INK, 0.9), 1.5)
    stroke_line(ctx, rgb('#b7aa98'), 2, -10, deck - 2, 810, deck - 2)
    for x in range(0, 800, 16):
        stroke_line(ctx, rgb('#3a2617'), 2.5, x, deck, x + 6, deck)
    # A mine cart left on the rails.
    polygon(ctx, [(250, deck - 30), (306, deck - 30), (300, deck - 6), (256, deck - 6)])
    fill_stroke(ctx, linear(0, deck - 30, 0, deck - 6, [(0, rgb('#8d7a66')), (1, rgb('#4d4036'))]), INK, 1.5)
    for cx in (262, 294):
        ctx.arc(cx, deck - 5, 5, 0, TAU)
        fill_stroke(ctx, rgb('#3a3028'), INK, 1.2)
    for cx, r in ((268, 7), (280, 9), (292, 6)):
        ctx.arc(cx, deck - 31, r, TAU / 2, TAU)
        fill_stroke(ctx, rgb('#9b8a74'), alpha(INK, 0.8), 1)
    crystal_cluster(ctx, 281, deck - 34, 10, rnd, 0.4)
    # Lanterns hung under the deck: the warm light the cave is known by.
    for x in (120, 410, 600):
        stroke_line(ctx, INK, 1.4, x, deck + 12, x, deck + 36)
        glow(ctx, x, deck + 44, 70, alpha(rgb('#ffcf70'), 0.75))
        ctx.rectangle(x - 7, deck + 36, 14, 18)
        fill_stroke(ctx, rgb('#ffe39a'), INK, 1.5)
        polygon(ctx, [(x - 9, deck + 36), (x, deck + 30), (x + 9, deck + 36)])
        fill_stroke(ctx, rgb('#4d3624'), INK, 1.2)


def waterfall(ctx, rnd, x, top, bottom):
    ctx.set_source(linear(0, top, 0, bottom, [(0, alpha(rgb('#cfe9f0'), 0.9)), (0.7, alpha(rgb('#9fd0e0'), 0.6)),
                                              (1, alpha(rgb('#9fd0e0'), 0))]))
    polygon(ctx, [(x - 10, top), (x + 10, top), (x + 16, bottom), (x - 16, bottom)])
    ctx.fill()
    for _ in range(14):
        sx = x + rnd.uniform(-10, 10)
        sy = rnd.uniform(top, bottom - 40)
        stroke_line(ctx, alpha(WHITE, rnd.uniform(0.4, 0.8)), 1.2, sx, sy, sx + rnd.uniform(-1, 1), sy + rnd.uniform(12, 30))


def background(out):
    surface, ctx = canvas(800, 600)
    rnd = seeded('back', STAGE)
    stagekit.sky(ctx, 800, 600, [(0, rgb('#1e1410')), (0.35, rgb('#3a2719')), (0.6, rgb('#24170f'))])
    # An opening far up letting in daylight.
    glow(ctx, 560, 20, 240, alpha(rgb('#ffd9a0'), 0.55))
    stagekit.light_rays(ctx, 560, 50, 5, rgb('#ffe2b0'), seeded('rays', STAGE), h=360)
    # Rock walls, nearer ones darker, all standing above the ground line.
    for y, amp, c in ((200, 90, rgb('#5a3f2b')), (270, 80, rgb('#47311f')), (318, 60, rgb('#33231a'))):
        stagekit.ridge(ctx, rnd, y, amp, c, bumps=7, sharp=True, outline=alpha(INK, 0.6))
    waterfall(ctx, rnd, 700, -5, 420)
    # A vein of great crystals in the left wall.
    for x, y, size in ((70, 200, 34), (128, 214, 22), (30, 236, 18), (170, 250, 14)):
        crystal_cluster(ctx, x, y, size, rnd)
    trestle(ctx, rnd)
    # Stalactites hanging from the ceiling.
    for i in range(16):
        x = i * 52 + rnd.uniform(-10, 10)
        h = rnd.uniform(40, 120)
        w = rnd.uniform(16, 34)
        polygon(ctx, [(x - w / 2, -5), (x + w / 2, -5), (x + w * 0.1, h), (x - w * 0.1, h * 0.9)])
        fill_stroke(ctx, linear(x - w / 2, 0, x + w / 2, 0, [(0, rgb('#4d3624')), (1, rgb('#2a1c12'))]),
                    alpha(INK, 0.8), 1.5)
    # Below the ground line the cave drops into a chasm; a few crystals glint
    # far down.
    stagekit.depth(ctx, rgb('#0e0805'), start=320, dark=450)
    for i in range(12):
        x, y = rnd.uniform(20, 780), rnd.uniform(420, 580)
        glow(ctx, x, y, rnd.uniform(6, 14), alpha(CRYSTAL, 0.35))
    for i in range(40):
        x, y = rnd.uniform(0, 800), rnd.uniform(0, 330)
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
