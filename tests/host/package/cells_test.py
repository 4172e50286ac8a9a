"""Every cell of the package's sprite files lies within the bounds of its scene: a cell's "ox" and "oy" are its
corner and its "ex" and "ey" its width and height (an end point written as the extent drew a plate of the board
hundreds of pixels wide, over the ring). Prints each cell outside; status 1 when there is one.

Usage: cells_test.py PACKAGE
"""
import glob
import json
import os
import sys


def outside(cell, bound):
    x0, y0 = cell["ox"], cell["oy"]
    x1, y1 = x0 + cell["ex"], y0 + cell["ey"]
    low, high = bound["min"], bound["max"]
    slack = 0.01
    return (min(x0, x1) < low[0] - slack or min(y0, y1) < low[1] - slack or
            max(x0, x1) > high[0] + slack or max(y0, y1) > high[1] + slack)


def main():
    package = sys.argv[1]
    files = sorted(glob.glob(os.path.join(package, "*", "*.q7spr")))
    if not files:
        print("FAIL: no sprite file in %s" % package)
        return 1
    faults = 0
    for path in files:
        with open(path) as source:
            document = json.load(source)
        for scene in document.get("scenes", []):
            for bound in scene.get("bounds", []):
                for cell in scene.get("cells", []):
                    if outside(cell, bound):
                        faults += 1
                        print("FAIL: %s, scene %s: the cell %s lies outside its bounds %s..%s" % (
                            os.path.relpath(path, package), scene["name"], cell, bound["min"], bound["max"]))
    if faults == 0:
        print("the cells of %d sprite files lie within their scenes' bounds" % len(files))
    return 1 if faults else 0


if __name__ == "__main__":
    sys.exit(main())
