"""Brushes for leaves, trees, grass and flowers, and plants in pots."""
from functools import cache
from math import cos, hypot, pi, radians, sin, sqrt, tau

from . import solids
from .canvas import H, W, Canvas, disc
from .color import mix, ramp
from .geometry import circle, level, quad, scatter, spline, steps, upright


def leaf(x, y, size, angle):
    u, v = size * cos(angle), size * sin(angle)
    return (f"M{x - u:.1f} {y - v:.1f}q{u - v:.1f} {v + u:.1f} {2 * u:.1f} {2 * v:.1f}"
            f"q{v - u:.1f} {-v - u:.1f} {-2 * u:.1f} {-2 * v:.1f}")


@cache
def spray(fineness, body, variant):
    """A brush tip of radius 100: tufts of leaves, `fineness` to the radius, around `body` solid blots."""
    s, size = Canvas(), 100 / fineness
    s.seed(f"{fineness} {body} {variant}")
    dabs = [disc(*scatter(s, 0, 0, 60, 34), 32, 23) for _ in range(body)]
    for _ in range(2 + round(fineness * 2.6)):
        angle, out = s.between(0, tau), s.between(40, 108)
        for _ in range(5):
            spot = scatter(s, out * cos(angle), out * sin(angle) * .66, size * 2.4, size * 1.7)
            dabs.append(leaf(*spot, size * s.between(.6, 1.15), pi / 2 - cos(angle) * 1.1 + s.between(-.8, .8)))
    return "".join(dabs)


def clump(s, x, y, r, colors, tone, size):
    """One mass of leaves: a dark body under ever smaller and brighter coats, nearer the light."""
    lx, ly = s.sunward()
    for coat, (reach, offset, body) in enumerate(((1, 0, 9), (.8, .26, 6), (.56, .48, 3), (.32, .66, 0))):
        tip = spray(max(2, round(r * reach / size / 2) * 2), body, s.random.randrange(6))
        shade = round(tone + coat * (.07 + .13 * tone), 2)
        if -r < x < W + r and -r < y < H + r:
            s.stamp(tip, x + lx * r * offset * .9, y + ly * r * offset * .7, r * reach / 100,
                    s.gradient((0, -70), (0, 70), ramp(colors, shade + .05), ramp(colors, shade - .07)))


def foliage(s, centre, width, height, colors=None, clumps=26, tone=0, leaf_size=.075):
    """A crown or a shrub with the given half width and half height."""
    (x, y), k, (lx, ly) = s.at(centre), s.scale(centre), s.sunward()
    colors = [s.hazed(c, centre) for c in colors or s.light.leaf]
    radius = k * sqrt(width * height / clumps) * 1.75
    spots = [(*scatter(s, 0, 0, 1, 1), s.between(-.13, .13)) for _ in range(clumps)]
    for light, u, v in sorted(((u * lx + v * ly) * .21 + jitter, u, v) for u, v, jitter in spots):
        clump(s, x + u * (width * k - radius * .5), y + v * (height * k - radius * .3),
              radius * s.between(.75, 1.2), colors, .27 + light + tone, max(1.15, leaf_size * k))


def limb(s, points, girth, taper):
    """A tapering trunk or bough with streaked bark, darkening as it climbs into the leaves."""
    spine, k = spline(s.project(points, False), 6), s.scale(points[0])
    flare = .5 if points[0][1] == 0 else 0
    radii = [k * girth / 2 * (1 - (1 - taper) * t + flare * (1 - t) ** 10) for t in steps(0, 1, len(spine))]

    def grain(side):
        marks = []
        for i, ((x, y), r) in enumerate(zip(spine, radii)):
            (ax, ay), (bx, by) = spine[max(i - 1, 0)], spine[min(i + 1, len(spine) - 1)]
            length = hypot(bx - ax, by - ay) or 1
            marks.append((x - side * r * (by - ay) / length, y + side * r * (bx - ax) / length))
        return marks

    bark = [s.lit(c, a, points[0]) for c, a in (("#42383e", .1), ("#74605a", .3), ("#d0b48c", 1))]
    s.ellipse(*spine[-1], radii[-1], radii[-1], ramp(bark, .3))
    s.polygon(grain(-1) + grain(1)[::-1], ramp(bark, .3))
    sunny = ramp(bark, .8)
    s.polygon(grain(-1) + grain(-.5)[::-1],
              s.gradient(spine[0], spine[-1], (sunny, flare * 2), (sunny, .7), (sunny, 0)))
    for _ in range(int(k * girth * 4)):
        side, start = s.between(-.92, .92), s.random.randrange(len(spine))
        s.stroke(grain(side)[start:start + s.random.randint(2, 4)],
                 ramp(bark, .35 - side * .35 + s.between(-.25, .25)), s.between(.4, 1.5),
                 opacity=.75 - .55 * start / len(spine))


