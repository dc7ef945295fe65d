"""Contact sheets for review: contact.py IMG_DIR OUT_DIR.

Every sheet is laid on a checkerboard (so transparency shows), its cells
outlined and numbered, small sheets enlarged. One page per group."""

import os
import sys

import cairo

# name -> (cell width, cell height, zoom); None cell size means a single picture.
GROUPS = {
    'menus': [('title.png', None, 1), ('titlelogo.png', None, 1), ('titlemenu.png', (250, 50), 1),
              ('titlemenudifficulty.png', (150, 50), 1), ('pause.png', None, 2), ('pausepanel.png', None, 1),
              ('messagebox.png', None, 1),
              ('displaychange.png', None, 2), ('speak.png', None, 4), ('exclamation.png', None, 4),
              ('fin.png', None, 1), ('icon.png', None, 2), ('end.png', None, 1)],
    'map': [('mappanel.png', None, 1), ('mapmarks.png', (16, 16), 4)],
    'player': [('playerchip.png', (60, 60), 2), ('magic.png', (30, 30), 3), ('player_effect.png', (100, 100), 1),
               ('particle.png', (30, 30), 3), ('environmenteffect.png', (60, 60), 2)],
    'effects': [('gate1.png', None, 3), ('gate2.png', None, 3), ('gate3.png', None, 3),
                ('waterblock.png', None, 2), ('eventeffect1.png', None, 3), ('eventeffect2.png', None, 3),
                ('deadeffect.png', (120, 120), 1), ('deadstar.png', None, 3), ('shard.png', (28, 28), 4),
                ('crack.png', None, 3)],
    'characters': [('chara0.png', (108, 108), 1), ('chara1.png', (300, 240), 1), ('chara2.png', (240, 180), 1),
                   ('chara3.png', (180, 300), 1), ('chara4.png', (360, 360), 1), ('chara10.png', (60, 60), 2),
                   ('chara11.png', (60, 60), 2), ('chara12.png', (60, 60), 2), ('chara13.png', (60, 60), 2),
                   ('chara14.png', (60, 60), 2), ('chara15.png', (60, 60), 2)],
}
for s in range(5):
    GROUPS['stage%d' % s] = [('back%d.png' % s, None, 1), ('mapchip%d.png' % s, (60, 60), 1),
                             ('plant%d.png' % s, (60, 60), 2), ('obj%d.png' % s, (60, 60), 2)]

PAGE_W = 1700
MARGIN = 16
LABEL = 18
LABEL_W = 190    # room for the name and size above a small sheet


