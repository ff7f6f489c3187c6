"""The fittings of the academy's washrooms. Whatever hangs on a wall has that wall at z = 0."""
from math import cos, pi, sin

from . import effects, solids
from .color import mix
from .geometry import circle, level, quad, spline, steps, upright
from .palette import INK

CHINA = "#fbfbf6"
HOT, COLD = "#e04038", "#3878d8"
RIM = .86


def tap(s, x, metal, cap):
    s.tube(spline([(x, RIM + .08, -.07), (x, RIM + .1, -.13), (x, RIM + .085, -.18), (x, RIM + .055, -.19)]),
           metal, .024)
    solids.turned(s, [(RIM, .026), (RIM + .02, .017), (RIM + .1, .02), (RIM + .14, .009)], metal, x, -.07)
    for u, w in ((.036, 0), (0, .036)):
        s.tube([(x - u, RIM + .145, -.07 - w), (x + u, RIM + .145, -.07 + w)], metal, .014)
    solids.ball(s, (x, RIM + .158, -.07), .014, cap)


def bowl(s):
    """The hollow of a basin, sunk into whatever lies at the height of the rim."""
    def oval(size, y):
        return level([(u * .23 * size, w * .15 * size - .28) for u, w in circle(0, 0, 1, 32)], y)

    s.flat(oval(1.1, RIM), s.lit(CHINA, 1), stroke=s.lit(CHINA, .1), stroke_width=.5)
    s.flat(oval(1, RIM), s.fade((-.2, RIM, -.2), (.2, RIM, -.36), s.lit("#b8c4d8", .1), s.lit(CHINA, .6)))
    with s.layer(clip=s.project(oval(1, RIM)), blur=1.5):
        s.flat(oval(.8, RIM - .04), s.lit(CHINA, .85))


def pedestal_basin(s):
    def ring(size, y):
        front = [(.31 * cos(a), -.22 - .27 * abs(sin(a)) ** .6) for a in steps(pi, 0, 19)]
        return level([(u * size, w * size) for u, w in (*front, (.31, 0), (-.31, 0))], y)

    effects.blob_shadow(s, 0, -.2, .24)
    solids.turned(s, [(0, .14), (.05, .13), (.1, .095), (.5, .08), (.68, .12)], CHINA, 0, -.18)
    for t in steps(0, 1, 90):
        s.flat(ring(.55 + .41 * sin(t * pi / 2), .65 + .16 * t), s.lit(CHINA, t * .5))
    for y in steps(.81, RIM, 30):
        s.flat(ring(1, y), s.fade((-.3, y, -.2), (.3, y, -.45), *(s.lit(CHINA, a) for a in (.5, .75, 1))))
    s.flat(ring(1, RIM), s.lit(CHINA, .95), stroke=s.lit(CHINA, .2), stroke_width=.5)
    s.box((-.31, .31), (RIM, RIM + .05), (-.03, 0), CHINA)
    bowl(s)


def cubicles(s, count, color, frame):
    """A row of shut doors, each .9 wide with its post."""
    s.flat(quad((0, count * .9), (0, 2.05), 0), s.lit(mix(color, INK, .7), .2))
    for x in (i * .9 for i in range(count)):
        s.face(quad((x + .07, x + .83), (.16, 1.95), 0), color)
        for ys in ((.3, .92), (1.1, 1.82)):
            s.face(quad((x + .18, x + .72), ys, 0), mix(color, "#ffffff", .16))
        solids.ball(s, (x + .77, 1.01, -.02), .025, "#f0d080")
    solids.joinery(s, [((i * .9 - .05, i * .9 + .05), (0, 2.05), (-.03, 0)) for i in range(count + 1)], frame)
    s.box((-.08, count * .9 + .08), (2.05, 2.12), (-.05, 0), frame)


def glare(s, xs, ys):
    """Slanting streaks of light across a mirror."""
    for start, width in ((.05, .16), (.28, .04)):
        x, reach = xs[0] + start * (xs[1] - xs[0]), width * (xs[1] - xs[0])
        lean = (ys[1] - ys[0]) * .5
        s.flat(upright([(x, ys[0]), (x + reach, ys[0]), (x + reach + lean, ys[1]), (x + lean, ys[1])]), "#ffffff",
               opacity=.24)
