"""The people and spirits, each a sheet of three cells: eyes open, half
closed, closed. All face left and stand on the bottom edge of their cell."""

import math

from artlib import (TAU, Sheet, alpha, blob, crescent, darken, ellipse, fill_stroke, glow, lighten, linear, polygon,
                    radial, seeded, set_colour, smooth, star, stroke_line)
from palette import CREAM, GOLD, INK, MAGIC, MAGIC_DEEP, MOON, SKIN, SKIN_SHADE, WHITE, WOOD, WOOD_LIGHT, rgb

EYES = ('open', 'half', 'closed')


def eye(ctx, x, y, r, state, iris=INK, glint=True, lid=None):
    """An eye looking left; half and closed draw the lid down over it."""
    if state == 'closed':
        ctx.set_line_width(max(1.1, r * 0.45))
        set_colour(ctx, INK)
        ctx.move_to(x - r * 1.1, y)
        ctx.curve_to(x - r * 0.4, y + r * 0.7, x + r * 0.4, y + r * 0.7, x + r * 1.1, y)
        ctx.stroke()
        return
    ellipse(ctx, x, y, r, r * 1.25)
    fill_stroke(ctx, WHITE if iris != INK else INK, INK, max(1.0, r * 0.3))
    if iris != INK:
        ellipse(ctx, x - r * 0.3, y + r * 0.1, r * 0.65, r * 0.9)
        fill_stroke(ctx, iris)
        ellipse(ctx, x - r * 0.35, y + r * 0.15, r * 0.3, r * 0.45)
        fill_stroke(ctx, INK)
    if glint:
        ctx.arc(x - r * 0.3, y - r * 0.45, r * 0.3, 0, TAU)
        set_colour(ctx, alpha(WHITE, 0.95))
        ctx.fill()
    if state == 'half':
        ctx.save()
        ctx.rectangle(x - r * 1.5, y - r * 1.6, r * 3, r * 1.6)
        ctx.clip()
        ellipse(ctx, x, y, r * 1.12, r * 1.38)
        fill_stroke(ctx, lid or SKIN)
        ctx.restore()
        stroke_line(ctx, INK, max(1.1, r * 0.35), x - r * 1.1, y, x + r * 1.1, y)


def robe(ctx, cx, top, bottom, half_top, half_bottom, fill, outline=INK, width=2.0):
    ctx.move_to(cx - half_top, top)
    ctx.curve_to(cx - half_top - 4, (top + bottom) / 2, cx - half_bottom, bottom - 10, cx - half_bottom, bottom)
    ctx.line_to(cx + half_bottom, bottom)
    ctx.curve_to(cx + half_bottom, bottom - 10, cx + half_top + 4, (top + bottom) / 2, cx + half_top, top)
    ctx.close_path()
    fill_stroke(ctx, fill, outline, width)


def shade_lr(c, x0, x1):
    return linear(x0, 0, x1, 0, [(0, lighten(c, 0.25)), (0.5, c), (1, darken(c, 0.3))])


# --- the guide (108 x 108) -------------------------------------------------

