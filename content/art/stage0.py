"""Stage 0: Verdelune, the lakeside village. Bright morning, green meadows,
red roofs on the far shore and the tower faint on the horizon."""

import math

import stagekit
from artlib import (TAU, alpha, blob, canvas, darken, ellipse, fill_stroke, glow, lighten, linear, polygon, radial,
                    save, seeded, set_colour, smooth, star, stroke_line)
from palette import INK, WATER, WATER_LIGHT, WHITE, rgb
from stagekit import CELL, spikes, swayed

STAGE = 0


def emblem(ctx, m):
    # A leaf carved in the stone.
    ctx.move_to(18, 42)
    ctx.curve_to(20, 24, 32, 17, 43, 17)
    ctx.curve_to(43, 30, 35, 42, 18, 42)
    ctx.close_path()
    fill_stroke(ctx, alpha(darken(m['brick'], 0.25), 0.9), alpha(INK, 0.7), 1.2)
    stroke_line(ctx, alpha(lighten(m['brick'], 0.3), 0.9), 1.2, 20, 40, 38, 22)


def thorns(ctx, m, rnd):
    """A bramble of dark vines with long pale thorns."""
    vine = rgb('#4c3a2a')
    spikes(ctx, m, rnd, rgb('#6b4a35'), heights=(38, 50, 44), widths=(15, 17, 15), base=rgb('#3f5a2c'))
    ctx.set_line_width(3.0)
    set_colour(ctx, INK)
    ctx.move_to(2, 50)
    ctx.curve_to(15, 40, 25, 58, 36, 46)
    ctx.curve_to(44, 38, 50, 52, 58, 44)
    ctx.stroke_preserve()
    ctx.set_line_width(1.6)
    set_colour(ctx, vine)
    ctx.stroke()
    for x, y in ((12, 46), (30, 50), (48, 45)):
        ellipse(ctx, x, y, 4, 2.2, -0.5)
        fill_stroke(ctx, rgb('#5c8a34'), INK, 1.0)


MATERIALS = dict(
    earth=rgb('#8a5d3b'), stone=rgb('#a7a397'), brick=rgb('#c9b48f'), wood=rgb('#a8703d'),
    moss=rgb('#5f9a3a'), top=rgb('#5fbf3f'), water_tint=WATER, emblem=emblem, hazard=thorns,
)


