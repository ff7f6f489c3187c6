"""The academy's walled garden: a sundial among the dahlias, the lily pond and the gardening club's glasshouse."""
from dataclasses import replace
from math import cos, sin, tau

from kit import campus, effects, lamps, lettering, light, outdoors, plants, skies, solids, walls
from kit.canvas import disc
from kit.color import mix, ramp
from kit.geometry import arch, circle, level, quad, scatter, spline, steps, upright
from kit.palette import BRICK, IRON, STONE
from kit.stage import Stage

VARIANTS = {"schoolgarden_morning": replace(light.MORNING, sun=(-.66, .66, -.35), autumn=light.RED_LEAF),
            "schoolgarden_evening": replace(light.EVENING, sun=(-.55, .34, .76), shade="#9478a0",
                                            autumn=light.EVENING_RED_LEAF),
            "schoolgarden_night": replace(light.NIGHT, key="#7890cc", shade="#404e8c")}

WALL, ARCH = 15, -1.2
SUN, MOON = (345, 150), (400, 66)
SUNDIAL, POND, BARROW, LAMP = (-1.25, 0, 6.3), (1.9, 0, 8.3), (-3.3, 0, 8), (.4, 0, 11.6)
DAHLIAS = ("#e83050", "#ff8830", "#ffd040", "#f070b0", "#b02870", "#fff0e0")
GRANITE = "#dcd4d0"


def beyond(s):
    skies.heavens(s, SUN, MOON, (220, 240, 130, 130), (500, 240, 130, 150))
    s.seed("school")
    with s.place(4.5, 0, 42, turn=22):
        campus.wing(s, 11, 2)
    for x, z, height, colors in ((2.4, 30, 6.5, None), (-8.5, 26, 5.6, None), (-10, 17.5, 9, s.light.autumn)):
        plants.tree(s, x, z, height, colors, .08)
    plants.lawn(s, (-30, 30), (2, 26))
    # The hedge behind the arch sits low in its ramp, where red leaf keeps its crimson: higher, it pales to peach.
    # By night it is lifted to show through the arch.
    for x in steps(-4, 0, 4):
        plants.foliage(s, (x, .8, 24), 1.3, 1, s.light.autumn, 12, .25 if s.light.stars else 0)


def wall(s):
    opening = arch(ARCH, .7, 0, 1.6)
    s.seed("wall")
    with s.place(0, 0, WALL):
        s.face(upright([(-12, 0), *opening[::-1], (12, 0), (12, 2.6), (-12, 2.6)]), BRICK)
        for xs in ((-12, ARCH - .7), (ARCH + .7, 12)):
            walls.brickwork(s, xs, (0, 2.6), course=.13)
        s.box((-12, 12), (2.6, 2.74), (-.08, .3), STONE)
        s.line(upright(opening), s.lit(STONE, .6), .2)
        plants.creeper(s, (-4.2, 2.4, 1.5, .35), (-3.4, 1.8, .4, .6), (1.5, 2.45, 1.4, .3), (-8, 2.2, 1.6, .5))
        for x, y in arch(ARCH, 1, .5, 1.7) + [(ARCH + side, y) for side in (-1, 1) for y in (.9, 1.3)]:
            plants.foliage(s, (x, y, -.2), .3, .28, clumps=4, tone=.05, leaf_size=.04)
            plants.flowers(s, (x, y, -.2), .25, .22, "#ff90a8", 3, .06)