def guide(ctx, eyes):
    # An old sage of the village: tall hat with a moon, long beard, lantern staff.
    robe(ctx, 56, 46, 106, 14, 28, shade_lr(rgb('#3f7f56'), 28, 84))
    ctx.rectangle(40, 74, 32, 6)
    fill_stroke(ctx, GOLD, INK, 1.4)
    # Staff with a hanging lantern, held in front.
    stroke_line(ctx, INK, 4.5, 22, 26, 26, 106)
    stroke_line(ctx, WOOD_LIGHT, 2.5, 22, 26, 26, 106)
    ctx.move_to(22, 26)
    ctx.curve_to(14, 22, 10, 28, 12, 34)
    ctx.set_line_width(3)
    set_colour(ctx, INK)
    ctx.stroke()
    glow(ctx, 12, 42, 18, alpha(MAGIC, 0.7))
    ctx.rectangle(7, 36, 10, 12)
    fill_stroke(ctx, lighten(MAGIC, 0.5), INK, 1.5)
    ctx.move_to(6, 36)
    ctx.line_to(12, 32)
    ctx.line_to(18, 36)
    ctx.close_path()
    fill_stroke(ctx, GOLD, INK, 1.2)
    # Hand on the staff.
    ellipse(ctx, 26, 60, 5, 4.5)
    fill_stroke(ctx, SKIN, INK, 1.4)
    ctx.move_to(44, 50)
    ctx.curve_to(36, 54, 30, 58, 28, 60)
    ctx.line_to(30, 66)
    ctx.curve_to(36, 64, 42, 60, 48, 58)
    ctx.close_path()
    fill_stroke(ctx, rgb('#3f7f56'), INK, 1.6)
    # Face, beard, hat.
    ellipse(ctx, 54, 38, 13, 13)
    fill_stroke(ctx, SKIN, INK, 1.8)
    smooth(ctx, [(42, 40), (46, 56), (52, 70), (56, 60), (62, 66), (66, 46), (60, 44), (50, 46)])
    fill_stroke(ctx, linear(0, 40, 0, 70, [(0, WHITE), (1, rgb('#d8d8e0'))]), INK, 1.6)
    ctx.move_to(45, 40)
    ctx.curve_to(48, 44, 52, 44, 54, 41)
    ctx.set_line_width(2.4)
    set_colour(ctx, rgb('#e8e8f0'))
    ctx.stroke()
    ellipse(ctx, 43, 37, 2.4, 2.0)
    fill_stroke(ctx, SKIN_SHADE, INK, 1.0)
    eye(ctx, 49, 34, 2.2, eyes)
    stroke_line(ctx, rgb('#f0f0f4'), 2.2, 45, 29, 52, 29.5)
    polygon(ctx, [(36, 28), (76, 28), (70, 22), (63, 2), (56, 0), (48, 22)])
    fill_stroke(ctx, shade_lr(rgb('#2f5f8f'), 40, 74), INK, 1.8)
    ellipse(ctx, 56, 27, 22, 4)
    fill_stroke(ctx, rgb('#2a4f78'), INK, 1.6)
    crescent(ctx, 58, 16, 4.5, 2.2, 3.8)
    fill_stroke(ctx, MOON, INK, 0.9)


# --- villagers (60 x 60) -------------------------------------------------------

def villager(ctx, eyes, body, hat, hair, extra=None, beard=False, small=False):
    s = 0.8 if small else 1.0
    ctx.save()
    ctx.translate(30, 60)
    ctx.scale(s, s)
    ctx.translate(-30, -60)
    robe(ctx, 31, 30, 59, 8, 14, shade_lr(body, 17, 45), INK, 1.6)
    ellipse(ctx, 30, 20, 10, 10)
    fill_stroke(ctx, SKIN, INK, 1.6)
    if hair:
        smooth(ctx, [(21, 18), (26, 11), (36, 11), (40, 18), (40, 26), (36, 22), (30, 15), (24, 18)])
        fill_stroke(ctx, hair, INK, 1.2)
    if beard:
        smooth(ctx, [(21, 22), (24, 34), (29, 38), (34, 33), (37, 24), (30, 26)])
        fill_stroke(ctx, rgb('#e0e0e8'), INK, 1.2)
    eye(ctx, 25, 20, 1.7, eyes)
    ctx.arc(23, 24, 1.8, 0, TAU)
    set_colour(ctx, (0.95, 0.55, 0.5, 0.5))
    ctx.fill()
    if hat:
        hat(ctx)
    if extra:
        extra(ctx)
    ctx.restore()


def headscarf(ctx):
    ctx.move_to(19, 19)
    ctx.curve_to(19, 6, 41, 6, 41, 19)
    ctx.curve_to(38, 14, 28, 12, 22, 17)
    ctx.close_path()
    fill_stroke(ctx, rgb('#e86a5a'), INK, 1.4)
    polygon(ctx, [(40, 16), (47, 22), (41, 23)])
    fill_stroke(ctx, rgb('#e86a5a'), INK, 1.2)


