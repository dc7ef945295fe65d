"""The traveller: a small hooded figure in a blue cloak with a gold scarf and
a moon staff, facing left. Used by the player sheet, the title picture, the
ending picture and the window icon."""

import math

import cairo

from artlib import (TAU, alpha, darken, ellipse, fill_stroke, lighten, linear, radial, set_colour, smooth, stroke_line)
from palette import (BOOT, CLOAK, CLOAK_DARK, CLOAK_LIGHT, HAIR, INK, MAGIC, MAGIC_DEEP, SCARF, SCARF_DARK,
                     SKIN, SKIN_SHADE, WOOD, WOOD_LIGHT)

# A pose; every number has a neutral default so a frame names only what moves.
NEUTRAL = dict(
    bob=0.0,          # body lift in pixels (negative is up)
    lean=0.0,         # radians about the feet, negative leans forward (left)
    front_foot=(-4, 0), back_foot=(5, 0),   # (dx, lift) of each boot
    tuck=0.0,         # 0 standing legs, 1 knees drawn up
    flare=0.0,        # cloak hem spread and lift, 0 to 1
    scarf=0.0,        # scarf tail lift, -1 hanging to 1 streaming up
    scarf_wave=0.0,   # phase of the scarf's ripple
    staff=0.0,        # staff tilt in radians, negative tips the head forward
    staff_dy=0.0,     # staff raised by this many pixels
    eyes='open',      # open, half, closed
    gem=1.0,          # staff gem brightness
)


def pose(**changes):
    p = dict(NEUTRAL)
    p.update(changes)
    return p


def draw(ctx, p, ox=30.0, oy=60.0, scale=1.0):
    """Draws the figure with its feet centred on (ox, oy)."""
    ctx.save()
    ctx.translate(ox, oy)
    ctx.scale(scale, scale)
    ctx.rotate(p['lean'])
    ctx.translate(-30, -60 + p['bob'])
    _scarf_tail(ctx, p)
    _boots(ctx, p)
    _cloak(ctx, p)
    _staff(ctx, p)
    _arm(ctx, p)
    _head(ctx, p)
    ctx.restore()


def _scarf_tail(ctx, p):
    lift, wave = p['scarf'], p['scarf_wave']
    pts = [(33, 27), (40, 28 - 4 * lift), (47, 30 - 9 * lift + 2 * math.sin(wave)),
           (53, 33 - 13 * lift + 3 * math.sin(wave + 1.6))]
    ctx.move_to(*pts[0])
    for a, b in zip(pts, pts[1:]):
        ctx.curve_to((a[0] + b[0]) / 2, a[1], (a[0] + b[0]) / 2, b[1], *b)
    back = [(b[0] - 0.5, b[1] + 6.5 - 1.4 * i) for i, b in enumerate(reversed(pts))]
    for a, b in zip(back, back[1:]):
        ctx.curve_to((a[0] + b[0]) / 2, a[1], (a[0] + b[0]) / 2, b[1], *b)
    ctx.close_path()
    fill_stroke(ctx, linear(33, 0, 54, 0, [(0, SCARF), (1, SCARF_DARK)]), INK, 1.4)


def _boots(ctx, p):
    tuck = p['tuck']
    for (dx, lift), shade in ((p['back_foot'], 0.25), (p['front_foot'], 0.0)):
        x = 30 + dx
        y = 57 - lift - 7 * tuck
        set_colour(ctx, darken(CLOAK_DARK, 0.2))
        ctx.rectangle(x - 2, y - 7, 4, 6)
        ctx.fill()
        ctx.move_to(x + 3, y - 3)
        ctx.line_to(x + 3, y + 2)
        ctx.line_to(x - 5, y + 2)
        ctx.curve_to(x - 6, y + 2, x - 6, y - 1, x - 4, y - 1)
        ctx.line_to(x - 2, y - 3)
        ctx.close_path()
        fill_stroke(ctx, darken(BOOT, shade), INK, 1.3)