def glasshouse(s):
    frame, gable = s.lit("#ffffff", .85), [(0, .6), (3, .6), (3, 2.2), (1.5, 3.4), (0, 2.2)]
    glass = mix(s.lit("#a8dcd8", .9), "#ffc870", s.light.lamps * .8)
    panes = (quad(0, (.6, 2.2), (0, 3)), [(0, 2.2, 0), (1.5, 3.4, 0), (1.5, 3.4, 3), (0, 2.2, 3)], upright(gable))
    for pane in panes:
        s.flat(pane, glass, opacity=.85)
    for x, z in ((.3, 2.2), (.3, 1.2), (.5, .4), (1.5, .8), (2.5, .4)):
        plants.foliage(s, (x, 1.1, z), .45, s.between(.5, .8), clumps=9, tone=.1, leaf_size=.07)
        plants.flowers(s, (x, 1.1, z), .3, .4, "#ff6040", 7, .05)
    for pane in panes:
        s.flat(pane, s.fade((0, 3, 0), (2.5, .6, 0), *((s.light.sky[-1], a) for a in (.5, .1, .35, .05, .2))))
    for side in (quad(0, (0, .6), (0, 3)), quad((0, 3), (0, .6), 0)):
        s.face(side, BRICK)
    walls.brickwork(s, (0, 3), (0, .6))
    for z in steps(3, 0, 7):
        s.line([(0, .6, z), (0, 2.2, z), (1.5, 3.4, z)], frame, .04)
    for x in steps(0, 3, 7):
        s.line([(x, .6, 0), (x, 3.4 - abs(x - 1.5) * .8, 0)], frame, .04)
    for y in (.6, 1.5, 2.2):
        s.line([(0, y, 3), (0, y, 0), (3, y, 0)], frame, .03 if y == 1.5 else .07)
    s.line(upright([(-.1, 2.12), (1.5, 3.4), (3.1, 2.12)]), frame, .1)
    s.line([(1.5, 3.4, 3), (1.5, 3.4, 0), (1.5, 3.75, 0)], frame, .06)
    with s.place(.7, 2.2, -.03):
        lettering.sign(s, ("GARDENING CLUB",), 1.6, .16, s.lit("#3c7860", 1), s.lit(STONE, 1))


def paths(s):
    s.seed("paths")
    x, _, z = SUNDIAL
    s.flat(quad((ARCH - .62, ARCH + .62), 0, (2, 24)), s.lit("#a89884", .8))
    for row in range(8, 76):
        for column in range(3):
            u = ARCH - .6 + column * .4
            s.flat(quad((u, u + .38), 0, (row * .3, row * .3 + .28)),
                   s.lit(mix("#f4e4c8", "#dcb8a0", s.between(0, 1)), .95))
    s.flat(level(circle(x, z, 1.42, 40)), s.lit("#a89884", .8))
    for inner, count in ((.5, 14), (.96, 22)):
        for i in range(count):
            arc = steps(tau * i / count, tau * (i + .95) / count, 3)
            s.flat(level([(x + r * cos(a), z + r * sin(a)) for r, side in ((inner, arc), (inner + .43, arc[::-1]))
                          for a in side]), s.lit(mix("#f4e4c8", "#dcb8a0", s.between(0, 1)), .95))
    spots = [(s.between(-6, 6), s.between(3, 12)) for _ in range(1500)]
    plants.grass(s, [(u, w) for u, w in spots if abs(u - ARCH) > .68 and (u - x) ** 2 + (w - z) ** 2 > 2.1], .07)
    plants.fallen_leaves(s, spots[:230])


def pond(s):
    s.seed("pond")
    rim = [(x, z * .95) for x, z in circle(0, 0, 1.65, 26)]
    water = s.project(level(rim))
    s.polygon(water, s.gradient(*((0, s.at((0, 0, z))[1]) for z in (1.6, -1.6)),
                                s.light.leaf[1], s.light.sky[2], s.light.sky[1]))
    with s.layer(clip=water):
        gleam = s.at((-.9, 0, 0))
        s.glow(*gleam, 60, 34, mix(s.light.sky[-1], "#ffe0b0", .6), .7)
        for _ in range(70):
            s.ellipse(*scatter(s, gleam[0] + 50, gleam[1], 130, 28), s.between(3, 13), .45,
                      mix(s.light.cloud[-1], "#ffffff", .3), opacity=s.between(.2, .7))
    for i in range(17):
        x, z = scatter(s, .45, -.1, .95, 1.05)
        s.flat(level([(x, z), *circle(x, z, s.between(.1, .18), 14)[1:]]), s.lit("#70b858", s.between(.4, 1)),
               stroke=s.light.leaf[1], stroke_width=.5)
        if i % 5 == 0:
            plants.flowers(s, (x, .05, z), 0, 0, "#ffc8e0", 1, .1)
    for x, z in sorted(rim, key=lambda p: -p[1]):
        s.lathe(x, z, [(0, s.between(.21, .26)), (.08, .22), (s.between(.11, .15), .14)],
                mix(GRANITE, "#b0a898", s.between(0, 1)), 7)
    for _ in range(46):
        x, lean, tall = s.between(.7, 1.4), s.between(-.3, .3), s.between(.6, 1.2)
        s.line(upright(spline([(x, .05), (x + lean * .3, tall * .6), (x + lean, tall)]), 1.1),
               ramp(s.light.grass, s.between(.2, .9)), .018)
        if tall > 1.08:
            s.line(upright([(x + lean * .85, tall - .1), (x + lean, tall)], 1.1), s.lit("#805030", .7), .045)