def apron(ctx):
    polygon(ctx, [(22, 38), (34, 38), (36, 56), (20, 56)])
    fill_stroke(ctx, CREAM, INK, 1.2)
    ctx.rectangle(17, 48, 8, 7)
    fill_stroke(ctx, rgb('#c9a060'), INK, 1.2)   # a basket of bread


def head_cloth(ctx, rim, colour, flap, flap_colour, flap_line):
    """A cloth dome over the head from x 20 to 40, its rim at y RIM, and a flap
    (a peak or a knot's tails) of its own colour and line."""
    ctx.move_to(20, rim)
    ctx.curve_to(20, rim - 10, 40, rim - 10, 40, rim)
    ctx.close_path()
    fill_stroke(ctx, colour, INK, 1.4)
    polygon(ctx, flap)
    fill_stroke(ctx, flap_colour, INK, flap_line)


def cap(ctx):
    head_cloth(ctx, 16, rgb('#3f6fb0'), [(21, 15), (12, 17), (21, 18)], rgb('#2f5a94'), 1.2)


def kite(ctx):
    stroke_line(ctx, INK, 0.8, 20, 40, 8, 14)
    polygon(ctx, [(8, 2), (14, 9), (8, 18), (2, 9)])
    fill_stroke(ctx, rgb('#f0c040'), INK, 1.2)


def straw_hat(ctx):
    ellipse(ctx, 30, 13, 16, 4)
    fill_stroke(ctx, rgb('#e6c878'), INK, 1.4)
    ctx.move_to(22, 13)
    ctx.curve_to(22, 3, 38, 3, 38, 13)
    ctx.close_path()
    fill_stroke(ctx, rgb('#e6c878'), INK, 1.4)
    ctx.rectangle(22, 10, 16, 2.5)
    fill_stroke(ctx, rgb('#c8553d'))


def rod(ctx):
    stroke_line(ctx, WOOD, 2, 24, 44, 4, 6)
    stroke_line(ctx, INK, 0.7, 4, 6, 2, 30)
    ellipse(ctx, 24, 42, 3, 3)
    fill_stroke(ctx, SKIN, INK, 1)


def hermit_hood(ctx):
    ctx.move_to(18, 24)
    ctx.curve_to(14, 6, 40, 2, 44, 20)
    ctx.curve_to(46, 28, 42, 32, 40, 32)
    ctx.curve_to(40, 20, 32, 12, 24, 14)
    ctx.curve_to(20, 16, 20, 20, 18, 24)
    ctx.close_path()
    fill_stroke(ctx, rgb('#7a6048'), INK, 1.4)


def walking_stick(ctx):
    stroke_line(ctx, INK, 2.4, 14, 30, 16, 59)
    stroke_line(ctx, WOOD_LIGHT, 1.2, 14, 30, 16, 59)
    ellipse(ctx, 15, 38, 3, 3)
    fill_stroke(ctx, SKIN, INK, 1)


def flower_wreath(ctx):
    ctx.move_to(20, 15)
    ctx.curve_to(22, 8, 38, 8, 40, 15)
    ctx.set_line_width(2.4)
    set_colour(ctx, rgb('#5f9a48'))
    ctx.stroke()
    for x, y, colour in ((22, 13, '#f4d040'), (28, 9.5, '#f08aa8'), (34, 9.5, '#ffffff'),
                         (39, 13, '#f08aa8')):
        ctx.arc(x, y, 2.2, 0, TAU)
        fill_stroke(ctx, rgb(colour), INK, 0.8)


def herb_basket(ctx):
    ctx.move_to(36, 44)
    ctx.curve_to(38, 36, 48, 36, 50, 44)
    ctx.set_line_width(1.4)
    set_colour(ctx, INK)
    ctx.stroke()
    polygon(ctx, [(35, 44), (51, 44), (49, 53), (37, 53)])
    fill_stroke(ctx, rgb('#c9a060'), INK, 1.2)
    for x in (39, 43, 47):
        ellipse(ctx, x, 42, 2.4, 3.4)
        fill_stroke(ctx, rgb('#6fb050'), INK, 0.7)


