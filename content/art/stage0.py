"""Stage 0: Verdelune, the lakeside village. Bright morning, green meadows,
red roofs on the far shore and the tower faint on the horizon."""

import math

import stagekit
from artlib import (TAU, alpha, blob, canvas, darken, ellipse, fill_stroke, glow, lighten, linear, polygon, radial,
                    save, seeded, set_colour, stroke_line)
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


def daytime_moon(ctx, cx, cy, r):
    """The moon of Verdelune, pale in the daytime sky: a thin disc of the sky's
    own light with faint seas, lit from the sun's side."""
    glow(ctx, cx, cy, r * 2.2, alpha(WHITE, 0.35))
    ctx.arc(cx, cy, r, 0, TAU)
    ctx.set_source(radial(cx + r * 0.4, cy - r * 0.3, r * 1.3, [(0, alpha(WHITE, 0.85)), (1, alpha(rgb('#e4f1fb'), 0.6))]))
    ctx.fill()
    for dx, dy, k in ((-0.3, -0.2, 0.28), (0.25, 0.3, 0.22), (0.35, -0.35, 0.12), (-0.2, 0.45, 0.14)):
        ctx.arc(cx + dx * r, cy + dy * r, k * r, 0, TAU)
        set_colour(ctx, alpha(rgb('#b9d2e6'), 0.45))
        ctx.fill()
    # The unlit edge away from the sun fades into the sky.
    ctx.save()
    ctx.arc(cx, cy, r, 0, TAU)
    ctx.clip()
    ctx.set_source(linear(cx - r, 0, cx + r * 0.2, 0, [(0, alpha(rgb('#9fd0f2'), 0.75)), (1, alpha(rgb('#9fd0f2'), 0))]))
    ctx.paint()
    ctx.restore()


def house(ctx, x, base, w, h, roof):
    ctx.rectangle(x, base - h, w, h)
    fill_stroke(ctx, rgb('#f1e3c6'), alpha(INK, 0.5), 1)
    polygon(ctx, [(x - 3, base - h + 1), (x + w / 2, base - h - w * 0.55), (x + w + 3, base - h + 1)])
    fill_stroke(ctx, roof, alpha(INK, 0.5), 1)
    ctx.rectangle(x + w * 0.35, base - h * 0.55, w * 0.3, h * 0.55)
    set_colour(ctx, alpha(rgb('#7a5a40'), 0.8))
    ctx.fill()


def background(out):
    surface, ctx = canvas(800, 600)
    rnd = seeded('back', STAGE)
    stagekit.sky(ctx, 800, 600, [(0, rgb('#7fc4f0')), (0.4, rgb('#cdeefc')), (0.5, rgb('#eefaf0'))])
    glow(ctx, 660, 80, 160, alpha(rgb('#fffbe0'), 0.9))
    set_colour(ctx, rgb('#fffdf0'))
    ctx.arc(660, 80, 32, 0, TAU)
    ctx.fill()
    # The moon stays in the sky by day, pale, high on the left: the ending's
    # tableau shows it beside the words that speak of it.
    daytime_moon(ctx, 130, 62, 26)
    for cx, cy, s in ((420, 58, 22), (250, 150, 26), (560, 160, 20), (760, 190, 22), (60, 190, 18)):
        stagekit.cloud(ctx, cx, cy, s, rgb('#ffffff'), rgb('#d6e8f6'), rnd)
    # Far mountains, and the moon tower faint on the farthest ridge.
    stagekit.ridge(ctx, rnd, 236, 90, rgb('#a9c8df'), sharp=True)
    ctx.rectangle(736, 120, 12, 100)
    set_colour(ctx, rgb('#98b8d2'))
    ctx.fill()
    polygon(ctx, [(732, 122), (742, 98), (752, 122)])
    ctx.fill()
    stagekit.ridge(ctx, rnd, 262, 44, rgb('#8fbf9c'))
    # The far shore with the village, then the lake, all above the ground line.
    ctx.rectangle(0, 262, 800, 60)
    ctx.set_source(linear(0, 262, 0, 322, [(0, rgb('#6fb6dd')), (1, rgb('#4f96c8'))]))
    ctx.fill()
    set_colour(ctx, rgb('#6aa85a'))
    ctx.move_to(0, 262)
    ctx.curve_to(200, 256, 500, 266, 800, 258)
    ctx.line_to(800, 270)
    ctx.curve_to(500, 276, 200, 266, 0, 272)
    ctx.close_path()
    ctx.fill()
    for i in range(12):
        x = 300 + i * 38 + rnd.uniform(-6, 6)
        house(ctx, x, 266 - rnd.uniform(0, 4), 20, 12, rgb('#c8553d') if i % 3 else rgb('#3f7fa8'))
    for i in range(16):
        stagekit.tree(ctx, rnd.uniform(0, 290), 268, rnd.uniform(30, 46), rgb('#6b5040'), rgb('#4f9a55'), rnd)
    for i in range(40):
        x, y = rnd.uniform(0, 800), rnd.uniform(276, 310)
        stroke_line(ctx, alpha(WATER_LIGHT, rnd.uniform(0.3, 0.8)), 1.5, x, y, x + rnd.uniform(6, 16), y)
    # The near meadow, its hedges, and below them the shade of the ground:
    # a hole in the village's floor looks down into the dark, not at the sky.
    stagekit.ridge(ctx, rnd, 318, 12, rgb('#78c060'), bumps=7)
    ctx.rectangle(0, 330, 800, 270)
    ctx.set_source(linear(0, 330, 0, 420, [(0, rgb('#4f8a3e')), (1, rgb('#2a3a22'))]))
    ctx.fill()
    for layer, (y, colour) in enumerate(((338, rgb('#4c8a3e')), (356, rgb('#3a6a32')), (378, rgb('#2a4a26')))):
        for i in range(14):
            blob(ctx, i * 62 + rnd.uniform(-10, 10) + 30 * (layer % 2), y + rnd.uniform(-4, 4),
                 rnd.uniform(34, 46), rnd.uniform(16, 22), rnd, 9, 0.15)
            fill_stroke(ctx, colour, alpha(INK, 0.35), 1.2)
    stagekit.depth(ctx, rgb('#17140f'), start=360, dark=480)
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
