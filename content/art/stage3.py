"""Stage 3: the sunken ruins. Blue-green depths, broken columns and arches,
light falling from the surface, and currents that carry the traveller."""

import math

import stagekit
from artlib import (TAU, Sheet, alpha, blob, canvas, darken, ellipse, fill_stroke, glow, lighten, linear, polygon,
                    radial, save, seeded, set_colour, smooth)
from palette import INK, WATER_LIGHT, WHITE, rgb
from stagekit import CELL, spikes, swayed

STAGE = 3


def emblem(ctx, m):
    # A wave glyph of the drowned city.
    ctx.set_line_width(2.4)
    set_colour(ctx, alpha(darken(m['brick'], 0.35), 0.9))
    for dy in (-6, 6):
        ctx.move_to(15, 30 + dy)
        ctx.curve_to(22, 22 + dy, 28, 38 + dy, 35, 30 + dy)
        ctx.curve_to(40, 24 + dy, 44, 30 + dy, 46, 30 + dy)
        ctx.stroke()


def urchins(ctx, m, rnd):
    spikes(ctx, m, rnd, rgb('#5a4a8a'), heights=(38, 52, 38, 30), widths=(12, 14, 12, 10), base=rgb('#3a6a6a'))


MATERIALS = dict(
    earth=rgb('#4f6f78'), stone=rgb('#9fb8b0'), brick=rgb('#7fa3a0'), wood=rgb('#6a6250'),
    moss=rgb('#3f9a7a'), top=rgb('#e07a8a'), water_tint=rgb('#3f9fc8'), emblem=emblem, hazard=urchins,
)


def background(out):
    surface, ctx = canvas(800, 600)
    rnd = seeded('back', STAGE)
    stagekit.sky(ctx, 800, 600, [(0, rgb('#5fc3d8')), (0.4, rgb('#2a7f9f')), (1, rgb('#0f3350'))])
    # The surface far above, shimmering.
    for i in range(30):
        x = rnd.uniform(0, 800)
        ctx.set_line_width(2)
        set_colour(ctx, alpha(WATER_LIGHT, rnd.uniform(0.3, 0.7)))
        ctx.move_to(x, rnd.uniform(4, 30))
        ctx.curve_to(x + 10, 0, x + 20, 20, x + 34, 10)
        ctx.stroke()
    stagekit.light_rays(ctx, 400, 350, 8, rgb('#dffaff'), seeded('rays', STAGE))
    # Ruins in two depths: arches and columns.
    for depth, c in ((0, rgb('#3f8fa8')), (1, rgb('#2a6a84'))):
        for i in range(4 - depth):
            x = 60 + i * 230 + depth * 110 + rnd.uniform(-20, 20)
            top = 200 + depth * 90 + rnd.uniform(-30, 30)
            w = 120 - depth * 10
            ctx.rectangle(x, top, 22, 600 - top)
            ctx.rectangle(x + w - 22, top + rnd.uniform(0, 80), 22, 600)
            fill_stroke(ctx, c, alpha(INK, 0.35 + 0.2 * depth), 1.5)
            ctx.new_path()
            ctx.arc(x + w / 2, top, w / 2, TAU / 2, TAU)
            ctx.arc_negative(x + w / 2, top, w / 2 - 20, TAU, TAU / 2)
            ctx.close_path()
            fill_stroke(ctx, c, alpha(INK, 0.35 + 0.2 * depth), 1.5)
            ctx.rectangle(x - 6, top + 120, 34, 12)
            fill_stroke(ctx, lighten(c, 0.1), alpha(INK, 0.4), 1.2)
        # A fallen column lying across the floor.
        ctx.save()
        ctx.translate(300 + 260 * depth, 560 - 20 * depth)
        ctx.rotate(-0.15 + 0.3 * depth)
        ctx.rectangle(-90, -14, 180, 28)
        fill_stroke(ctx, lighten(c, 0.05), alpha(INK, 0.5), 1.5)
        ctx.restore()
        set_colour(ctx, alpha(rgb('#0f3350'), 0.25))
        ctx.rectangle(0, 0, 800, 600)
        ctx.fill()
    # Kelp and bubbles.
    for i in range(16):
        x = rnd.uniform(0, 800)
        h = rnd.uniform(80, 220)
        pts = [(x + math.sin(k * 0.9 + i) * 8, 600 - h * k / 6) for k in range(7)]
        smooth(ctx, pts, closed=False)
        ctx.set_line_width(5)
        set_colour(ctx, alpha(rgb('#2f8f6a'), 0.8))
        ctx.stroke()
    for i in range(50):
        x, y, r = rnd.uniform(0, 800), rnd.uniform(40, 600), rnd.uniform(1.5, 5)
        ctx.arc(x, y, r, 0, TAU)
        fill_stroke(ctx, alpha(WATER_LIGHT, 0.15), alpha(WATER_LIGHT, 0.6), 1)
    stagekit.vignette(ctx, 800, 600, 0.4)
    save(surface, out, 'back3.png')


