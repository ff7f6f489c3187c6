"""The town center after the bell: wet cobbles, shuttered shops and a tram stop where nobody is waiting."""
from dataclasses import replace

from kit import clocks, effects, floors, lamps, lettering, light, outdoors, plants, skies, solids, terrace
from kit.canvas import H, W
from kit.color import mix
from kit.geometry import arch, circle, level, quad, spline, star, steps, upright
from kit.palette import GILT, INK, IRON, NAVY
from kit.stage import Stage
from kit.typeface import SERIF

VARIANTS = {"cityscape_night": replace(
    light.NIGHT, sun=(.55, .6, -.5), key="#5c88a0", shade="#1c3050", haze="#2c6074",
    sky=("#04101f", "#0a2440", "#17485e", "#3c8088"), cloud=("#0c2840", "#1c4860", "#5894a0"))}

LEFT, RIGHT, KERBS, SHOP = -8, 9.5, (-5.6, 2.2), 5.6
# Name, wall, shop front; from the near end of the street.
SHOPS = (("BAKERY", "#f0c898", "#a83840"), ("CLOCKS", "#d88870", "#286058"), ("BOOKS", "#e8e0d0", "#384888"),
         ("HATS", "#b8d0b0", "#784070"), ("TOYS", "#e8b0a0", "#c07030"), ("TEA", "#d0c8e0", "#306880"))
LAMPS = ((-6, 42), (2.8, 36), (-6, 28.2), (-6, 15.4))
TRACK = spline([(-1.2, 2), (-1.2, 12), (-1.2, 24), (-.6, 36), (3, 46), (14, 52)], 10)
GREEN, WIRE = "#388070", 5.8


def shop(s, name, color, front, storeys):
    height = 1 + storeys * terrace.STOREY
    s.box((0, SHOP), (0, height), (0, 7), color)
    terrace.shell(s, SHOP, height, color, brick=name == "CLOCKS")
    for storey in range(1, storeys):
        for x in (3.5, .8):
            y = storey * terrace.STOREY + 1.4
            terrace.window(s, (x, x + 1.3), (y, y + 1.6), s.between(.45, .85), s.between(0, 1) < .55)
    s.box((.2, SHOP - .2), (0, 3.7), (-.12, 0), front)
    for xs in ((4.1, 5.1), (.5, 3.8)):
        terrace.shutter(s, xs, (.1, 2.6), 1, -.12)
    s.box((.1, SHOP - .1), (3.7, 3.82), (-.35, 0), front)
    lettering.label(s, name, (SHOP / 2, 3.02, -.12), .74, "#d8c088", SERIF, spacing=.12)


def claw_marks(s):
    for x in (1.7, 1.95, 2.2):
        s.flat(upright([(x, 2.2), (x + .42, 1.55), (x + .6, .8), (x + .3, 1.5)], -.17), "#081420", stroke="#90b0b8",
               stroke_width=.4)


def bracket_clock(s):
    s.tube([(0, 5.1, 0), (1.4, 5.1, 0)], IRON, .06)
    s.tube(upright(spline([(0, 5.8), (.4, 5.3), (1.2, 5.12)])), IRON, .035)
    s.flat(upright(circle(.85, 4.55, .52)), s.lit(GILT, .8))
    with s.place(.85, 4.55, 0):
        clocks.wall_clock(s, .4)
        s.glow(*s.at((0, 0, 0)), 44, 44, "#ffc878", .2)


def town_hall(s):
    with s.place(1, 0, 74, turn=-6, size=.82):
        clocks.tower(s)
        for x in (-14, -11, -8, -5, 5, 8, 11):
            s.flat(upright(arch(x, 1, 0, 3.4), 2), "#0c2034")
            s.flat(upright(arch(x, .55, 6.2, 8), 2), s.random.choice(("#0c2034", "#0c2034", "#c09050")))
        s.flat(upright(arch(0, 1.6, 0, 5), -3), "#0c2034")
        s.flat(upright(arch(0, 1.3, 5, 5), -3), "#e0b068")
        s.glow(*s.at((0, 26.6, -3)), 70, 70, "#ffc878", .3)


