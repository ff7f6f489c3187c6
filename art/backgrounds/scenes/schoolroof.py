"""The academy's roof: the stair door, the warm vent and the water tank, with the harbor beyond the railing."""
from dataclasses import replace

from kit import (campus, effects, floors, lamps, lettering, light, ornaments, outdoors, panorama, plants, skies, solids,
                 walls)
from kit.color import mix
from kit.geometry import circle, level, quad, spline, steps, swag, upright
from kit.palette import BRICK, GILT, IRON, NAVY, PAPER, STONE
from kit.stage import Stage

MORNING = replace(light.MORNING, sun=(-.74, .54, -.36), hour=12.4)
VARIANTS = {"schoolroof_morning": MORNING,
            "schoolroof_evening": replace(light.EVENING, sun=(-.05, .3, .95), shade="#9074a0"),
            "schoolroof_night": replace(light.NIGHT, sun=(-.1, .5, .86), key="#7088c8", shade="#3c4a84")}

EDGE, RAIL, PAINT, ZINC = 9, 2.6, "#5c9c94", "#d4dce4"
SUN, MOON = (452, 236), (440, 70)
TOWERS = [(-36, 200, 40), (54, 230, 43), (-38, 400, 27), (62, 390, 30), (175, 560, 30), (-170, 600, 30),
          (225, 680, 28), (190, 290, 40), (370, 560, 30)]
STAIR_HEAD, TANK, VENT, BENCH = (-2.95, 0, 6.5), (4.1, 0, 7.4), (-2.15, 0, 7.3), (1.7, 0, 8)


def view(s):
    skies.heavens(s, SUN, MOON, (250, 258, 120, 130), (690, 258, 160, 200))
    panorama.sea(s, SUN[0])
    panorama.slopes(s, TOWERS)
    for x, y, r in () if s.light.stars else ((372, 88, 9), (405, 109, 6), (500, 62, 7), (350, 116, 4)):
        s.path(f"M{x - r} {y}q{r * .5} {-r * .6} {r} {r * .15}q{r * .4} {-r * .9} {r} {-r * .5}",
               stroke=s.lit("#ffffff", 0 if s.light.lamps else 1), stroke_width=1.4)


def railing(s, length):
    s.box((0, length), (0, .22), (0, .3), STONE)
    for x in steps(0, length, round(length / .2) + 1):
        s.line([(x, .22, .15), (x, RAIL - .25, .15)], s.lit(PAINT, .25), .014)
    for y in (.32, RAIL - .25, RAIL):
        s.tube([(0, y, .15), (length, y, .15)], PAINT, .045 if y == RAIL else .028)
    for x in steps(.125, length - .125, round(length * 4)):
        ring = upright(circle(x, RAIL - .125, .11, 14), .15)
        s.line(ring + ring[:1], s.lit(PAINT, .4), .012)
    for x in range(0, length + 1, 2):
        s.tube([(x, .22, .12), (x, RAIL + .06, .12)], PAINT, .065)
        solids.ball(s, (x, RAIL + .12, .12), .055, s.lit(PAINT, 1))


def railings(s):
    with s.place(-7.4, 0, EDGE):
        railing(s, 16)
    with s.place(-5.6, 0, -1, turn=-90):
        railing(s, 8)


def door(s):
    s.box((-1.72, -.48), (0, 2.3), (-.05, 0), STONE)
    s.face(quad((-1.6, -.6), (.08, 2.18), -.05), "#3c78b0")
    walls.panel(s, (-1.47, -.73), (.25, .9), -.05, "#3c78b0")
    glass = quad((-1.44, -.76), (1.4, 2), -.05)
    tones = ("#fff0b8", "#f0a858") if s.light.lamps else ("#d0ecf8", "#5878a8")
    s.flat(glass, s.fade(glass[3], glass[1], *tones), stroke=s.lit(NAVY, .3), stroke_width=2)
    for x in steps(-1.44, -.76, 4)[1:-1]:
        s.line([(x, 1.4, -.05), (x, 2, -.05)], s.lit(NAVY, .5), .014)
    with s.place(-1.42, 1.02, -.06):
        lettering.sign(s, ("PLEASE SHUT", "THE DOOR"), .56, .075, s.lit(PAPER, 1), s.lit("#701828", .3))
    s.tube([(-.68, 1.1, -.1), (-.8, 1.1, -.1)], GILT, .03)
    s.box((-1.8, -.4), (0, .09), (-.45, 0), "#d8d0c8")


