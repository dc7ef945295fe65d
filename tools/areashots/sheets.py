"""Contact sheets of the area pictures: sheets.py FOLDER.

Reads the pictures verdelune_areashots wrote into FOLDER (areaSRC_easy.png,
areaSRC_hard.png) and writes one page per stage and difficulty beside them,
stageS_easy.png and stageS_hard.png: the areas at half size where they lie in
the world (rows down, columns across; rows without an area left out), each
labelled with its file name."""

import collections
import os
import re
import sys

import cairo

SCALE = 0.5
THUMB_W, THUMB_H = int(800 * SCALE), int(600 * SCALE)
MARGIN = 14
LABEL = 18
TITLE = 34
NAME = re.compile(r'^area(\d)(\d)(\d)_(easy|hard)\.png$')


def pictures(folder):
    """(stage, difficulty) -> {(row, column): path}."""
    pages = collections.defaultdict(dict)
    for name in sorted(os.listdir(folder)):
        match = NAME.match(name)
        if match:
            stage, row, column, difficulty = int(match[1]), int(match[2]), int(match[3]), match[4]
            pages[(stage, difficulty)][(row, column)] = os.path.join(folder, name)
    return pages


def label(ctx, text, x, y, size, bold=False):
    ctx.select_font_face('DejaVu Sans', cairo.FONT_SLANT_NORMAL,
                         cairo.FONT_WEIGHT_BOLD if bold else cairo.FONT_WEIGHT_NORMAL)
    ctx.set_font_size(size)
    ctx.set_source_rgb(0.1, 0.1, 0.1)
    ctx.move_to(x, y)
    ctx.show_text(text)


def page(stage, difficulty, areas, out):
    rows = sorted({row for row, _ in areas})
    columns = max(column for _, column in areas) + 1
    width = MARGIN + columns * (THUMB_W + MARGIN)
    height = TITLE + len(rows) * (LABEL + THUMB_H + MARGIN) + MARGIN
    surface = cairo.ImageSurface(cairo.FORMAT_RGB24, width, height)
    ctx = cairo.Context(surface)
    ctx.set_source_rgb(0.86, 0.86, 0.88)
    ctx.paint()
    label(ctx, 'Stage %d, %s' % (stage, difficulty.upper()), MARGIN, 24, 18, bold=True)
    for (row, column), path in areas.items():
        x = MARGIN + column * (THUMB_W + MARGIN)
        y = TITLE + rows.index(row) * (LABEL + THUMB_H + MARGIN)
        label(ctx, 'area%d%d%d  row %d, column %d' % (stage, row, column, row, column), x, y + 13, 12)
        ctx.save()
        ctx.translate(x, y + LABEL)
        ctx.scale(SCALE, SCALE)
        pattern = cairo.SurfacePattern(cairo.ImageSurface.create_from_png(path))
        pattern.set_filter(cairo.FILTER_GOOD)
        ctx.set_source(pattern)
        ctx.paint()
        ctx.restore()
    surface.write_to_png(os.path.join(out, 'stage%d_%s.png' % (stage, difficulty)))


def main():
    if len(sys.argv) != 2:
        sys.exit('usage: sheets.py FOLDER')
    folder = sys.argv[1]
    pages = pictures(folder)
    if not pages:
        sys.exit('sheets.py: no area pictures in %s' % folder)
    for (stage, difficulty), areas in sorted(pages.items()):
        page(stage, difficulty, areas, folder)
    print('sheets.py: %d contact sheets in %s' % (len(pages), folder))


if __name__ == '__main__':
    main()