def seagrass(ctx, sway, rnd):
    base = CELL
    for x, h, c in ((14, 15, rgb('#3fae7a')), (26, 18, rgb('#5fc08a')), (40, 13, rgb('#3f9a6a')), (50, 10, rgb('#7fd09a'))):
        left = [swayed(x - 2 + math.sin(k * 1.3 + x) * 1.5, base - h * k / 4, base, sway * 1.4) for k in range(5)]
        right = [(p[0] + 4 * (1 - k / 5), p[1]) for k, p in enumerate(left)]
        ctx.move_to(*left[0])
        for p in left[1:]:
            ctx.line_to(*p)
        for p in reversed(right):
            ctx.line_to(*p)
        ctx.close_path()
        fill_stroke(ctx, c, INK, 1.2)
    for x, y in ((20, 46), (33, 43)):
        ctx.arc(x + sway * 1.5, y, 1.6, 0, TAU)
        fill_stroke(ctx, alpha(WATER_LIGHT, 0.3), alpha(WATER_LIGHT, 0.9), 0.8)


def current(ctx, frame):
    """Streams and chevrons running left; each frame shifts them 15 pixels so
    the four frames loop without a jump."""
    shift = -15 * frame
    ctx.set_source(linear(0, 0, 0, CELL, [(0, alpha(WATER_LIGHT, 0)), (0.5, alpha(WATER_LIGHT, 0.22)),
                                          (1, alpha(WATER_LIGHT, 0))]))
    ctx.rectangle(0, 0, CELL, CELL)
    ctx.fill()
    for row, y in enumerate((12, 30, 48)):
        for k in range(-1, 3):
            x = k * 30 + shift % 30 + (row % 2) * 15
            ctx.set_line_width(2.2)
            ctx.set_source(linear(x, 0, x + 24, 0, [(0, alpha(WHITE, 0.9)), (1, alpha(WHITE, 0))]))
            ctx.move_to(x, y)
            ctx.curve_to(x + 8, y - 3, x + 16, y + 3, x + 24, y)
            ctx.stroke()
    for k in range(-1, 3):
        x = k * 30 + (shift + 7) % 30
        ctx.set_line_width(2.6)
        set_colour(ctx, alpha(rgb('#e8fbff'), 0.85))
        ctx.move_to(x + 7, 22)
        ctx.line_to(x, 30)
        ctx.line_to(x + 7, 38)
        ctx.stroke()
    rnd = seeded('bubbles', frame)
    for _ in range(4):
        ctx.arc(rnd.uniform(4, 56), rnd.uniform(6, 54), rnd.uniform(1.2, 2.4), 0, TAU)
        fill_stroke(ctx, alpha(WATER_LIGHT, 0.3), alpha(WHITE, 0.9), 0.8)


def objects(out):
    sheet = Sheet(CELL, CELL, 4, 4)
    for i in range(4):
        current(sheet.cell(i), i)
    sheet.save(out, 'obj3.png')


def render(out):
    background(out)
    stagekit.mapchip(out, STAGE, MATERIALS)
    stagekit.plant_sheet(out, STAGE, seagrass)
    objects(out)
