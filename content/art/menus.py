"""The title picture, logo and menus, the pause emblem and panel, the message box, the
transition tile, the two markers, the ending picture, its mark and the icon.

render() draws them all with their Japanese words; render_english() draws the
pictures that carry words again, with English ones, for data/en/img."""

import math

import cairo

import traveller
from artlib import (TAU, Sheet, alpha, canvas, crescent, darken, ellipse, fill_stroke, glow, lighten, linear, polygon,
                    radial, rounded_rect, save, seeded, set_colour, smooth, star, stroke_line, text_path)
from palette import (CREAM, FONT_JP, FONT_TITLE, GOLD, GOLD_DARK, INK, MAGIC, MAGIC_DEEP, MINT, MOON, PANEL,
                     PANEL_LIGHT, TEXT_DARK, WHITE, rgb)



class Words:
    """The words one language puts on the pictures, and the font they are set in."""

    def __init__(self, menu, subtitle, font, menu_size):
        self.menu = menu
        self.subtitle = subtitle
        self.font = font
        self.menu_size = menu_size


JAPANESE = Words(('はじめから', 'つづきから', 'キー設定', '設定', '終了'), '― 月と緑の旅人 ―', FONT_JP, 24)
# Each item stays inside its 250-pixel plate, behind the 44 pixels of the bullet.
ENGLISH = Words(('New Game', 'Continue', 'Controls', 'Options', 'Quit'), '— Traveller of Moon and Green —',
                FONT_TITLE, 25)
NIGHT = [(0, rgb('#10123a')), (0.6, rgb('#2c3a7a')), (1, rgb('#5f8fb8'))]


def night_scene(ctx, w, h, rnd, moon=(0.62, 0.22), moon_r=0.16):
    """The tower under the great moon across the lake: the title and the end."""
    ctx.set_source(linear(0, 0, 0, h, NIGHT))
    ctx.rectangle(0, 0, w, h)
    ctx.fill()
    for _ in range(int(w * h / 900)):
        x, y = rnd.uniform(0, w), rnd.uniform(0, h * 0.6)
        ctx.arc(x, y, rnd.uniform(0.4, 1.3), 0, TAU)
        set_colour(ctx, alpha(WHITE, rnd.uniform(0.3, 0.9)))
        ctx.fill()
    mx, my, mr = w * moon[0], h * moon[1], w * moon_r
    glow(ctx, mx, my, mr * 2.6, alpha(rgb('#c8ffe8'), 0.5))
    ctx.arc(mx, my, mr, 0, TAU)
    ctx.set_source(radial(mx - mr * 0.3, my - mr * 0.3, mr * 1.2, [(0, rgb('#fbfff4')), (1, rgb('#bfe8d0'))]))
    ctx.fill()
    for dx, dy, r in ((-0.3, -0.2, 0.18), (0.25, 0.3, 0.22), (0.3, -0.35, 0.1)):
        ctx.arc(mx + dx * mr, my + dy * mr, r * mr, 0, TAU)
        set_colour(ctx, alpha(rgb('#a8d0bc'), 0.5))
        ctx.fill()
    # The tower on its island, far across the water.
    base = h * 0.62
    tx = w * 0.3
    polygon(ctx, [(tx - 14, base), (tx - 9, base - h * 0.3), (tx + 9, base - h * 0.3), (tx + 14, base)])
    fill_stroke(ctx, rgb('#25285a'), alpha(INK, 0.6), 1.2)
    polygon(ctx, [(tx - 13, base - h * 0.3), (tx, base - h * 0.38), (tx + 13, base - h * 0.3)])
    fill_stroke(ctx, rgb('#1f2250'), alpha(INK, 0.6), 1.2)
    for k in range(4):
        ctx.rectangle(tx - 2, base - h * 0.27 + k * h * 0.06, 4, 6)
        set_colour(ctx, rgb('#ffe9a0'))
        ctx.fill()
    glow(ctx, tx, base - h * 0.38, 14, alpha(MAGIC, 0.9))
    set_colour(ctx, rgb('#2a3060'))
    ctx.move_to(0, base + 4)
    ctx.curve_to(w * 0.2, base - 14, w * 0.45, base - 4, w * 0.6, base + 2)
    ctx.curve_to(w * 0.8, base - 6, w, base, w, base + 4)
    ctx.line_to(w, base + 10)
    ctx.line_to(0, base + 10)
    ctx.close_path()
    ctx.fill()
    # The lake, with the moon's road on it.
    ctx.set_source(linear(0, base, 0, h, [(0, rgb('#2f4f8a')), (1, rgb('#18244a'))]))
    ctx.rectangle(0, base + 8, w, h - base)
    ctx.fill()
    for i in range(40):
        y = base + 12 + i * (h - base) / 42
        half = 6 + i * 1.2
        ctx.set_line_width(1.6)
        set_colour(ctx, alpha(rgb('#e8fff0'), 0.7 - i * 0.012))
        x = mx + rnd.uniform(-8, 8)
        ctx.move_to(x - half * rnd.uniform(0.4, 1), y)
        ctx.line_to(x + half * rnd.uniform(0.4, 1), y)
        ctx.stroke()
    return base


