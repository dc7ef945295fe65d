"""What the five stages share: the 44-cell tile sheet built from a stage's
materials, the hazards, and the scenery helpers for the backgrounds.

Tile kinds (code = 2 * kind + water):
   1 earth fill          2 earth with stones     3 brick wall        4 mossy, cracked brick
   5 plank floor         6 pillar                7 single block      8 carved block
   9 deep fill          10 top, middle          11 top, left end    12 top, right end
  13 top, both ends     14 top over brick       15 top over a single block (floating ledge)
  16 slope up to the right, 17 slope down to the right,
  18-21 hazards whose deadly side points down, up, right, left.
Fills (1, 2, 3, 9) join seamlessly with their own kind on every side."""

import cairo

from artlib import (TAU, Sheet, alpha, blob, darken, fill_stroke, glow, lighten, linear, polygon, radial,
                    rounded_rect, seeded, set_colour, speckle, stroke_line)
from palette import HAZARD_RED, HAZARD_TIP, INK, WATER, WATER_LIGHT, WHITE

CELL = 60


# --- materials -----------------------------------------------------------------

def deep_tone(m):
    """The deep fill's colour: the stage's own, or its earth a little darker,
    close enough that a surface row over deep fill shows no hard band."""
    return m.get('deep', darken(m['earth'], 0.12))


def earth(ctx, m, rnd, deep=False):
    # One flat tone: any shading across the cell would band every 60 pixels.
    base = deep_tone(m) if deep else m['earth']
    set_colour(ctx, base)
    ctx.rectangle(0, 0, CELL, CELL)
    ctx.fill()
    # Strata that start and end at the same height, so neighbours line up.
    for y, w in ((14, 2.0), (34, 1.5), (49, 2.5)):
        ctx.set_line_width(w)
        set_colour(ctx, alpha(darken(base, 0.18), 0.55))
        ctx.move_to(0, y)
        ctx.curve_to(20, y - 3, 40, y + 3, CELL, y)
        ctx.stroke()
    speckle(ctx, CELL, CELL, rnd, [darken(base, 0.25), lighten(base, 0.15), darken(base, 0.12)], 26)


def stones(ctx, m, rnd):
    for cx, cy, rx, ry in ((16, 18, 8, 6), (42, 40, 10, 7), (20, 47, 6, 4.5), (46, 12, 5, 4)):
        blob(ctx, cx, cy, rx, ry, rnd, 8, 0.15)
        fill_stroke(ctx, linear(cx, cy - ry, cx, cy + ry, [(0, lighten(m['stone'], 0.25)), (1, darken(m['stone'], 0.15))]),
                    alpha(INK, 0.8), 1.2)
        ctx.arc(cx - rx * 0.35, cy - ry * 0.4, min(rx, ry) * 0.3, 0, TAU)
        set_colour(ctx, alpha(WHITE, 0.35))
        ctx.fill()


