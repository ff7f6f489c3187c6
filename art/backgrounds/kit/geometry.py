"""Points and outlines, on the sheet or in metres. Nothing here paints."""
from math import cos, hypot, pi, sin, sqrt, tau


def steps(start, stop, count):
    """Evenly spaced values, both ends included."""
    return [start + (stop - start) * i / (count - 1) for i in range(count)]


def spline(points, steps=8):
    """A smooth curve through points of any dimension."""
    padded = [points[0], *points, points[-1]]
    curve = []
    for knots in zip(padded, padded[1:], padded[2:], padded[3:]):
        for t in (i / steps for i in range(steps)):
            curve.append(tuple(
                b + t * (c - a + t * (2 * a - 5 * b + 4 * c - d + t * (3 * (b - c) + d - a))) / 2
                for a, b, c, d in zip(*knots)))
    return curve + [points[-1]]


def swag(start, end, sag, count):
    """Points along a cord that hangs between two spots."""
    def point(t):
        x, y, z = (a + (b - a) * t for a, b in zip(start, end))
        return x, y - sag * 4 * t * (1 - t), z
    return [point(t) for t in steps(0, 1, count)]


def dot(a, b):
    return sum(p * q for p, q in zip(a, b))


def normal(points):
    u, v = ([q - p for p, q in zip(points[0], other)] for other in (points[1], points[-1]))
    n = (u[1] * v[2] - u[2] * v[1], u[2] * v[0] - u[0] * v[2], u[0] * v[1] - u[1] * v[0])
    return [c / (hypot(*n) or 1) for c in n]


def level(points, y=0):
    """Lay (x, z) points flat at a height."""
    return [(x, y, z) for x, z in points]


def upright(points, z=0):
    """Stand (x, y) points up at a depth."""
    return [(x, y, z) for x, y in points]


def quad(x, y, z):
    """An axis-aligned rectangle: two arguments are (from, to) ranges, the third a number."""
    corners = ((0, 0), (1, 0), (1, 1), (0, 1))
    if not isinstance(x, tuple):
        return [(x, y[j], z[i]) for i, j in corners]
    if not isinstance(y, tuple):
        return [(x[i], y, z[j]) for i, j in corners]
    return [(x[i], y[j], z) for i, j in corners]


def circle(x, y, radius, count=24):
    return [(x + radius * cos(tau * i / count), y + radius * sin(tau * i / count)) for i in range(count)]


def rounded(xs, ys, radius):
    """A flat rectangle with rounded corners."""
    (x0, x1), (y0, y1), r = xs, ys, radius
    centres = ((x1 - r, y1 - r), (x0 + r, y1 - r), (x0 + r, y0 + r), (x1 - r, y0 + r))
    return [(x + r * cos(tau * (k + i / 3) / 4), y + r * sin(tau * (k + i / 3) / 4))
            for k, (x, y) in enumerate(centres) for i in range(4)]


def arch(x, half, sill, spring):
    """The outline of a round-headed opening."""
    return [(x + half, sill), *((x + half * cos(a), spring + half * sin(a)) for a in steps(0, pi, 17)),
            (x - half, sill)]


def crown(x, y, size):
    return [(x + u * size, y + v * size) for u, v in
            ((-.7, 0), (-1, 1), (-.42, .52), (0, 1.25), (.42, .52), (1, 1), (.7, 0))]


def star(x, y, outer, inner, points=5):
    return [(x + radius * sin(pi * i / points), y + radius * cos(pi * i / points))
            for i, radius in enumerate((outer, inner) * points)]


def clock_hands(x, y, radius, hour):
    """The tip of the hour hand, the centre and the tip of the minute hand."""
    return [(x + radius * reach * sin(tau * turns), y + radius * reach * cos(tau * turns))
            for reach, turns in ((.52, hour / 12), (0, 0), (.76, hour))]


def scatter(s, x, y, rx, ry):
    """A random point inside an ellipse."""
    angle, r = s.between(0, tau), sqrt(s.between(0, 1))
    return x + rx * r * cos(angle), y + ry * r * sin(angle)


def coast(s, x, y, radius):
    """The ragged outline of an island."""
    waves = [(n, s.between(0, tau)) for n in (2, 3, 5, 8, 13, 23)]
    reach = [(a, radius * (1 + sum(.42 / n ** .9 * sin(n * a + phase) for n, phase in waves)))
             for a in steps(0, tau, 90)]
    return [(x + r * cos(a), y + r * sin(a) * .8) for a, r in reach]