def near_shore(ctx, w, h, y, rnd):
    ctx.move_to(0, y)
    ctx.curve_to(w * 0.3, y - 16, w * 0.7, y + 10, w, y - 8)
    ctx.line_to(w, h)
    ctx.line_to(0, h)
    ctx.close_path()
    fill_stroke(ctx, linear(0, y - 16, 0, h, [(0, rgb('#2f5a3a')), (1, rgb('#1a3324'))]), alpha(INK, 0.8), 1.6)
    for _ in range(int(w / 8)):
        x = rnd.uniform(0, w)
        stroke_line(ctx, rgb('#3f7a4a'), 1.4, x, y + 6, x + rnd.uniform(-4, 4), y - rnd.uniform(4, 14))


# The title picture stands at (430, 80) beside the texts of the key
# configuration and difficulty screens: its frame ends above their rows from
# y = 500 on, and steps in on the left from y = 450 for the lines reaching right.
TITLE_FRAME_BOTTOM = 416
TITLE_NOTCH_TOP = 370
TITLE_NOTCH_LEFT = 44


def title_frame(ctx, w):
    r = 18
    right, bottom, notch = w - 4, TITLE_FRAME_BOTTOM, TITLE_NOTCH_LEFT
    ctx.new_path()
    ctx.arc(right - r, 4 + r, r, -TAU / 4, 0)
    ctx.arc(right - r, bottom - r, r, 0, TAU / 4)
    ctx.arc(notch + r, bottom - r, r, TAU / 4, TAU / 2)
    ctx.line_to(notch, TITLE_NOTCH_TOP)
    ctx.curve_to(notch, TITLE_NOTCH_TOP - 22, 4, TITLE_NOTCH_TOP - 18, 4, TITLE_NOTCH_TOP - 40)
    ctx.arc(4 + r, 4 + r, r, TAU / 2, 3 * TAU / 4)
    ctx.close_path()


def title_picture(out):
    w, h = 340, 480
    surface, ctx = canvas(w, h)
    rnd = seeded('title')
    scene_h = TITLE_FRAME_BOTTOM + 4
    title_frame(ctx, w)
    ctx.save()
    ctx.clip_preserve()
    ctx.new_path()
    night_scene(ctx, w, scene_h, rnd, moon=(0.62, 0.2), moon_r=0.17)
    near_shore(ctx, w, scene_h, scene_h * 0.82, rnd)
    # The traveller on the shore, seen from behind-left, looking at the tower.
    traveller.draw(ctx, traveller.pose(scarf=0.5, scarf_wave=1.0, gem=1.6), w * 0.68, scene_h * 0.82 + 4, 2.6)
    for _ in range(18):
        x, y = rnd.uniform(20, w - 20), rnd.uniform(scene_h * 0.45, scene_h * 0.8)
        glow(ctx, x, y, rnd.uniform(3, 6), alpha(MAGIC, 0.9))
    ctx.restore()
    title_frame(ctx, w)
    ctx.set_line_width(5)
    set_colour(ctx, GOLD_DARK)
    ctx.stroke_preserve()
    ctx.set_line_width(2)
    set_colour(ctx, GOLD)
    ctx.stroke()
    save(surface, out, 'title.png')


