"""The boys' washroom: blue tiles, copper pipes and a great deal of steam, though every hot tap is out of order."""
from dataclasses import replace

from kit import clocks, effects, floors, lettering, light, plumbing, solids, walls, windows
from kit.color import mix
from kit.geometry import arch, circle, level, quad, rounded, spline, steps, upright
from kit.palette import CHROME, GILT, INK
from kit.plumbing import RIM
from kit.stage import Stage

VARIANTS = {"menswashroom": replace(light.DAY_INDOORS, sun=(.62, .7, -.1), key="#f8fffa", shade="#8098c0")}

WIDTH, HEIGHT, LENGTH = 3.6, 3.3, 5.4
BLUE, PALE, COPPER, OAK = "#3474b8", "#e4f4f0", "#e89058", "#d09058"
SINKS = (4.75, 3.85, 2.95, 2.05)
MIRROR = rounded((-.31, .31), (1.24, 2.06), .06)
WINDOW = arch(1.05, .58, 1.3, 2.35)
FLOOR = quad((0, WIDTH), 0, (0, LENGTH))
SUN = (.42, .42, .8)


def sink_wall(s, z=0):
    """Seen face on, with x running away from the viewer."""
    return s.place(0, 0, z, turn=-90)


def wall(s, width):
    s.seed("wall")
    area = quad((0, width), (2.2, HEIGHT), 0)
    s.flat(area, s.fade((width / 2, HEIGHT, 0), (width / 2, 2.2, 0), s.lit("#c4dcdc", .2), s.lit("#d0e8e0", .7)))
    s.mottle(s.project(area), "#7898a8", .014, .2)
    walls.glazed_tiles(s, (0, width), (0, 1.15), (.22, .11), BLUE, "#a8c8e0")
    walls.glazed_tiles(s, (0, width), (1.15, 2.2), (.22, .11), PALE, "#a8c0cc")
    walls.glazed_tiles(s, (0, width), (2.2, 2.28), (.08, .08), BLUE, PALE)
    for y in (1.13, 2.28):
        s.box((0, width), (y, y + .04), (-.015, 0), "#204888")
    walls.cornice(s, width, HEIGHT, PALE)


def window(s):
    """Frosted, with a pigeon on the ledge outside."""
    shape = upright(WINDOW)
    s.line(shape + shape[:1], s.lit(BLUE, .5), .2)
    s.flat(shape, s.fade((1, 2.9, 0), (1, 1.3, 0), "#c8ecfc", "#fffef0", "#fce8b8"))
    with s.layer(clip=s.project(shape)):
        s.mottle(s.project(shape), "#f0b060", .035, .3)
        with s.layer(blur=1.1, opacity=.6):
            s.flat(upright(spline([(1.1, 1.36), (1.24, 1.44), (1.34, 1.5), (1.37, 1.6), (1.43, 1.6), (1.48, 1.56),
                                   (1.44, 1.53), (1.44, 1.42), (1.35, 1.33), (1.1, 1.36)])), "#7888a8")
        for x in steps(.47, 1.63, 4):
            s.line([(x, 1.3, 0), (x, 3, 0)], "#98b4c8", .026)
        for y in steps(1.3, 2.7, 5):
            s.line([(.4, y, 0), (1.7, y, 0)], "#98b4c8", .026)
    s.line(shape + shape[:1], s.lit(PALE, .7), .06)
    s.box((.33, 1.77), (1.22, 1.29), (-.14, 0), PALE)


def door(s):
    """It stands open against the wall, showing the little man. He is wearing trousers."""
    s.flat(quad((-.1, .92), (0, 2.17), .28), "#183060", opacity=.3)
    s.box((0, .92), (0, 2.15), (0, .05), OAK)
    for x in (.1, .5):
        walls.panel(s, (x, x + .32), (.25, .9), 0, OAK)
    walls.panel(s, (.1, .82), (1.12, 2.02), 0, OAK)
    s.face(quad((.02, .9), (.02, .17), 0), GILT)
    solids.ball(s, (.08, 1.01, -.05), .035, GILT)
    s.flat(upright(circle(.46, 1.68, .21, 32)), "#204888", stroke="#f0d890", stroke_width=1.5)
    s.flat(upright(circle(.46, 1.805, .034)), "#ffffff")
    s.flat(quad((.42, .5), (1.64, 1.76), 0), "#ffffff")
    for side in (-1, 1):
        s.line(upright([(.46 + side * .022, 1.65), (.46 + side * .026, 1.54)]), "#ffffff", .034)
        s.line(upright([(.46 + side * .04, 1.75), (.46 + side * .075, 1.66)]), "#ffffff", .022)
    lettering.label(s, "BOYS", (.46, 1.28, 0), .14, "#ffecb8")