def _cloak(ctx, p):
    f, tuck = p['flare'], p['tuck']
    hem_y = 52 - 6 * f - 4 * tuck
    left, right = 16 - 5 * f, 45 + 6 * f
    pts_top = (23, 27), (37, 27)
    ctx.move_to(*pts_top[0])
    ctx.curve_to(20, 34, left + 2, hem_y - 10, left, hem_y)
    # A scalloped hem with a fold in the middle.
    ctx.curve_to(left + 6, hem_y + 3, 26, hem_y + 1 - 3 * f, 29, hem_y + 2)
    ctx.curve_to(33, hem_y + 3, 38, hem_y - 1 + 3 * f, right, hem_y - 2 * f)
    ctx.curve_to(right - 3, hem_y - 12, 40, 34, pts_top[1][0], pts_top[1][1])
    ctx.close_path()
    fill_stroke(ctx, linear(18, 0, 44, 0, [(0, CLOAK_LIGHT), (0.45, CLOAK), (1, CLOAK_DARK)]), INK, 1.6)
    # Folds.
    ctx.set_line_width(1.1)
    set_colour(ctx, alpha(CLOAK_DARK, 0.9))
    ctx.move_to(31, 33)
    ctx.curve_to(31, 40, 32, 45, 32 + 2 * f, hem_y)
    ctx.stroke()
    set_colour(ctx, alpha(lighten(CLOAK_LIGHT, 0.3), 0.7))
    ctx.move_to(22, 36)
    ctx.curve_to(21, 42, 20 - 2 * f, 46, left + 3, hem_y - 2)
    ctx.stroke()
    # The clasp where the scarf meets the cloak.
    ctx.move_to(22, 26)
    ctx.curve_to(26, 30, 33, 30, 37, 26)
    ctx.line_to(37, 23)
    ctx.curve_to(32, 26, 27, 26, 22, 23)
    ctx.close_path()
    fill_stroke(ctx, SCARF, INK, 1.3)


def _staff(ctx, p):
    ctx.save()
    ctx.translate(17, 38 - p['staff_dy'])
    ctx.rotate(p['staff'])
    # Shaft.
    stroke_line(ctx, INK, 3.6, 0, -24, 0.8, 20)
    stroke_line(ctx, WOOD_LIGHT, 1.8, 0, -24, 0.8, 20)
    # A crescent hook holding the gem.
    ctx.move_to(0, -23)
    ctx.curve_to(-7, -25, -7, -34, 0, -35)
    ctx.curve_to(5, -35.5, 7, -31, 5, -28)
    ctx.curve_to(5, -32, 0, -33, -2, -30)
    ctx.curve_to(-3, -27, -1, -25, 0, -23)
    ctx.close_path()
    fill_stroke(ctx, WOOD, INK, 1.2)
    g = p['gem']
    if g > 0:
        ctx.set_source(radial(1, -29, 8, [(0, alpha(MAGIC, 0.55 * g)), (1, alpha(MAGIC, 0))]))
        ctx.arc(1, -29, 8, 0, TAU)
        ctx.fill()
    ellipse(ctx, 1, -29, 2.6, 2.8)
    fill_stroke(ctx, radial(0.2, -30, 3, [(0, lighten(MAGIC, 0.6)), (1, MAGIC_DEEP)]), INK, 1.0)
    ctx.restore()


def _arm(ctx, p):
    hand_y = 38 - p['staff_dy'] * 0.8
    ctx.move_to(25, 29)
    ctx.curve_to(20, 31, 18, hand_y - 5, 17, hand_y - 1)
    ctx.line_to(21, hand_y + 1)
    ctx.curve_to(22, hand_y - 3, 25, 33, 28, 32)
    ctx.close_path()
    fill_stroke(ctx, CLOAK, INK, 1.3)
    ellipse(ctx, 17.5, hand_y, 2.6, 2.4)
    fill_stroke(ctx, SKIN, INK, 1.1)