def bricks(ctx, m, rnd, worn=False):
    mortar = darken(m['brick'], 0.45)
    set_colour(ctx, mortar)
    ctx.rectangle(0, 0, CELL, CELL)
    ctx.fill()
    for row in range(3):
        y = row * 20
        shift = 15 if row % 2 else 0
        # Two bricks a row; the one cut by the cell's edge takes the same shade
        # on both sides, so a wall shows no seam.
        shades = [rnd.uniform(-0.07, 0.07) for _ in range(2)]
        for col in range(-1, 3):
            x = col * 30 + shift
            shade = shades[col % 2]
            c = lighten(m['brick'], shade) if shade > 0 else darken(m['brick'], -shade)
            rounded_rect(ctx, x + 1.2, y + 1.2, 27.6, 17.6, 2.5)
            ctx.set_source(linear(0, y, 0, y + 20, [(0, lighten(c, 0.18)), (0.25, c), (1, darken(c, 0.2))]))
            ctx.fill()
            stroke_line(ctx, alpha(lighten(c, 0.35), 0.7), 1.0, x + 3, y + 2.4, x + 26, y + 2.4)
    speckle(ctx, CELL, CELL, rnd, [alpha(darken(m['brick'], 0.3), 0.6)], 14, (0.5, 1.1))
    if worn:
        ctx.set_line_width(1.2)
        set_colour(ctx, alpha(INK, 0.7))
        ctx.move_to(34, 21)
        ctx.line_to(38, 27)
        ctx.line_to(36, 32)
        ctx.line_to(41, 38)
        ctx.stroke()
        for cx, cy, r in ((6, 41, 7), (14, 44, 5), (52, 3, 6), (58, 8, 4), (26, 59, 6)):
            shape = rnd.getstate()
            reach = r * 1.4   # the blob's wobble reaches past its radius
            # Moss over an edge grows on into the neighbour at the same place.
            for dx, dy in ((dx, dy) for dx in (-CELL, 0, CELL) for dy in (-CELL, 0, CELL)):
                if not (-reach <= cx + dx <= CELL + reach and -reach <= cy + dy <= CELL + reach):
                    continue
                rnd.setstate(shape)
                blob(ctx, cx + dx, cy + dy, r, r * 0.7, rnd, 7, 0.3)
                fill_stroke(ctx, alpha(m['moss'], 0.9))
                ctx.arc(cx + dx - 1, cy + dy - 1.5, r * 0.35, 0, TAU)
                set_colour(ctx, alpha(lighten(m['moss'], 0.3), 0.8))
                ctx.fill()


def planks(ctx, m, rnd):
    wood = m['wood']
    for i, y in enumerate((2, 21, 40)):
        rounded_rect(ctx, 0.5, y, 59, 18, 3)
        fill_stroke(ctx, linear(0, y, 0, y + 18, [(0, lighten(wood, 0.2)), (1, darken(wood, 0.2))]), INK, 1.4)
        ctx.set_line_width(0.9)
        set_colour(ctx, alpha(darken(wood, 0.35), 0.8))
        for g in range(2):
            gy = y + 6 + g * 6 + rnd.uniform(-1, 1)
            ctx.move_to(4, gy)
            ctx.curve_to(20, gy - 1.5, 40, gy + 1.5, 56, gy)
            ctx.stroke()
        for nx in (7, 53):
            ctx.arc(nx, y + 9, 1.6, 0, TAU)
            fill_stroke(ctx, lighten(m['stone'], 0.3), INK, 0.8)


def pillar(ctx, m, rnd):
    set_colour(ctx, darken(m['brick'], 0.5))
    ctx.rectangle(0, 0, CELL, CELL)
    ctx.fill()
    ctx.rectangle(8, -2, 44, 64)
    fill_stroke(ctx, linear(8, 0, 52, 0, [(0, lighten(m['stone'], 0.3)), (0.35, m['stone']),
                                          (1, darken(m['stone'], 0.35))]), INK, 1.5)
    ctx.set_line_width(1.2)
    for x in (18, 30, 42):
        set_colour(ctx, alpha(darken(m['stone'], 0.3), 0.8))
        ctx.move_to(x, 0)
        ctx.line_to(x, CELL)
        ctx.stroke()
        set_colour(ctx, alpha(lighten(m['stone'], 0.4), 0.6))
        ctx.move_to(x - 2, 0)
        ctx.line_to(x - 2, CELL)
        ctx.stroke()


BLOCK_RADIUS = 7


def block(ctx, m, rnd, colour=None):
    c = colour or m['stone']
    rounded_rect(ctx, 1.5, 1.5, 57, 57, BLOCK_RADIUS)
    fill_stroke(ctx, linear(0, 0, CELL, CELL, [(0, lighten(c, 0.3)), (0.5, c), (1, darken(c, 0.3))]), INK, 2.0)
    rounded_rect(ctx, 7, 7, 46, 46, 5)
    set_colour(ctx, alpha(darken(c, 0.2), 0.5))
    ctx.set_line_width(1.5)
    ctx.stroke()
    ctx.set_line_width(2.2)
    set_colour(ctx, alpha(WHITE, 0.35))
    ctx.move_to(6, 40)
    ctx.line_to(6, 10)
    ctx.curve_to(6, 7, 7, 6, 10, 6)
    ctx.line_to(40, 6)
    ctx.stroke()
    speckle(ctx, CELL, CELL, rnd, [alpha(darken(c, 0.3), 0.5)], 10, (0.5, 1.0), wrap=False)


