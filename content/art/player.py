"""The player's sheets: the traveller's animation, the charge orbs, the four
ability overlays, their particles, and the dust and splash puffs."""

import math

import cairo

import traveller
from artlib import (TAU, Sheet, alpha, ellipse, fill_stroke, glow, lighten, linear, polygon, radial, seeded,
                    set_colour, smooth, star, stroke_line)
from palette import ABILITY, INK, MAGIC, MAGIC_DEEP, MOON, WATER, WATER_LIGHT, WHITE, rgb

P = traveller.pose

# Cells 0 to 19, as the game picks them by mode.
FRAMES = [
    P(),                                          # 0 stand
    P(eyes='half'), P(eyes='closed'),             # 1, 2 blink
    # 3 to 8: one stride of each foot, the body rising on the passing frames.
    P(front_foot=(-8, 0), back_foot=(8, 0), bob=0.5, staff=0.05, scarf_wave=0.0),
    P(front_foot=(-4, 0), back_foot=(4, 2.5), bob=-0.8, staff=0.0, scarf_wave=1.0),
    P(front_foot=(1, 0), back_foot=(-2, 3), bob=-1.2, staff=-0.05, scarf_wave=2.0),
    P(front_foot=(8, 0), back_foot=(-8, 0), bob=0.5, staff=-0.08, scarf_wave=3.0),
    P(front_foot=(4, 2.5), back_foot=(-4, 0), bob=-0.8, staff=-0.03, scarf_wave=4.0),
    P(front_foot=(-2, 3), back_foot=(1, 0), bob=-1.2, staff=0.03, scarf_wave=5.0),
    # 9 rise: knees up, staff lifted, cloak trailing down.
    P(tuck=0.6, front_foot=(-5, 2), back_foot=(4, 0), staff=-0.25, staff_dy=1, scarf=-0.4, bob=0, gem=1.4),
    # 10 to 12 fall and glide: the cloak opens like a leaf, the scarf streams up.
    P(flare=0.7, scarf=0.7, scarf_wave=0.0, front_foot=(-4, 1), back_foot=(5, 2), staff=0.2, staff_dy=2),
    P(flare=0.9, scarf=0.9, scarf_wave=1.3, front_foot=(-3, 2), back_foot=(4, 1), staff=0.25, staff_dy=3),
    P(flare=1.0, scarf=0.8, scarf_wave=2.6, front_foot=(-5, 1), back_foot=(6, 3), staff=0.22, staff_dy=2),
    # 13 to 15 dash: leaning forward, staff tipped ahead, scarf flat out.
    P(lean=-0.14, scarf=0.45, scarf_wave=0.0, staff=-0.25, staff_dy=0, front_foot=(-7, 1), back_foot=(9, 3),
      flare=0.3, gem=1.6),
    P(lean=-0.14, scarf=0.5, scarf_wave=2.0, staff=-0.25, staff_dy=0, front_foot=(-6, 2), back_foot=(8, 2),
      flare=0.35, gem=1.6),
    P(lean=-0.14, scarf=0.55, scarf_wave=4.0, staff=-0.25, staff_dy=0, front_foot=(-8, 1), back_foot=(9, 4),
      flare=0.3, gem=1.6),
]
VANISH = [0.15, 0.45, 0.72, 0.95]   # cells 16 to 19


def playerchip(out):
    sheet = Sheet(60, 60, 20, 20)
    for i, p in enumerate(FRAMES):
        ctx = sheet.cell(i)
        if 13 <= i <= 15:
            _speed_lines(ctx, seeded('dash', i))
        traveller.draw(ctx, p, 30, 59.5)
    for i, amount in enumerate(VANISH):
        ctx = sheet.cell(16 + i)
        traveller.dissolve(ctx, P(eyes='closed', gem=1.5), amount, seeded('vanish', i), 30, 59.5)
    sheet.save(out, 'playerchip.png')


def _speed_lines(ctx, rnd):
    ctx.set_line_width(1.6)
    for _ in range(6):
        y = rnd.uniform(18, 54)
        x = rnd.uniform(40, 48)
        ctx.set_source(linear(x, 0, x + 14, 0, [(0, alpha(ABILITY[3], 0.8)), (1, alpha(ABILITY[3], 0))]))
        ctx.move_to(x, y)
        ctx.line_to(x + rnd.uniform(8, 14), y)
        ctx.stroke()


