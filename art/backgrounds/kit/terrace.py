"""The terraced houses of Halcyon Bay, with steel over every window. Fronts stand at z = 0 and face the viewer."""
from . import plants, solids, walls
from .color import mix
from .geometry import arch, circle, quad, spline, steps, upright
from .palette import GILT, IRON

STEEL, TRIM, SLATE, FOOTING = "#a4b2c4", "#fff6e6", "#66789c", "#b8a8a4"
STOREY = 2.9


def shutter(s, xs, ys, drawn, z=0):
    """A roller shutter, drawn down over a fraction of its opening."""
    foot = ys[1] - (ys[1] - ys[0]) * drawn
    s.face(quad(xs, (foot, ys[1]), z - .04), STEEL)
    for y in steps(foot, ys[1], int((ys[1] - foot) / .1) + 2):
        s.line([(xs[0], y, z - .04), (xs[1], y, z - .04)], s.lit("#485470", .4), .014, opacity=.7)
        s.line([(xs[0], y + .025, z - .04), (xs[1], y + .025, z - .04)], s.lit("#ffffff", .9), .012, opacity=.45)
    solids.joinery(s, [((x - .035, x + .035), ys, (z - .07, z)) for x in xs], mix(STEEL, IRON, .5))
    s.box(xs, (foot, foot + .06), (z - .07, z - .04), "#e8c050")
    s.box((xs[0] - .07, xs[1] + .07), (ys[1], ys[1] + .22), (z - .2, z), mix(STEEL, IRON, .25))


def window(s, xs, ys, drawn, lamplit=False):
    (left, right), (sill, head) = xs, ys
    s.face(quad((left - .15, right + .15), (sill, head + .1), 0), TRIM)
    glass = ("#ffb860", "#fff0b8") if lamplit else (s.lit("#88c0e8", .8), s.lit("#303c64", .5))
    s.flat(quad(xs, ys, 0), s.fade((left, head, 0), (left, sill, 0), *glass))
    for edge, reach in ((left, .4), (right, -.4)):
        hem = spline([(edge + reach, head), (edge + reach * .75, (sill + head) / 2), (edge + reach * .3, sill)])
        s.flat(upright([(edge, sill), (edge, head), *hem]), "#f09858" if lamplit else s.lit(TRIM, .5), opacity=.8)
    s.line([((left + right) / 2, y, 0) for y in ys], s.lit(TRIM, .7), .04)
    s.line([(x, (sill + head) / 2, 0) for x in xs], s.lit(TRIM, .7), .04)
    s.flat(quad((left - .2, right + .15), (sill - .3, sill), 0), "#302850", opacity=.18)
    s.box((left - .2, right + .2), (sill - .09, sill), (-.16, 0), TRIM)
    shutter(s, xs, ys, drawn)


def flower_box(s, xs, y, color):
    for x in steps(xs[0] + .15, xs[1] - .15, 3):
        plants.foliage(s, (x, y + .14, -.25), .24, .17, clumps=4, tone=.15, leaf_size=.035)
    s.box(xs, (y - .2, y), (-.36, -.14), "#c87850")
    for x in steps(xs[0] + .15, xs[1] - .15, 3):
        plants.flowers(s, (x, y + .15, -.3), .18, .15, color, 8, .045)


def door(s, x, foot, color, lamplit=False):
    """A panelled door under a fanlight, with steps down to y = 0."""
    s.face(upright(arch(x, .72, foot, foot + 2.05)), TRIM)
    s.flat(upright(arch(x, .52, foot + 2, foot + 2.08)), "#ffe4a0" if lamplit else s.lit("#486898", .5))
    for tip in circle(x, foot + 2.08, .52, 10)[1:5]:
        s.line(upright([(x, foot + 2.04), tip]), s.lit(TRIM, .4), .025)
    s.face(quad((x - .52, x + .52), (foot, foot + 2.04), 0), color)
    for left in (x - .42, x + .05):
        for low, high in ((.16, .78), (1.08, 1.9)):
            walls.panel(s, (left, left + .37), (foot + low, foot + high), 0, color)
    s.face(quad((x - .15, x + .15), (foot + .89, foot + .97), 0), GILT)
    solids.ball(s, (x + .44, foot + .95, -.04), .04, GILT)
    for i in (0, 1):
        s.box((x - .8, x + .8), (0, foot * (1 - i / 2)), (-.3 - .3 * i, -.3 * i), "#dcd0c4")


def roof(s, width, height, color):
    """Slates, a chimney and a shuttered dormer."""
    for z in (1.75, 1.25):
        s.lathe(.45, z, [(height + 3, .15), (height + 3.5, .11)], "#e8a070", 6)
    s.box((.1, .8), (height, height + 3), (1, 2), "#c87860")
    s.loft(quad((0, width), height, (-.1, 7)), quad((0, width), height + 1.9, (1, 6)), SLATE, seated=True)
    for t in steps(0, 1, 9):
        s.line([(x, height + 1.9 * t, -.1 + 1.1 * t) for x in (0, width)], s.lit(SLATE, 0), .02, opacity=.5)
    middle = width / 2
    s.box((middle - .55, middle + .55), (height, height + 1.3), (.05, .7), TRIM, seated=True)
    s.face(quad((middle - .35, middle + .35), (height + .3, height + 1.15), .05), STEEL)
    s.loft(quad((middle - .65, middle + .65), height + 1.3, (-.05, 1)),
           quad((middle - .01, middle + .01), height + 1.8, (-.05, 1)), color, seated=True)


def shell(s, width, height, color, brick=False):
    roof(s, width, height, color)
    s.face(quad((0, width), (0, height), 0), color)
    s.mottle(s.project(quad((0, width), (0, height), 0)), s.lit(color, .05), .025, .2)
    if brick:
        walls.brickwork(s, (0, width), (.5, height), course=.13, color=color)
    s.box((0, width), (0, .5), (-.04, 0), FOOTING)
    s.box((0, width), (STOREY + .25, STOREY + .38), (-.07, 0), TRIM)
    s.flat(quad((0, width), (height - .6, height), 0), "#302850", opacity=.22)
    s.box((-.05, width + .05), (height - .18, height + .04), (-.3, 0), TRIM)
    s.tube([(.1, 0, -.1), (.1, height - .2, -.1)], IRON, .08)


def house(s, width, color, door_color, drawn, brick=False, bloom=None):
    """Two storeys; `drawn` is how far down the shutters are, and `bloom` the colour of its window boxes."""
    shell(s, width, 2 * STOREY + .4, color, brick)
    door(s, 1.2, .3, door_color)
    for x, y in ((width - 2.1, 1.1), (.7, STOREY + 1), (width - 2.1, STOREY + 1)):
        window(s, (x, x + 1.3), (y, y + 1.5), drawn)
        if bloom:
            flower_box(s, (x, x + 1.3), y - .05, bloom)