def shell(s):
    floors.tiles(s, WIDTH, LENGTH, .22, ("#dce8e8", "#7898b8"))
    s.flat(quad((0, WIDTH), HEIGHT, (0, LENGTH)), s.lit(PALE, .25))
    with sink_wall(s):
        wall(s, LENGTH)
    with s.place(0, 0, LENGTH):
        wall(s, WIDTH)
    effects.gloom(s, [(0, 0, LENGTH), (0, HEIGHT, LENGTH)], [(0, .6, 1.5), (0, .6, 4), (0, .6, LENGTH)],
                  [(0, 0, LENGTH), (WIDTH, 0, LENGTH)])
    effects.sheen(s, [upright(WINDOW, LENGTH)], FLOOR, .6)
    glass = windows.panes((.47, 1.63), (1.3, 2.7), 3, 4, LENGTH)
    effects.sunlight(s, (.02, .72, .7), glass, FLOOR, color="#686040")
    with s.place(0, 0, LENGTH):
        window(s)
        with s.place(.55, .15, 0):
            walls.radiator(s, 1.05)
        with s.place(2.4, 2.66, 0):
            clocks.wall_clock(s, .17)
    with s.place(1.98, 0, LENGTH - .3, turn=-10):
        effects.contact_shadow(s, (0, .92), (0, .2))
        door(s)


def pipes(s):
    """The hot main, with a valve that the caretaker has tried shutting."""
    for y, color, width in ((2.62, CHROME, .04), (2.46, COPPER, .055)):
        for x in steps(LENGTH - .4, 1, 12):
            s.tube([(x, y, -.07), (x + .4, y, -.07)], color, width)
        for x in steps(1.4, 5, 5):
            s.line([(x, y - width * .7, -.07), (x, y + width * .7, -.07)], s.lit(mix(color, INK, .4), .4), .022)
    for x in (4.3, 2.5):
        s.tube([(x, 2.46, -.05), (x, 0, -.05)], COPPER, .032)
    s.flat(upright(circle(2.5, 2.2, .075), -.1), s.lit(GILT, .6), stroke="#604838", stroke_width=.6)
    s.flat(upright(circle(2.5, 2.2, .06), -.1), "#fffcf0")
    s.line(upright(circle(2.5, 2.2, .045)[:6], -.1), plumbing.HOT, .012)
    s.line(upright([(2.5, 2.2), (2.46, 2.18)], -.1), INK, .007)
    wheel = circle(4.3, 2.46, .11, 20)
    for spoke in wheel[::4]:
        s.tube(upright([(4.3, 2.46), spoke], -.16), plumbing.HOT, .014)
    s.tube(upright(wheel + wheel[:1], -.16), plumbing.HOT, .025)


def reflected_room(s):
    s.flat(quad(-WIDTH, (0, HEIGHT), (0, 30)), "#a8c8d0")
    with s.place(-WIDTH, 0, LENGTH):
        wall(s, WIDTH)
        with s.place(WIDTH - 2.1, 0, 0):
            window(s)
        with s.place(-.3, 0, -.05):
            plumbing.cubicles(s, 2, "#3c88a0", PALE)
    with s.place(-2.2, 0, 1.8, turn=-90):
        plumbing.cubicles(s, 4, "#3c88a0", PALE)


def fog(s, amount):
    """Mist on a mirror, with drips running down it."""
    s.flat(upright(MIRROR), s.fade((0, 1.24, 0), (0, 2.06, 0), ("#ecf8fc", amount), ("#dceef8", amount * .75)))
    for _ in range(round(amount * 10)):
        x, y = s.between(-.28, .28), s.between(1.3, 1.6)
        s.line([(x, y, 0), (x, y + s.between(.08, .3), 0)], "#6898b8", .005, opacity=.4)
        s.flat(upright(circle(x, y, .006, 8)), "#6898b8", opacity=.6)


def doodle(s):
    """A face that somebody has drawn in the mist."""
    face = circle(0, 1.7, .15)
    for marks in (face + face[:2], circle(0, 1.7, .09)[14:23], [(-.05, 1.77), (-.05, 1.73)],
                  [(.05, 1.77), (.05, 1.73)]):
        s.line(upright(marks), "#5088b0", .018)


