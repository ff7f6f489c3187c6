"""Soft things: cushions, bedding and curtains."""
from math import copysign, cos, dist, pi, sin, tau

from .canvas import outline
from .color import mix
from .geometry import dot, normal, spline, steps


def surface(s, grid, color):
    """Cloth stretched over rows of points. `color` may be a function of a facet's row and column."""
    dye = color if callable(color) else lambda row, column: color
    facets = []
    for i, (row, below) in enumerate(zip(grid, grid[1:])):
        for j in range(len(row) - 1):
            corners = [row[j], row[j + 1], below[j + 1], below[j]]
            world = [s.world(p) for p in corners]
            n = normal(world)
            facing = copysign(1, dot(n, [e - p for e, p in zip(s.eye, world[0])]))
            amount = .48 + .6 * facing * dot(n, s.light.sun)
            fill = s.ink or s.lit(mix(dye(i, j), "#38203c", max(0, .62 - amount) * .42), amount)
            facets.append((-dist(world[0], s.eye), outline(s.project(corners)), fill))
    s.path("".join(shape for _, shape, _ in facets), stroke=s.ink or s.lit(mix(dye(0, 0), "#281830", .6), .2),
           stroke_width=1.5)
    for _, shape, fill in sorted(facets):
        s.path(shape, fill, stroke=fill, stroke_width=.6)


def cushion(s, xs, ys, zs, color, plump=.35, sag=0):
    """A stuffed box, from nearly square (plump near 0) to egg-shaped (1), dented from above by `sag`."""
    def swell(t):
        return copysign(abs(t) ** plump, t)

    def point(around, up):
        unit = swell(cos(up)) * swell(cos(around)), swell(sin(up)), swell(cos(up)) * swell(sin(around))
        x, y, z = ((low + high + t * (high - low)) / 2 for t, (low, high) in zip(unit, (xs, ys, zs)))
        return x, y - sag * (1 - unit[0] ** 2) * (1 + unit[1]) / 2, z

    def crowded(count):
        """Quarter turns, sampled most closely where the flat sides would otherwise be one facet."""
        return [(t - sin(t * tau) / tau * .9) * pi / 2 for t in steps(0, count, count * 11 + 1)]

    surface(s, [[point(around, (up - pi / 2) * .99999) for around in crowded(4)] for up in crowded(2)], color)


def cloth(s, ribs, color, folds=5, depth=.025, fineness=48):
    """Cloth that runs through each rib, a list of points along its length, and ripples from rib to rib."""
    along = [spline(rib, fineness // (len(rib) - 1)) for rib in ribs]
    grid = []
    for i, knots in enumerate(zip(*along)):
        across, v = spline(list(knots), fineness // (len(ribs) - 1)), i / fineness
        waves = [depth * sin(u * folds * tau + 1.6 * sin(u * 7 + v * 4)) for u in steps(0, 1, len(across))]
        grid.append([(x, y + wave * .6, z - wave) for (x, y, z), wave in zip(across, waves)])
    surface(s, grid, color)


def tartan(ground, stripe, thread):
    """A dye for `surface`."""
    def dye(row, column):
        if 9 in (row % 12, column % 12):
            return mix(ground, thread, .6)
        return mix(ground, stripe, .4 * (row % 12 < 6) + .4 * (column % 12 < 6))
    return dye


def tied_curtain(s, edge, reach, top, color):
    """Hangs from x = edge to edge + reach, and is gathered towards the edge by a gold cord."""
    heights = (top, top * .72, top * .44, top * .34, top * .2, .03)
    cloth(s, [[(edge + reach * share * part, y, -.12) for part, y in zip((1, .88, .55, .36, .44, .48), heights)]
              for share in (0, 1)], color, 4, .03, 40)
    s.tube([(edge, top * .37, -.17), (edge + reach * .2, top * .335, -.18), (edge + reach * .37, top * .335, -.15)],
           "#f0c468", .03)


def sheer_curtain(s, width, top, bottom, billow=0):
    """Sheer cloth, lit from behind; a breeze lifts its hem by `billow`."""
    def fold(t):
        wave = sin(t * tau * 5 + 2 * sin(t * 9))
        return [(t * width * (1 + billow * d * d * 1.2), top + (bottom - top) * d + billow * t * d ** 3 * .3,
                 -.16 - .04 * wave * (.4 + d) - billow * d * d * (.25 + .6 * t)) for d in steps(0, 1, 10)]

    for t in steps(1, .0125, 80):
        shade = .5 + .5 * cos(t * tau * 5 + 2 * sin(t * 9))
        paint = s.fade((0, top, 0), (0, bottom, 0), mix("#e4d8cc", "#aca0b0", shade),
                       mix("#fff8e0", "#d8c4b4", shade), mix("#fffae8", "#e4d0b8", shade))
        s.flat(fold(t) + fold(t - .016)[::-1], paint)