def carved(ctx, m, rnd):
    block(ctx, m, rnd, m['brick'])
    m['emblem'](ctx, m)


# The radius of a block's rounded upper corner where its living top ends.
END_RADIUS = 16


def rounded_top_edge(ctx, x0, x1, y, left, right, r, side):
    """The outline of a top from x0 to x1 at height y whose ends round down
    by r and run `side` further down; from the left end to the right end."""
    if left:
        ctx.move_to(x0, y + r + side)
        ctx.arc(x0 + r, y + r, r, TAU / 2, 3 * TAU / 4)
    else:
        ctx.move_to(x0, y)
    if right:
        ctx.arc(x1 - r, y + r, r, 3 * TAU / 4, TAU)
        ctx.line_to(x1, y + r + side)
    else:
        ctx.line_to(x1, y)


def ledge_end(ctx, m, rnd, left, right):
    """Earth whose block ends at this cell: the end side set in a little, its
    upper corner rounded, shaded and outlined; the bottom stays whole so the
    fill below joins it."""
    # The outline's own width inside the cell, flush with the fill below.
    x0 = 1 if left else -2
    x1 = CELL - 1 if right else CELL + 2
    ctx.new_path()
    rounded_top_edge(ctx, x0, x1, 4, left, right, END_RADIUS, 0)
    ctx.line_to(x1, CELL + 2)
    ctx.line_to(x0, CELL + 2)
    ctx.close_path()
    outline = ctx.copy_path()
    ctx.save()
    ctx.clip()
    earth(ctx, m, rnd)
    # The side turns away from the light.
    if left:
        ctx.set_source(linear(x0, 0, x0 + 14, 0, [(0, alpha(INK, 0.3)), (1, alpha(INK, 0))]))
        ctx.paint()
    if right:
        ctx.set_source(linear(x1, 0, x1 - 14, 0, [(0, alpha(INK, 0.4)), (1, alpha(INK, 0))]))
        ctx.paint()
    ctx.restore()
    ctx.new_path()
    ctx.append_path(outline)
    set_colour(ctx, INK)
    ctx.set_line_width(1.8)
    ctx.stroke()


CAP_DEPTH = 13


def cap_edge(m):
    """The ragged lower edge of a stage's living top over one cell, from x = 60
    back to x = 0, as curve segments; it starts and ends at the same height,
    so every top of the stage continues its neighbour's edge."""
    rnd = seeded('cap', *m['top'])
    segments, x = [], float(CELL)
    while x > 0:
        nx = x - rnd.uniform(5, 8)
        nx = 0.0 if nx < 4 else nx
        ny = CAP_DEPTH if nx == 0 else CAP_DEPTH - rnd.uniform(0, 3)
        segments.append((x - (x - nx) * 0.3, CAP_DEPTH + rnd.uniform(2, 6), x - (x - nx) * 0.7,
                         CAP_DEPTH + rnd.uniform(2, 6), nx, ny))
        x = nx
    return segments


def cap_band(ctx, m):
    """Everything above the cap's lower edge, across the cell and beyond."""
    ctx.move_to(-CELL, -10)
    ctx.line_to(2 * CELL, -10)
    ctx.line_to(2 * CELL, CAP_DEPTH)
    for shift in (CELL, 0, -CELL):
        for c1x, c1y, c2x, c2y, x, y in cap_edge(m):
            ctx.curve_to(c1x + shift, c1y, c2x + shift, c2y, x + shift, y)
    ctx.close_path()


def cap_wrap(ctx, x, low, inward):
    """Where a top ends, the cap runs down the block's side to `low`; x is the
    side, inward +1 for a left end and -1 for a right end."""
    ctx.move_to(x - 3 * inward, -10)
    ctx.line_to(x + 12 * inward, -10)
    ctx.line_to(x + 12 * inward, CAP_DEPTH + 4)
    ctx.curve_to(x + 7 * inward, CAP_DEPTH + 6, x + 4 * inward, low - 1, x, low)
    ctx.line_to(x - 3 * inward, low)
    ctx.close_path()


