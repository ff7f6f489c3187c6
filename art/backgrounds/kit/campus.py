"""Larkspur Academy from the outside, and its badge."""
from . import walls
from .geometry import arch, circle, quad, spline, steps, upright
from .palette import BRICK, GILT, NAVY, STONE

SLATE = "#4c6c9c"
LARK = ((-1, -.35), (-.4, .02), (-.62, .5), (-.7, .95), (-.2, .62), (.14, .2), (.36, .42), (.3, .72), (.56, .52),
        (.72, .4), (1, .36), (.72, .22), (.58, -.15), (.15, -.42), (-.35, -.36), (-.8, -.65))


def window(s, x, sill, half=.6, tall=1.7):
    """A round-headed classroom window, which may have been left lit after dark."""
    shape, spot = upright(arch(x, half, sill, sill + tall)), (x, sill, 0)
    trim = s.lit(STONE, .8, spot)
    if s.between(0, 1) < s.light.lamps * .3:
        tones = ("#ffe8a8", "#f0a050")
    else:
        tones = (s.light.sky[2], s.lit("#30487c", s.between(0, 1), spot))
    s.line(shape + shape[:1], trim, .3)
    s.flat(shape, s.fade((x, sill + tall + half, 0), spot, *tones))
    s.line(shape[5:], s.lit("#302848", .2, spot), .09, opacity=.55)
    s.line([spot, (x, sill + tall + half, 0)], trim, .06)
    for y in (sill + tall / 2, sill + tall):
        s.line([(x - half, y, 0), (x + half, y, 0)], trim, .05)
    s.box((x - half - .25, x + half + .25), (sill - .2, sill - .04), (-.16, 0), STONE)


def wing(s, bays, storeys):
    """A range of classrooms under a dormered roof, with its lower left corner at the origin."""
    width, eaves = bays * 2.4, storeys * 3.6 + .5
    s.box((0, width), (0, eaves), (0, 8), BRICK)
    s.loft(quad((-.4, width + .4), eaves, (-.4, 8.4)), quad((2, width - 2), eaves + 4.4, (3.9, 4)), SLATE, seated=True)
    for t in steps(.08, .92, 10):
        s.line([(x, eaves + 4.4 * t, 4.3 * t - .4) for x in (2.4 * t - .4, width + .4 - 2.4 * t)],
               s.lit("#b8d0f0", .8), .035, opacity=.35)
    walls.brickwork(s, (0, width), (0, eaves), course=.24)
    for y in (.5 + 3.6 * storey for storey in range(storeys)):
        s.box((0, width), (y - .15, y + .12), (-.08, 0), STONE)
        for x in steps(1.2, width - 1.2, bays):
            window(s, x, y + .75)
    s.flat(quad((0, width), (eaves - .8, eaves), 0), "#402858", opacity=.22)
    s.box((-.3, width + .3), (eaves - .25, eaves + .1), (-.4, 0), STONE, seated=True)
    for x in steps(3.6, width - 3.6, max(2, bays // 2)):
        with s.place(x, eaves + .6, .1):
            s.box((-.6, .6), (0, 1.4), (0, 1.3), STONE, seated=True)
            s.face(upright([(-.8, 1.4), (.8, 1.4), (0, 2.2)], -.1), STONE)
            s.line(upright([(-.85, 1.4), (0, 2.25), (.85, 1.4)], -.1), s.lit(SLATE, .3), .13)
            s.flat(upright(arch(0, .32, .25, .9)), s.lit("#40588c", .6, (0, 0, 0)))


def badge(s, x, y, size, z=0):
    """Pip the Lark on the academy's shield."""
    def shape(points, scale):
        return upright([(x + u * size * scale, y + v * size * scale) for u, v in points], z)

    shield = [(-1, 1), (0, 1.15), (1, 1), *spline([(1, 0), (.7, -.8), (0, -1.3)]),
              *spline([(0, -1.3), (-.7, -.8), (-1, 0)])]
    gilt = s.lit(GILT, 1)
    s.flat(shape(shield, 1), gilt)
    s.flat(shape(shield, .88), s.lit(NAVY, .9))
    s.flat(shape(LARK, .72), gilt)
    s.flat(shape(circle(.56, .36, .05, 6), .72), NAVY)
