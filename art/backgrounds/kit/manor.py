"""The fabric of the old royal mansion, each piece drawn about its own origin and facing the viewer."""
from math import cos, pi, sin

from .canvas import outline, spline, steps
from .color import mix
from .indoors import BOOKS
from .stage import circle, clock_hands, level, quad, upright

GILT, OAK, PLASTER = "#e8bc60", "#96603f", "#f6ead6"
LOZENGE = "M0-10Q2-4 7-3Q3 0 5 5Q1 4 0 11Q-1 4-5 5Q-3 0-7-3Q-2-4 0-10"


def arch(x, half, sill, spring):
    """The outline of a round-headed opening."""
    return [(x + half, sill), *((x + half * cos(a), spring + half * sin(a)) for a in steps(0, pi, 17)),
            (x - half, sill)]


def crown(x, y, size):
    return [(x + u * size, y + v * size) for u, v in
            ((-.7, 0), (-1, 1), (-.42, .52), (0, 1.25), (.42, .52), (1, 1), (.7, 0))]


def panel(s, xs, ys, z, color):
    """A sunk panel, shadowed along two edges and catching the light along the others."""
    a, b, c, d = quad(xs, ys, z)
    s.face([a, b, c, d], mix(color, "#40242c", .14))
    s.line([a, d, c], s.lit(mix(color, "#201020", .6), .2), .016, opacity=.7)
    s.line([a, b, c], s.lit(mix(color, "#fff0d0", .4), .8), .012, opacity=.8)
    s.face(quad((xs[0] + .06, xs[1] - .06), (ys[0] + .06, ys[1] - .06), z), mix(color, "#ffe0b0", .08))


def wall(s, width, height, paper, wood, openings=()):
    """Damask above panelling, under a toothed cornice; whatever was painted before shows through the openings."""
    shape = "".join(outline(s.project(points)) for points in (quad((0, width), (0, height), 0), *openings))
    s.path(shape, s.fade((width / 2, height, 0), (width / 2, 1, 0), s.lit(paper, .05), s.lit(paper, .75)),
           fill_rule="evenodd")
    with s.layer(clip_path=s.define("clipPath", "", f'<path clip-rule="evenodd" d="{shape}"/>')):
        for row in range(int(height / .2)):
            for column in range(int(width / .3)):
                spot = ((column + row % 2 / 2) * .3 + .07, row * .2, 0)
                s.stamp(LOZENGE, *s.at(spot), min(s.scale(spot), 200) * .008, s.lit(mix(paper, "#fff0c8", .2), .55))
        s.face(quad((0, width), (0, 1.1), 0), wood)
        for x in steps(0, width - .62, int(width / .62)):
            panel(s, (x + .07, x + .55), (.26, .95), 0, wood)
        s.box((0, width), (0, .16), (-.03, 0), wood)
        s.box((0, width), (1.04, 1.11), (-.04, 0), wood)
    for drop, thick, out, color in ((.4, .04, .03, GILT), (.36, .24, .02, PLASTER), (.12, .12, .16, PLASTER)):
        s.box((0, width), (height - drop, height - drop + thick), (-out, 0), color)
    for x in steps(.1, width - .2, int(width * 6)):
        s.box((x, x + .08), (height - .21, height - .12), (-.09, -.02), PLASTER)


def glazing(s, x, half, sill, spring, columns=3, rows=4):
    """The bars, fanlight and surround of a round-headed window."""
    bar = s.lit(PLASTER, .4)
    for u in steps(x - half, x + half, columns + 1):
        s.line([(u, sill, 0), (u, spring, 0)], bar, .03)
    for y in steps(sill, spring, rows + 1):
        s.line([(x - half, y, 0), (x + half, y, 0)], bar, .06 if y > spring - .01 else .024)
    s.line(upright(arch(x, half / 3, spring, spring)), bar, .026)
    for a in steps(0, pi, 6):
        s.line([(x + r * cos(a), spring + r * sin(a), 0) for r in (half / 3, half)], bar, .024)
    for grow, width, amount in ((.07, .19, 0), (.07, .15, .6), (.07, .02, .2), (0, .03, 1)):
        s.line(upright(arch(x, half + grow, sill, spring)), s.lit(PLASTER, amount), width)
    s.box((x - half - .2, x + half + .2), (sill - .08, sill), (-.18, 0), PLASTER)


def parquet(s, width, depth):
    s.seed("parquet")
    s.flat(quad((0, width), 0, (0, depth)), s.lit("#50302c", .5))
    for column in range(int(width / .4)):
        x, slant = column * .4, .3 if column % 2 else -.3
        for z in steps(0, depth + .3, int(depth / .16)):
            z -= slant / 2
            s.flat(level([(x, z), (x + .395, z + slant), (x + .395, z + slant + .162), (x, z + .162)]),
                   s.lit(mix("#b88050", "#8c5840", s.between(0, .7) + column % 2 * .3), .7))