def weathervane(s):
    s.tube([(0, 0, 0), (0, .85, 0)], IRON, .03)
    s.tube([(-.3, .58, 0), (.3, .58, 0)], IRON, .02)
    s.flat(upright([(u * .27, v * .27 + .88) for u, v in campus.LARK]), s.lit(GILT, .8))


def stair_head(s):
    with s.place(-.6, 3.4, .8):
        weathervane(s)
    s.box((-3.1, .14), (3.3, 3.5), (-.16, 2.3), STONE)
    s.box((-3, 0), (0, 3.3), (0, 2.2), BRICK)
    if not s.ink:
        walls.brickwork(s, (-3, 0), (0, 3.3))
        with s.place(0, 0, 0, turn=-90):
            walls.brickwork(s, (0, 2.2), (0, 3.3))
            plants.creeper(s, (1.7, 2.7, .45, .55), (.9, 3.1, .8, .18), (2, 1.6, .15, .7))
        plants.creeper(s, (-2, 3, .5, .25), (-2.05, 2.2, .15, .6), (-.3, 3.1, .3, .12))
        s.flat(quad((-3, 0), (2.9, 3.3), 0), s.fade((0, 3.3, 0), (0, 2.9, 0), ("#302050", .55), ("#302050", 0)))
        door(s)
        s.tube([(-.2, 3.3, -.07), (-.2, .2, -.07), (-.2, .06, -.2)], PAINT, .08)
        s.tube(spline([(-1.1, 2.85, 0), (-1.1, 3, -.15), (-1.1, 2.9, -.3)]), IRON, .025)
        with s.place(-1.1, 2.44, -.3):
            lamps.lantern(s)


def vent(s):
    s.box((-.42, .42), (0, .14), (-.36, .36), "#b8b4b8")
    s.box((-.36, .36), (.14, .95), (-.3, .3), ZINC)
    s.flat(quad((-.29, .29), (.28, .85), -.3), s.lit("#484058", .3))
    for y in steps(.3, .79, 7):
        s.face([(-.29, y, -.34), (.29, y, -.34), (.29, y + .05, -.3), (-.29, y + .05, -.3)], ZINC)
    s.loft(quad((-.42, .42), .95, (-.36, .36)), quad((-.14, .14), 1.1, (-.14, .14)), ZINC)
    solids.turned(s, [(1.08, .11), (1.34, .11)], ZINC)
    solids.turned(s, [(1.36, .22), (1.48, .02)], ZINC)


def steam(s):
    s.seed("steam")
    with s.layer(filter=s.roughen(.035, 26, 3)):
        for t in steps(0, 1, 16):
            s.ellipse(*s.at((t * t * .7, 1.4 + t * 1.2, 0)), 6 + t * 15, 7 + t * 9,
                      mix(s.light.cloud[-1], "#ffffff", .4), opacity=.36 * (1 - t))


def tank(s):
    for z in (.62, -.62):
        for side in (-1, 1):
            s.tube([(side * .7, .15, z), (-side * .7, 1.2, z)], PAINT, .03)
        for x in (.7, -.7):
            s.box((x - .14, x + .14), (0, .14), (z - .14, z + .14), "#c8c0bc")
            s.box((x - .045, x + .045), (.14, 1.25), (z - .045, z + .045), PAINT)
    s.tube([(0, 1.25, 0), (0, .3, 0), (.15, .16, 0), (3, .16, 0)], ZINC, .1)
    wheel = upright(circle(0, .72, .12, 14), -.12)
    s.tube(wheel + [wheel[0], wheel[7]], "#e05848", .025)
    s.lathe(0, 0, [(3.38, .98), (3.44, .98), (4.1, .1), (4.3, .03)], PAINT, 16)
    s.box((-.95, .95), (1.22, 1.33), (-.85, .85), PAINT)
    s.lathe(0, 0, [(1.33, .88), (3.4, .88)], "#f4ecd8", 28)
    if not s.ink:
        for x, z in circle(0, 0, .885, 60)[27:54]:
            s.line([(x, 3.35, z), (x, s.between(2.7, 3.25), z)], s.lit("#b87040", .6), s.between(.01, .04),
                   opacity=s.between(.05, .3))
        for y in (1.45, 2, 3.15):
            s.tube(level(circle(0, 0, .895, 48)[21:46], y), PAINT, .04)
        with s.place(0, 0, 0, turn=26):
            campus.badge(s, -.12, 2.62, .29, -.88)
    for x in (.08, .44):
        s.tube([(x, 0, -1.05), (x, 3.55, -.98), (x, 3.68, -.8)], "#8c98a8", .035)
    for y in steps(.3, 3.3, 11):
        s.tube([(.08, y, -1.03), (.44, y, -1.03)], "#8c98a8", .024)


