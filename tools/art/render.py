"""Runs one art source: render.py SOURCE.py OUT_DIR.

A source is a Python file under content/art with a render(out_dir) function
that writes its PNG files into out_dir."""

import importlib.util
import os
import sys


def main():
    if len(sys.argv) != 3:
        sys.exit('usage: render.py SOURCE.py OUT_DIR')
    source, out_dir = sys.argv[1], sys.argv[2]
    # Sources import the drawing kit beside this file and their shared motifs
    # beside themselves.
    sys.path[:0] = [os.path.dirname(os.path.abspath(__file__)), os.path.dirname(os.path.abspath(source))]
    spec = importlib.util.spec_from_file_location(os.path.splitext(os.path.basename(source))[0], source)
    module = importlib.util.module_from_spec(spec)
    spec.loader.exec_module(module)
    os.makedirs(out_dir, exist_ok=True)
    module.render(out_dir)


if __name__ == '__main__':
    main()
