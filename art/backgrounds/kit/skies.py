"""Sky, clouds, sun and moon, and the far hills under them."""
from math import cos, pi, sin

from .canvas import W, disc, outline
from .color import ramp
from .geometry import spline, steps


def backdrop(s):
    s.rect(-20, -20, W + 40, 700, s.gradient((0, 0), (0, s.horizon - 25), *s.light.sky))
    s.seed("stars")
    for _ in range(520 if s.light.stars else 0):
        x, y, r = s.between(0, W), s.between(0, s.horizon), .3 + s.between(0, 1) ** 7
        s.ellipse(x, y, r, r, "#e6eeff", opacity=s.between(.4, 1) * (1 - y / s.horizon))
        if r > 1:
            s.glow(x, y, 6, 6, "#a8c4ff", .45, blend=None)


def cirrus(s, top, bottom, count):
    s.seed("cirrus")
    with s.layer(filter=s.roughen(".022 .11", 36, "3 1.1")):
        for _ in range(count):
            x, y = s.between(0, W), s.between(top, bottom)
            for drop, tone in ((3, .5), (0, 1)):
                s.ellipse(x, y + drop, s.between(40, 130), s.between(1, 4.5), ramp(s.light.cloud, tone),
                          opacity=s.between(.15, .5), transform=f"rotate(-7 {x:.0f} {y:.0f})")


def cumulus(s, *banks):
    """Heaped clouds, each given as (x, base, half width, height) on the sheet."""
    lx, ly = s.sunward()
    with s.layer(filter=s.roughen(.07, 7, .4)):
        for x, base, width, height in banks:
            s.seed(x)
            s.polygon([(x - width * .8, base), (x, base - height * .85), (x + width * .8, base)],
                      ramp(s.light.cloud, .35))
            for rise in steps(1, .1, 7):
                for _ in range(4 + round(10 * (1 - rise))):
                    side = s.between(-1, 1) * (1.1 - rise) ** .9
                    r = height * s.between(.1, .21)
                    px, py = x + side * width, base - rise * height * (1 - .35 * abs(side)) + r * .4
                    lobes = disc(px, py, r * 1.2, r * .85)
                    for angle in steps(pi * .9, pi * 2.1, 10):
                        lobe = r * s.between(.14, .4)
                        lobes += disc(px + r * 1.15 * cos(angle), py + r * .8 * sin(angle), lobe * 1.15, lobe)
                    tone = .42 + .5 * rise + .55 * side * lx + s.between(-.12, .12)
                    s.path(lobes, s.gradient((px + lx * r, py + ly * r), (px - lx * r * .7, py - ly * r),
                                             ramp(s.light.cloud, tone + .1), ramp(s.light.cloud, tone - .2),
                                             (ramp(s.light.cloud, tone - .5), .5 + .5 * (rise > .3))))


def moon(s, x, y, r=18):
    s.glow(x, y, r * 12, r * 12, "#6f96e0", .55)
    s.glow(x, y, r * 2.8, r * 2.8, "#ffffff", .6)
    s.ellipse(x, y, r, r, "#fdfbe8")
    for u, v, size in ((-.33, -.28, .28), (.22, -.44, .17), (.28, .28, .25), (-.22, .44, .11)):
        s.ellipse(x + u * r, y + v * r, size * r, size * r * .85, "#c8cce0", opacity=.45)


def crescent(s, x, y, r):
    s.glow(x, y, r * 12, r * 12, "#7898e0", .4)
    s.glow(x, y, r * 3, r * 3, "#fff4d8", .35)
    s.path(f"M0 {-r}a{r} {r} 0 0 1 0 {2 * r}a{r * .5} {r} 0 0 0 0 {-2 * r}", "#fffae0",
           transform=f"translate({x} {y}) rotate(32)")


def setting(s):
    return s.light.lamps and not s.light.stars


def heavens(s, sun_at, moon_at, *banks):
    """Sky and clouds, with the setting sun or the moon at a spot on the sheet."""
    backdrop(s)
    if s.light.stars:
        moon(s, *moon_at)
    cirrus(s, 20, s.horizon - 70, 18)
    cumulus(s, *banks)
    if setting(s):
        s.glow(*sun_at, 330, 150, "#ff9a50", .75)
        s.glow(*sun_at, 64, 64, "#fff0b8")
        s.ellipse(*sun_at, 14, 14, "#fffbe6")


def ridge(s, height, color):
    """A line of far hills, fading into mist at its foot."""
    s.seed(height)
    crest = spline([(x, s.horizon - height * s.between(.66, 1)) for x in steps(-60, W + 60, 19)])
    s.path(outline(crest + [(W + 60, s.horizon + 5), (-60, s.horizon + 5)]),
           s.gradient((0, s.horizon - height), (0, s.horizon), color, s.light.sky[-1]))