def carpet(s, xs, zs, field, border):
    for inset, color in ((0, "#e8d4a8"), (.05, border), (.32, GILT), (.36, field)):
        s.flat(quad((xs[0] + inset, xs[1] - inset), 0, (zs[0] + inset, zs[1] - inset)), s.lit(color, .6))
    across, along = steps(xs[0] + .19, xs[1] - .19, 15), steps(zs[0] + .19, zs[1] - .19, 11)
    for i, x in enumerate(across):
        for j, z in enumerate(along):
            if i in (0, 14) or j in (0, 10) or (i + j) % 2:
                s.flat(level(circle(x, z, .09, 4)), s.lit(GILT, .6), opacity=.45)
    for radius, color in ((.72, GILT), (.67, border), (.4, "#e8d4a8"), (.28, field)):
        s.flat(level(circle(across[7], along[5], radius, 8)), s.lit(color, .6))


def contact_shadow(s, xs, zs):
    for spread in steps(-.08, .24, 8):
        s.flat(quad((xs[0] - spread, xs[1] + spread), 0, (zs[0] - spread, zs[1] + spread)), "#201028", opacity=.09)


def dial(s, y, z, radius, hour):
    s.flat(upright(circle(0, y, radius), z), s.lit("#fffcf0", 1), stroke=s.lit(GILT, .3), stroke_width=.7)
    for mark in circle(0, y, radius * .82, 12):
        s.flat(upright(circle(*mark, radius * .06, 4), z), "#403848")
    s.line(upright(clock_hands(0, y, radius, hour), z), "#302838", radius * .12)


def picture(s, xs, ys, sky, land):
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


def book_tower(s, count):
    """Returns the height of its top."""
    y = 0
    for _ in range(count):
        thick, half, color = s.between(.04, .075), s.between(.12, .16), s.random.choice(BOOKS)
        with s.place(s.between(-.02, .02), y, 0, s.between(-22, 22)):
            s.box((-half, half), (0, thick), (-.11, .11), color)
            s.face(quad(-half, (.008, thick - .008), (-.1, .11)), "#fff4dc")
            for x in (-half * .7, half * .7):
                s.line([(x, .008, -.11), (x, thick - .008, -.11)], s.lit(GILT, .8), .008)
        y += thick
    return y


def mug(s, color):
    s.tube(upright(circle(.05, .05, .028, 9)), color, .012)
    s.lathe(0, 0, [(0, .038), (.1, .044)], color)
    s.flat(level(circle(0, 0, .036), .1), "#58342c")


def sunbeams(s, openings, reach):
    """Dusty shafts of sun from the outlines of windows, fading out after `reach` metres."""
    with s.layer("screen", blur=3):
        for points in openings:
            for start, end in zip(points[::2], points[1::2]):
                far = [tuple(c - d * reach for c, d in zip(p, s.light.sun)) for p in (end, start)]
                s.flat([start, end, *far], s.fade(start, far[1], *(("#ffdc9c", a) for a in (.03, .26, .14, 0))))


def medallion(s, x, z, radius, field, border):
    """A woven rose of nested petals in the middle of a carpet."""
    for reach, petals, color in ((1.05, 16, GILT), (1, 16, border), (.78, 16, "#e8d4a8"), (.72, 16, field),
                                 (.5, 8, GILT), (.45, 8, border), (.24, 8, "#e8d4a8"), (.12, 8, field)):
        rim = [(radius * reach * (.86 + .14 * abs(cos(a * petals / 2))), a) for a in steps(0, 2 * pi, 129)]
        s.flat(level([(x + r * cos(a), z + r * sin(a)) for r, a in rim]), s.lit(color, .6))
    for reach, count in ((.86, 16), (.57, 16), (.33, 8)):
        for spot in circle(x, z, radius * reach, count):
            s.flat(level(circle(*spot, radius * .035, 8)), s.lit("#f0dcb0", .6))


def label(s, text, spot, size, color, font="Quicksand", anchor="middle"):
    """A few words on an upright surface, with their baseline at `spot`."""
    x, y, z = spot
    (u, v), right, up = s.at(spot), s.at((x + size / 20, y, z)), s.at((x, y + size / 20, z))
    matrix = " ".join(f"{n:.3f}" for n in (right[0] - u, right[1] - v, u - up[0], v - up[1], u, v))
    s.body.append(f'<text transform="matrix({matrix})" font-family="{font}" font-weight="bold" font-size="20" '
                  f'text-anchor="{anchor}" fill="{color}">{text}</text>')