def sundial(s):
    s.lathe(0, 0, [(0, .58), (.11, .58)], GRANITE, 8)
    s.lathe(0, 0, [(.11, .4), (.22, .4)], GRANITE, 8)
    stem = spline([(.22, .25), (.3, .14), (.48, .21), (.72, .13), (.9, .1), (.98, .22)], 4)
    solids.turned(s, stem, GRANITE)
    s.lathe(0, 0, [(.96, .26), (1.02, .42), (1.1, .42)], GRANITE, 8)
    s.flat(level(circle(0, 0, .34), 1.1), s.lit("#c8a858", .95))
    if not s.ink:
        for outer, inner in zip(circle(0, 0, .32, 12), circle(0, 0, .2, 12)):
            s.line(level([outer, inner], 1.1), s.lit("#504030", .4), .008)
        for _ in range(150):
            s.ellipse(*s.at((*scatter(s, 0, .5, .14, .26), -.1)), .7, .6, s.lit("#686070", .5), opacity=.35)
        plants.foliage(s, (.3, .13, -.42), .2, .08, clumps=5, tone=.12, leaf_size=.02)
    s.face(upright([(-.24, 1.1), (.2, 1.1), (.12, 1.2), (.14, 1.3), (.24, 1.43)]), "#e8b850")


def wheelbarrow(s):
    for z in (.24, -.24):
        s.tube([(-.45, .42, z), (-.5, 0, z), (-.2, .36, z)], IRON, .03)
    for spoke in circle(.55, .2, .19, 10):
        s.line(upright([(.55, .2), spoke]), s.lit(IRON, .6), .014)
    tyre = upright(circle(.55, .2, .19))
    s.tube(tyre + tyre[:1], "#484858", .055)
    for z in (.27, -.27):
        s.tube([(.55, .2, z * .2), (-.4, .42, z), (-1.05, .62, z)], "#d8a068", .042)
    s.loft(quad((-.38, .28), .36, (-.2, .2)), quad((-.52, .58), .7, (-.32, .32)), "#48a0b0")
    s.tube([(.1, .7, 0), (-.75, 1.3, .1)], "#e8c088", .03)
    if not s.ink:
        plants.foliage(s, (0, .78, 0), .46, .13, s.light.autumn, 14, .25, .035)


def dahlia(s, spot, radius, color):
    """Rings of pointed petals, paler towards the heart."""
    (x, y), r, squash = s.at(spot), radius * s.scale(spot), s.between(.7, 1)
    for reach, count, amount in ((1, 13, .35), (.74, 11, .8), (.46, 8, 1)):
        twist = s.between(0, 1)
        petals = "".join(plants.leaf(x + r * reach * .62 * cos(a), y + r * reach * .62 * sin(a) * squash,
                                     r * reach * .42, a) for a in steps(twist, twist + tau, count + 1)[1:])
        s.path(petals, mix(s.lit(mix(color, "#fff0c0", .45 * (1 - reach)), amount), color, .18),
               stroke=s.lit(mix(color, "#501030", .5), .4), stroke_width=r * .03)
    s.ellipse(x, y, r * .14, r * .14, s.lit("#ffd860", 1))