def bandana(ctx):
    head_cloth(ctx, 17, rgb('#3a8a7a'), [(40, 15), (46, 19), (44, 12)], rgb('#3a8a7a'), 1.1)


def hammer(ctx):
    stroke_line(ctx, WOOD, 2.2, 40, 50, 46, 32)
    ctx.rectangle(41, 27, 11, 6)
    fill_stroke(ctx, rgb('#8a8c94'), INK, 1.1)
    ellipse(ctx, 40, 46, 3, 3)
    fill_stroke(ctx, SKIN, INK, 1)


# --- the great spirits ---------------------------------------------------------

def mountain_spirit(ctx, eyes):
    """300 x 240: a great stone bear, moss on its back, amber crystal on its brow."""
    rnd = seeded('mountain')
    blob(ctx, 165, 150, 125, 88, rnd, 12, 0.06)
    fill_stroke(ctx, radial(130, 100, 200, [(0, rgb('#b8a488')), (0.6, rgb('#8a7458')), (1, rgb('#5a4a3a'))]), INK, 3)
    for cx, cy, r in ((190, 120, 18), (230, 170, 14), (150, 190, 16), (250, 110, 10)):
        blob(ctx, cx, cy, r * 1.4, r, rnd, 8, 0.2)
        set_colour(ctx, alpha(darken(rgb('#8a7458'), 0.25), 0.7))
        ctx.fill()
    smooth(ctx, [(90, 82), (140, 60), (200, 58), (260, 80), (240, 92), (200, 78), (150, 80), (110, 96)])
    fill_stroke(ctx, linear(0, 58, 0, 96, [(0, rgb('#8fcf5f')), (1, rgb('#4f8f3a'))]), INK, 2)
    # Legs.
    for x in (80, 130, 210, 250):
        ctx.rectangle(x - 22, 196, 44, 42)
        fill_stroke(ctx, shade_lr(rgb('#7a6650'), x - 22, x + 22), INK, 2.5)
        for k in range(3):
            ctx.arc(x - 14 + k * 14, 238, 6, TAU / 2, TAU)
            fill_stroke(ctx, rgb('#e8dcc0'), INK, 1.5)
    # Head to the left.
    blob(ctx, 74, 128, 62, 52, rnd, 10, 0.05)
    fill_stroke(ctx, radial(60, 110, 80, [(0, rgb('#c8b498')), (1, rgb('#7a6650'))]), INK, 3)
    for x in (78, 118):
        ctx.arc(x, 82, 14, 0, TAU)
        fill_stroke(ctx, rgb('#8a7458'), INK, 2.5)
    ellipse(ctx, 30, 146, 24, 18)
    fill_stroke(ctx, rgb('#d8c8a8'), INK, 2.5)
    ellipse(ctx, 14, 140, 8, 6)
    fill_stroke(ctx, rgb('#3a2a22'), INK, 2)
    ctx.move_to(22, 158)
    ctx.curve_to(30, 164, 40, 164, 46, 156)
    ctx.set_line_width(2.5)
    set_colour(ctx, INK)
    ctx.stroke()
    eye(ctx, 56, 116, 7, eyes, iris=rgb('#f0a040'), lid=rgb('#a8947a'))
    eye(ctx, 98, 114, 6, eyes, iris=rgb('#f0a040'), lid=rgb('#a8947a'))
    glow(ctx, 78, 92, 30, alpha(rgb('#ffc060'), 0.8))
    polygon(ctx, [(70, 98), (78, 78), (86, 98), (78, 104)])
    fill_stroke(ctx, linear(70, 0, 86, 0, [(0, rgb('#ffe0a0')), (1, rgb('#e08a2a'))]), INK, 1.8)