def top(ctx, m, rnd, left_end=False, right_end=False, radius=END_RADIUS):
    """A living top (grass, moss, coral, frost) over whatever was drawn below;
    at an end it wraps round the block's rounded corner."""
    g = m['top']
    x0 = 1 if left_end else -2
    x1 = CELL - 1 if right_end else CELL + 2
    side = 4    # how far the cap reaches down an end's side
    low = 4 + radius + side
    ctx.save()
    ctx.new_path()
    rounded_top_edge(ctx, x0, x1, 4, left_end, right_end, radius, CELL)
    ctx.line_to(x1, 2 * CELL)
    ctx.line_to(x0, 2 * CELL)
    ctx.close_path()
    ctx.clip()
    parts = [lambda: cap_band(ctx, m)]
    if left_end:
        parts.append(lambda: cap_wrap(ctx, x0, low, 1))
    if right_end:
        parts.append(lambda: cap_wrap(ctx, x1, low, -1))
    # Outlines first, then the fills over them: where the parts overlap, only
    # the outside of their union keeps its line.
    for part in parts:
        ctx.new_path()
        part()
        set_colour(ctx, INK)
        ctx.set_line_width(3.0)
        ctx.stroke()
    for part in parts:
        ctx.new_path()
        part()
        ctx.set_source(linear(0, 2, 0, CAP_DEPTH + 6, [(0, lighten(g, 0.25)), (0.6, g), (1, darken(g, 0.25))]))
        ctx.fill()
    ctx.restore()
    # Blades and highlights along the flat of the surface.
    flat0 = x0 + (radius * 0.6 if left_end else 0)
    flat1 = x1 - (radius * 0.6 if right_end else 0)
    ctx.set_line_width(1.1)
    x = flat0 + 3
    while x < flat1 - 2:
        h = rnd.uniform(2.5, 5)
        set_colour(ctx, lighten(g, 0.45))
        ctx.move_to(x, 6)
        ctx.line_to(x + rnd.uniform(-1.5, 1.5), 6 - h + 2)
        ctx.stroke()
        x += rnd.uniform(4, 7)
    stroke_line(ctx, alpha(WHITE, 0.35), 1.4, flat0 + 4, 6.5, flat1 - 4, 6.5)
    # A line of surface above the cap so the top reads against any background.
    ctx.new_path()
    rounded_top_edge(ctx, x0, x1, 4, left_end, right_end, radius, side)
    set_colour(ctx, INK)
    ctx.set_line_width(1.8)
    ctx.stroke()


def slope(ctx, m, rnd, rising):
    """Kind 16 rises to the right (solid lower right), 17 falls (solid lower left)."""
    ctx.save()
    if not rising:
        ctx.translate(CELL, 0)
        ctx.scale(-1, 1)
    polygon(ctx, [(0, CELL), (CELL, 0), (CELL, CELL)])
    ctx.save()
    ctx.clip_preserve()
    ctx.new_path()
    earth(ctx, m, rnd)
    ctx.restore()
    ctx.new_path()
    # The living top along the diagonal.
    g = m['top']
    polygon(ctx, [(-3, CELL + 3), (CELL + 3, -3), (CELL + 3, 9), (9, CELL + 3)])
    fill_stroke(ctx, linear(30, 30, 36, 36, [(0, lighten(g, 0.2)), (1, darken(g, 0.2))]), None)
    stroke_line(ctx, INK, 1.8, 0, CELL, CELL, 0)
    stroke_line(ctx, alpha(darken(g, 0.4), 0.9), 1.2, 9, CELL + 3, CELL + 3, 9)
    for i in range(8):
        t = (i + 0.5) / 8
        x, y = t * CELL, CELL - t * CELL
        stroke_line(ctx, lighten(g, 0.45), 1.1, x + 1, y + 1, x - 0.5, y - 2.5)
    ctx.restore()


# --- hazards -----------------------------------------------------------------