def dahlia_bed(s, clumps):
    for x, z, height in clumps:
        s.seed(f"{x} {z}")
        color = DAHLIAS[round(x * 7 + z * 3) % len(DAHLIAS)]
        plants.foliage(s, (x, height * .4, z), .5, height * .44, clumps=26, leaf_size=.035)
        for _ in range(9):
            u, y = scatter(s, x, height * .72, .45, height * .32)
            s.line(upright(spline([(u + (x - u) * .2, y - .24), (u, y - .1), (u, y)]), z), s.light.leaf[2], .011)
            dahlia(s, (u, y, z), s.between(.06, .1), color)


def rosebush(s):
    s.seed("roses")
    plants.foliage(s, (4.5, .85, 7.6), 1, .9, clumps=44, tone=-.02, leaf_size=.035)
    for _ in range(34):
        x, y = s.at((*scatter(s, 4.5, 1, .85, .68), 7.6))
        r = s.between(4, 6.5)
        s.path("".join(disc(u, v, r * .55, r * .5) for u, v in circle(x, y, r * .5, 5)),
               mix(s.lit("#f03850", s.between(.6, 1)), "#d83050", .2))
        s.stroke([(x + r * t * .7 * cos(t * 13), y + r * t * .6 * sin(t * 13)) for t in steps(0, 1, 22)],
                 s.lit("#901038", .5), .7)


def fixtures(s):
    s.seed("ornaments")
    for spot, turn, prop in (((-3.6, 0, 12), -12, outdoors.bench), (LAMP, 0, lamps.street_lamp),
                             (BARROW, 14, wheelbarrow), (SUNDIAL, 0, sundial)):
        with s.place(*spot, turn=turn):
            prop(s)
    with s.place(-2.15, 0, 7.6):
        outdoors.watering_can(s, "#c8d4dc")


def shadows(s):
    with s.layer("multiply", blur="1.4 .7", clip=s.project(quad((-20, 20), 0, (1, WALL)))), s.cast(s.light.cast):
        fixtures(s)
        for x, z, radius in ((-5, 11, 2.6), (-2.2, 3.6, 1.3), (2.2, 3.8, 1.1), (4.5, 7.3, 1), (-3.6, 5, 1.1)):
            plants.dapple(s, x, z, radius, 110)
    for (x, _, z), radius in ((SUNDIAL, .6), (BARROW, .55)):
        effects.blob_shadow(s, x, z, radius)


def borders(s):
    dahlia_bed(s, [(x, 14, s.between(1, 1.4)) for x in (*steps(-10, -2.8, 10), *steps(.3, 3.4, 5), 9, 9.8)])
    with s.place(3.7, 0, 11.8):
        glasshouse(s)
    for x, bloom in ((3.3, "#ffc040"), (4.2, "#f070b0"), (4.9, "#ffffff")):
        with s.place(x, 0, 11.3):
            plants.flower_pot(s, .17, bloom)
    with s.place(*POND):
        pond(s)
    rosebush(s)


def foreground(s):
    dahlia_bed(s, [(-4.9, 7.2, 1.5), (-4.2, 6.3, 1.3), (-3.5, 5.5, 1), (-3, 4.7, .85), (-2.9, 4, .8), (-2.2, 3.7, .55),
                   (3.5, 6.2, .8), (3.6, 5.4, .95), (2.5, 5.4, .65), (2.9, 4.7, .8), (2.7, 3.8, .8), (2, 3.7, .55)])
    lamps.halo(s, (LAMP[0], 3.3, LAMP[2]), 4)
    lamps.halo(s, (5.2, 1.8, 12), 2.4)
    s.glow(*s.at((-.3, 0, 8.5)), 380, 130, "#c89028", s.light.lamps ** 2 * .8, "color-dodge")
    effects.air(s, SUN if s.light.lamps else (100, -30), 22)


def paint(time_of_day):
    s = Stage(time_of_day, eye=(0, 1.85, 0), horizon=236, visibility=220)
    for part in (beyond, paths, wall, shadows, borders, fixtures, foreground):
        part(s)
    return s.svg(bloom=.4 if time_of_day.stars else .2)