def forest_spirit(ctx, eyes):
    """240 x 180: a great white stag with antlers of living branches."""
    body = rgb('#f2eee0')
    shade = rgb('#c8c0a8')
    for x in (96, 176):       # far legs
        ctx.rectangle(x - 5, 120, 10, 60)
        fill_stroke(ctx, shade, INK, 2)
    ellipse(ctx, 150, 112, 68, 34)
    fill_stroke(ctx, linear(0, 80, 0, 146, [(0, WHITE), (1, shade)]), INK, 2.5)
    for x in (108, 190):      # near legs
        ctx.move_to(x - 8, 120)
        ctx.line_to(x + 6, 120)
        ctx.line_to(x + 3, 172)
        ctx.line_to(x - 4, 172)
        ctx.close_path()
        fill_stroke(ctx, body, INK, 2)
        ctx.rectangle(x - 5, 170, 9, 9)
        fill_stroke(ctx, rgb('#5a4a3a'), INK, 1.5)
    # Leafy mane and tail.
    rnd = seeded('stag')
    for k in range(7):
        ellipse(ctx, 100 + k * 12, 84 + math.sin(k) * 3, 10, 5, -0.3)
        fill_stroke(ctx, rgb('#5fbf5f'), INK, 1.3)
    ellipse(ctx, 218, 96, 12, 6, -0.8)
    fill_stroke(ctx, rgb('#5fbf5f'), INK, 1.5)
    # Neck and head looking left.
    polygon(ctx, [(96, 100), (70, 54), (92, 46), (118, 96)])
    fill_stroke(ctx, linear(70, 0, 118, 0, [(0, WHITE), (1, shade)]), INK, 2.5)
    ellipse(ctx, 70, 54, 22, 15, -0.25)
    fill_stroke(ctx, body, INK, 2.5)
    ellipse(ctx, 48, 62, 10, 8)
    fill_stroke(ctx, body, INK, 2)
    ellipse(ctx, 42, 60, 3.5, 3)
    fill_stroke(ctx, INK)
    ellipse(ctx, 84, 42, 10, 5, -0.7)
    fill_stroke(ctx, rgb('#e8d8c8'), INK, 2)
    eye(ctx, 66, 50, 3.6, eyes, iris=rgb('#3fa060'), lid=body)
    # Antlers: branching twigs budding with leaves and glowing seeds.
    ctx.set_line_width(5)
    for base, branches in (((74, 40), [(60, 8), (44, 18), (76, 2)]), ((84, 38), [(102, 6), (116, 16), (90, 0)])):
        for tip in branches:
            set_colour(ctx, INK)
            ctx.set_line_width(5.5)
            ctx.move_to(*base)
            ctx.curve_to(base[0], base[1] - 14, tip[0], tip[1] + 14, *tip)
            ctx.stroke()
            set_colour(ctx, rgb('#8a6040'))
            ctx.set_line_width(3)
            ctx.move_to(*base)
            ctx.curve_to(base[0], base[1] - 14, tip[0], tip[1] + 14, *tip)
            ctx.stroke()
            ellipse(ctx, tip[0], tip[1] + 4, 5, 3, rnd.uniform(-1, 1))
            fill_stroke(ctx, rgb('#7fd06a'), INK, 1.2)
    for x, y in ((52, 14), (108, 12), (72, 10)):
        glow(ctx, x, y, 10, alpha(MAGIC, 0.9))


