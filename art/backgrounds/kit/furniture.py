"""Tables, seats and cases, each about its own origin and facing the viewer."""
from math import dist

from . import books, solids
from .color import mix
from .geometry import circle, level, quad, rounded, spline, steps
from .palette import GILT, INK, PAPER


def table(s, half, deep, color, height=.76):
    leg = [(0, .025), (.1, .04), (.14, .025), (height * .66, .048), (height * .71, .03), (height - .1, .05)]
    for x, z in sorted(((x, z) for x in (.1 - half, half - .1) for z in (.1 - deep, deep - .1)),
                       key=lambda p: -dist(s.world((p[0], 0, p[1])), s.eye)):
        solids.turned(s, leg, color, x, z)
    s.box((.05 - half, half - .05), (height - .15, height - .04), (.05 - deep, deep - .05), mix(color, "#302030", .2))
    s.box((-half, half), (height - .04, height), (-deep, deep), color)
    if not s.ink:
        for z in steps(.03 - deep, deep - .03, 14):
            grain = [(x, z + s.between(-.012, .012)) for x in steps(-half * s.between(.4, .98), half * .95, 5)]
            s.line(level(spline(grain, 3), height), "#502820", .002, opacity=.3)


def chair(s, color, seat=None):
    """A spindle-backed chair, which faces the viewer until it is turned."""
    def back():
        for x in steps(-.11, .11, 4):
            s.tube([(x, .46, .19), (x * 1.15, .88, .25)], color, .018)
        for x in (-.19, .19):
            s.tube([(x, .44, .18), (x * 1.1, .96, .26)], color, .036)
        s.box((-.2, .2), (.84, .93), (.235, .26), color)

    def base():
        for x in (-.18, .18):
            s.tube([(x * 1.07, .18, -.19), (x * 1.07, .18, .2)], color, .02)
            for z in (.18, -.17):
                s.tube([(x * 1.15, 0, z * 1.2), (x, .43, z)], color, .036)
        s.loft(*(level(rounded((-.22, .22), (-.22, .21), .06), y) for y in (.42, .455)), color)
        if seat:
            s.loft(*(level(rounded((-.19, .19), (-.19, .16), .07), y) for y in (.455, .49)), seat)

    from_behind = dist(s.world((0, 0, 1)), s.eye) < dist(s.world((0, 0, -1)), s.eye)
    for part in (base, back) if from_behind else (back, base):
        part()


def stool(s, height, color):
    for x, z in ((-1, 1), (1, 1), (-1, -1), (1, -1)):
        s.tube([(x * .17, 0, z * .17), (x * .1, height - .03, z * .1)], "#a8b0bc", .026)
    ring = level(circle(0, 0, .205), height * .35)
    s.tube(ring + ring[:1], "#a8b0bc", .014)
    solids.turned(s, [(height - .045, .17), (height, .175)], color)


def shelving(s, width, rows, wood, contents=books.spines, pitch=.36, deep=.32, bays=1):
    """An open case with its front at z = 0; `contents(s, xs, y, headroom)` fills each shelf."""
    top, posts = rows * pitch + .12, steps(0, width, bays + 1)
    s.box((0, width), (0, top), (0, deep), wood)
    for xs in ((left + .04, right - .04) for left, right in zip(posts, posts[1:])):
        for y in (.12 + row * pitch for row in range(rows)):
            hollow = quad(xs, (y, y + pitch - .04), 0)
            s.flat(hollow, s.lit(mix(wood, "#201428", .66), .4, hollow[0]))
            contents(s, xs, y, pitch - .04)
            s.flat(quad(xs, (y + pitch * .7, y + pitch - .04), 0), "#201028", opacity=.22)
            s.line([(xs[0], y - .006, 0), (xs[1], y - .006, 0)], s.lit(mix(wood, "#ffe8c0", .4), .9), .007)
    s.box((-.04, width + .04), (top, top + .07), (-.05, deep), wood)


def drawers(s, width, height, deep, columns, rows, color):
    """A chest with its front at z = 0, and a card and a pull on every drawer."""
    s.box((0, width), (0, height), (0, deep), color)
    across, up = steps(.02, width - .02, columns + 1), steps(.08, height - .02, rows + 1)
    for left, right in zip(across, across[1:]):
        for foot, head in zip(up, up[1:]):
            x, y = (left + right) / 2, (foot + head) / 2
            s.flat(quad((left + .01, right - .01), (foot + .008, head - .008), 0),
                   s.lit(mix(color, "#ffe8c8", s.between(.02, .16)), .5), stroke=s.lit(mix(color, INK, .7), .1),
                   stroke_width=.7)
            s.flat(quad((x - .035, x + .035), (y, y + .032), 0), s.lit(PAPER, .7))
            s.line([(x - .035, y - .022, -.015), (x + .035, y - .022, -.015)], s.lit(GILT, .9), .014)
    s.box((-.02, width + .02), (height, height + .03), (-.03, deep), color)


def glass_doors(s, xs, ys, color, leaves=2):
    edges = steps(*xs, leaves + 1)
    for left, right in zip(edges, edges[1:]):
        door = quad((left + .02, right - .02), ys, -.01)
        s.flat(door, s.fade(door[3], door[1], *(("#e8ffff", a) for a in (.1, .4, .05, .25, .05, .1))))
        s.line(door + door[:1], s.lit(color, .6), .04)