def branch_out(s, start, angle, length, girth, forks):
    """Yield (points, girth, forks) for a bough and all that grows from it; angles are from upright."""
    x, y, z = start
    points = [start]
    for _ in range(3):
        heading = radians(angle + s.between(-17, 17))
        x, y = x + length / 3 * sin(heading), y + length / 3 * cos(heading)
        points.append((x, y, z))
    yield points, girth, forks
    if forks:
        side = s.random.choice((-1, 1))
        for fork, turn, thin in ((3, side * s.between(8, 24), .62), (2, -side * s.between(28, 50), .48)):
            heading = max(-104, min(104, angle + turn))
            yield from branch_out(s, points[fork], heading, length * s.between(.62, .8), girth * thin, forks - 1)


def canopy(s, boughs, reach, colors=None, tone=0, leaf_size=.06):
    """Boughs with dark sprays of leaves behind them and sunlit sprays over their tips."""
    twigs = sorted((points[-1] for points, _, forks in boughs if forks < 2), key=lambda p: p[1])
    low, high = twigs[0][1], twigs[-1][1]
    for x, y, z in twigs + [points[-1] for points, _, forks in boughs if 2 <= forks < 4]:
        foliage(s, (x + s.between(-.6, .6) * reach, y - reach * .2, z), reach * 1.3, reach * .75,
                colors, 4, tone - .17, leaf_size)
    for points, girth, forks in boughs:
        limb(s, points, girth, .62 if forks else .2)
    for x, y, z in twigs:
        foliage(s, (x, y + reach * .15, z), reach, reach * .5, colors, 5,
                tone - .08 + .24 * (y - low) / (high - low), leaf_size)
    for points, _, forks in boughs:
        if forks == 2:
            foliage(s, points[2], reach * .95, reach * .3, colors, 6, tone - .07, leaf_size)


def tree(s, x, z, height, colors=None, tone=0):
    s.seed(f"{x} {z}")
    lean = s.between(-.06, .01) * height
    fork = (x + lean, height * .27, z)
    boughs = [([(x, 0, z), (x + lean * .15, height * .1, z), (x + lean * .7, height * .2, z), fork], height * .062, 9)]
    for angle in (-56, -22, 12, 50):
        boughs += branch_out(s, fork, angle, height * s.between(.22, .28), height * .029, 3)
    canopy(s, boughs, height * .088, colors, tone, .045)


def dapple(s, x, z, radius, count=150):
    """The broken shade of a crown on the ground, in the ink of the current cast."""
    s.seed(f"{x} {z}")
    for _ in range(count):
        u, w = scatter(s, 0, 0, 1, 1)
        spread = .16 + .3 * (1 - hypot(u, w))
        for _ in range(9):
            blot = scatter(s, x + u * radius, z + w * radius, spread * 1.3, spread)
            s.flat(level(circle(*blot, spread * s.between(.1, .42), 7)), s.ink)


def wall_leaves(s, leaves):
    """Leaves hanging over their shadows, each given as (spot, radius, colour)."""
    dabs = [(*s.at(spot), s.scale(spot) * radius, color) for spot, radius, color in leaves]
    s.path("".join(leaf(x + r * .45, y + r * .9, r * 1.2, 1.5) for x, y, r, _ in dabs), "#301830", opacity=.35)
    for x, y, r, color in dabs:
        s.path(leaf(x, y, r, s.between(.7, 2.4)), color)


def ivy(s, *stems, size=.095):
    """Ivy climbing a wall, along each (x at the foot, x at the tip, height, spread at the foot)."""
    for foot, tip, height, spread in stems:
        s.seed(foot)
        leaves = []
        for _ in range(7):
            drift, reach = s.between(-1.2, 1.2) * spread, s.between(.35, 1)
            vine = spline([(foot + (tip - foot + drift) * t ** .6 + s.between(-.2, .2) * spread, height * reach * t)
                           for t in steps(0, 1, 7)], int(height * reach / size / 7) + 1)
            s.line(upright(vine, -.05), s.lit("#584038", .3), size * .2)
            leaves += [(*scatter(s, x, y, spread * .6 * (1.4 - i / len(vine)), size * 2), reach)
                       for i, (x, y) in enumerate(vine) for _ in range(2)]
        wall_leaves(s, [((x, y, -.1), size * s.between(.7, 1.2),
                         ramp(s.light.leaf if reach < .5 else s.light.autumn, s.between(.1, .6) + .25 * y / height))
                        for x, y, reach in leaves])