def logo(out, words=JAPANESE):
    w, h = 400, 200
    surface, ctx = canvas(w, h)
    # A crescent and a sprig of leaves behind the name.
    glow(ctx, 318, 58, 60, alpha(MAGIC, 0.5))
    crescent(ctx, 318, 58, 40, 16, 34)
    fill_stroke(ctx, linear(280, 20, 350, 100, [(0, MOON), (1, rgb('#bfe8c8'))]), INK, 2.2)
    for k, (x, y, a) in enumerate(((70, 150, -0.6), (92, 158, -0.1), (114, 152, 0.4))):
        ellipse(ctx, x, y, 16, 6, a)
        fill_stroke(ctx, linear(x - 16, y, x + 16, y, [(0, rgb('#8fe07a')), (1, rgb('#3f9a4a'))]), INK, 1.6)
    for depth, (colour, dx) in enumerate(((rgb('#1f3a2a'), 3), (None, 0))):
        text_path(ctx, 'Verdelune', FONT_TITLE, 76, 24 + dx, 120 + dx, cairo.FONT_SLANT_ITALIC, cairo.FONT_WEIGHT_BOLD)
        if colour:
            fill_stroke(ctx, colour, colour, 6)
        else:
            fill_stroke(ctx, linear(0, 60, 0, 125, [(0, rgb('#e8fff0')), (0.5, rgb('#7fd8a8')), (1, rgb('#2f8f6a'))]),
                        INK, 2.4)
    text_path(ctx, words.subtitle, words.font, 20, 200, 178, anchor='centre')
    fill_stroke(ctx, rgb('#2f5a4a'))
    save(surface, out, 'titlelogo.png')


def plate(ctx, w, h, text, selected, size=24, font=FONT_JP):
    """A menu entry: selected ones sit on a lit leaf-green plate with a moon bullet."""
    if selected:
        ctx.set_source(linear(0, 0, w, 0, [(0, alpha(rgb('#2f8f6a'), 0.95)), (0.7, alpha(rgb('#5fc08a'), 0.8)),
                                           (1, alpha(rgb('#5fc08a'), 0))]))
        rounded_rect(ctx, 2, 6, w - 4, h - 12, (h - 12) / 2)
        ctx.fill()
        rounded_rect(ctx, 2, 6, w - 4, h - 12, (h - 12) / 2)
        ctx.set_line_width(1.6)
        ctx.set_source(linear(0, 0, w, 0, [(0, GOLD), (0.8, alpha(GOLD, 0.6)), (1, alpha(GOLD, 0))]))
        ctx.stroke()
        glow(ctx, 24, h / 2, 14, alpha(MAGIC, 0.9))
        crescent(ctx, 24, h / 2, 8, 4, 7)
        fill_stroke(ctx, MOON, INK, 1.2)
        text_path(ctx, text, font, size, 44, h / 2 + size * 0.36, weight=cairo.FONT_WEIGHT_BOLD)
        fill_stroke(ctx, WHITE, darken(rgb('#1f5a44'), 0.2), 3.5)
        text_path(ctx, text, font, size, 44, h / 2 + size * 0.36, weight=cairo.FONT_WEIGHT_BOLD)
        fill_stroke(ctx, WHITE)
    else:
        ctx.arc(24, h / 2, 3.5, 0, TAU)
        fill_stroke(ctx, alpha(rgb('#6f8f80'), 0.8))
        text_path(ctx, text, font, size, 44, h / 2 + size * 0.36)
        fill_stroke(ctx, rgb('#4a5a54'))


