"""Things that are hung up or stood about to be looked at."""
from math import cos, sin

from . import solids
from .color import mix
from .geometry import circle, coast, quad, spline, steps, upright
from .palette import GILT, INK, OAK


def seascape(s, xs, ys, sky, land):
    """A seascape in a gilt frame."""
    (x, right), (y, top) = xs, ys
    s.flat(quad((x - .05, right + .11), (y - .13, top), 0), "#201028", opacity=.25)
    s.box((x - .08, right + .08), (y - .08, top + .08), (-.04, 0), GILT)
    s.flat(quad(xs, ys, -.04), s.fade((x, top, 0), (x, y, 0), sky, "#f0d0a0"), stroke="#785028", stroke_width=1.2)
    for color, shape in ((land, ((0, .3), (0, .55), (.15, .5), (.4, .3))),
                         (mix(sky, "#183850", .5), ((0, 0), (0, .3), (1, .3), (1, 0))),
                         ("#fff4e0", ((.64, .3), (.64, .82), (.84, .3))),
                         ("#e8d8c8", ((.61, .3), (.61, .7), (.48, .3))),
                         ("#483030", ((.46, .27), (.86, .27), (.78, .18), (.54, .18)))):
        s.flat(upright([(x + u * (right - x), y + v * (top - y)) for u, v in shape], -.04), color)


def mountain_view(s, width, height):
    """A framed view of a snow-capped mountain."""
    s.box((-.04, width + .04), (-.04, height + .04), (-.02, 0), "#a87850")
    s.flat(quad((0, width), (0, height), -.02), s.fade((0, height, 0), (0, 0, 0), "#8cb0d4", "#f4d8c8"))
    for color, shape in (("#7c88b4", ((.2, 0), (.47, .5), (.56, .8), (.63, .8), (.73, .48), (1, .1), (1, 0))),
                         ("#f0ecf0", ((.49, .56), (.56, .8), (.63, .8), (.71, .55),
                                      (.63, .62), (.58, .52), (.55, .62))),
                         ("#648c80", ((0, 0), (0, .34), (.2, .28), (.5, .1), (1, .2), (1, 0)))):
        s.flat(upright([(u * width, v * height) for u, v in shape], -.02), color)


def globe(s, radius):
    """A globe on a turned stand, with its centre three radii up."""
    r, y = radius, radius * 3
    solids.turned(s, [(0, r * .75), (r * .15, r * .6), (r * .3, r * .1), (r, r * .22), (r * 1.9, r * .08)], OAK)
    solids.ball(s, (0, y, 0), r, "#70b8c0")
    (u, v), k = s.at((0, y, 0)), s.scale((0, y, 0)) * r
    with s.layer(clip=circle(u, v, k)):
        for dx, dy, size in ((-.5, -.4, .45), (-.2, .4, .33), (.6, -.1, .42)):
            s.polygon(coast(s, u + dx * k, v + dy * k, size * k), s.lit("#ecd090", .7))
        for rx in (.35, .75):
            s.ellipse(u, v, k * rx, k, "none", stroke=INK, stroke_width=.4, opacity=.4)
        s.glow(u + k * .7, v + k * .8, k * 1.5, k * 1.5, "#484070", .7, "multiply")
    s.stroke([(u + k * 1.12 * sin(a), v - k * 1.12 * cos(a)) for a in steps(.4, 3.6, 16)], s.lit(GILT, .8), k * .09)


def trophy(s, metal=GILT):
    s.box((-.07, .07), (0, .06), (-.07, .07), INK)
    for side in (-1, 1):
        s.tube(upright(spline([(side * .08, .3), (side * .15, .29), (side * .05, .19)])), metal, .014)
    solids.turned(s, [(.06, .05), (.08, .014), (.15, .014), (.19, .06), (.25, .085), (.33, .09)], metal)


def first_aid_cross(s, spot, reach, color):
    x, y, z = spot
    for wide, tall in ((reach, reach / 3), (reach / 3, reach)):
        s.flat(quad((x - wide, x + wide), (y - tall, y + tall), z), color)


def bunting(s, cord, colors, drop):
    """A flag between each two points of a cord."""
    s.line(cord, s.lit("#887880", .6), drop / 28)
    for i, (left, right) in enumerate(zip(cord, cord[1:])):
        x, y, z = ((a + b) / 2 for a, b in zip(left, right))
        s.flat([left, right, (x + drop * s.between(0, .15), y - drop, z)],
               s.lit(colors[i % len(colors)], s.between(.7, 1)))