def lunch(s):
    """A bench, with a flask of soup and a lunch box left on it."""
    outdoors.bench(s)
    with s.place(-.5, .455, -.05):
        solids.turned(s, [(0, .05), (.22, .05), (.28, .035)], "#e05848")
        s.box((.14, .42), (0, .1), (-.1, .08), "#f8d060")
        s.box((.25, .3), (0, .104), (-.104, .08), NAVY)


def pots(s):
    for x, z, radius, bloom in ((-2.7, 6.6, .15, "#f05060"), (-3.12, 6.15, .12, "#ffc040"),
                                (2.9, 7.2, .16, "#b890f0")):
        with s.place(x, 0, z):
            plants.flower_pot(s, radius, bloom)
    with s.place(2.4, 0, 6.7):
        outdoors.watering_can(s, "#e8a040")


def bunting(s):
    """Left over from sports day, strung from the stair head to the tank."""
    cord = swag((-2.9, 3.3, 8.4), (3.4, 3.3, 7.8), .33, 25)
    ornaments.bunting(s, cord, ("#f06858", "#fff4dc", "#f8c848", "#3c60b0"), .24)


def fixtures(s):
    s.seed("fixtures")
    railings(s)
    if not s.ink:
        bunting(s)
    for spot, prop in ((STAIR_HEAD, stair_head), (BENCH, lunch), (VENT, vent), (TANK, tank)):
        with s.place(*spot):
            prop(s)
    pots(s)


def deck(s):
    s.seed("deck")
    floors.paving(s, (-8, 8), (2.6, EDGE), .8, ("#f8ecd8", "#dcc4b4"))
    puddle = level(spline([(-.6, 5.6), (-.2, 6.2), (.6, 6.3), (1.2, 5.9), (.7, 5.6), (.5, 5.2), (-.2, 5.25),
                           (-.6, 5.6)]))
    with s.layer(filter=s.roughen(".03 .12", 9)):
        s.flat(puddle, s.fade((0, 0, 6.4), (0, 0, 5.2), *s.light.sky[:0:-1]), opacity=.6,
               stroke=s.lit("#a09ca8", .7), stroke_width=3)
    plants.fallen_leaves(s, [(s.between(-6, 6), EDGE - 6 * s.between(0, 1) ** 2.5) for _ in range(190)])
    with s.layer("multiply", blur="1 .6", clip=s.project(quad((-9, 9), 0, (1, EDGE)))), s.cast(s.light.cast):
        fixtures(s)
    for (x, _, z), radius in ((TANK, 1), (VENT, .5), (BENCH, .7)):
        effects.blob_shadow(s, x, z, radius)


def atmosphere(s):
    with s.place(*VENT):
        steam(s)
    lamps.halo(s, (-4.05, 2.58, 6.2), 2.6)
    s.glow(*s.at((-3.4, 0, 5.7)), 300, 80, "#b89820", s.light.lamps ** 2, "color-dodge")
    effects.air(s, SUN if s.light.lamps else (120, -40), 12)


def paint(time_of_day):
    s = Stage(time_of_day, eye=(0, 1.9, 0), focal=620, horizon=256, visibility=1000)
    view(s)
    if time_of_day is MORNING:
        # The town's trees below are in the light's own autumn; the academy's creeper and leaves in their red leaf.
        s.light = replace(MORNING, autumn=light.RED_LEAF)
    for part in (deck, fixtures, atmosphere):
        part(s)
    return s.svg(bloom=.4 if time_of_day.stars else .2)
