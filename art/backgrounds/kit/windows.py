"""Windows from the inside, and the view through them."""
from math import cos, pi, sin

from . import light, plants, skies
from .canvas import W
from .color import mix
from .geometry import arch, quad, steps, upright
from .palette import PLASTER


def grounds(s, trees):
    """Sky, hills and the crowns of trees at each (x, y, z), to be seen through the windows."""
    skies.backdrop(s)
    skies.cumulus(s, *((x, s.horizon - 30, 120, tall) for x, tall in ((90, 150), (430, 110), (790, 140))))
    skies.ridge(s, 40, mix(s.light.haze, s.light.sky[1], .3))
    s.rect(0, s.horizon, W, 320, s.gradient((0, s.horizon), (0, s.horizon + 110), s.light.sky[-1], s.light.grass[2]))
    # Two in three have turned. The academy's red leaf pales to orange at the light end of its ramp, and the glass
    # and the sunny room in front of it warm it further, so it is painted well down the ramp to stay crimson.
    tone = -.18 if s.light.autumn == light.RED_LEAF else .2
    for i, spot in enumerate(trees):
        s.seed(i)
        evergreen = i % 3 == 2
        plants.foliage(s, spot, 2.6, 2.2, None if evergreen else s.light.autumn, 18, .2 if evergreen else tone)


def panes(xs, ys, columns, rows, z=0):
    across, up = steps(*xs, columns + 1), steps(*ys, rows + 1)
    return [quad((left + .025, right - .025), (foot + .025, head - .025), z)
            for left, right in zip(across, across[1:]) for foot, head in zip(up, up[1:])]


def sash(s, xs, ys, color, columns=3, rows=4):
    """The bars, surround and sill of a square-headed window."""
    s.flat(quad(xs, ys, 0), "#fff8e8", opacity=.16)
    for x in steps(*xs, columns + 1):
        s.line([(x, ys[0], 0), (x, ys[1], 0)], s.lit(color, .45), .028)
    for i, y in enumerate(steps(*ys, rows + 1)):
        s.line([(xs[0], y, 0), (xs[1], y, 0)], s.lit(color, .45), .06 if 2 * i == rows else .024)
    for x in xs:
        s.box((x - .06, x + .06), ys, (-.05, 0), color)
    s.box((xs[0] - .1, xs[1] + .1), (ys[1], ys[1] + .12), (-.07, 0), color)
    s.box((xs[0] - .14, xs[1] + .14), (ys[0] - .06, ys[0]), (-.2, 0), color)


def arched(s, x, half, sill, spring, columns=3, rows=4):
    """The bars, fanlight and surround of a round-headed window."""
    bar = s.lit(PLASTER, .4)
    for u in steps(x - half, x + half, columns + 1):
        s.line([(u, sill, 0), (u, spring, 0)], bar, .03)
    for y in steps(sill, spring, rows + 1):
        s.line([(x - half, y, 0), (x + half, y, 0)], bar, .06 if y > spring - .01 else .024)
    s.line(upright(arch(x, half / 3, spring, spring)), bar, .026)
    for a in steps(0, pi, 6):
        s.line([(x + r * cos(a), spring + r * sin(a), 0) for r in (half / 3, half)], bar, .024)
    for grow, width, amount in ((.07, .19, 0), (.07, .15, .6), (.07, .02, .2), (0, .03, 1)):
        s.line(upright(arch(x, half + grow, sill, spring)), s.lit(PLASTER, amount), width)
    s.box((x - half - .2, x + half + .2), (sill - .08, sill), (-.18, 0), PLASTER)