def hazard(ctx, m, rnd, direction):
    """Points towards the deadly side: 'down', 'up', 'right' or 'left'.
    Drawn pointing up from a base on the cell's bottom, then turned."""
    turn = {'up': 0, 'right': TAU / 4, 'down': TAU / 2, 'left': -TAU / 4}[direction]
    ctx.save()
    ctx.translate(30, 30)
    ctx.rotate(turn)
    ctx.translate(-30, -30)
    m['hazard'](ctx, m, rnd)
    ctx.restore()


def spikes(ctx, m, rnd, body, tip=HAZARD_TIP, heights=(40, 52, 40), widths=(17, 19, 17), base=None):
    """Three (or more) tall points with a red warning core and pale tips."""
    glow(ctx, 30, 40, 30, alpha(HAZARD_RED, 0.5))
    n = len(heights)
    for i, (h, w) in enumerate(zip(heights, widths)):
        x = 30 + (i - (n - 1) / 2) * (56 / n)
        yb = 58
        polygon(ctx, [(x - w / 2, yb), (x, yb - h), (x + w / 2, yb)])
        fill_stroke(ctx, linear(x - w / 2, 0, x + w / 2, 0, [(0, lighten(body, 0.25)), (0.5, body), (0.51, darken(body, 0.3)),
                                                            (1, darken(body, 0.45))]), INK, 1.5)
        # Red core and a pale sharp tip.
        polygon(ctx, [(x - w * 0.18, yb - h * 0.25), (x, yb - h * 0.72), (x + w * 0.18, yb - h * 0.25)])
        fill_stroke(ctx, HAZARD_RED)
        polygon(ctx, [(x - w * 0.16, yb - h * 0.72), (x, yb - h), (x + w * 0.16, yb - h * 0.72)])
        fill_stroke(ctx, tip, INK, 1.0)
    rounded_rect(ctx, 1, 52, 58, 8, 3)
    fill_stroke(ctx, base or darken(body, 0.35), INK, 1.5)


def water_version(ctx, m, code_kind, rnd):
    """Blocks under water take the water's tint and a few bubbles."""
    ctx.set_operator(cairo.OPERATOR_ATOP)
    set_colour(ctx, alpha(m.get('water_tint', WATER), 0.2))
    ctx.paint()
    ctx.set_operator(cairo.OPERATOR_OVER)
    for _ in range(3):
        x, y, r = rnd.uniform(8, 52), rnd.uniform(12, 52), rnd.uniform(1.2, 2.4)
        ctx.arc(x, y, r, 0, TAU)
        fill_stroke(ctx, alpha(WATER_LIGHT, 0.35), alpha(WATER_LIGHT, 0.9), 0.8)


# --- the tile sheet ------------------------------------------------------------

def _paint_body(ctx, m, kind, rnd):
    """What a tile is made of, below any living top."""
    if kind in (1, 10):
        earth(ctx, m, rnd)
    elif kind in (11, 12, 13):
        ledge_end(ctx, m, rnd, kind in (11, 13), kind in (12, 13))
    elif kind == 2:
        earth(ctx, m, rnd)
        stones(ctx, m, rnd)
    elif kind in (3, 14):
        bricks(ctx, m, rnd)
    elif kind == 4:
        bricks(ctx, m, rnd, worn=True)
    elif kind == 5:
        planks(ctx, m, rnd)
    elif kind == 6:
        pillar(ctx, m, rnd)
    elif kind in (7, 15):
        block(ctx, m, rnd)
    elif kind == 8:
        carved(ctx, m, rnd)
    elif kind == 9:
        earth(ctx, m, rnd, deep=True)


def _paint_kind(ctx, m, kind, rnd):
    if kind == 0:
        return
    ctx.save()
    if kind in (10, 14):
        # Nothing of the body shows above the surface line.
        ctx.rectangle(0, 4, CELL, CELL)
        ctx.clip()
    _paint_body(ctx, m, kind, rnd)
    ctx.restore()
    if kind in (10, 11, 12, 13, 14, 15):
        left = kind in (11, 13, 15)
        right = kind in (12, 13, 15)
        # A floating ledge's cap follows its block's small corners.
        top(ctx, m, rnd, left, right, BLOCK_RADIUS if kind == 15 else END_RADIUS)
    elif kind == 16:
        slope(ctx, m, rnd, True)
    elif kind == 17:
        slope(ctx, m, rnd, False)
    elif kind >= 18:
        hazard(ctx, m, rnd, ('down', 'up', 'right', 'left')[kind - 18])


