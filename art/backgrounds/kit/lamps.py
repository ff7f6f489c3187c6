"""Lamps for rooms and streets, and the light that they spill."""
from . import decal, solids
from .color import mix
from .geometry import circle, level, spline, steps, upright
from .palette import GILT, IRON, LAMPLIGHT


def ceiling_light(s):
    s.box((-.64, .64), (-.05, 0), (-.11, .11), "#f4f4f8")
    for z in (.05, -.05):
        s.line([(-.58, -.075, z), (.58, -.075, z)], "#9c9cb4", .042)
        s.line([(-.56, -.075, z), (.56, -.075, z)], "#fbfbff", .03)


def pendant(s, drop, radius=.17):
    """A milk-glass globe on a brass rod, hung from the origin."""
    s.tube([(0, 0, 0), (0, -drop, 0)], GILT, .018)
    (x, y), r = s.at((0, -drop - radius, 0)), radius * s.scale((0, -drop, 0))
    s.ellipse(x, y, r, r, s.gradient((x, y - r), (x, y + r), "#f8cc80", "#fff4d0", "#fffcf0"))
    solids.turned(s, [(-drop - radius * .25, radius * .62), (.06 - drop, .025)], GILT)
    s.glow(x, y, r * 3.6, r * 3.6, "#ffd088", .7)


def shade_lamp(s, spot, ceiling, color, radius=.22):
    """A lit bulb under a metal shade, whose rim is at `spot`."""
    x, y, z = spot
    s.line([spot, (x, ceiling, z)], "#382830", .014)
    with decal.facing(s, spot, radius):
        s.path("M-100 0Q-90-70-22-82V-112H22V-82Q90-70 100 0z",
               s.gradient((-100, 0), (100, 0), mix(color, "#301828", .3), mix(color, "#fff8e0", .5), color,
                          mix(color, "#301828", .55)))
        s.ellipse(0, 0, 100, 17, "#ffe4a0", stroke=mix(color, "#301828", .3), stroke_width=5)
        s.ellipse(0, 6, 28, 24, "#fffef4")
        s.glow(0, 30, 300, 260, "#ffc070", .6)


def green_lamp(s):
    """A brass reading lamp, lit."""
    solids.turned(s, [(0, .085), (.025, .07), (.05, .014), (.17, .02), (.32, .01)], GILT)
    shade = upright(spline([(-.17, .3), (-.14, .38), (0, .43), (.14, .38), (.17, .3)]))
    s.flat(shade, s.fade((0, .43, 0), (0, .3, 0), "#0c5848", "#28a070", "#88e8a0"))
    s.line([(-.165, .3, 0), (.165, .3, 0)], "#fff4c0", .016)
    s.line([(.07, .3, 0), (.07, .2, 0)], GILT, .005)
    k = s.scale((0, 0, 0))
    s.glow(*s.at((0, .24, 0)), k * .5, k * .36, "#ffc868", .5)
    s.glow(*s.at((0, 0, 0)), k * .6, k * .13, "#ffd888", .75)


def chandelier(s, chain):
    """Two tiers of candles hung with crystal. Returns where the wicks are on the sheet."""
    s.tube([(0, .7, 0), (0, chain, 0)], GILT, .022)
    s.lathe(0, 0, [(-.2, .005), (-.13, .05), (-.07, .02), (0, .1), (.1, .03), (.3, .025), (.38, .07), (.46, .02),
                   (.72, .02), (.78, .1)], GILT)
    wicks = []
    for y, radius, arms in ((.36, .3, 5), (0, .58, 9)):
        tips = circle(0, 0, radius, arms)
        for (x, z), (u, w) in zip(tips, tips[1:] + tips[:1]):
            s.tube(spline([(0, y + .05, 0), (x * .3, y + .1, z * .3), (x * .7, y - .09, z * .7), (x, y, z),
                           (x, y + .08, z)]), GILT, .02)
            s.lathe(x, z, [(y + .06, .015), (y + .09, .055)], GILT, 8)
            s.line([(x, y + .11, z), (x, y + .23, z)], s.lit("#fffaf0", 1), .024)
            beads = spline([(x, y + .04, z), ((x + u) / 2, y - .14, (z + w) / 2), (u, y + .04, w)], 6)
            if y:
                beads += spline([(x * .3, .76, z * .3), (x * .5, .56, z * .5), (x, y + .1, z)], 6)
            for bead in beads:
                s.ellipse(*s.at(bead), 1.1, 1.2, "#f4f4ff", opacity=s.between(.5, 1))
            s.flat([(x, y - .03, z), (x + .022, y - .14, z), (x, y - .19, z), (x - .022, y - .14, z)], "#e4f0ff",
                   opacity=.85)
            wicks.append(s.at((x, y + .27, z)))
    return wicks


def lantern(s):
    """A lantern with the foot of its glass at the origin."""
    s.flat(upright([(-.08, 0), (.08, 0), (.13, .28), (-.13, .28)]),
           mix(s.lit("#e0f0f0", .8), "#fff0c0", min(1, s.light.lamps * 2)))
    for side in (-1, -.3, .3, 1):
        s.line([(.08 * side, 0, 0), (.13 * side, .28, 0)], s.lit(IRON, .2), .014)
    s.lathe(0, 0, [(-.06, .01), (0, .1)], IRON, 8)
    s.lathe(0, 0, [(.28, .17), (.4, .04), (.48, .012)], IRON, 8)


def street_lamp(s):
    s.lathe(0, 0, [(0, .15), (.1, .15), (.16, .1), (.75, .08), (.8, .1), (.88, .045), (2.9, .035),
                   (2.95, .07), (3.02, .03), (3.1, .12)], IRON, 8)
    s.tube([(-.27, 2.75, 0), (.27, 2.75, 0)], IRON, .03)
    with s.place(0, 3.1, 0, size=1.5):
        lantern(s)


def halo(s, spot, reach):
    """Lamplight on whatever lies within `reach` metres."""
    if s.light.lamps:
        (x, y), r = s.at(spot), reach * s.scale(spot)
        s.glow(x, y + r * .2, r, r, "#c89030", s.light.lamps ** 2 * .9, "color-dodge")
        s.glow(x, y, r * .4, r * .4, "#ff9c48", s.light.lamps * .4)
        s.glow(x, y, r * .13, r * .13, LAMPLIGHT, s.light.lamps * .9)


def street_halo(s):
    (x, y), k, power = s.at((0, 3.3, 0)), s.scale((0, 3.3, 0)), s.light.lamps
    s.glow(x, y, 3.6 * k, 3.6 * k, "#b88028", power ** 2 * .7, "color-dodge")
    s.glow(x, y, 1.3 * k, 1.3 * k, "#ff9c48", power * .45)
    s.glow(x, y, .5 * k, .5 * k, "#ffe8b0", power * .9)


def pool(s):
    for radius in steps(.8, 4, 10):
        s.flat(level(circle(0, 0, radius)), "#c89028", opacity=.17 * s.light.lamps ** 2)