def streetscape(s):
    for i in range(7, -1, -1):
        s.seed(i)
        with s.place(LEFT, 0, 9 + i * SHOP, turn=-90):
            shop(s, *SHOPS[i % len(SHOPS)], (3, 3, 2, 3)[i % 4])
            if i == 0:
                claw_marks(s)
    with s.place(LEFT, 0, 15.2):
        bracket_clock(s)
    for i in range(3, -1, -1):
        s.seed(-i - 1)
        with s.place(RIGHT, 0, 32 + i * SHOP, turn=90):
            shop(s, *SHOPS[-1 - i], 3 - i % 2)
    for i, sign in ((1, ("", "#c8d0d8", "#883848")), (0, ("GROCER", "#d8a080", "#407040"))):
        with s.place(RIGHT + i * SHOP, 0, 32 - SHOP):
            shop(s, *sign, 3 - i)


def road(s):
    s.rect(0, s.horizon, W, H, s.gradient((0, s.horizon), (0, s.horizon + 70), s.light.haze, "#122436"))
    floors.cobbles(s, (KERBS[0] - .3, KERBS[1] + .6), (2.5, 30), "#909098", .26)
    for xs in ((LEFT, KERBS[0]), (KERBS[1], 22)):
        floors.paving(s, xs, (2, 46), .8, ("#b8b0b0", "#888898"))
    for x in KERBS:
        s.flat(quad((x - .1, x + .1), 0, (2, 46)), s.lit("#d8d8d8", .9))


def wet_sheen(s):
    """The street upside down in the road, and each lamp drawn out into a streak."""
    with s.layer("color-dodge", blur="4 3"):
        for x, z in (*LAMPS, (4.2, 11)):
            with s.place(x, 0, z):
                lamps.pool(s)
    with s.layer("screen", filter=s.roughen(".03 .35", 22, .7)):
        for x, z in (*LAMPS, (1, 50), (4.2, 11)):
            (u, v), k = s.at((x, 0, z)), s.scale((x, 0, z))
            s.glow(u, v + 40 + k * 1.6, 9 + k * .5, 70 + k * 2.4, "#ffb060", .75, None)
        s.glow(590, 470, 150, 170, "#50a0b0", .35, None)


def rails(s):
    for side in (-.7, .7):
        for half, color in ((.09, "#081420"), (.03, "#a0d0d8")):
            s.flat(level([(x + side - half, z) for x, z in TRACK] + [(x + side + half, z) for x, z in TRACK[::-1]]),
                   color)


def wires(s):
    for z in (40, 27, 15):
        s.line(upright(spline([(LEFT, 7), (-1.2, WIRE + .2), (2.6, 6.6)]), z), "#081420", .025)
        s.lathe(2.6, z, [(0, .13), (1, .11), (1.1, .07), (6.8, .05), (6.9, .1), (7.2, .01)], IRON, 8)
        for x, y in ((-4.8, 5.8), (-2.6, 5.4)):
            s.line(upright([(x, y + .4), (x, y + .66)], z), "#081420", .02)
            s.line(upright(star(x, y, .42, .18) + [(x, y + .42)], z), "#ffe0a0", .04)
            s.glow(*s.at((x, y, z)), 1.1 * s.scale((x, y, z)), 1.1 * s.scale((x, y, z)), "#ffb860", .45)
    s.stroke(s.project(level(TRACK, WIRE), False), "#081420", 1.1)