# The game lays its water overlay on the water cells of these stages only; the
# later stages show open water through their own sheet's cell 1.
OVERLAY_WATER_STAGES = (0, 1, 2)


def open_water(ctx, m, rnd):
    """Open water for the stages without the overlay: the stage's tint, deeper
    below, with faint ripples that stay inside the cell so a pool tiles calmly."""
    tint = m.get('water_tint', WATER)
    ctx.set_source(linear(0, 0, 0, CELL, [(0, alpha(tint, 0.5)), (1, alpha(darken(tint, 0.35), 0.62))]))
    ctx.rectangle(0, 0, CELL, CELL)
    ctx.fill()
    ctx.set_line_width(1.3)
    for y, x0 in ((14, 6), (34, 28), (50, 12)):
        set_colour(ctx, alpha(WATER_LIGHT, 0.5))
        ctx.move_to(x0, y)
        ctx.curve_to(x0 + 6, y - 2, x0 + 12, y + 2, x0 + 20, y)
        ctx.stroke()
    for _ in range(3):
        ctx.arc(rnd.uniform(6, 54), rnd.uniform(6, 54), rnd.uniform(1, 1.8), 0, TAU)
        set_colour(ctx, alpha(WATER_LIGHT, 0.55))
        ctx.fill()


def mapchip(out, stage, m):
    sheet = Sheet(CELL, CELL, 44, 44)
    for code in range(44):
        kind, water = divmod(code, 2)
        if kind == 0:
            if water and stage not in OVERLAY_WATER_STAGES:
                open_water(sheet.cell(code), m, seeded('water', stage))
            continue   # otherwise both empty cells stay clear
        ctx = sheet.cell(code)
        # The same seed for both versions, so a block looks the same wet or dry.
        rnd = seeded('tile', stage, kind)
        ctx.push_group()
        _paint_kind(ctx, m, kind, rnd)
        if water:
            water_version(ctx, m, kind, seeded('bubbles', stage, kind))
        ctx.pop_group_to_source()
        ctx.paint()
    sheet.save(out, 'mapchip%d.png' % stage)


# --- scenery for the backgrounds ------------------------------------------------

# A backdrop is drawn at (0, 0) and does not scroll. A player standing on a
# floor has it at this height on screen (unless he is near the area's top or
# bottom), so the horizon's features stand above it and whatever shows below,
# through a pit or under a ledge, reads as depth.
GROUND_LINE = 330


def depth(ctx, colour, start=GROUND_LINE - 20, dark=GROUND_LINE + 150, w=800, h=600):
    """Darkens the backdrop from `start` down into the stage's deep tone,
    nearly whole from `dark`."""
    t = (dark - start) / (h - start)
    ctx.set_source(linear(0, start, 0, h, [(0, alpha(colour, 0)), (t, alpha(colour, 0.9)), (1, alpha(colour, 1))]))
    ctx.rectangle(0, start, w, h - start)
    ctx.fill()


def sky(ctx, w, h, stops):
    ctx.set_source(linear(0, 0, 0, h, stops))
    ctx.rectangle(0, 0, w, h)
    ctx.fill()


def ridge(ctx, rnd, y, amp, colour, w=800, h=600, bumps=9, sharp=False, outline=None):
    """A far line of hills or peaks, filled down to the bottom of the picture."""
    pts = [(-40, y)]
    for i in range(1, bumps + 1):
        x = -40 + i * (w + 80) / (bumps + 1)
        pts.append((x, y - rnd.uniform(0.3, 1.0) * amp * (1.4 if sharp and i % 2 else 1)))
    pts.append((w + 40, y))
    ctx.move_to(-40, h + 10)
    if sharp:
        for p in pts:
            ctx.line_to(*p)
    else:
        ctx.line_to(*pts[0])
        for a, b in zip(pts, pts[1:]):
            mx = (a[0] + b[0]) / 2
            ctx.curve_to(mx, a[1], mx, b[1], *b)
    ctx.line_to(w + 40, h + 10)
    ctx.close_path()
    fill_stroke(ctx, colour, outline, 1.5)