def title_menu(out, words=JAPANESE):
    sheet = Sheet(250, 50, 2 * len(words.menu), 2)
    for i, text in enumerate(words.menu):
        plate(sheet.cell(2 * i), 250, 50, text, True, words.menu_size, words.font)
        plate(sheet.cell(2 * i + 1), 250, 50, text, False, words.menu_size, words.font)
    sheet.save(out, 'titlemenu.png')


def difficulty_menu(out):
    sheet = Sheet(150, 50, 4, 2)
    for i, text in enumerate(('EASY', 'HARD')):
        for k, selected in enumerate((True, False)):
            ctx = sheet.cell(2 * i + k)
            plate(ctx, 150, 50, '', selected)
            text_path(ctx, text, FONT_TITLE, 24, 46, 33, weight=cairo.FONT_WEIGHT_BOLD)
            if selected:
                fill_stroke(ctx, WHITE, darken(rgb('#1f5a44'), 0.2), 3.5)
                text_path(ctx, text, FONT_TITLE, 24, 46, 33, weight=cairo.FONT_WEIGHT_BOLD)
                fill_stroke(ctx, WHITE)
            else:
                fill_stroke(ctx, rgb('#4a5a54'))
    sheet.save(out, 'titlemenudifficulty.png')


def pause_emblem(out):
    # Sits centred above the menu's texts on the darkened stage.
    surface, ctx = canvas(70, 46)
    glow(ctx, 35, 16, 20, alpha(MAGIC, 0.6))
    crescent(ctx, 35, 15, 12, 6, 10)
    fill_stroke(ctx, MOON, INK, 1.4)
    for side in (-1, 1):
        ellipse(ctx, 35 + side * 20, 18, 9, 3.2, side * 0.35)
        fill_stroke(ctx, rgb('#7fd08a'), INK, 1.1)
    text_path(ctx, 'PAUSE', FONT_TITLE, 15, 35, 43, weight=cairo.FONT_WEIGHT_BOLD, anchor='centre')
    fill_stroke(ctx, GOLD, INK, 2.5)
    text_path(ctx, 'PAUSE', FONT_TITLE, 15, 35, 43, weight=cairo.FONT_WEIGHT_BOLD, anchor='centre')
    fill_stroke(ctx, GOLD)
    save(surface, out, 'pause.png')


def panel(w, h):
    """A rounded panel of the talk box's kind: gold rims and a star in each corner."""
    surface, ctx = canvas(w, h)
    rounded_rect(ctx, 2, 2, w - 4, h - 4, 10)
    fill_stroke(ctx, linear(0, 0, 0, h, [(0, alpha(PANEL_LIGHT, 0.92)), (1, alpha(PANEL, 0.92))]), GOLD_DARK, 3.2)
    rounded_rect(ctx, 2, 2, w - 4, h - 4, 10)
    ctx.set_line_width(1.3)
    set_colour(ctx, GOLD)
    ctx.stroke()
    rounded_rect(ctx, 6, 6, w - 12, h - 12, 7)
    ctx.set_line_width(0.8)
    set_colour(ctx, alpha(MINT, 0.45))
    ctx.stroke()
    for x, y in ((8, 8), (w - 8, 8), (8, h - 8), (w - 8, h - 8)):
        star(ctx, x, y, 4.5, 1.6, 4, 0)
        fill_stroke(ctx, GOLD, INK, 0.8)
    return surface


def message_box(out):
    # Three lines of white text start 12 pixels in; the prompt sits bottom right.
    save(panel(316, 90), out, 'messagebox.png')


def pause_panel(out):
    # Behind the pause menu, from its emblem to a line below the shards' count
    # under its items, with room for the longest line of either language.
    save(panel(440, 350), out, 'pausepanel.png')


