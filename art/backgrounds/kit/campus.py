"""The outside of Larkspur Academy: its brick and slate, its badge, and the things left about its grounds."""
from . import manor, nature, study
from .canvas import SHEET, outline, spline, steps
from .color import mix, ramp
from .outdoors import IRON, LAMPLIGHT
from .stage import circle, quad, upright

BRICK, STONE, SLATE, NAVY = "#d8906c", "#fff2dc", "#4c6c9c", "#2c4480"
LARK = ((-1, -.35), (-.4, .02), (-.62, .5), (-.7, .95), (-.2, .62), (.14, .2), (.36, .42), (.3, .72), (.56, .52),
        (.72, .4), (1, .36), (.72, .22), (.58, -.15), (.15, -.42), (-.35, -.36), (-.8, -.65))


def heavens(s, sun, moon, *banks):
    """Sky and clouds, with the setting sun or the moon at a spot on the sheet."""
    nature.sky(s)
    if s.light.stars:
        s.glow(*moon, 220, 220, "#6f96e0", .55)
        s.glow(*moon, 50, 50, "#ffffff", .6)
        s.ellipse(*moon, 18, 18, "#fdfbe8")
        for dx, dy, r in ((-6, -5, 5), (4, -8, 3), (5, 5, 4.5), (-4, 8, 2)):
            s.ellipse(moon[0] + dx, moon[1] + dy, r, r * .85, "#c8cce0", opacity=.45)
    nature.cirrus(s, 20, s.horizon - 70, 18)
    nature.cumulus(s, *banks)
    if setting(s):
        s.glow(*sun, 330, 150, "#ff9a50", .75)
        s.glow(*sun, 64, 64, "#fff0b8")
        s.ellipse(*sun, 14, 14, "#fffbe6")


def setting(s):
    return s.light.lamps and not s.light.stars


def air(s, sun, leaves):
    """The last coat out of doors: glare from the sun at a spot on the sheet, drifting leaves, a dim foreground."""
    s.seed("air")
    if not s.light.stars:
        s.glow(*sun, 540, 340, "#ff8a48" if setting(s) else "#fff2c0", .34)
    nature.falling_leaves(s, leaves)
    s.polygon(SHEET, s.gradient((0, 420), (0, 640), (s.light.cast, 0), (s.light.cast, .5)),
              style="mix-blend-mode:multiply")


def brickwork(s, xs, ys, z=0, course=.1, color=BRICK):
    """Odd bricks and mortar over a wall that has already been painted."""
    if s.ink:
        return
    rows, spot = steps(*ys, round((ys[1] - ys[0]) / course) + 1), (xs[0], ys[0], z)
    coats, joints = ["", "", ""], ""
    for row, (foot, head) in enumerate(zip(rows, rows[1:])):
        x = xs[0] - row % 2 * course * 1.3
        while x < xs[1]:
            brick = s.project(quad((max(x, xs[0]), min(x + course * 2.6, xs[1])), (foot, head), z))
            x += course * 2.6
            if brick:
                joints += outline(brick[:3], False)
                coats[s.random.choice((0, 1, 2, 2))] += outline(brick)
    s.path(coats[0], s.lit(mix(color, "#602030", .6), .4, spot), opacity=.22)
    s.path(coats[1], s.lit("#ffe0b0", .8, spot), opacity=.16)
    s.path(joints, stroke=s.lit(STONE, .6, spot), stroke_width=min(.8, course * 5), opacity=.4)


def paving(s, xs, zs, size, colors):
    """Square flags, each a little different from its neighbours."""
    s.flat(quad(xs, 0, zs), s.lit(mix(colors[0], "#484058", .45), .8))
    across, along = (steps(*span, round((span[1] - span[0]) / size) + 1) for span in (xs, zs))
    for left, right in zip(across, across[1:]):
        for near, far in zip(along, along[1:]):
            s.flat(quad((left + .008, right - .008), 0, (near + .01, far - .01)),
                   s.lit(mix(*colors, s.between(0, 1)), .95))
    s.mottle(s.project(quad(xs, 0, zs)), s.lit(mix(colors[1], "#605060", .4), .8), ".012 .07", .22)


