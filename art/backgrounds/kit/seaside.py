"""The coast: a lighthouse, boats, gulls, and light on moving water."""
from . import decal, solids
from .color import mix
from .geometry import quad, steps


def lighthouse(s):
    """Thirty metres of red and white, with its beam turned to the left after dark."""
    for i in range(4):
        solids.turned(s, [(i * 6, 4 - i * .4), (6 + i * 6, 3.6 - i * .4)], ("#ffffff", "#e85848")[i % 2])
    s.flat(quad((-1.7, 1.7), (24, 28), 0), "#fff4c8")
    s.line([(-3, 24.2, 0), (3, 24.2, 0)], s.lit("#405880", .4), .8)
    s.lathe(0, 0, [(27.6, 2.7), (30.5, .1)], "#405880", 8)
    if not s.light.stars:
        return
    (x, y), k = s.at((0, 26, 0)), solids.scale(s, (0, 0, 0))
    with s.layer("screen", blur=2):
        s.polygon([(x, y), (x - 150 * k, y - 15 * k), (x - 150 * k, y + 6 * k)],
                  s.gradient((x, y), (x - 150 * k, y), ("#fff0c0", .7), ("#fff0c0", .18), ("#fff0c0", 0)))
    s.glow(x, y, 13 * k, 13 * k, "#ffe0a0")


def gull(s, spot, heading=1):
    """Roosting with its feet at `spot`, and facing right (1) or left (-1)."""
    with decal.facing(s, spot, .5), s.layer(transform=f"scale({heading} 1)"):
        s.path("M-3 0v-20M7 0v-20", stroke=s.lit("#f0a050", 1), stroke_width=2.5)
        s.path("M36-63l15 5-15 2z", s.lit("#ffd040", 1))
        s.path("M-48-36Q-10-52 13-50Q12-72 27-70Q40-68 37-54Q40-18 4-16Q-22-16-48-36z",
               s.gradient((0, -70), (0, -15), mix(s.light.key, "#ffffff", .55), s.lit("#ffffff", .6)))
        s.path("M-44-38Q-8-56 17-45Q16-22-44-38z", s.lit("#a8b4c8", .7))
        s.path("M-60-40l24-3 3 9z", s.lit("#303848", .3))
        s.ellipse(29, -62, 1.6, 1.6, "#181828")


def glitter(s, x, ys, spread, color, count):
    """The broken path that a light lays on the water below `x`, widening as it nears."""
    for t in steps(0, 1, count):
        s.ellipse(s.random.gauss(x, spread * (.4 + t * .6)), ys[0] + (ys[1] - ys[0]) * t ** 1.5,
                  s.between(.8, 2.5 + spread * t * .45), .3 + t * .55, color, opacity=s.between(.3, .95))


def far_lighthouse(s, x, y):
    """By day and across the bay, with its foot at (x, y) on the sheet."""
    s.polygon([(x - 4, y), (x - 2, y - 21), (x + 2, y - 21), (x + 4, y)], "#ffffff")
    s.polygon([(x - 4, y - 19), (x, y - 27), (x + 4, y - 19)], "#e06058")


def sails(s, *boats):
    """Dinghies far out, each given as (x, y, height) on the sheet."""
    for x, y, size in boats:
        s.polygon([(x, y - size), (x + size * .55, y - 1), (x - size * .35, y - 1)], "#ffffff")
        s.stroke([(x - size * .4, y + 1), (x + size * .5, y + 1)], "#884848", size * .14)
