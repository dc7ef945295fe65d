"""Light and magic: the gate's swirl, the water overlay, the blessing effect
and the death burst. Soft glows with a bright core, in the moon-green light."""

import math

from artlib import (TAU, Sheet, alpha, canvas, fill_stroke, glow, lighten, linear, radial, save, seeded, set_colour,
                    star, stroke_line)
from palette import MAGIC, MAGIC_DEEP, MOON, WATER, WATER_LIGHT, WHITE, rgb


def gate_core(out):
    # Drawn four times, turning, a few pixels apart: a ring with runes of light.
    surface, ctx = canvas(48, 48)
    glow(ctx, 24, 24, 24, alpha(MAGIC_DEEP, 0.6))
    ctx.arc(24, 24, 13, 0, TAU)
    ctx.set_line_width(3.4)
    set_colour(ctx, alpha(MAGIC_DEEP, 0.7))
    ctx.stroke_preserve()
    ctx.set_line_width(1.6)
    set_colour(ctx, alpha(lighten(MAGIC, 0.5), 0.95))
    ctx.stroke()
    for k in range(6):
        a = k * TAU / 6
        star(ctx, 24 + math.cos(a) * 13, 24 + math.sin(a) * 13, 3.2, 1.2, 4, a)
        fill_stroke(ctx, alpha(WHITE, 0.85))
    ctx.arc(24, 24, 6, 0, TAU)
    ctx.set_source(radial(24, 24, 6, [(0, alpha(WHITE, 0.9)), (1, alpha(MAGIC, 0.3))]))
    ctx.fill()
    save(surface, out, 'gate1.png')


def gate_particles(out):
    surface, ctx = canvas(14, 14)       # outward: small bright motes
    glow(ctx, 7, 7, 7, alpha(lighten(MAGIC, 0.3), 0.9))
    ctx.arc(7, 7, 2, 0, TAU)
    set_colour(ctx, WHITE)
    ctx.fill()
    save(surface, out, 'gate2.png')
    surface, ctx = canvas(16, 16)       # inward: turning four-point sparks
    glow(ctx, 8, 8, 8, alpha(MOON, 0.6))
    star(ctx, 8, 8, 7.5, 1.8, 4, 0)
    fill_stroke(ctx, alpha(lighten(MOON, 0.3), 0.95), alpha(MAGIC_DEEP, 0.8), 0.8)
    save(surface, out, 'gate3.png')


def water_block(out):
    # Drawn behind everything but the background: a calm translucent blue
    # whose faint ripples repeat across cell borders.
    surface, ctx = canvas(60, 60)
    ctx.set_source(linear(0, 0, 0, 60, [(0, alpha(WATER, 0.42)), (1, alpha(rgb('#2f7fbf'), 0.5))]))
    ctx.rectangle(0, 0, 60, 60)
    ctx.fill()
    ctx.set_line_width(1.3)
    for y, x0 in ((14, 6), (34, 28), (52, 10)):
        set_colour(ctx, alpha(WATER_LIGHT, 0.45))
        ctx.move_to(x0, y)
        ctx.curve_to(x0 + 6, y - 2, x0 + 12, y + 2, x0 + 20, y)
        ctx.stroke()
    rnd = seeded('water')
    for _ in range(3):
        ctx.arc(rnd.uniform(6, 54), rnd.uniform(6, 54), rnd.uniform(1, 1.8), 0, TAU)
        set_colour(ctx, alpha(WATER_LIGHT, 0.5))
        ctx.fill()
    save(surface, out, 'waterblock.png')


def event_effect(out):
    surface, ctx = canvas(30, 30)       # the rings' light, 30 x 30 drawn centred
    glow(ctx, 15, 15, 15, alpha(MAGIC, 0.9))
    star(ctx, 15, 15, 11, 3, 4, 0)
    fill_stroke(ctx, alpha(lighten(MAGIC, 0.6), 0.95))
    ctx.arc(15, 15, 4, 0, TAU)
    set_colour(ctx, WHITE)
    ctx.fill()
    save(surface, out, 'eventeffect1.png')
    surface, ctx = canvas(20, 20)       # a spark of the blessing's shower
    glow(ctx, 10, 10, 10, alpha(MOON, 0.7))
    star(ctx, 10, 10, 9, 3.2, 5)
    fill_stroke(ctx, lighten(MOON, 0.2), rgb('#d8a83a'), 1.0)
    save(surface, out, 'eventeffect2.png')


def death_effect(out):
    # Three cells of a flash: a wide white-red bloom narrowing to a ring.
    sheet = Sheet(120, 120, 3, 3)
    for i in range(3):
        ctx = sheet.cell(i)
        r = [56, 46, 34][i]
        ctx.set_source(radial(60, 60, r, [(0, alpha(WHITE, 0.95 - 0.25 * i)), (0.45, alpha(rgb('#ffd0e0'), 0.7 - 0.2 * i)),
                                          (0.8, alpha(rgb('#ff6a8a'), 0.35)), (1, alpha(rgb('#ff6a8a'), 0))]))
        ctx.arc(60, 60, r, 0, TAU)
        ctx.fill()
        for k in range(8):
            a = k * TAU / 8 + i * 0.2
            length = r * (1.0 if k % 2 else 0.7)
            stroke_line(ctx, alpha(WHITE, 0.9 - 0.2 * i), 3 - i * 0.7, 60 + math.cos(a) * 8, 60 + math.sin(a) * 8,
                        60 + math.cos(a) * length, 60 + math.sin(a) * length)
    sheet.save(out, 'deadeffect.png')
    surface, ctx = canvas(20, 20)
    glow(ctx, 10, 10, 10, alpha(rgb('#ff8aa8'), 0.7))
    star(ctx, 10, 10, 9, 3.6, 5)
    fill_stroke(ctx, rgb('#fff0f4'), rgb('#e0466a'), 1.1)
    save(surface, out, 'deadstar.png')


def render(out):
    gate_core(out)
    gate_particles(out)
    water_block(out)
    event_effect(out)
    death_effect(out)