def background(out):
    surface, ctx = canvas(800, 600)
    rnd = seeded('back', STAGE)
    stagekit.sky(ctx, 800, 600, [(0, rgb('#7fc4f0')), (0.55, rgb('#cdeefc')), (1, rgb('#eefaf0'))])
    glow(ctx, 640, 90, 160, alpha(rgb('#fffbe0'), 0.9))
    set_colour(ctx, rgb('#fffdf0'))
    ctx.arc(640, 90, 34, 0, TAU)
    ctx.fill()
    for cx, cy, s in ((150, 90, 34), (420, 60, 24), (720, 190, 28), (300, 170, 18)):
        stagekit.cloud(ctx, cx, cy, s, rgb('#ffffff'), rgb('#d6e8f6'), rnd)
    # Far mountains, and the moon tower faint on the farthest ridge.
    stagekit.ridge(ctx, rnd, 300, 110, rgb('#a9c8df'), sharp=True)
    ctx.rectangle(96, 150, 14, 110)
    set_colour(ctx, rgb('#98b8d2'))
    ctx.fill()
    polygon(ctx, [(92, 152), (103, 126), (114, 152)])
    ctx.fill()
    stagekit.ridge(ctx, rnd, 330, 60, rgb('#8fbf9c'))
    # The lake with the far shore's village.
    ctx.rectangle(0, 340, 800, 260)
    ctx.set_source(linear(0, 340, 0, 600, [(0, rgb('#6fb6dd')), (1, rgb('#3f86bd'))]))
    ctx.fill()
    set_colour(ctx, rgb('#6aa85a'))
    ctx.move_to(0, 345)
    ctx.curve_to(200, 325, 500, 350, 800, 330)
    ctx.line_to(800, 352)
    ctx.curve_to(500, 362, 200, 346, 0, 356)
    ctx.close_path()
    ctx.fill()
    for i in range(9):
        x = 330 + i * 42 + rnd.uniform(-6, 6)
        y = 343 - rnd.uniform(0, 6)
        ctx.rectangle(x, y - 14, 22, 14)
        fill_stroke(ctx, rgb('#f1e3c6'), alpha(INK, 0.5), 1)
        polygon(ctx, [(x - 3, y - 13), (x + 11, y - 25), (x + 25, y - 13)])
        fill_stroke(ctx, rgb('#c8553d') if i % 3 else rgb('#3f7fa8'), alpha(INK, 0.5), 1)
    for i in range(14):
        stagekit.tree(ctx, rnd.uniform(0, 320), 350, rnd.uniform(36, 60), rgb('#6b5040'), rgb('#4f9a55'), rnd)
    # Sparkles and soft reflections on the water.
    for i in range(60):
        x, y = rnd.uniform(0, 800), rnd.uniform(365, 600)
        stroke_line(ctx, alpha(WATER_LIGHT, rnd.uniform(0.3, 0.8)), 1.5, x, y, x + rnd.uniform(6, 20), y)
    # The near meadow the village stands on, and reeds at the shore.
    stagekit.ridge(ctx, rnd, 520, 40, rgb('#78c060'), bumps=6)
    stagekit.ridge(ctx, rnd, 570, 30, rgb('#5eaa4c'), bumps=5)
    for i in range(40):
        x = rnd.uniform(0, 800)
        ctx.set_line_width(1.4)
        set_colour(ctx, rgb('#4f9442'))
        ctx.move_to(x, 600)
        ctx.curve_to(x, 580, x + 3, 570, x + rnd.uniform(-4, 8), 560 - rnd.uniform(0, 20))
        ctx.stroke()
    save(surface, out, 'back0.png')


def meadow_flowers(ctx, sway, rnd):
    base = CELL
    for i, (x, h, petals) in enumerate(((14, 9, rgb('#fff7f0')), (30, 12, rgb('#ffd34a')), (45, 7, rgb('#f58fb0')))):
        tip = swayed(x, base - h, base, sway)
        ctx.move_to(x, base)
        mid = swayed(x, base - h / 2, base, sway * 0.5)
        ctx.curve_to(mid[0], mid[1], mid[0], mid[1], *tip)
        ctx.set_line_width(2.6)
        set_colour(ctx, INK)
        ctx.stroke_preserve()
        ctx.set_line_width(1.3)
        set_colour(ctx, rgb('#4f9a3a'))
        ctx.stroke()
        leaf = swayed(x + 5, base - h * 0.4, base, sway)
        ellipse(ctx, leaf[0], leaf[1], 4, 1.8, -0.6 + sway * 0.2)
        fill_stroke(ctx, rgb('#66b84a'), INK, 1)
        for p in range(5):
            a = TAU * p / 5 + sway * 0.2
            ctx.arc(tip[0] + math.cos(a) * 3, tip[1] + math.sin(a) * 3, 2.5, 0, TAU)
            fill_stroke(ctx, petals, INK, 0.9)
        ctx.arc(tip[0], tip[1], 1.8, 0, TAU)
        fill_stroke(ctx, rgb('#f0a830'), INK, 0.8)
    for x in (6, 22, 38, 52):
        tip = swayed(x + 3, base - 9, base, sway)
        polygon(ctx, [(x, base), (tip[0], tip[1]), (x + 5, base)])
        fill_stroke(ctx, rgb('#5fbf3f'), INK, 1)


def render(out):
    background(out)
    stagekit.mapchip(out, STAGE, MATERIALS)
    stagekit.plant_sheet(out, STAGE, meadow_flowers)
    # No objects live in the village; the game still loads the sheet.
    stagekit.empty_sheet(out, 'obj0.png', 4)