def cloud(ctx, cx, cy, s, colour, shade, rnd):
    parts = [(-1.2, 0.2, 0.7), (-0.5, -0.3, 0.95), (0.4, -0.35, 0.85), (1.1, 0.1, 0.65), (0, 0.25, 0.9)]
    ctx.new_path()
    for dx, dy, r in parts:
        ctx.new_sub_path()
        ctx.arc(cx + dx * s, cy + dy * s, r * s * rnd.uniform(0.9, 1.1), 0, TAU)
    set_colour(ctx, shade)
    ctx.save()
    ctx.translate(0, s * 0.18)
    ctx.fill_preserve()
    ctx.restore()
    ctx.new_path()
    for dx, dy, r in parts:
        ctx.new_sub_path()
        ctx.arc(cx + dx * s, cy + dy * s, r * s, 0, TAU)
    set_colour(ctx, colour)
    ctx.fill()


def tree(ctx, x, base, h, trunk, crown, rnd, outline=None):
    ctx.rectangle(x - h * 0.05, base - h * 0.45, h * 0.1, h * 0.45)
    fill_stroke(ctx, trunk, outline, 1.2)
    for i, (dy, r) in enumerate(((0.55, 0.28), (0.75, 0.24), (0.9, 0.17))):
        blob(ctx, x, base - h * dy, h * r, h * r * 0.85, rnd, 9, 0.12)
        fill_stroke(ctx, lighten(crown, 0.08 * i), outline, 1.2)


def light_rays(ctx, x0, w_top, rays, colour, rnd, h=600):
    for _ in range(rays):
        x = x0 + rnd.uniform(-w_top, w_top)
        spread = rnd.uniform(40, 110)
        ctx.set_source(linear(0, 0, 0, h, [(0, alpha(colour, rnd.uniform(0.15, 0.3))), (1, alpha(colour, 0))]))
        polygon(ctx, [(x - 12, -10), (x + 12, -10), (x + spread + 60, h), (x + spread - 20, h)])
        ctx.fill()


def stars(ctx, rnd, count, w, h, colour):
    for _ in range(count):
        x, y, r = rnd.uniform(0, w), rnd.uniform(0, h), rnd.uniform(0.5, 1.6)
        set_colour(ctx, alpha(colour, rnd.uniform(0.4, 1.0)))
        ctx.arc(x, y, r, 0, TAU)
        ctx.fill()
        if r > 1.3:
            ctx.set_line_width(0.6)
            ctx.move_to(x - 4, y)
            ctx.line_to(x + 4, y)
            ctx.move_to(x, y - 4)
            ctx.line_to(x, y + 4)
            ctx.stroke()


def vignette(ctx, w, h, strength=0.35):
    ctx.set_source(radial(w / 2, h / 2, w * 0.75, [(0.55, (0, 0, 0, 0)), (1, (0, 0, 0, strength))]))
    ctx.rectangle(0, 0, w, h)
    ctx.fill()


def empty_sheet(out, name, cells):
    Sheet(CELL, CELL, cells, cells).save(out, name)


# Front plants are drawn over the player and the characters, so a plant may
# reach only this high: below a person's knees.
PLANT_HEIGHT = 20


def plant_sheet(out, stage, painter):
    """Three cells of a sway: leaning left, upright, leaning right."""
    sheet = Sheet(CELL, CELL, 3, 3)
    for i, sway in enumerate((-1.0, 0.0, 1.0)):
        ctx = sheet.cell(i)
        ctx.rectangle(0, CELL - PLANT_HEIGHT, CELL, PLANT_HEIGHT)
        ctx.clip()
        painter(ctx, sway, seeded('plant', stage))
    sheet.save(out, 'plant%d.png' % stage)


def swayed(x, y, base_y, sway, reach=4.0):
    """A point of a plant bent by the wind: the higher, the further."""
    t = max(0.0, (base_y - y) / PLANT_HEIGHT)
    return (x + sway * reach * t * t * 0.9, y + abs(sway) * t * 0.6)
