"""Stage 4: the moonlit tower. Indigo night, a great pale-green moon, silver
stone, moon lilies, crystal shards and drifting shadow wisps."""

import math

import stagekit
from artlib import (TAU, Sheet, alpha, canvas, crescent, darken, ellipse, fill_stroke, glow, linear,
                    polygon, radial, save, seeded, set_colour, smooth, star, stroke_line)
from palette import INK, MAGIC, MOON, WHITE, rgb
from stagekit import CELL, spikes, swayed

STAGE = 4
SHARD_BODY = rgb('#8c7fc4')


def emblem(ctx, m):
    crescent(ctx, 30, 30, 13, 6, 11)
    fill_stroke(ctx, alpha(MOON, 0.85), alpha(INK, 0.7), 1.2)
    glow(ctx, 30, 30, 16, alpha(MAGIC, 0.4))


def shards(ctx, m, rnd):
    """Crystal shards in the hazards' common look: red cores and pale points,
    with a facet of moonlight down each."""
    spikes(ctx, m, rnd, SHARD_BODY, heights=(40, 54, 40), widths=(17, 19, 17), base=rgb('#2a2448'))
    for i, h in enumerate((40, 54, 40)):
        x = 30 + (i - 1) * (56 / 3)
        stroke_line(ctx, alpha(WHITE, 0.55), 1.0, x - 4, 55, x - 1, 58 - h * 0.78)


MATERIALS = dict(
    earth=rgb('#4b4f7a'), stone=rgb('#a9aed0'), brick=rgb('#7c82b0'), wood=rgb('#5a4a6a'),
    moss=rgb('#6fcfb0'), top=rgb('#8fd8c8'), deep=rgb('#44476f'), water_tint=rgb('#6a7fd8'), emblem=emblem, hazard=shards,
)


def background(out):
    surface, ctx = canvas(800, 600)
    rnd = seeded('back', STAGE)
    stagekit.sky(ctx, 800, 600, [(0, rgb('#0d0b2a')), (0.55, rgb('#2a2a6a')), (1, rgb('#4a4a8a'))])
    stagekit.stars(ctx, rnd, 200, 800, 320, rgb('#f4f0ff'))
    # The great moon, green-tinted, with soft craters.
    glow(ctx, 560, 170, 230, alpha(rgb('#c8ffe8'), 0.55))
    ctx.arc(560, 170, 96, 0, TAU)
    ctx.set_source(radial(530, 140, 110, [(0, rgb('#fbfff4')), (0.7, rgb('#dff5e0')), (1, rgb('#b9e0cc'))]))
    ctx.fill()
    for cx, cy, r in ((520, 140, 16), (600, 200, 22), (585, 120, 9), (535, 215, 11)):
        ctx.arc(cx, cy, r, 0, TAU)
        set_colour(ctx, alpha(rgb('#a8d0bc'), 0.5))
        ctx.fill()
    for cx, cy, s in ((200, 236, 36), (690, 262, 30), (400, 276, 24)):
        stagekit.cloud(ctx, cx, cy, s, alpha(rgb('#5a5a9a'), 0.85), alpha(rgb('#3a3a7a'), 0.85), rnd)
    # Spires of the tower rising through the clouds, and the lake far below.
    for x, w, top in ((90, 70, 60), (300, 40, 180), (740, 50, 230)):
        ctx.rectangle(x - w / 2, top, w, 620 - top)
        fill_stroke(ctx, linear(x - w / 2, 0, x + w / 2, 0, [(0, rgb('#3a3a70')), (1, rgb('#1f1f48'))]),
                    alpha(INK, 0.7), 1.5)
        polygon(ctx, [(x - w / 2 - 6, top), (x, top - w * 1.2), (x + w / 2 + 6, top)])
        fill_stroke(ctx, rgb('#2a2a5a'), alpha(INK, 0.7), 1.5)
        for k in range(int((600 - top) / 50)):
            ellipse(ctx, x, top + 30 + k * 50, w * 0.12, w * 0.18)
            set_colour(ctx, alpha(rgb('#ffe9a0'), 0.8 if (k + x) % 3 else 0.25))
            ctx.fill()
    # A sea of cloud at the ground line, and under it the drop the tower
    # stands over: a fall from a ledge looks down into the night.
    for layer, (y, c) in enumerate(((318, rgb('#5a5a9a')), (336, rgb('#44447e')), (356, rgb('#2e2e62')))):
        for i in range(12):
            stagekit.cloud(ctx, i * 72 + 36 * (layer % 2) + rnd.uniform(-8, 8), y + rnd.uniform(-4, 4),
                           rnd.uniform(22, 30), c, darken(c, 0.2), rnd)
    stagekit.depth(ctx, rgb('#07061a'), start=360, dark=480)
    for i in range(24):
        x, y = rnd.uniform(0, 800), rnd.uniform(400, 590)
        glow(ctx, x, y, rnd.uniform(3, 6), alpha(MAGIC, 0.5))
    stagekit.vignette(ctx, 800, 600, 0.35)
    save(surface, out, 'back4.png')