def ruins_spirit(ctx, eyes):
    """180 x 300: a water serpent risen in coils, a pearl held in its fins."""
    scale = rgb('#4fb0c8')
    belly = rgb('#e8f4e0')
    # The coiled body, built from a thick curve.
    path = [(120, 296), (150, 260), (140, 220), (80, 200), (60, 160), (100, 120), (120, 90), (100, 60)]
    for width, colour in ((40, INK), (35, scale)):
        smooth(ctx, path, closed=False)
        ctx.set_line_width(width)
        set_colour(ctx, colour)
        ctx.stroke()
    smooth(ctx, path, closed=False)
    ctx.set_line_width(12)
    set_colour(ctx, belly)
    ctx.stroke()
    ctx.set_line_width(1.2)
    for i in range(len(path) - 1):
        x, y = path[i]
        set_colour(ctx, alpha(rgb('#2a7f98'), 0.9))
        ctx.arc(x, y, 7, 0, TAU)
        ctx.stroke()
    # Dorsal fins along the coils.
    for (x, y, a) in ((150, 250, 0.3), (96, 206, -0.8), (66, 160, -1.4), (122, 110, 0.2)):
        ctx.save()
        ctx.translate(x, y)
        ctx.rotate(a)
        polygon(ctx, [(0, -10), (26, -4), (30, 6), (0, 10)])
        ctx.restore()
        fill_stroke(ctx, linear(x, y - 10, x + 30, y + 10, [(0, rgb('#a8f0ff')), (1, rgb('#3f9fc0'))]), INK, 1.8)
    # Head, long and finned, looking left.
    ctx.move_to(112, 62)
    ctx.curve_to(110, 34, 80, 26, 56, 34)
    ctx.curve_to(34, 40, 26, 50, 28, 58)
    ctx.curve_to(40, 66, 70, 72, 112, 62)
    ctx.close_path()
    fill_stroke(ctx, linear(28, 30, 112, 66, [(0, lighten(scale, 0.3)), (1, scale)]), INK, 2.5)
    polygon(ctx, [(96, 34), (130, 6), (118, 40)])
    fill_stroke(ctx, rgb('#a8f0ff'), INK, 2)
    polygon(ctx, [(84, 30), (100, 2), (100, 34)])
    fill_stroke(ctx, rgb('#8fe0f0'), INK, 2)
    ctx.move_to(30, 58)
    ctx.curve_to(40, 60, 54, 60, 66, 56)
    ctx.set_line_width(2)
    set_colour(ctx, INK)
    ctx.stroke()
    for y in (50, 54):
        ctx.move_to(30, y + 6)
        ctx.curve_to(20, y + 14, 12, y + 20, 6, y + 30)
        ctx.set_line_width(1.6)
        set_colour(ctx, rgb('#a8f0ff'))
        ctx.stroke()
    eye(ctx, 62, 44, 4.2, eyes, iris=rgb('#f0d060'), lid=scale)
    glow(ctx, 40, 132, 24, alpha(rgb('#dffaff'), 0.9))
    ctx.arc(40, 132, 10, 0, TAU)
    fill_stroke(ctx, radial(36, 128, 12, [(0, WHITE), (1, rgb('#bfe0f0'))]), INK, 1.8)