def creeper(s, *patches):
    """Red creeper trailing down a wall, in patches given as (x, y, half width, half height)."""
    leaves = []
    for x, y, width, height in patches:
        for _ in range(round(width * height * 130) + 6):
            u, v = scatter(s, x, y, width, height)
            tone = s.between(.25, .75)
            for i in range(s.random.randint(3, 9)):
                spot = (u + s.between(-.06, .06), v - i * .055, -.03)
                leaves.append((spot, s.between(.03, .05), ramp(s.light.autumn, tone + s.between(-.15, .15))))
    wall_leaves(s, leaves)


def lawn(s, xs, zs):
    area = s.project(quad(xs, 0, zs))
    s.polygon(area, s.gradient((0, s.horizon + 50), (0, 640), *(ramp(s.light.grass, t) for t in (.75, .55, .36))))
    s.mottle(area, s.light.grass[1], ".012 .09", .5)


def grass(s, spots, height=.12, tone=.5):
    """A tuft of blades at each (x, z)."""
    for x, z in sorted(spots, key=lambda p: -p[1]):
        (px, py), h = s.at((x, 0, z)), height * s.scale((x, 0, z))
        blades = ""
        for _ in range(6):
            lean, tall = s.between(-.5, .6) * h, s.between(.5, 1.2) * h
            blades += (f"M{px + s.between(-h, h) * .7:.1f} {py:.1f}q0 {-tall * .6:.1f} {lean:.1f} {-tall:.1f}"
                       f"q{-lean * .7:.1f} {tall * .5:.1f} {h * .11 - lean:.1f} {tall:.1f}")
        s.path(blades, s.hazed(ramp(s.light.grass, tone + s.between(-.22, .22)), (x, 0, z)))


def flowers(s, centre, width, height, color, count, size=.03):
    (x, y), k = s.at(centre), s.scale(centre)
    for _ in range(count):
        px, py = scatter(s, x, y, width * k, height * k)
        r = size * k * s.between(.6, 1.1)
        petals = "".join(disc(u, v, r * .55, r * .45) for u, v in circle(px, py, r * .6, 5))
        s.path(petals, s.lit(mix(color, "#ffffff", s.between(0, .5)), s.between(.5, 1.2), centre))
        s.ellipse(px, py, r * .22, r * .22, s.lit("#ffd860", .9, centre))


def fallen_leaves(s, spots, size=.05):
    """An autumn leaf lying at each (x, z)."""
    for x, z in spots:
        with s.place(x, 0, z, s.between(0, 360), size * s.between(.7, 1.2)):
            s.flat(level([(-1, 0), (-.3, -.6), (.4, -.5), (1.1, 0), (.4, .5), (-.3, .6)]),
                   ramp(s.light.autumn, s.between(.3, .9)))


def falling_leaves(s, count):
    """Autumn leaves adrift across the sheet."""
    for _ in range(count):
        s.path(leaf(s.between(20, W), s.between(100, 520), s.between(1.6, 4.2), s.between(0, pi)),
               ramp(s.light.autumn, s.between(.45, .95)))


def pot_plant(s, size):
    s.lathe(0, 0, [(0, size * .3), (size * .7, size * .42)], "#e0946c")
    (x, y), k = s.at((0, size * .7, 0)), size * s.scale((0, 0, 0))
    for tone in steps(.2, .9, 46):
        lean, reach = s.between(-1.25, 1.25), s.between(.35, 1.35) * k
        tip = (x + reach * sin(lean) * .7, y - reach * cos(lean))
        s.stroke([(x, y), tip], s.light.leaf[2], .4)
        s.path(leaf(*tip, k * .2, lean * 1.5 + tau / 4), ramp(s.light.leaf, tone),
               stroke=s.light.leaf[1], stroke_width=.25)


def flower_pot(s, radius, bloom):
    solids.turned(s, [(0, radius * .7), (radius * 1.3, radius * .95), (radius * 1.3, radius * 1.05),
                      (radius * 1.6, radius * 1.05)], "#d87c54")
    if not s.ink:
        foliage(s, (0, radius * 2.5, 0), radius * 1.5, radius * 1.1, clumps=9, tone=.08, leaf_size=.028)
        flowers(s, (0, radius * 2.8, 0), radius * 1.2, radius * .8, bloom, 20, .032)