def magic(out):
    sheet = Sheet(30, 30, 2, 2)
    for i, (power, core) in enumerate(((1.0, lighten(MAGIC, 0.75)), (0.55, MAGIC))):
        ctx = sheet.cell(i)
        glow(ctx, 15, 15, 14, alpha(MAGIC, 0.9), power)
        if i == 0:
            ctx.set_line_width(1.2)
            set_colour(ctx, alpha(WHITE, 0.85))
            for a in range(4):
                ang = a * TAU / 4 + TAU / 8
                ctx.move_to(15 + math.cos(ang) * 4, 15 + math.sin(ang) * 4)
                ctx.line_to(15 + math.cos(ang) * 12, 15 + math.sin(ang) * 12)
                ctx.stroke()
        ctx.arc(15, 15, 5.2 if i == 0 else 4.4, 0, TAU)
        fill_stroke(ctx, radial(13.5, 13.5, 6, [(0, WHITE), (0.5, core), (1, MAGIC_DEEP)]),
                    alpha(MAGIC_DEEP, 0.9), 1.0)
        set_colour(ctx, alpha(WHITE, 0.9))
        ctx.arc(13.5, 13.2, 1.4, 0, TAU)
        ctx.fill()
    sheet.save(out, 'magic.png')


# --- ability overlays: 100 x 100 cells centred on the player ------------------

def _air_jump(ctx, k):
    """Two light wings flapping down under the traveller's feet, with a ring."""
    c = ABILITY[0]
    t = k / 3
    ring_r = 14 + 18 * t
    ctx.save()
    ctx.translate(50, 82)
    ctx.scale(1, 0.32)
    ctx.arc(0, 0, ring_r, 0, TAU)
    ctx.restore()
    ctx.set_line_width(2.5 - 1.5 * t)
    set_colour(ctx, alpha(c, 0.95 - 0.6 * t))
    ctx.stroke()
    spread = [0.1, 0.55, 0.95, 0.7][k]
    for side in (-1, 1):
        ctx.save()
        ctx.translate(50 + side * 6, 70)
        ctx.scale(side, 1)
        ctx.rotate(-0.25 + 0.9 * spread)
        for f in range(4):
            length = 26 - f * 4
            ang = -0.55 + f * 0.3
            ctx.save()
            ctx.rotate(ang)
            ellipse(ctx, length / 2 + 2, 0, length / 2, 3.2 - f * 0.4)
            ctx.restore()
            fill_stroke(ctx, alpha(lighten(c, 0.5 - f * 0.1), 0.85 - 0.15 * t), alpha(c, 0.9), 1.0)
        ctx.restore()
    glow(ctx, 50, 78, 16, alpha(lighten(c, 0.5), 0.7), 1 - t * 0.7)


def _high_jump(ctx, k):
    """A burst on the ground and a pillar of gold light, fading as it rises."""
    c = ABILITY[1]
    t = k / 3
    h = 55 + 30 * t
    ctx.set_source(linear(30, 0, 70, 0, [(0, alpha(c, 0)), (0.5, alpha(lighten(c, 0.6), 0.85 - 0.7 * t)),
                                         (1, alpha(c, 0))]))
    ctx.move_to(38 - 6 * t, 50)
    ctx.line_to(62 + 6 * t, 50)
    ctx.line_to(55 + 4 * t, 50 - h)
    ctx.line_to(45 - 4 * t, 50 - h)
    ctx.close_path()
    ctx.fill()
    ctx.save()
    ctx.translate(50, 50)
    ctx.scale(1, 0.3)
    for r, w in ((12 + 30 * t, 3.0), (6 + 20 * t, 2.0)):
        ctx.arc(0, 0, r, 0, TAU)
        ctx.set_line_width(w / 0.3 * 0.4)
        set_colour(ctx, alpha(lighten(c, 0.3), 0.95 - 0.8 * t))
        ctx.stroke()
    ctx.restore()
    rnd = seeded('high', k)
    for _ in range(8):
        x = 50 + rnd.uniform(-18, 18) * (0.6 + t)
        y = 50 - rnd.uniform(0, 45) * (0.5 + t)
        star(ctx, x, y, 3.2, 1.2, 4)
        fill_stroke(ctx, alpha(lighten(c, 0.5), 1 - 0.6 * t))
    glow(ctx, 50, 50, 24, alpha(c, 0.8), 1 - t)