def window(s, x, sill, half=.6, tall=1.7):
    """A round-headed classroom window, which may have been left lit after dark."""
    shape, spot = upright(manor.arch(x, half, sill, sill + tall)), (x, sill, 0)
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
    s.loft(quad((-.4, width + .4), eaves, (-.4, 8.4)), quad((2, width - 2), eaves + 4.4, (3.9, 4)), SLATE)
    for t in steps(.08, .92, 10):
        s.line([(x, eaves + 4.4 * t, 4.3 * t - .4) for x in (2.4 * t - .4, width + .4 - 2.4 * t)],
               s.lit("#b8d0f0", .8), .035, opacity=.35)
    brickwork(s, (0, width), (0, eaves), course=.24)
    for y in (.5 + 3.6 * storey for storey in range(storeys)):
        s.box((0, width), (y - .15, y + .12), (-.08, 0), STONE)
        for x in steps(1.2, width - 1.2, bays):
            window(s, x, y + .75)
    s.flat(quad((0, width), (eaves - .8, eaves), 0), "#402858", opacity=.22)
    s.box((-.3, width + .3), (eaves - .25, eaves + .1), (-.4, 0), STONE)
    for x in steps(3.6, width - 3.6, max(2, bays // 2)):
        with s.place(x, eaves + .6, .1):
            s.box((-.6, .6), (0, 1.4), (0, 1.3), STONE)
            s.face(upright([(-.8, 1.4), (.8, 1.4), (0, 2.2)], -.1), STONE)
            s.line(upright([(-.85, 1.4), (0, 2.25), (.85, 1.4)], -.1), s.lit(SLATE, .3), .13)
            s.flat(upright(manor.arch(0, .32, .25, .9)), s.lit("#40588c", .6, (0, 0, 0)))


def creeper(s, *patches):
    """Red creeper trailing down a wall, in patches given as (x, y, half width, half height)."""
    leaves = []
    for x, y, width, height in patches:
        for _ in range(round(width * height * 130) + 6):
            u, v = nature.scatter(s, x, y, width, height)
            tone = s.between(.25, .75)
            for i in range(s.random.randint(3, 9)):
                spot = (u + s.between(-.06, .06), v - i * .055, -.03)
                leaves.append((*s.at(spot), s.scale(spot) * s.between(.03, .05), tone + s.between(-.15, .15)))
    s.path("".join(nature.leaf(x + r * .4, y + r, r * 1.2, 1.5) for x, y, r, _ in leaves), "#301830", opacity=.35)
    for x, y, r, tone in leaves:
        s.path(nature.leaf(x, y, r, s.between(.7, 2.4)), ramp(s.light.autumn, tone))


def badge(s, x, y, size, z=0):
    """Pip the Lark on the academy's shield."""
    def shape(points, scale):
        return upright([(x + u * size * scale, y + v * size * scale) for u, v in points], z)

    shield = [(-1, 1), (0, 1.15), (1, 1), *spline([(1, 0), (.7, -.8), (0, -1.3)]),
              *spline([(0, -1.3), (-.7, -.8), (-1, 0)])]
    gilt = s.lit(manor.GILT, 1)
    s.flat(shape(shield, 1), gilt)
    s.flat(shape(shield, .88), s.lit(NAVY, .9))
    s.flat(shape(LARK, .72), gilt)
    s.flat(shape(circle(.56, .36, .05, 6), .72), NAVY)


def lantern(s):
    """A hanging lantern with the foot of its glass at the origin."""
    s.flat(upright([(-.08, 0), (.08, 0), (.13, .28), (-.13, .28)]),
           mix(s.lit("#e0f0f0", .8), "#fff0c0", min(1, s.light.lamps * 2)))
    for side in (-1, -.3, .3, 1):
        s.line([(.08 * side, 0, 0), (.13 * side, .28, 0)], s.lit(IRON, .2), .014)
    s.lathe(0, 0, [(-.06, .01), (0, .1)], IRON, 8)
    s.lathe(0, 0, [(.28, .17), (.4, .04), (.48, .012)], IRON, 8)


def halo(s, spot, reach):
    """Lamplight on whatever lies within `reach` metres."""
    if s.light.lamps:
        (x, y), r = s.at(spot), reach * s.scale(spot)
        s.glow(x, y + r * .2, r, r, "#c89030", s.light.lamps ** 2 * .9, "color-dodge")
        s.glow(x, y, r * .4, r * .4, "#ff9c48", s.light.lamps * .4)
        s.glow(x, y, r * .13, r * .13, LAMPLIGHT, s.light.lamps * .9)


def watering_can(s, color):
    s.tube(upright(spline([(-.1, .06), (-.24, .16), (-.2, .32), (0, .38), (.08, .27)])), color, .022)
    s.tube(upright([(.1, .06), (.36, .3)]), color, .035)
    s.line(upright([(.34, .34), (.41, .27)]), s.lit(manor.GILT, .9), .035)
    study.turned(s, [(0, .13), (.27, .11)], color)


def potted(s, radius, bloom):
    study.turned(s, [(0, radius * .7), (radius * 1.3, radius * .95), (radius * 1.3, radius * 1.05),
                     (radius * 1.6, radius * 1.05)], "#d87c54")
    if not s.ink:
        nature.foliage(s, (0, radius * 2.5, 0), radius * 1.5, radius * 1.1, clumps=9, tone=.08, leaf_size=.028)
        nature.flowers(s, (0, radius * 2.8, 0), radius * 1.2, radius * .8, bloom, 20, .032)


def lawn(s, xs, zs):
    area = s.project(quad(xs, 0, zs))
    s.polygon(area, s.gradient((0, s.horizon + 50), (0, 640), *(ramp(s.light.grass, t) for t in (.75, .55, .36))))
    s.mottle(area, s.light.grass[1], ".012 .09", .5)
