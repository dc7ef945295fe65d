"""Stage 2: the windy forest. Tall trunks in green mist, leaves on the wind,
and round leaf-winged flyers that bristle when someone comes close."""

import math

import stagekit
from artlib import (TAU, Sheet, alpha, blob, canvas, darken, ellipse, fill_stroke, lighten, linear, polygon,
                    radial, save, seeded, set_colour, smooth, stroke_line)
from palette import INK, WHITE, rgb
from stagekit import CELL, spikes, swayed

STAGE = 2


def emblem(ctx, m):
    # A spiral of wind.
    ctx.set_line_width(2.2)
    set_colour(ctx, alpha(darken(m['brick'], 0.35), 0.9))
    ctx.move_to(30, 30)
    for i in range(40):
        a = i * 0.35
        r = 1 + i * 0.36
        ctx.line_to(30 + math.cos(a) * r, 30 + math.sin(a) * r)
    ctx.stroke()


def thorns(ctx, m, rnd):
    spikes(ctx, m, rnd, rgb('#5a6a3a'), heights=(40, 50, 46, 36), widths=(13, 15, 14, 12), base=rgb('#3d4a26'))


MATERIALS = dict(
    earth=rgb('#5d4632'), stone=rgb('#8c9478'), brick=rgb('#7d8a66'), wood=rgb('#7d5534'),
    moss=rgb('#3f8a3a'), top=rgb('#3fa34a'), water_tint=rgb('#2f8f9a'), emblem=emblem, hazard=thorns,
)


def background(out):
    surface, ctx = canvas(800, 600)
    rnd = seeded('back', STAGE)
    stagekit.sky(ctx, 800, 600, [(0, rgb('#bfe3b8')), (0.5, rgb('#8cc79a')), (1, rgb('#4f8f62'))])
    stagekit.light_rays(ctx, 300, 250, 6, rgb('#fffbe0'), seeded('rays', STAGE))
    # Three layers of trunks, the far ones pale in the mist.
    for layer, (count, wmin, wmax, c) in enumerate(((9, 16, 26, rgb('#a7cfa6')), (7, 26, 40, rgb('#6f9f6a')),
                                                    (5, 40, 64, rgb('#3f5f3a')))):
        for i in range(count):
            x = (i + rnd.uniform(0.1, 0.9)) * 800 / count
            w = rnd.uniform(wmin, wmax)
            ctx.move_to(x - w / 2, -10)
            ctx.curve_to(x - w / 2 + 4, 300, x - w / 2 - 2, 500, x - w * 0.9, 610)
            ctx.line_to(x + w * 0.9, 610)
            ctx.curve_to(x + w / 2 + 2, 500, x + w / 2 - 4, 300, x + w / 2, -10)
            ctx.close_path()
            fill_stroke(ctx, linear(x - w / 2, 0, x + w / 2, 0, [(0, lighten(c, 0.12)), (1, darken(c, 0.15))]),
                        alpha(INK, 0.25 + 0.25 * layer), 1.2)
        # Canopy bunches at the top of every layer.
        for i in range(12):
            blob(ctx, rnd.uniform(-20, 820), rnd.uniform(-20, 60 + 30 * layer), rnd.uniform(50, 90), rnd.uniform(30, 50),
                 rnd, 10, 0.2)
            fill_stroke(ctx, darken(c, 0.05 * layer), None)
        set_colour(ctx, alpha(rgb('#d8f0d0'), 0.18))
        ctx.rectangle(0, 0, 800, 600)
        ctx.fill()
    # The undergrowth at the trunks' feet, and below the ground line the
    # forest floor falls away into shade: a pit is a dark hollow.
    ctx.rectangle(0, 330, 800, 270)
    ctx.set_source(linear(0, 330, 0, 430, [(0, rgb('#2f5232')), (1, rgb('#142a18'))]))
    ctx.fill()
    for layer, (y, c) in enumerate(((316, rgb('#4f7f4a')), (334, rgb('#355f36')), (352, rgb('#244428')))):
        for i in range(16):
            blob(ctx, i * 54 + rnd.uniform(-8, 8) + 27 * (layer % 2), y + rnd.uniform(-5, 5), rnd.uniform(30, 40),
                 rnd.uniform(14, 20), rnd, 9, 0.2)
            fill_stroke(ctx, c, alpha(INK, 0.3), 1.1)
    stagekit.depth(ctx, rgb('#0c1a10'), start=350, dark=470)
    # Streaks of wind and leaves on it.
    for i in range(14):
        y = rnd.uniform(60, 300)
        x = rnd.uniform(-100, 700)
        ctx.set_line_width(2)
        ctx.set_source(linear(x, 0, x + 180, 0, [(0, alpha(WHITE, 0)), (0.5, alpha(WHITE, 0.55)), (1, alpha(WHITE, 0))]))
        ctx.move_to(x, y)
        ctx.curve_to(x + 60, y - 12, x + 120, y + 10, x + 180, y - 4)
        ctx.stroke()
    for i in range(24):
        x, y = rnd.uniform(0, 800), rnd.uniform(0, 320)
        ellipse(ctx, x, y, 4, 2, rnd.uniform(0, TAU))
        fill_stroke(ctx, rnd.choice([rgb('#8fd06a'), rgb('#d8c04a'), rgb('#5fb05a')]), alpha(INK, 0.6), 0.8)
    stagekit.vignette(ctx, 800, 600, 0.25)
    save(surface, out, 'back2.png')