def transition_tile(out):
    # Tall diamonds 50 x 100 tile the screen in the staggered lattice; the tile
    # is 54 x 104 so neighbours overlap and no seam shows while covered.
    surface, ctx = canvas(54, 104)
    pts = [(27, 0), (54, 52), (27, 104), (0, 52)]
    polygon(ctx, pts)
    fill_stroke(ctx, linear(0, 0, 54, 104, [(0, rgb('#5fc08a')), (0.5, rgb('#2f7f6a')), (1, rgb('#1f4a5a'))]))
    polygon(ctx, [(27, 12), (44, 52), (27, 92), (10, 52)])
    fill_stroke(ctx, linear(0, 12, 0, 92, [(0, alpha(lighten(rgb('#5fc08a'), 0.3), 0.7)), (1, alpha(rgb('#2f7f6a'), 0.3))]))
    stroke_line(ctx, alpha(MINT, 0.6), 1.2, 27, 14, 27, 90)
    polygon(ctx, pts)
    ctx.set_line_width(1.5)
    set_colour(ctx, alpha(rgb('#1a3a40'), 0.9))
    ctx.stroke()
    save(surface, out, 'displaychange.png')


def markers(out):
    surface, ctx = canvas(20, 20)       # talk: a speech bubble with three dots
    ctx.move_to(4, 2)
    ctx.line_to(16, 2)
    ctx.curve_to(19, 2, 19, 3, 19, 6)
    ctx.line_to(19, 11)
    ctx.curve_to(19, 14, 18, 15, 16, 15)
    ctx.line_to(9, 15)
    ctx.line_to(5, 19)
    ctx.line_to(6, 15)
    ctx.line_to(4, 15)
    ctx.curve_to(1, 15, 1, 14, 1, 11)
    ctx.line_to(1, 6)
    ctx.curve_to(1, 3, 1, 2, 4, 2)
    ctx.close_path()
    fill_stroke(ctx, WHITE, INK, 1.5)
    for x in (6, 10, 14):
        ctx.arc(x, 8.5, 1.4, 0, TAU)
        set_colour(ctx, rgb('#2f7f6a'))
        ctx.fill()
    save(surface, out, 'speak.png')
    surface, ctx = canvas(20, 20)       # gate: a gold diamond with an exclamation mark
    polygon(ctx, [(10, 0.8), (19.2, 10), (10, 19.2), (0.8, 10)])
    fill_stroke(ctx, linear(0, 0, 0, 20, [(0, rgb('#ffe49a')), (1, GOLD)]), INK, 1.5)
    polygon(ctx, [(8.6, 4.5), (11.4, 4.5), (10.8, 11.5), (9.2, 11.5)])
    fill_stroke(ctx, INK)
    ctx.arc(10, 14.4, 1.5, 0, TAU)
    fill_stroke(ctx, INK)
    save(surface, out, 'exclamation.png')


def finish_mark(out):
    # Drawn on white beside the closing picture.
    surface, ctx = canvas(180, 70)
    text_path(ctx, 'Fin', FONT_TITLE, 56, 14, 54, cairo.FONT_SLANT_ITALIC, cairo.FONT_WEIGHT_BOLD)
    fill_stroke(ctx, linear(0, 10, 0, 60, [(0, rgb('#3f9a6a')), (1, rgb('#1f4a3a'))]), INK, 1.5)
    crescent(ctx, 130, 30, 16, 7, 14)
    fill_stroke(ctx, MOON, GOLD_DARK, 1.6)
    for side, x in ((-1, 122), (1, 150)):
        ellipse(ctx, x, 52, 10, 3.6, side * 0.4)
        fill_stroke(ctx, rgb('#7fd08a'), INK, 1.1)
    save(surface, out, 'fin.png')


