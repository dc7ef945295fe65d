"""Contact sheets of the area pictures: sheets.py FOLDER.

Reads the pictures verdelune_areashots wrote into FOLDER and writes pages
beside them, one per stage and difficulty, with the areas where they lie in
the world (rows down, columns across; rows without an area left out), each
labelled with its file name:
  stageS_easy.png, stageS_hard.png        the screens on arrival, at half size;
  stageS_easy_whole.png, ..._hard_whole   the whole areas, at a quarter size."""

import collections
import os
import re
import sys

import cairo

MARGIN = 14
LABEL = 18
TITLE = 34
NAME = re.compile(r'^area(\d)(\d)(\d)_(easy|hard)(_whole)?\.png$')
# Pictures of each kind: the scale of their page and the size they are drawn at.
KINDS = {'': (0.5, 800, 600), '_whole': (0.25, 1800, 1200)}


def pictures(folder):
    """(stage, difficulty, kind) -> {(row, column): path}."""
    pages = collections.defaultdict(dict)
    for name in sorted(os.listdir(folder)):
        match = NAME.match(name)
        if match:
            stage, row, column, difficulty = int(match[1]), int(match[2]), int(match[3]), match[4]
            kind = match[5] or ''
            pages[(stage, difficulty, kind)][(row, column)] = os.path.join(folder, name)
    return pages


def label(ctx, text, x, y, size, bold=False):
    ctx.select_font_face('DejaVu Sans', cairo.FONT_SLANT_NORMAL,
                         cairo.FONT_WEIGHT_BOLD if bold else cairo.FONT_WEIGHT_NORMAL)
    ctx.set_font_size(size)
    ctx.set_source_rgb(0.1, 0.1, 0.1)
    ctx.move_to(x, y)
    ctx.show_text(text)


def page(stage, difficulty, kind, areas, out):
    scale, picture_w, picture_h = KINDS[kind]
    thumb_w, thumb_h = int(picture_w * scale), int(picture_h * scale)
    rows = sorted({row for row, _ in areas})
    columns = max(column for _, column in areas) + 1
    width = MARGIN + columns * (thumb_w + MARGIN)
    height = TITLE + len(rows) * (LABEL + thumb_h + MARGIN) + MARGIN
    surface = cairo.ImageSurface(cairo.FORMAT_RGB24, width, height)
    ctx = cairo.Context(surface)
    ctx.set_source_rgb(0.86, 0.86, 0.88)
    ctx.paint()
    title = 'Stage %d, %s' % (stage, difficulty.upper())
    label(ctx, title + (', whole areas' if kind else ', on arrival'), MARGIN, 24, 18, bold=True)
    for (row, column), path in areas.items():
        x = MARGIN + column * (thumb_w + MARGIN)
        y = TITLE + rows.index(row) * (LABEL + thumb_h + MARGIN)
        name = 'area%d%d%d  row %d, column %d' % (stage, row, column, row, column)
        label(ctx, name, x, y + 13, 12)
        ctx.save()
        ctx.translate(x, y + LABEL)
        ctx.scale(scale, scale)
        pattern = cairo.SurfacePattern(cairo.ImageSurface.create_from_png(path))
        pattern.set_filter(cairo.FILTER_GOOD)
        ctx.set_source(pattern)
        ctx.paint()
        ctx.restore()
    surface.write_to_png(os.path.join(out, 'stage%d_%s%s.png' % (stage, difficulty, kind)))


def main():
    if len(sys.argv) != 2:
        sys.exit('usage: sheets.py FOLDER')
    folder = sys.argv[1]
    pages = pictures(folder)
    if not pages:
        sys.exit('sheets.py: no area pictures in %s' % folder)
    for (stage, difficulty, kind), areas in sorted(pages.items()):
        page(stage, difficulty, kind, areas, folder)
    print('sheets.py: %d contact sheets in %s' % (len(pages), folder))


if __name__ == '__main__':
    main()