def ferns(ctx, sway, rnd):
    base = CELL
    for x, h, lean in ((18, 15, -0.6), (34, 18, 0.3), (48, 12, 0.7)):
        pts = [swayed(x + lean * 12 * (k / 4) ** 2, base - h * k / 4, base, sway * 1.2) for k in range(5)]
        smooth(ctx, pts, closed=False)
        ctx.set_line_width(2.8)
        set_colour(ctx, INK)
        ctx.stroke_preserve()
        ctx.set_line_width(1.4)
        set_colour(ctx, rgb('#3f8a3a'))
        ctx.stroke()
        for k in range(1, 5):
            px, py = pts[k]
            size = 6 * (1 - k / 6)
            for side in (-1, 1):
                ellipse(ctx, px + side * size * 0.8, py + 1, size, 1.8, side * (0.5 + sway * 0.15))
                fill_stroke(ctx, lighten(rgb('#4fae4a'), 0.05 * k), INK, 0.9)


def flyer(ctx, wing_up, alert):
    """A round leaf-winged flyer facing left; alert ones bristle and glare."""
    body = rgb('#b4533f') if alert else rgb('#6fae4f')
    wing = rgb('#e07a3a') if alert else rgb('#9ad06a')
    wy = -12 if wing_up else 8
    for side_dx in (10, 2):
        ctx.move_to(32, 28)
        ctx.curve_to(40 + side_dx, 18 + wy, 52 + side_dx, 14 + wy * 1.4, 56, 20 + wy * 1.2)
        ctx.curve_to(50, 30 + wy * 0.3, 42, 34, 32, 32)
        ctx.close_path()
        fill_stroke(ctx, darken(wing, 0.12 if side_dx == 10 else 0), INK, 1.4)
    if alert:
        for k in range(5):
            a = -2.4 + k * 0.45
            polygon(ctx, [(30 + math.cos(a - 0.2) * 15, 32 + math.sin(a - 0.2) * 15),
                          (30 + math.cos(a) * 23, 32 + math.sin(a) * 23),
                          (30 + math.cos(a + 0.2) * 15, 32 + math.sin(a + 0.2) * 15)])
            fill_stroke(ctx, darken(body, 0.2), INK, 1.2)
    ellipse(ctx, 30, 33, 16, 14)
    fill_stroke(ctx, radial(25, 27, 20, [(0, lighten(body, 0.35)), (1, darken(body, 0.15))]), INK, 1.8)
    ellipse(ctx, 27, 39, 8, 6)
    fill_stroke(ctx, alpha(lighten(body, 0.45), 0.8))
    # Beak and eye, looking left.
    polygon(ctx, [(15, 31), (8, 34), (15, 37)])
    fill_stroke(ctx, rgb('#f0c040'), INK, 1.2)
    if alert:
        ellipse(ctx, 21, 29, 4, 3.4)
        fill_stroke(ctx, rgb('#fff4a0'), INK, 1.2)
        ctx.arc(20, 29.5, 1.8, 0, TAU)
        set_colour(ctx, rgb('#d01f2a'))
        ctx.fill()
        stroke_line(ctx, INK, 1.8, 16, 23, 26, 26)
    else:
        ellipse(ctx, 21, 29, 3.2, 3.4)
        fill_stroke(ctx, WHITE, INK, 1.1)
        ctx.arc(20.3, 29.5, 1.7, 0, TAU)
        set_colour(ctx, INK)
        ctx.fill()
    # A leaf crest and tail.
    ctx.move_to(30, 20)
    ctx.curve_to(28, 12, 34, 8, 38, 9)
    ctx.curve_to(38, 14, 35, 18, 30, 20)
    ctx.close_path()
    fill_stroke(ctx, wing, INK, 1.1)
    ctx.move_to(44, 38)
    ctx.curve_to(52, 38, 56, 44, 57, 48)
    ctx.curve_to(52, 47, 47, 45, 44, 42)
    ctx.close_path()
    fill_stroke(ctx, wing, INK, 1.1)


def objects(out):
    sheet = Sheet(CELL, CELL, 4, 4)
    for i in range(4):
        flyer(sheet.cell(i), wing_up=(i % 2 == 0), alert=(i >= 2))
    sheet.save(out, 'obj2.png')


def render(out):
    background(out)
    stagekit.mapchip(out, STAGE, MATERIALS)
    stagekit.plant_sheet(out, STAGE, ferns)
    objects(out)