def _glide(ctx, k):
    """A broad leaf-shaped canopy of green light held above the traveller."""
    c = ABILITY[2]
    sway = [-2, 0, 2, 0][k]
    flap = [0, 2, 0, -2][k]
    ctx.save()
    ctx.translate(50, 30 + flap)
    ctx.rotate(math.radians(sway * 2))
    ctx.move_to(-36, 8)
    ctx.curve_to(-26, -10, 26, -10, 36, 8)
    ctx.curve_to(22, 0, -22, 0, -36, 8)
    ctx.close_path()
    fill_stroke(ctx, linear(0, -8, 0, 8, [(0, alpha(lighten(c, 0.45), 0.9)), (1, alpha(c, 0.55))]),
                alpha(rgb('#2f8f4f'), 0.9), 1.3)
    ctx.set_line_width(1.0)
    set_colour(ctx, alpha(rgb('#2f8f4f'), 0.7))
    for x in (-20, -8, 8, 20):
        ctx.move_to(0, -4)
        ctx.curve_to(x * 0.4, -4, x * 0.8, 0, x, 4)
        ctx.stroke()
    ctx.restore()
    # Threads of light tying the canopy to the staff and the shoulder.
    ctx.set_line_width(0.9)
    set_colour(ctx, alpha(lighten(c, 0.5), 0.75))
    for x0, x1 in ((20, 39), (80, 60)):
        ctx.move_to(x0, 38 + flap)
        ctx.line_to(x1, 52)
        ctx.stroke()
    rnd = seeded('glide', k)
    for _ in range(5):
        star(ctx, rnd.uniform(20, 80), rnd.uniform(30, 90), 2.4, 0.9, 4)
        fill_stroke(ctx, alpha(lighten(c, 0.6), rnd.uniform(0.5, 1)))


def _dash(ctx, k):
    """A violet spear of light ahead and a long comet tail behind (to the right)."""
    c = ABILITY[3]
    rnd = seeded('dash-fx', k)
    ctx.set_source(linear(30, 0, 100, 0, [(0, alpha(lighten(c, 0.4), 0.75)), (1, alpha(c, 0))]))
    ctx.move_to(28, 50)
    ctx.curve_to(50, 32 - k, 80, 40, 100, 44 + k)
    ctx.line_to(100, 58 - k)
    ctx.curve_to(80, 62, 50, 70 + k, 28, 50)
    ctx.close_path()
    ctx.fill()
    ctx.set_line_width(2.0)
    for _ in range(7):
        y = rnd.uniform(30, 72)
        x = rnd.uniform(50, 70)
        ctx.set_source(linear(x, 0, x + 30, 0, [(0, alpha(WHITE, 0.85)), (1, alpha(c, 0))]))
        ctx.move_to(x, y)
        ctx.line_to(x + rnd.uniform(18, 30), y)
        ctx.stroke()
    # The point of the spear, in front of the staff.
    polygon(ctx, [(6 + k, 50), (22, 43), (30, 50), (22, 57)])
    fill_stroke(ctx, alpha(lighten(c, 0.6), 0.9), alpha(c, 0.9), 1.2)
    glow(ctx, 24, 50, 14, alpha(lighten(c, 0.3), 0.8))


def player_effect(out):
    sheet = Sheet(100, 100, 16, 4)
    for row, painter in enumerate((_air_jump, _high_jump, _glide, _dash)):
        for k in range(4):
            painter(sheet.cell(row * 4 + k), k)
    sheet.save(out, 'player_effect.png')


