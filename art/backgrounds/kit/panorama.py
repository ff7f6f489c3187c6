"""Halcyon Bay from afar: slate roofs and clock towers stepping down to the harbor."""
from math import exp, sin

from . import clocks, plants, seaside
from .canvas import W
from .color import mix, ramp
from .geometry import quad, steps, upright
from .palette import LAMPLIGHT

SEA_LEVEL = -48
WALLS = ("#fff4e0", "#f8dcb4", "#f0b898", "#fffaf0", "#e8c8b8", "#d8e4e8")
ROOFS = ("#4c6c9c", "#5c7098", "#405880", "#6884a8", "#c87058")


def elevation(x, z):
    """Metres above the sea: the academy's own slope, and a headland on either side of the harbor."""
    hills = sum(top * exp(-((x - u) / wide) ** 2 - ((z - w) / 230) ** 2)
                for u, w, wide, top in ((390, 680, 230, 105), (-440, 720, 210, 88)))
    return max((440 - z) * .075, -14) + hills + sin(x / 45) * 1.5


def house(s, width, height):
    """A gabled house with its front at z = 0."""
    wall, roof, half = s.random.choice(WALLS), s.random.choice(ROOFS), width / 2
    s.box((-half, half), (-4, height), (0, 7), wall)
    if s.between(0, 1) < .4:
        s.loft(quad((-half - .3, half + .3), height, (0, 7)), quad((-.05, .05), height + 3.4, (0, 7)), roof,
               seated=True)
        s.face(upright([(.3 - half, height), (half - .3, height), (0, height + 2.9)]), wall)
    else:
        s.loft(quad((-half - .3, half + .3), height, (-.4, 7.4)), quad((-half, half), height + 3, (3.4, 3.5)), roof,
               seated=True)
        s.box((half - 2, half - 1.1), (height + 2, height + 4.2), (2.4, 3.2), "#d8906c", seated=True)
    dark = s.lit("#486090", .4, (0, 0, 0))
    for y in range(1, int(height) - 1, 3):
        for x in steps(.9 - half, half - 1.9, max(2, int(width / 2.4))):
            s.flat(quad((x, x + 1), (y, y + 1.5), 0), "#ffd890" if s.between(0, 1) < s.light.lamps * .5 else dark)


def building(s, width, height, color):
    s.box((0, width), (0, height), (0, width), color)
    s.box((width * .2, width * .55), (height, height + 2), (1, 4), color, seated=True)
    for y in range(3, int(height) - 2, 3):
        for x in steps(1, width - 2.4, int(width / 2.4)):
            awake = s.between(0, 1) < s.light.lamps * .45
            s.flat(quad((x, x + 1.4), (y, y + 1), 0), "#ffdf9a" if awake else s.lit("#5878a8", .3, (0, 0, 0)),
                   opacity=s.between(.3, .85))


def tower(s, height, roof):
    s.box((-3, 3), (0, height), (0, 6), s.random.choice(WALLS[:3]))
    for y in (height - 7, height):
        s.box((-3.5, 3.5), (y - .4, y + .4), (-.5, 6.5), "#fffaf0", seated=True)
    cap = s.random.choice(([(0, 4.6), (12, .1)], [(0, 4.4), (3, 3.8), (5.4, 1.2), (11, .1)],
                           [(0, 4.8), (3, 1.9), (6, 1.7), (13, .1)]))
    s.lathe(0, 3, [(height + .4 + y, r) for y, r in cap], roof, 8)
    dark = s.lit("#30405c", .2, (0, 0, 0))
    for x in (-1.7, .7):
        s.flat(quad((x, x + 1), (height - 13, height - 9), 0), dark)
    clocks.tower_dial(s, height - 3.5, 0, 2.2)
    reach = 8 * s.scale((0, 0, 0))
    s.glow(*s.at((0, height - 3.5, 0)), reach, reach, LAMPLIGHT, s.light.lamps * .5)


def boat(s):
    s.flat(upright([(-6, 1.4), (6.5, 1.8), (4.5, 0), (-5, 0)]), s.lit(s.random.choice(ROOFS), .5, (0, 0, 0)))
    for sail, amount in (([(0, 2.4), (0, 14), (-5.5, 2.4)], 1), ([(.6, 2.4), (.6, 12), (5.5, 2.4)], .6)):
        s.flat(upright(sail), s.lit("#ffffff", amount))
    s.flat(upright([(-4, -.6), (4, -.6), (0, -7)]), s.lit("#ffffff", 1), opacity=.2)


def sea(s, gleam):
    """Open water, glittering below `gleam` on the sheet, with a lighthouse on the harbor wall."""
    top = s.horizon
    s.rect(0, top, W, 200, s.gradient((0, top), (0, top + 80), mix(s.light.sky[2], s.light.sky[1], .4),
                                      mix(s.light.sky[1], s.light.sky[0], .4)))
    if s.light.lamps:
        s.glow(gleam, top + 22, 70, 75, "#a8c8ff" if s.light.stars else "#ffc070", .9)
    s.seed("glitter")
    for _ in range(330):
        y = 85 * s.between(0, 1) ** 1.4
        s.ellipse(s.random.gauss(gleam, s.random.choice((16, 90))), top + 1 + y, s.between(1, 3 + y / 12), .4,
                  mix(s.light.cloud[-1], "#ffffff", .4), opacity=s.between(.3, .9))
    with s.place(30, SEA_LEVEL, 760):
        s.box((-6, 200), (0, 3.5), (0, 10), "#e8dcc8")
        with s.place(0, 3, 4):
            seaside.lighthouse(s)
    for x, z in ((-110, 1500), (-60, 900), (-95, 660), (45, 620), (-20, 570), (5, 650)):
        with s.place(x, SEA_LEVEL, z):
            boat(s)


def slopes(s, towers, nearest=120):
    """Row upon row of houses and trees from the headlands to `nearest`, with a tower at each (x, z, height)."""
    z, towers = 860, sorted(towers, key=lambda t: t[1])
    while z > nearest:
        s.seed(z)
        row = [(x, elevation(x, z)) for x in steps(-.8 * z, .8 * z, int(z / 7.5))]
        ground = s.hazed(ramp(s.light.leaf, .45), (0, 0, z))
        for (x, y), (u, v) in zip(row, row[1:]):
            if max(y, v) > 0:
                s.flat(upright([(x, SEA_LEVEL - 2), (x, SEA_LEVEL + y), (u + 1, SEA_LEVEL + v),
                                (u + 1, SEA_LEVEL - 2)], z), ground)
        while towers and towers[-1][1] > z:
            x, depth, height = towers.pop()
            with s.place(x, SEA_LEVEL + elevation(x, depth), depth, turn=s.between(-25, 5)):
                tower(s, height, s.random.choice((ROOFS[0], "#58a898")))
        for x, y in sorted(row, key=lambda p: -abs(p[0])):
            if y < 0:
                continue
            if s.between(0, 1) < .2 + y / 130:
                plants.foliage(s, (x, SEA_LEVEL + y + 4, z), 8, 5, s.random.choice((None, s.light.autumn)), 6, .1)
            else:
                with s.place(x + s.between(-2, 2), SEA_LEVEL + y, z, turn=s.between(-35, 25)):
                    house(s, s.between(7, 11), s.between(5, 10))
        z -= 12 + z * .035
