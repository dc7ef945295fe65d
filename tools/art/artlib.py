"""Small drawing kit shared by the art sources: canvases, cell sheets,
colours, paths and a few painterly helpers on top of pycairo."""

import math
import os
import random

import cairo

TAU = math.tau


# --- colours -----------------------------------------------------------------

def rgb(code, a=1.0):
    """'#rrggbb' to an (r, g, b, a) tuple of floats."""
    code = code.lstrip('#')
    return (int(code[0:2], 16) / 255, int(code[2:4], 16) / 255, int(code[4:6], 16) / 255, a)


def mix(c1, c2, t):
    return tuple(a + (b - a) * t for a, b in zip(c1, c2))


def lighten(c, t):
    return mix(c, (1, 1, 1, c[3]), t)


def darken(c, t):
    return mix(c, (0, 0, 0, c[3]), t)


def alpha(c, a):
    return (c[0], c[1], c[2], a)


def set_colour(ctx, c):
    ctx.set_source_rgba(*c)


# --- canvases and sheets -----------------------------------------------------

def canvas(w, h):
    surface = cairo.ImageSurface(cairo.FORMAT_ARGB32, w, h)
    ctx = cairo.Context(surface)
    ctx.set_line_join(cairo.LINE_JOIN_ROUND)
    ctx.set_line_cap(cairo.LINE_CAP_ROUND)
    return surface, ctx


def save(surface, out_dir, name):
    surface.flush()
    path = os.path.join(out_dir, name)
    tmp = path + '.part'
    surface.write_to_png(tmp)
    os.replace(tmp, path)