def mirrors(s):
    for z, mist in zip(SINKS, (0, .75, .9, .5)):
        with sink_wall(s, z):
            glass = s.project(upright(MIRROR))
            s.flat(upright([(x - .03, y - .03) for x, y in MIRROR]), "#204060", opacity=.25)
        with s.layer(clip=glass):
            reflected_room(s)
            with sink_wall(s, z):
                s.seed(z)
                s.flat(upright(MIRROR), "#a8d8e8", opacity=.25)
                plumbing.glare(s, (-.31, .31), (1.24, 2.06))
                fog(s, mist)
        with sink_wall(s, z):
            s.tube(upright(MIRROR + MIRROR[:1]), "#7890b0", .022)
            if z == SINKS[2]:
                doodle(s)


def out_of_order(s):
    with s.place(-.13, RIM - .01, -.17, turn=38):
        s.line(upright([(-.06, .12), (0, .17), (.06, .12)]), "#805838", .004)
        s.flat(quad((-.095, .105), (-.015, .115), 0), "#304060", opacity=.25)
        s.flat(quad((-.1, .1), (0, .125), 0), "#ffe680", stroke="#b08838", stroke_width=.5)
        for text, y in (("OUT OF", .07), ("ORDER", .02)):
            lettering.label(s, text, (-.003, y, 0), .046, "#c02020")


def sinks(s):
    for z in SINKS:
        with sink_wall(s, z):
            plumbing.pedestal_basin(s)
            s.box((.2, .28), (RIM, RIM + .028), (-.14, -.08), "#a8e090")
            plumbing.tap(s, .12, CHROME, plumbing.COLD)
            if z == SINKS[2]:
                s.line([(.12, RIM + .05, -.19), (.12, RIM - .045, -.2)], "#b0e0fc", .012)
            plumbing.tap(s, -.12, CHROME, plumbing.HOT)
            out_of_order(s)


def mop_and_bucket(s):
    effects.blob_shadow(s, 0, 0, .22)
    s.tube([(0, .2, 0), (-.1, 1.45, .3)], "#e0b070", .03)
    solids.turned(s, [(0, .13), (.3, .18), (.32, .19)], "#f0c038")
    s.flat(level(circle(0, 0, .165), .32), "#587898")
    for _ in range(22):
        x = s.between(-.1, .1)
        s.line(spline([(-.01, .42, 0), (x * .6, .37, -.1), (x, .3, -.2), (x, s.between(.16, .25), -.2)]),
               s.lit("#f4f0e0", s.between(.2, 1)), .016)


def steam(s):
    s.seed("steam")
    with s.layer(filter=s.roughen(.012, 70, 5)):
        for z, strength in zip(SINKS[1:], (.5, .75, .3)):
            for t in steps(0, 1, 9):
                spot = (.3 + t * t * .8 + s.between(-.08, .08), 1.12 + t * 1.8, z + .25 + t * .4)
                reach = s.scale(spot) * (.16 + t * .6)
                s.glow(*s.at(spot), reach, reach * .8, "#ffffff", strength * .6, None)
    with s.layer(filter=s.roughen(.016, 75, 2.6)):
        for z in SINKS[1:3]:
            for t in steps(0, 1, 16):
                spot = (.32 + t * t * .55 + s.between(-.16, .16) * t, 1.08 + t * 1.75, z + .2)
                reach = s.scale(spot) * (.04 + t * .24)
                s.ellipse(*s.at(spot), reach, reach * .7, "#ffffff", opacity=.3 - t * .15)
    effects.steam(s, [(.3, RIM, z + .08) for z in SINKS[1:3]], .5)
    with effects.sun_at(s, SUN):
        effects.sunbeams(s, [quad((x, x + .25), (1.6, 2.7), LENGTH) for x in (.5, .92, 1.34)], 2.2)
    s.glow(*s.at((1.05, 2, LENGTH)), 190, 200, "#fff0c8", .4)


def paint(day):
    s = Stage(day, eye=(2.05, 1.42, .55), turn=-27, focal=690, horizon=262)
    for part in (shell, mirrors):
        part(s)
    with sink_wall(s):
        pipes(s)
    with s.place(1.78, 0, LENGTH - .4):
        mop_and_bucket(s)
    sinks(s)
    steam(s)
    effects.falloff(s, 600, 220, "#8098c4")
    return s.svg(bloom=.14)