def particle(out):
    sheet = Sheet(30, 30, 4, 4)
    for i, c in enumerate(ABILITY):
        ctx = sheet.cell(i)
        glow(ctx, 15, 15, 14, alpha(c, 0.8))
        if i == 0:      # a feather of light
            ctx.save()
            ctx.translate(15, 15)
            ctx.rotate(-0.7)
            ellipse(ctx, 0, 0, 9, 3.2)
            ctx.restore()
            fill_stroke(ctx, lighten(c, 0.5), alpha(c, 1), 1.0)
        elif i == 1:    # a gold star
            star(ctx, 15, 15, 9, 3.8, 5)
            fill_stroke(ctx, lighten(c, 0.35), rgb('#c7901e'), 1.1)
        elif i == 2:    # a leaf
            ctx.move_to(7, 21)
            ctx.curve_to(9, 9, 17, 7, 23, 7)
            ctx.curve_to(23, 14, 19, 21, 7, 21)
            ctx.close_path()
            fill_stroke(ctx, lighten(c, 0.25), rgb('#2f8f4f'), 1.1)
            stroke_line(ctx, rgb('#2f8f4f'), 0.8, 8, 20, 20, 10)
        else:           # a four-point spark
            star(ctx, 15, 15, 10, 2.4, 4, 0)
            fill_stroke(ctx, lighten(c, 0.55), alpha(c, 1), 1.0)
        set_colour(ctx, alpha(WHITE, 0.9))
        ctx.arc(15, 15, 1.6, 0, TAU)
        ctx.fill()
    sheet.save(out, 'particle.png')


def environment_effect(out):
    """Row 0: a dust puff at the feet. Row 1: a splash. Three cells each."""
    sheet = Sheet(60, 60, 6, 3)
    dust, dust_dark = rgb('#efe6d2'), rgb('#b9a78a')
    for k in range(3):
        ctx = sheet.cell(k)
        rnd = seeded('dust', k)
        spread, rise, fade = 10 + 8 * k, 3 + 5 * k, 1 - 0.3 * k
        for side in (-1, 1):
            for j in range(3):
                cx = 30 + side * (spread - j * 5)
                cy = 55 - rise * (0.5 + 0.4 * j) + j
                r = 4.5 + 1.5 * k - j * 0.8
                ctx.new_path()
                ctx.arc(cx, cy, r, 0, TAU)
                fill_stroke(ctx, alpha(dust, 0.9 * fade), alpha(dust_dark, 0.8 * fade), 1.1)
                ctx.arc(cx - r * 0.3, cy - r * 0.3, r * 0.35, 0, TAU)
                set_colour(ctx, alpha(WHITE, 0.6 * fade))
                ctx.fill()
        for _ in range(3):
            set_colour(ctx, alpha(dust_dark, 0.7 * fade))
            ctx.arc(30 + rnd.uniform(-20, 20), 56 - rnd.uniform(0, 8 + 6 * k), 1.0, 0, TAU)
            ctx.fill()
    for k in range(3):
        ctx = sheet.cell(3 + k)
        rnd = seeded('splash', k)
        fade = 1 - 0.25 * k
        h = [14, 24, 18][k]
        # A crown of water and flying drops.
        ctx.move_to(12 - 3 * k, 56)
        for i in range(7):
            x = 14 - 3 * k + i * (32 + 6 * k) / 6
            tip = h * (0.6 + 0.4 * math.sin(i * 1.7 + 1)) if i % 2 == 0 else h * 0.35
            ctx.line_to(x, 56 - tip)
        ctx.line_to(48 + 3 * k, 56)
        ctx.close_path()
        fill_stroke(ctx, alpha(WATER_LIGHT, 0.8 * fade), alpha(WATER, 0.95 * fade), 1.2)
        for _ in range(5 + k):
            x = 30 + rnd.uniform(-22, 22)
            y = 52 - h - rnd.uniform(-4, 10) * (1 + k * 0.5) + 10 * k
            ellipse(ctx, x, y, 1.8, 2.4)
            fill_stroke(ctx, alpha(WATER_LIGHT, 0.9 * fade), alpha(WATER, fade), 0.8)
        ctx.save()
        ctx.translate(30, 56)
        ctx.scale(1, 0.25)
        ctx.arc(0, 0, 16 + 6 * k, 0, TAU)
        ctx.restore()
        ctx.set_line_width(1.4)
        set_colour(ctx, alpha(WATER_LIGHT, 0.9 * fade))
        ctx.stroke()
    sheet.save(out, 'environmenteffect.png')


def render(out):
    playerchip(out)
    magic(out)
    player_effect(out)
    particle(out)
    environment_effect(out)