def moon_lilies(ctx, sway, rnd):
    base = CELL
    for x, h in ((18, 11), (40, 8)):
        tip = swayed(x, base - h, base, sway)
        ctx.move_to(x, base)
        ctx.curve_to(x, base - h / 2, tip[0], tip[1] + h / 3, *tip)
        ctx.set_line_width(2.6)
        set_colour(ctx, INK)
        ctx.stroke_preserve()
        ctx.set_line_width(1.3)
        set_colour(ctx, rgb('#5fa898'))
        ctx.stroke()
        glow(ctx, tip[0], tip[1] + 1, 8, alpha(MAGIC, 0.6))
        for k in range(3):
            a = -TAU / 4 + (k - 1) * 0.7 + sway * 0.1
            ctx.save()
            ctx.translate(*tip)
            ctx.rotate(a)
            ellipse(ctx, 3.8, 0, 4.2, 2.1)
            ctx.restore()
            fill_stroke(ctx, rgb('#f4fff8'), INK, 1)
        ctx.arc(tip[0], tip[1] + 1, 1.5, 0, TAU)
        fill_stroke(ctx, MAGIC, INK, 0.8)
    for x in (8, 28, 50):
        leaf = swayed(x + 4, base - 4, base, sway * 0.5)
        ellipse(ctx, leaf[0], leaf[1], 6, 2.2, -0.4)
        fill_stroke(ctx, rgb('#4f9a8a'), INK, 1)


def wisp(ctx, frame):
    """A shadow wisp: a dark violet flame around a pale eye, flickering."""
    rnd = seeded('wisp', frame)
    glow(ctx, 30, 32, 30, alpha(rgb('#ff4fa0'), 0.5))
    pts = []
    for k in range(14):
        a = TAU * k / 14
        r = 17 if k % 2 == 0 else 12
        if math.sin(a) < -0.2:  # flames reach upwards
            r *= 1.25 + 0.15 * math.sin(frame * 1.7 + k)
        r += rnd.uniform(-1.5, 1.5)
        pts.append((30 + math.cos(a) * r, 33 + math.sin(a) * r * 1.05))
    smooth(ctx, pts)
    fill_stroke(ctx, radial(30, 36, 22, [(0, rgb('#7a3aa8')), (0.7, rgb('#3a1a5a')), (1, rgb('#1a0a2a'))]), INK, 1.8)
    ellipse(ctx, 30, 34, 7, 5 + (1 if frame % 2 else 0))
    fill_stroke(ctx, radial(30, 34, 7, [(0, WHITE), (0.6, rgb('#ffd0f0')), (1, rgb('#ff6ab0'))]), INK, 1.2)
    ctx.arc(28.5 - (frame % 2), 34, 2.2, 0, TAU)
    set_colour(ctx, INK)
    ctx.fill()
    for _ in range(3):
        a = rnd.uniform(0, TAU)
        star(ctx, 30 + math.cos(a) * 24, 32 + math.sin(a) * 22, 3, 1, 4)
        fill_stroke(ctx, alpha(rgb('#ffb0e0'), 0.9))


def objects(out):
    sheet = Sheet(CELL, CELL, 4, 4)
    for i in range(4):
        wisp(sheet.cell(i), i)
    sheet.save(out, 'obj4.png')


def render(out):
    background(out)
    stagekit.mapchip(out, STAGE, MATERIALS)
    stagekit.plant_sheet(out, STAGE, moon_lilies)
    objects(out)
