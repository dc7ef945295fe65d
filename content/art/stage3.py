"""Stage 3: the sunken ruins. Blue-green depths, broken columns and arches,
light falling from the surface, and currents that carry the traveller."""

import math

import stagekit
from artlib import (TAU, Sheet, alpha, canvas, darken, ellipse, fill_stroke, glow, lighten, linear, polygon,
                    save, seeded, set_colour, smooth)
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


def arch(ctx, x, top, w, bottom, c, rnd, line):
    ctx.rectangle(x, top, 22, bottom - top)
    ctx.rectangle(x + w - 22, top + rnd.uniform(0, 40), 22, bottom)
    fill_stroke(ctx, c, line, 1.5)
    ctx.new_path()
    ctx.arc(x + w / 2, top, w / 2, TAU / 2, TAU)
    ctx.arc_negative(x + w / 2, top, w / 2 - 20, TAU, TAU / 2)
    ctx.close_path()
    fill_stroke(ctx, c, line, 1.5)
    ctx.rectangle(x - 6, top + 70, 34, 10)
    fill_stroke(ctx, lighten(c, 0.1), alpha(INK, 0.4), 1.2)


def drowned_city(ctx, rnd):
    """The far skyline of the sunken city: domes and a broken tower."""
    c = rgb('#3f8fb0')
    for x, w, h, dome in ((40, 90, 120, True), (170, 60, 170, False), (260, 110, 110, True), (420, 70, 200, False),
                          (520, 120, 130, True), (680, 80, 160, False)):
        base = 300
        ctx.rectangle(x, base - h, w, h + 10)
        fill_stroke(ctx, c, alpha(INK, 0.25), 1.2)
        if dome:
            ctx.arc(x + w / 2, base - h, w / 2, TAU / 2, TAU)
            fill_stroke(ctx, c, alpha(INK, 0.25), 1.2)
        else:
            polygon(ctx, [(x, base - h), (x + w * 0.3, base - h - 14), (x + w * 0.55, base - h - 4), (x + w, base - h - 22),
                          (x + w, base - h)])
            fill_stroke(ctx, c, alpha(INK, 0.25), 1.2)
        for k in range(int(h / 34)):
            ellipse(ctx, x + w / 2, base - h + 24 + k * 34, w * 0.1, 8)
            set_colour(ctx, alpha(rgb('#1f5f7a'), 0.8))
            ctx.fill()
    set_colour(ctx, alpha(rgb('#2a7f9f'), 0.45))
    ctx.rectangle(0, 0, 800, 600)
    ctx.fill()


def background(out):
    surface, ctx = canvas(800, 600)
    rnd = seeded('back', STAGE)
    stagekit.sky(ctx, 800, 600, [(0, rgb('#5fc3d8')), (0.3, rgb('#2f8aa8')), (0.55, rgb('#1a5a7a'))])
    # The surface far above, shimmering.
    for i in range(30):
        x = rnd.uniform(0, 800)
        ctx.set_line_width(2)
        set_colour(ctx, alpha(WATER_LIGHT, rnd.uniform(0.3, 0.7)))
        ctx.move_to(x, rnd.uniform(4, 30))
        ctx.curve_to(x + 10, 0, x + 20, 20, x + 34, 10)
        ctx.stroke()
    stagekit.light_rays(ctx, 400, 350, 8, rgb('#dffaff'), seeded('rays', STAGE), h=380)
    drowned_city(ctx, rnd)
    # Arches of the near ruins on a broken terrace above the ground line; their
    # columns sink into the deep below it.
    for layer, c in ((0, rgb('#2f7f9a')), (1, rgb('#3f8fa8'))):
        for i in range(4 - layer):
            x = 40 + i * 220 + layer * 120 + rnd.uniform(-20, 20)
            arch(ctx, x, 150 + 40 * layer + rnd.uniform(-20, 20), 110 - 10 * layer, 600, c, rnd,
                 alpha(INK, 0.35 + 0.15 * layer))
    ctx.rectangle(-10, 304, 820, 18)
    fill_stroke(ctx, linear(0, 304, 0, 322, [(0, rgb('#5aa4b8')), (1, rgb('#2a6a84'))]), alpha(INK, 0.5), 1.5)
    for x, rot in ((180, -0.08), (560, 0.06)):
        ctx.save()
        ctx.translate(x, 292)
        ctx.rotate(rot)
        ctx.rectangle(-70, -12, 140, 24)
        fill_stroke(ctx, linear(0, -12, 0, 12, [(0, rgb('#7fc0cc')), (1, rgb('#3f8fa8'))]), alpha(INK, 0.5), 1.5)
        ctx.restore()
    # Kelp growing from the terrace.
    for i in range(14):
        x = rnd.uniform(0, 800)
        h = rnd.uniform(60, 150)
        pts = [(x + math.sin(k * 0.9 + i) * 8, 308 - h * k / 6) for k in range(7)]
        smooth(ctx, pts, closed=False)
        ctx.set_line_width(5)
        set_colour(ctx, alpha(rgb('#2f8f6a'), 0.8))
        ctx.stroke()
    # Below the terrace the water falls away into the deep, where a few
    # glimmers drift.
    stagekit.depth(ctx, rgb('#04111f'), start=322, dark=470)
    for i in range(14):
        glow(ctx, rnd.uniform(0, 800), rnd.uniform(420, 590), rnd.uniform(4, 9), alpha(rgb('#7ff0e0'), 0.4))
    for i in range(40):
        x, y, r = rnd.uniform(0, 800), rnd.uniform(40, 420), rnd.uniform(1.5, 5)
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