def end_picture(out):
    # The traveller and the guide on the village shore at dawn, the tower behind.
    w, h = 520, 440
    surface, ctx = canvas(w, h)
    rnd = seeded('end')
    ctx.set_source(linear(0, 0, 0, h, [(0, rgb('#6f8fd0')), (0.45, rgb('#f8c8b0')), (0.62, rgb('#fff0d0'))]))
    ctx.rectangle(0, 0, w, h)
    ctx.fill()
    glow(ctx, w * 0.5, h * 0.6, 220, alpha(rgb('#fff4c0'), 0.9))
    ctx.arc(w * 0.78, h * 0.16, 26, 0, TAU)
    set_colour(ctx, alpha(rgb('#f4fff8'), 0.7))
    ctx.fill()
    base = h * 0.6
    tx = w * 0.25
    polygon(ctx, [(tx - 12, base), (tx - 8, base - 120), (tx + 8, base - 120), (tx + 12, base)])
    fill_stroke(ctx, rgb('#8a8ab8'), alpha(INK, 0.4), 1.2)
    polygon(ctx, [(tx - 11, base - 120), (tx, base - 150), (tx + 11, base - 120)])
    fill_stroke(ctx, rgb('#7a7aa8'), alpha(INK, 0.4), 1.2)
    glow(ctx, tx, base - 150, 14, alpha(MAGIC, 0.9))
    ctx.set_source(linear(0, base, 0, h, [(0, rgb('#f0c8a8')), (1, rgb('#5f8fc0'))]))
    ctx.rectangle(0, base, w, h - base)
    ctx.fill()
    for i in range(30):
        y = base + 6 + i * 4
        ctx.set_line_width(1.4)
        set_colour(ctx, alpha(WHITE, 0.6 - i * 0.015))
        x = w * 0.5 + rnd.uniform(-20, 20)
        ctx.move_to(x - 10 - i * 2, y)
        ctx.line_to(x + 10 + i * 2, y)
        ctx.stroke()
    ground = h * 0.86
    ctx.move_to(0, ground)
    ctx.curve_to(w * 0.3, ground - 12, w * 0.7, ground + 8, w, ground - 6)
    ctx.line_to(w, h)
    ctx.line_to(0, h)
    ctx.close_path()
    fill_stroke(ctx, linear(0, ground, 0, h, [(0, rgb('#6fbf5a')), (1, rgb('#3f8a3a'))]), INK, 1.8)
    for _ in range(24):
        x = rnd.uniform(0, w)
        y = rnd.uniform(ground + 6, h - 4)
        for p in range(5):
            a = p * TAU / 5
            ctx.arc(x + math.cos(a) * 2.4, y + math.sin(a) * 2.4, 1.8, 0, TAU)
            set_colour(ctx, rnd.choice([WHITE, rgb('#ffd34a'), rgb('#f58fb0')]))
            ctx.fill()
    traveller.draw(ctx, traveller.pose(eyes='closed', scarf=0.3, gem=1.6), w * 0.45, ground + 2, 2.4)
    for _ in range(14):
        glow(ctx, rnd.uniform(30, w - 30), rnd.uniform(h * 0.3, ground), rnd.uniform(3, 6), alpha(MAGIC, 0.9))
    rounded_rect(ctx, 1.5, 1.5, w - 3, h - 3, 6)
    ctx.set_line_width(3)
    set_colour(ctx, GOLD_DARK)
    ctx.stroke()
    save(surface, out, 'end.png')


ICON_SIZE = 64


def draw_icon(ctx):
    """The icon on a 64-unit square: the window's icon, and scaled, the desktop's."""
    rounded_rect(ctx, 2, 2, 60, 60, 12)
    fill_stroke(ctx, linear(0, 0, 0, 64, NIGHT), INK, 2)
    glow(ctx, 40, 20, 22, alpha(rgb('#c8ffe8'), 0.6))
    crescent(ctx, 40, 20, 12, 6, 10)
    fill_stroke(ctx, MOON, INK, 1.2)
    traveller.draw(ctx, traveller.pose(gem=1.6), 28, 62, 0.95)


def icon(out):
    surface, ctx = canvas(ICON_SIZE, ICON_SIZE)
    draw_icon(ctx)
    save(surface, out, 'icon.png')


def render(out):
    title_picture(out)
    logo(out)
    title_menu(out)
    difficulty_menu(out)
    pause_emblem(out)
    message_box(out)
    pause_panel(out)
    transition_tile(out)
    markers(out)
    finish_mark(out)
    end_picture(out)
    icon(out)


def render_english(out):
    """The pictures with words, in English; the others have none to change."""
    logo(out, ENGLISH)
    title_menu(out, ENGLISH)