class Sheet:
    """A grid of equal cells, row-major, as the game cuts it."""

    def __init__(self, cell_w, cell_h, total, per_row):
        self.cell_w, self.cell_h = cell_w, cell_h
        self.total, self.per_row = total, per_row
        rows = (total + per_row - 1) // per_row
        self.surface, _ = canvas(cell_w * per_row, cell_h * rows)

    def cell(self, i):
        """A context whose origin is the cell's top-left corner, clipped to it."""
        ctx = cairo.Context(self.surface)
        ctx.set_line_join(cairo.LINE_JOIN_ROUND)
        ctx.set_line_cap(cairo.LINE_CAP_ROUND)
        ctx.translate((i % self.per_row) * self.cell_w, (i // self.per_row) * self.cell_h)
        ctx.rectangle(0, 0, self.cell_w, self.cell_h)
        ctx.clip()
        return ctx

    def save(self, out_dir, name):
        save(self.surface, out_dir, name)


# --- paths -------------------------------------------------------------------

def polygon(ctx, pts):
    ctx.move_to(*pts[0])
    for p in pts[1:]:
        ctx.line_to(*p)
    ctx.close_path()


def smooth(ctx, pts, closed=True):
    """A Catmull-Rom curve through the points."""
    n = len(pts)
    rng = range(n) if closed else range(n - 1)
    ctx.move_to(*pts[0])
    for i in rng:
        p0 = pts[(i - 1) % n] if closed or i > 0 else pts[0]
        p1, p2 = pts[i], pts[(i + 1) % n]
        p3 = pts[(i + 2) % n] if closed or i + 2 < n else pts[-1]
        c1 = (p1[0] + (p2[0] - p0[0]) / 6, p1[1] + (p2[1] - p0[1]) / 6)
        c2 = (p2[0] - (p3[0] - p1[0]) / 6, p2[1] - (p3[1] - p1[1]) / 6)
        ctx.curve_to(*c1, *c2, *p2)
    if closed:
        ctx.close_path()


def rounded_rect(ctx, x, y, w, h, r):
    ctx.new_sub_path()
    ctx.arc(x + w - r, y + r, r, -TAU / 4, 0)
    ctx.arc(x + w - r, y + h - r, r, 0, TAU / 4)
    ctx.arc(x + r, y + h - r, r, TAU / 4, TAU / 2)
    ctx.arc(x + r, y + r, r, TAU / 2, 3 * TAU / 4)
    ctx.close_path()


def ellipse(ctx, cx, cy, rx, ry, angle=0.0):
    ctx.save()
    ctx.translate(cx, cy)
    ctx.rotate(angle)
    ctx.scale(rx, ry)
    ctx.new_sub_path()
    ctx.arc(0, 0, 1, 0, TAU)
    ctx.restore()


def blob(ctx, cx, cy, rx, ry, rnd, points=10, jitter=0.18):
    """A wobbly closed shape: stones, bushes, clouds."""
    pts = []
    for i in range(points):
        a = TAU * i / points
        k = 1 + rnd.uniform(-jitter, jitter)
        pts.append((cx + math.cos(a) * rx * k, cy + math.sin(a) * ry * k))
    smooth(ctx, pts)


def star(ctx, cx, cy, r_out, r_in, points=5, turn=-TAU / 4):
    pts = []
    for i in range(points * 2):
        r = r_out if i % 2 == 0 else r_in
        a = turn + TAU * i / (points * 2)
        pts.append((cx + math.cos(a) * r, cy + math.sin(a) * r))
    polygon(ctx, pts)


def crescent(ctx, cx, cy, r, cut_dx, cut_r):
    """A crescent moon: the disc of radius r less a disc of radius cut_r
    shifted right by cut_dx, so the crescent opens to the right."""
    x = (cut_dx * cut_dx + r * r - cut_r * cut_r) / (2 * cut_dx)
    y = math.sqrt(max(0.0, r * r - x * x))
    a = math.atan2(y, x)
    b = math.atan2(-y, x - cut_dx)
    ctx.new_sub_path()
    ctx.arc(cx, cy, r, a, TAU - a)
    ctx.arc_negative(cx + cut_dx, cy, cut_r, b, -b)
    ctx.close_path()


# --- painting ----------------------------------------------------------------

def stroke_line(ctx, c, width, x0, y0, x1, y1):
    """One straight stroke from (x0, y0) to (x1, y1)."""
    ctx.set_line_width(width)
    set_colour(ctx, c)
    ctx.move_to(x0, y0)
    ctx.line_to(x1, y1)
    ctx.stroke()


def fill_stroke(ctx, fill, stroke=None, width=1.5):
    """Fill the current path, then outline it (the outline sits on top)."""
    if isinstance(fill, cairo.Pattern):
        ctx.set_source(fill)
    else:
        set_colour(ctx, fill)
    if stroke is None:
        ctx.fill()
        return
    ctx.fill_preserve()
    set_colour(ctx, stroke)
    ctx.set_line_width(width)
    ctx.stroke()


def linear(x0, y0, x1, y1, stops):
    g = cairo.LinearGradient(x0, y0, x1, y1)
    for offset, c in stops:
        g.add_color_stop_rgba(offset, *c)
    return g


def radial(cx, cy, r, stops, r0=0.0, fx=None, fy=None):
    g = cairo.RadialGradient(cx if fx is None else fx, cy if fy is None else fy, r0, cx, cy, r)
    for offset, c in stops:
        g.add_color_stop_rgba(offset, *c)
    return g


def glow(ctx, cx, cy, r, c, strength=1.0):
    ctx.save()
    ctx.set_source(radial(cx, cy, r, [(0, alpha(c, c[3] * strength)), (0.35, alpha(c, c[3] * strength * 0.45)),
                                      (1, alpha(c, 0))]))
    ctx.arc(cx, cy, r, 0, TAU)
    ctx.fill()
    ctx.restore()


def speckle(ctx, w, h, rnd, colours, count, size=(0.6, 1.6), wrap=True):
    """Small dots for grain; with wrap they repeat across cell borders so
    neighbouring tiles join without a seam."""
    for _ in range(count):
        x, y = rnd.uniform(0, w), rnd.uniform(0, h)
        r = rnd.uniform(*size)
        set_colour(ctx, rnd.choice(colours))
        offsets = [(0, 0)]
        if wrap:
            offsets = [(dx, dy) for dx in (-w, 0, w) for dy in (-h, 0, h)]
        for dx, dy in offsets:
            if -r <= x + dx <= w + r and -r <= y + dy <= h + r:
                ctx.arc(x + dx, y + dy, r, 0, TAU)
                ctx.fill()


def text_path(ctx, text, family, size, x, y, slant=cairo.FONT_SLANT_NORMAL,
              weight=cairo.FONT_WEIGHT_NORMAL, anchor='left'):
    """Adds the text's outline to the path; anchor 'centre' centres it on x."""
    ctx.select_font_face(family, slant, weight)
    ctx.set_font_size(size)
    ext = ctx.text_extents(text)
    if anchor == 'centre':
        x -= ext.x_advance / 2
    ctx.move_to(x, y)
    ctx.text_path(text)
    return ext


def seeded(*key):
    """A random source fixed by a key, so every build draws the same picture."""
    return random.Random('/'.join(str(k) for k in key))