def checker(ctx, x, y, w, h):
    ctx.save()
    ctx.rectangle(x, y, w, h)
    ctx.clip()
    ctx.set_source_rgb(0.93, 0.93, 0.93)
    ctx.paint()
    ctx.set_source_rgb(0.80, 0.80, 0.85)
    for j in range(int(h // 8) + 1):
        for i in range(int(w // 8) + 1):
            if (i + j) % 2:
                ctx.rectangle(x + i * 8, y + j * 8, 8, 8)
    ctx.fill()
    ctx.restore()


def layout(entries, img_dir):
    """Places each sheet left to right, wrapping at the page width."""
    placed, x, y, row_h = [], MARGIN, MARGIN, 0
    for name, cell, zoom in entries:
        path = os.path.join(img_dir, name)
        if not os.path.exists(path):
            placed.append((name, None, cell, zoom, x, y))
            x += 200
            continue
        image = cairo.ImageSurface.create_from_png(path)
        w, h = image.get_width() * zoom, image.get_height() * zoom
        if x + w > PAGE_W - MARGIN and x > MARGIN:
            x, y, row_h = MARGIN, y + row_h + LABEL + MARGIN, 0
        placed.append((name, image, cell, zoom, x, y))
        x += max(w, LABEL_W) + MARGIN
        row_h = max(row_h, h)
    return placed, y + row_h + LABEL + MARGIN


def draw_sheet(ctx, name, image, cell, zoom, x, y):
    ctx.set_source_rgb(0.1, 0.1, 0.1)
    ctx.select_font_face('DejaVu Sans', cairo.FONT_SLANT_NORMAL, cairo.FONT_WEIGHT_BOLD)
    ctx.set_font_size(12)
    if image is None:
        ctx.move_to(x, y + 12)
        ctx.show_text(name + ' MISSING')
        return
    w, h = image.get_width(), image.get_height()
    ctx.move_to(x, y + 12)
    ctx.show_text('%s  %d x %d' % (name, w, h))
    top = y + LABEL
    checker(ctx, x, top, w * zoom, h * zoom)
    ctx.save()
    ctx.translate(x, top)
    ctx.scale(zoom, zoom)
    pattern = cairo.SurfacePattern(image)
    pattern.set_filter(cairo.FILTER_NEAREST)
    ctx.set_source(pattern)
    ctx.paint()
    ctx.restore()
    if cell is None:
        return
    cw, ch = cell
    ctx.set_line_width(1)
    ctx.set_font_size(9)
    for j in range(h // ch):
        for i in range(w // cw):
            ctx.set_source_rgba(1, 0, 0.4, 0.55)
            ctx.rectangle(x + i * cw * zoom + 0.5, top + j * ch * zoom + 0.5, cw * zoom - 1, ch * zoom - 1)
            ctx.stroke()
            ctx.set_source_rgba(0.6, 0, 0.3, 0.9)
            ctx.move_to(x + i * cw * zoom + 2, top + j * ch * zoom + 10)
            ctx.show_text(str(j * (w // cw) + i))


# Tile codes laid out as the maps lay them: each fill 5 x 5, and a ledge with
# its ends over earth, deep fill and brick, so seams and ends show.
TILINGS = [[[c] * 5 for _ in range(5)] for c in (2, 4, 6, 8, 18)] + [[
    [0, 22, 20, 20, 24, 0, 26, 0],
    [0, 2, 2, 2, 2, 0, 2, 0],
    [0, 18, 18, 18, 18, 0, 0, 0],
    [0, 0, 0, 0, 0, 0, 30, 0],
    [28, 28, 28, 32, 20, 34, 0, 0],
    [6, 6, 6, 2, 2, 2, 36, 38]]]


def tiling_page(img_dir, out_dir, stage):
    """The stage's tiles repeated as the maps repeat them, over its backdrop."""
    sheet = cairo.ImageSurface.create_from_png(os.path.join(img_dir, 'mapchip%d.png' % stage))
    back = cairo.ImageSurface.create_from_png(os.path.join(img_dir, 'back%d.png' % stage))
    widths = [len(t[0]) * 60 for t in TILINGS]
    page = cairo.ImageSurface(cairo.FORMAT_RGB24, sum(widths) + MARGIN * (len(widths) + 1), 360 + 2 * MARGIN)
    ctx = cairo.Context(page)
    ctx.set_source_rgb(1, 1, 1)
    ctx.paint()
    x = MARGIN
    for tiling, width in zip(TILINGS, widths):
        ctx.save()
        ctx.rectangle(x, MARGIN, width, len(tiling) * 60)
        ctx.clip()
        ctx.set_source_surface(back, x, MARGIN)
        ctx.paint()
        for row, codes in enumerate(tiling):
            for column, code in enumerate(codes):
                ctx.save()
                ctx.rectangle(x + column * 60, MARGIN + row * 60, 60, 60)
                ctx.clip()
                ctx.set_source_surface(sheet, x + column * 60 - code * 60, MARGIN + row * 60)
                ctx.paint()
                ctx.restore()
        ctx.restore()
        x += width + MARGIN
    page.write_to_png(os.path.join(out_dir, 'contact-tiling%d.png' % stage))


def main():
    img_dir, out_dir = sys.argv[1], sys.argv[2]
    os.makedirs(out_dir, exist_ok=True)
    for stage in range(5):
        tiling_page(img_dir, out_dir, stage)
    for group, entries in GROUPS.items():
        placed, height = layout(entries, img_dir)
        width = PAGE_W if any(p[1] is not None and p[1].get_width() * p[3] > 600 for p in placed) else 1000
        width = max(width, max(p[4] + (p[1].get_width() * p[3] if p[1] else 200) for p in placed) + MARGIN)
        page = cairo.ImageSurface(cairo.FORMAT_RGB24, int(width), int(height))
        ctx = cairo.Context(page)
        ctx.set_source_rgb(1, 1, 1)
        ctx.paint()
        for entry in placed:
            draw_sheet(ctx, *entry)
        page.write_to_png(os.path.join(out_dir, 'contact-%s.png' % group))


if __name__ == '__main__':
    main()