def shelter(s):
    """Iron and glass, with its lamp left on and somebody's umbrella left in it."""
    s.flat(quad((0, 3.6), (.2, 2.5), 1.3), s.fade((0, 2.5, 1.3), (0, 0, 1.3), ("#a07060", 1), ("#385060", .9)))
    s.box((0, 3.6), (0, .5), (1.3, 1.35), GREEN)
    for x in steps(0, 3.6, 4):
        s.tube([(x, 0, 1.3), (x, 2.6, 1.3)], GREEN, .08)
    s.flat(quad((.15, 1.05), (1.05, 2.25), 1.28), "#f8e8c0")
    lettering.label(s, "LAST TRAM", (.6, 2.04, 1.28), .145, "#a83030")
    lettering.label(s, "7:20", (.6, 1.7, 1.28), .34, NAVY)
    for y in steps(1.15, 1.55, 5):
        s.line([(.26, y, 1.28), (s.between(.7, .95), y, 1.28)], "#888088", .022)
    s.flat(quad((2.55, 3.45), (1.05, 2.25), 1.28), "#e0e8d0")
    for color, stops in (("#d04840", ((2.65, 1.2), (2.9, 1.5), (2.9, 1.8), (3.3, 2.12))),
                         ("#3878b0", ((2.65, 2), (2.9, 1.8), (3.2, 1.55), (3.35, 1.2)))):
        s.line(upright(stops, 1.28), color, .04)
        for stop in stops:
            s.flat(upright(circle(*stop, .04, 8), 1.28), "#ffffff", stroke=color, stroke_width=.7)
    with s.place(1.8, 0, .9):
        outdoors.bench(s)
    s.tube(upright(spline([(2.95, 0), (2.82, .85), (2.76, .95), (2.7, .86)]), .6), "#c89060", .025)
    s.flat(upright([(2.95, .05), (2.76, .68), (2.94, .7)], .6), "#b83848")
    s.flat(quad((-.2, 3.8), 2.6, (-.3, 1.5)), "#e8c888")
    for x, side in ((0, 1), (3.6, -1)):
        s.tube([(x, 0, 0), (x, 2.6, 0)], GREEN, .1)
        s.tube(upright(spline([(x, 1.95), (x + side * .15, 2.38), (x + side * .65, 2.58)])), GREEN, .04)
        s.tube(upright(circle(x + side * .14, 2.47, .08, 12) * 2), GREEN, .02)
    s.loft(quad((-.3, 3.9), 3, (-.4, 1.6)), quad((.5, 3.1), 3.6, (.5, .7)), GREEN)
    s.box((-.2, 3.8), (2.6, 3), (-.3, 1.5), mix(GREEN, INK, .4))
    lettering.label(s, "MARKET CROSS", (1.8, 2.69, -.3), .31, "#fff0c8")
    lamps.halo(s, (1.8, 2.3, .6), 3)


def stop_sign(s):
    s.tube([(0, 0, 0), (0, 3.4, 0)], GREEN, .08)
    s.flat(upright(circle(0, 3.4, .43, 32)), "#b83838")
    s.flat(upright(circle(0, 3.4, .35, 32)), "#f8e8c8")
    for text, y in (("TRAM", 3.43), ("STOP", 3.21)):
        lettering.label(s, text, (0, y, 0), .2, NAVY)
    outdoors.curfew_sign(s, 2.3)
    lamps.halo(s, (0, 2.6, -.3), 1.7)


def pavement_clutter(s):
    """A mailbox, and the baker's board, which there was no time to take in."""
    with s.place(-6.1, 0, 13.6):
        effects.blob_shadow(s, 0, 0, .4)
        solids.turned(s, [(0, .3), (.15, .3), (.17, .26), (1.25, .26), (1.28, .32), (1.38, .28), (1.5, .05)], "#ff6850")
        s.flat(quad((-.08, .2), (1.05, 1.11), -.25), "#081420")
    with s.place(-6.7, 0, 10.8, turn=-20):
        effects.contact_shadow(s, (0, .7), (0, .4))
        for x in (0, .7):
            s.tube([(x, 0, 0), (x, 1.05, 0), (x, 0, .5)], "#c89060", .05)
        with s.place(0, .28, 0):
            lettering.sign(s, ("FRESH", "BUNS", "AT 6"), .7, .18, "#304040", "#c8d8d0", "#c89060")


def mist(s):
    s.seed("mist")
    with s.layer("screen", filter=s.roughen(".008 .04", 40, 4)):
        for _ in range(9):
            s.glow(s.between(380, 760), s.horizon + s.between(-25, 25), 190, 44, "#4890a0", .15, None)


def paint(night):
    s = Stage(night, eye=(.4, 1.6, 0), turn=-4, focal=620, horizon=352, visibility=130)
    skies.heavens(s, None, (655, 78), (420, 300, 190, 190), (720, 260, 160, 110))
    for part in (road, wet_sheen, rails, town_hall, streetscape, mist):
        part(s)
    for x, z in LAMPS:
        with s.place(x, 0, z, size=1.25):
            lamps.street_lamp(s)
            lamps.street_halo(s)
    wires(s)
    pavement_clutter(s)
    with s.place(3.5, 0, 11.6, turn=16):
        shelter(s)
    with s.place(2.6, 0, 10.6):
        stop_sign(s)
    plants.fallen_leaves(s, [(s.between(-7, 6), s.between(4, 14)) for _ in range(70)], .07)
    return s.svg(bloom=.4)