def moon_spirit(ctx, eyes):
    """360 x 360: the last one, a moon maiden in flowing light."""
    glow(ctx, 190, 110, 170, alpha(rgb('#d8fff0'), 0.6))
    crescent(ctx, 200, 110, 98, 32, 86)
    fill_stroke(ctx, radial(170, 90, 120, [(0, MOON), (1, rgb('#c8f0d8'))]), alpha(INK, 0.8), 2.5)
    # The robe, falling in long curves to the floor.
    ctx.move_to(170, 130)
    ctx.curve_to(120, 180, 90, 280, 60, 358)
    ctx.curve_to(140, 350, 240, 350, 330, 358)
    ctx.curve_to(290, 300, 240, 190, 214, 130)
    ctx.close_path()
    fill_stroke(ctx, linear(60, 0, 330, 0, [(0, rgb('#f4f8ff')), (0.5, rgb('#c8d4f4')), (1, rgb('#7f8fc8'))]), INK, 2.5)
    ctx.set_line_width(1.8)
    for x0, x1 in ((180, 120), (196, 190), (210, 260)):
        set_colour(ctx, alpha(rgb('#7f8fc8'), 0.8))
        ctx.move_to(x0, 160)
        ctx.curve_to(x0 - 4, 240, x1, 300, x1, 350)
        ctx.stroke()
    # Long hair streaming behind (to the right), silver-green.
    smooth(ctx, [(168, 60), (210, 50), (250, 80), (300, 140), (340, 230), (300, 210), (270, 170), (230, 140), (206, 120)])
    fill_stroke(ctx, linear(170, 50, 340, 230, [(0, rgb('#e8fff4')), (1, rgb('#8fd8c0'))]), INK, 2.2)
    # Arms folded, holding a small light.
    ctx.move_to(160, 170)
    ctx.curve_to(150, 200, 160, 220, 190, 220)
    ctx.curve_to(210, 220, 220, 200, 214, 176)
    ctx.set_line_width(12)
    set_colour(ctx, INK)
    ctx.stroke_preserve()
    ctx.set_line_width(9)
    set_colour(ctx, rgb('#e8eeff'))
    ctx.stroke()
    glow(ctx, 186, 206, 30, alpha(MAGIC, 1.0))
    star(ctx, 186, 206, 9, 3.5, 4, 0)
    fill_stroke(ctx, WHITE, alpha(MAGIC_DEEP, 0.9), 1.2)
    # Face in profile-three-quarter, looking left.
    ellipse(ctx, 186, 96, 24, 28)
    fill_stroke(ctx, linear(160, 0, 212, 0, [(0, rgb('#fff8f0')), (1, rgb('#e8d8d0'))]), INK, 2.2)
    smooth(ctx, [(160, 92), (168, 66), (196, 62), (214, 80), (212, 104), (204, 88), (190, 78), (172, 84)])
    fill_stroke(ctx, rgb('#e8fff4'), INK, 1.8)
    eye(ctx, 176, 98, 4, eyes, iris=rgb('#4fbfa0'), lid=rgb('#fff4ec'))
    ctx.arc(170, 110, 4, 0, TAU)
    set_colour(ctx, (0.95, 0.6, 0.65, 0.4))
    ctx.fill()
    ctx.move_to(168, 116)
    ctx.curve_to(172, 118, 176, 118, 178, 116)
    ctx.set_line_width(1.5)
    set_colour(ctx, INK)
    ctx.stroke()
    crescent(ctx, 196, 62, 8, 4, 7)
    fill_stroke(ctx, GOLD, INK, 1.2)
    rnd = seeded('moon-motes')
    for _ in range(14):
        x, y = rnd.uniform(40, 340), rnd.uniform(20, 340)
        star(ctx, x, y, rnd.uniform(2, 4), 1, 4, 0)
        fill_stroke(ctx, alpha(WHITE, rnd.uniform(0.6, 1)))


CHARACTERS = {
    0: ((108, 108), guide),
    1: ((300, 240), mountain_spirit),
    2: ((240, 180), forest_spirit),
    3: ((180, 300), ruins_spirit),
    4: ((360, 360), moon_spirit),
    10: ((60, 60), lambda ctx, e: villager(ctx, e, rgb('#c86a4a'), headscarf, None, apron)),
    11: ((60, 60), lambda ctx, e: villager(ctx, e, rgb('#e0b040'), cap, rgb('#8a5a3a'), kite, small=True)),
    12: ((60, 60), lambda ctx, e: villager(ctx, e, rgb('#4a7aa8'), straw_hat, rgb('#3a2a22'), rod)),
    13: ((60, 60), lambda ctx, e: villager(ctx, e, rgb('#8a7058'), hermit_hood, None, walking_stick, beard=True)),
    14: ((60, 60), lambda ctx, e: villager(ctx, e, rgb('#6a9a5a'), flower_wreath, rgb('#c0803a'),
                                           herb_basket)),
    15: ((60, 60), lambda ctx, e: villager(ctx, e, rgb('#9a6a3a'), bandana, rgb('#2a2a2a'), hammer)),
}


def render(out):
    for kind, ((w, h), painter) in CHARACTERS.items():
        sheet = Sheet(w, h, 3, 3)
        for i, state in enumerate(EYES):
            painter(sheet.cell(i), state)
        sheet.save(out, 'chara%d.png' % kind)
