"""Round and jointed things, from which most props are built."""
from math import dist

from .color import mix
from .geometry import circle, upright
from .palette import INK


def scale(s, point):
    """Pixels per unit of the current prop, which may have been placed larger than life."""
    return s.scale(point) * dist(s.world((0, 1, 0)), s.world((0, 0, 0)))


def ball(s, centre, radius, color):
    if s.ink:
        return s.flat(upright(circle(*centre[:2], radius), centre[2]), color)
    (x, y), r = s.at(centre), radius * scale(s, centre)
    s.ellipse(x, y, r, r, s.gradient((x - r * .6, y - r), (x + r * .6, y + r), mix(color, "#ffffff", .45),
                                     s.lit(color, .8), s.lit(mix(color, "#302040", .4), .2)))


def turned(s, profile, color, x=0, z=0, opacity=1):
    """A smooth round thing from (height, radius) pairs, listed from the bottom up."""
    if s.ink:
        return s.lathe(x, z, profile, color)
    (u, _), k = s.at((x, 0, z)), scale(s, (x, 0, z))
    reach = k * max(r for _, r in profile)
    paint = s.gradient((u - reach, 0), (u + reach, 0), s.lit(color, .6), mix(s.lit(color, 1), "#ffffff", .25),
                       s.lit(color, .8), s.lit(color, .4), s.lit(mix(color, INK, .3), .1))
    rings = [(s.at((x, y, z))[1], r * k) for y, r in profile]
    edge = s.lit(mix(color, INK, .6), .2)

    def rim(v, r, fill):
        s.ellipse(u, v, r, r * abs(v - s.horizon) / s.focal, fill, stroke=edge, stroke_width=.5)

    with s.layer(opacity=opacity):
        rim(*rings[0], paint)
        for side in (-1, 1):
            s.stroke([(u + side * r, v) for v, r in rings], edge, 1)
        rim(*rings[-1], paint)
        s.polygon([(u - r, v) for v, r in rings] + [(u + r, v) for v, r in rings[::-1]], paint)
        if rings[-1][0] > s.horizon:
            rim(*rings[-1], s.lit(color, .9))


def joinery(s, boxes, color):
    """Boxes of one wood, given as (xs, ys, zs) in any order."""
    for box in sorted(boxes, key=lambda b: -dist(s.world([sum(span) / 2 for span in b]), s.eye)):
        s.box(*box, color)