def _head(ctx, p):
    # Hood with its peak falling behind.
    ctx.move_to(19, 22)
    ctx.curve_to(17, 12, 25, 6, 32, 7)
    ctx.curve_to(38, 7, 42, 10, 45, 15)
    ctx.curve_to(42, 15, 40, 16, 41, 19)
    ctx.curve_to(42, 24, 38, 28, 32, 29)
    ctx.curve_to(26, 30, 20, 28, 19, 22)
    ctx.close_path()
    fill_stroke(ctx, linear(18, 8, 44, 26, [(0, CLOAK_LIGHT), (0.5, CLOAK), (1, CLOAK_DARK)]), INK, 1.6)
    # Face in the hood's opening.
    ctx.move_to(20.5, 19)
    ctx.curve_to(21, 13, 26, 11.5, 29, 13)
    ctx.curve_to(31, 16, 31, 24, 28, 26.5)
    ctx.curve_to(24, 27.5, 20.5, 25, 20.5, 19)
    ctx.close_path()
    fill_stroke(ctx, linear(20, 0, 31, 0, [(0, SKIN), (0.8, SKIN), (1, SKIN_SHADE)]), INK, 1.1)
    # Fringe.
    smooth(ctx, [(20.5, 17), (23, 12.5), (29.5, 12.5), (30, 16.5), (27, 15), (25.5, 17.5), (24, 15.5)], closed=True)
    fill_stroke(ctx, HAIR, None)
    # Cheek.
    ctx.set_source(radial(23, 23.5, 2.5, [(0, (0.95, 0.55, 0.5, 0.55)), (1, (0.95, 0.55, 0.5, 0))]))
    ctx.arc(23, 23.5, 2.5, 0, TAU)
    ctx.fill()
    # Eye, facing left.
    set_colour(ctx, INK)
    if p['eyes'] == 'open':
        ellipse(ctx, 23.6, 19.6, 1.25, 2.0)
        ctx.fill()
        set_colour(ctx, (1, 1, 1, 0.9))
        ctx.arc(23.2, 18.9, 0.5, 0, TAU)
        ctx.fill()
    elif p['eyes'] == 'half':
        ellipse(ctx, 23.6, 20.3, 1.3, 1.0)
        ctx.fill()
    else:
        ctx.set_line_width(1.1)
        ctx.move_to(22.2, 20)
        ctx.curve_to(23, 21, 24.2, 21, 25, 20)
        ctx.stroke()
    # Hood rim catching the light.
    ctx.set_line_width(1.2)
    set_colour(ctx, alpha(lighten(CLOAK_LIGHT, 0.45), 0.9))
    ctx.move_to(20, 22)
    ctx.curve_to(19, 13, 25, 9.5, 30, 10)
    ctx.stroke()


def dissolve(ctx, p, amount, rnd, ox=30.0, oy=60.0):
    """The figure breaking into light, amount 0 (whole) to 1 (gone)."""
    ctx.push_group()
    draw(ctx, p, ox, oy)
    figure = ctx.pop_group()
    # Whole figure fading, with horizontal slices lifting away.
    ctx.save()
    ctx.set_source(figure)
    ctx.paint_with_alpha(max(0.0, 1 - amount * 1.25))
    ctx.restore()
    ctx.save()
    ctx.set_operator(cairo.OPERATOR_ADD)
    ctx.set_source(figure)
    ctx.mask(linear(0, oy, 0, oy - 60, [(0, (0, 0, 0, 0)), (1, (0, 0, 0, 0.6 * (1 - amount)))]))
    ctx.restore()
    ctx.set_operator(cairo.OPERATOR_OVER)
    # A column of light and rising motes.
    h = 50 * (1 - amount * 0.6)
    ctx.set_source(linear(ox - 12, 0, ox + 12, 0, [(0, alpha(MAGIC, 0)), (0.5, alpha(lighten(MAGIC, 0.6), 0.75 * (1 - amount * 0.7))),
                                                   (1, alpha(MAGIC, 0))]))
    ctx.rectangle(ox - 12, oy - 4 - h - amount * 10, 24, h)
    ctx.fill()
    for _ in range(int(6 + 14 * amount)):
        x = ox + rnd.uniform(-14, 14) * (0.5 + amount)
        y = oy - rnd.uniform(5, 55) - 10 * amount
        r = rnd.uniform(0.8, 2.2)
        set_colour(ctx, alpha(lighten(MAGIC, 0.5), rnd.uniform(0.5, 1.0)))
        ctx.arc(x, y, r, 0, TAU)
        ctx.fill()
