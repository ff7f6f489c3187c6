"""The academy's gate from across the pavement, with the clock tower at the end of an avenue of trees in red leaf."""
from dataclasses import replace
from math import cos, pi, sin

from kit import campus, clocks, effects, floors, lettering, light, outdoors, plants, skies, solids, walls
from kit.campus import SLATE
from kit.geometry import arch, circle, level, quad, spline, steps, upright
from kit.palette import BRICK, GILT, IRON, NAVY, STONE
from kit.stage import Stage
from kit.typeface import SERIF

VARIANTS = {"schoolgate": replace(light.MORNING, sun=(-.6, .62, -.5), autumn=light.RED_LEAF, hour=8.35)}

GATE, HALF = 9.5, 2.3
POSTERS = ((.07, .42, "#fff0b0", ("JOIN", "A CLUB!")), (.62, .2, "#ffffff", ("AUTUMN", "TERM")),
           (1.17, .36, "#ffd0d8", ("LOST:", "ONE", "KITE")), (.1, .06, "#d0e8ff", ("CHOIR",)))


def tower(s):
    s.box((-2.8, 2.8), (0, 17), (0, 5), BRICK)
    walls.brickwork(s, (-2.8, 2.8), (0, 17), course=.24)
    with s.place(-2.8, 0, 5, turn=90):
        walls.brickwork(s, (0, 5), (0, 17), course=.24)
    for y in (4.2, 11.6, 16.7):
        s.box((-3.05, 3.05), (y, y + .4), (-.25, 5.2), STONE, seated=True)
    s.loft(quad((-3.2, 3.2), 17.1, (-.4, 5.4)), quad((-.05, .05), 23.5, (2.4, 2.5)), SLATE, seated=True)
    for x in (2.7, -2.7):
        s.lathe(x, 0, [(0, .4), (17.8, .4), (19.6, .02)], STONE, 4)
    for x in (-1.1, 1.1):
        campus.window(s, x, 5.4)
    s.flat(upright(circle(0, 14.4, 1.85)), s.lit(STONE, .6))
    s.flat(upright(circle(0, 14.4, 1.6)), s.lit(NAVY, .8))
    clocks.dial(s, 14.4, 0, 1.45, s.light.hour)
    doorway = upright(arch(0, 1.3, .4, 2.4))
    s.line(doorway, s.lit(STONE, .9), .6)
    s.flat(doorway, s.lit("#3c68a8", .5))
    s.line([(0, .4, 0), (0, 3.7, 0)], s.lit(NAVY, .1), .07)
    for step in (2, 1, 0):
        s.box((-2.6, 2.6), (step * .15, step * .15 + .15), (step * .4 - 1.3, 0), STONE)


def school(s):
    skies.heavens(s, None, None, (330, 260, 170, 190), (740, 260, 160, 170))
    plants.lawn(s, (-60, 90), (GATE, 70))
    s.seed("school")
    for x in (20, -12):
        with s.place(x, 0, 47):
            campus.wing(s, 11, 3)
    with s.place(17.2, 0, 45, size=1.12):
        tower(s)
    s.flat(level([(-HALF, GATE), (HALF, GATE), (19.7, 44), (14.7, 44)]), s.lit("#f0e0c4", .95))
    for x in steps(-30, -13, 5):
        plants.foliage(s, (x, 3, 50), 4, 4, clumps=14, tone=.1)
    for x in (*steps(-10, 13, 13), *steps(21.5, 44, 13)):
        plants.foliage(s, (x, .6, 43), 1.3, .8, clumps=8, tone=.1)
    with s.layer("multiply", blur=.7), s.cast(s.light.cast):
        for x, z in ((0, 16), (4, 25), (7.5, 34)):
            plants.dapple(s, x, z, 2.6, 130)
    for x, z, height in ((23, 34, 7), (3.5, 34, 6), (18, 22, 8), (13, 14.5, 9), (-7, 15, 9.5)):
        plants.tree(s, x, z, height, light.RED_LEAF, .07)


def fence(s, xs):
    """Iron spears on a dwarf wall, in front of a clipped hedge."""
    if not s.ink:
        for x in steps(*xs, 14):
            plants.foliage(s, (x, 1.15, 1), .7, .5, clumps=12, tone=.05, leaf_size=.04)
    s.box(xs, (0, .9), (0, .35), BRICK)
    walls.brickwork(s, xs, (0, .9))
    s.box(xs, (.9, 1), (-.05, .4), STONE)
    spears(s, xs, 1, 2.2, .17)


def spears(s, xs, foot, head, z):
    for x in steps(*xs, round((xs[1] - xs[0]) / .16)):
        s.tube([(x, foot, z), (x, head, z)], IRON, .022)
        s.flat(upright([(x - .03, head), (x, head - .04), (x + .03, head), (x, head + .12)], z), s.lit(GILT, 1))
    for y in (foot + .1, head - .15):
        s.tube([(xs[0], y, z), (xs[1], y, z)], IRON, .035)


def pier(s):
    solids.turned(s, [(3.18, .25), (3.42, .1)], STONE, z=.2)
    solids.ball(s, (0, 3.62, .2), .23, STONE)
    s.box((-.45, .45), (0, 3), (-.2, .6), BRICK)
    walls.brickwork(s, (-.45, .45), (0, 3), -.2)
    with s.place(-.45, 0, .6, turn=90):
        walls.brickwork(s, (0, .8), (0, 3))
    for ys, out in (((0, .35), .05), ((2.55, 2.63), .03), ((3, 3.18), .1)):
        s.face(quad(-.45 - out, ys, (-.2 - out, .6 + out)), STONE)
        s.face(quad((-.45 - out, .45 + out), ys, -.2 - out), STONE)


def overthrow(s):
    """The iron arch that carries the academy's name and badge."""
    def arc(rise):
        return [(2 * t, rise + .62 * (1 - t * t), .2) for t in steps(-1, 1, 33)]

    s.flat(arc(2.95) + arc(3.4)[::-1], s.lit(NAVY, .9))
    for rise in (2.95, 3.4):
        s.tube(arc(rise), GILT, .035)
    for side in (-1, 1):
        for x, y, r in ((.62, 4.2, .23), (1.08, 4.02, .18), (1.46, 3.84, .14), (1.76, 3.65, .1), (1.72, 2.86, .16)):
            s.tube([(side * (x + r * t * sin(t * 4 * pi)), y - r * t * cos(t * 4 * pi), .2) for t in steps(.1, 1, 30)],
                   IRON, .028)
    if not s.ink:
        name = "LARKSPUR ACADEMY"
        for letter, t in zip(name, steps(-.8, .8, len(name))):
            lettering.label(s, letter, (2 * t, 3.08 + .62 * (1 - t * t), .2), .28, "#ffe8a0", SERIF)
        campus.badge(s, 0, 4.42, .32, .2)


def gateway(s):
    s.seed("gateway")
    with s.place(0, 0, GATE):
        fence(s, (HALF + .45, 13))
        with s.place(HALF - .45, 0, .5, turn=-62):
            spears(s, (0, 1.8), .1, 2.2, 0)
        with s.place(.45 - HALF, 0, .5, turn=-55):
            spears(s, (0, 1.8), .1, 2.2, 0)
        with s.place(HALF, 0, 0):
            pier(s)
        overthrow(s)
        fence(s, (-9, -HALF - .45))
        with s.place(-HALF, 0, 0):
            pier(s)


def notices(s):
    s.seed("notices")
    with s.place(-HALF - .33, 1.5, GATE - .21):
        lettering.sign(s, ("VISITORS", "PLEASE", "RING"), .66, .11, "#e8c878", frame="#a07840", font=SERIF)
        solids.ball(s, (.33, -.2, 0), .045, GILT)
    with s.place(0, 0, GATE - .2):
        plants.creeper(s, (HALF + .25, 2.5, .2, .5), (HALF + .36, 1.5, .1, .6),
                       (4.6, .85, 1.1, .15), (-3.2, .85, .4, .1))
    with s.place(-5.15, 1.1, GATE - .1):
        lettering.board(s, 1.7, 1.05, "#3c7860", "#a87850")
        for x, y, paper, rows in POSTERS:
            with s.place(x, y, -.03):
                lettering.sign(s, rows, .47, .1, paper)
        lettering.label(s, "NOTICES", (.85, .88, -.03), .13, STONE, SERIF)
        s.box((-.12, 1.82), (1.1, 1.17), (-.2, .05), SLATE)


def corner_sign(s):
    with s.place(2.6, 0, 6.1, turn=14):
        outdoors.curfew_sign(s, 2.6)


def street(s):
    s.seed("street")
    s.flat(quad((-12, 20), 0, (0, 5.6)), s.lit("#9898a8", .9))
    s.mottle(s.project(quad((-12, 20), 0, (0, 5.6))), "#606078", ".3 .8", .25)
    for x in steps(-2.4, 1.6, 5):
        s.flat(quad((x, x + .55), 0, (1, 5.2)), "#f4f0e4", opacity=.85)
    floors.paving(s, (-10, 16), (5.8, GATE + .6), .65, ("#f4e8d4", "#dcc8b8"))
    for x in sorted(range(-8, 15), key=lambda x: -abs(x - s.eye[0])):
        s.box((x, x + .99), (-.06, .02), (5.6, 5.82), "#e4e0dc")
    spots = [(s.between(-8, 10), z + s.random.gauss(0, .6)) for z in (5.3, 7.5, 9, 9) * 190]
    plants.fallen_leaves(s, spots)
    with s.layer("multiply", blur="1.2 .7"), s.cast(s.light.cast):
        gateway(s)
        corner_sign(s)
        for x, z, radius in ((-4.4, 6, 2), (-2, 3.4, 1.5), (4.5, 7, 1.6)):
            plants.dapple(s, x, z, radius, 130)


def broom(s):
    """The caretaker's, left against the wall by his heap of leaves."""
    with s.place(3.3, 0, GATE - .45):
        s.tube([(0, .4, 0), (-.25, 1.6, .3)], "#d8a068", .035)
        for x in steps(-.12, .26, 22):
            s.line(upright(spline([(0, .46), (x * .7, .25), (x, 0)])), s.lit("#c89850", s.between(.1, 1)), .02)
        plants.foliage(s, (.8, .13, -.1), .55, .18, light.RED_LEAF, 14, .2, .035)


def paint(daylight):
    s = Stage(daylight, eye=(-3, 1.6, 0), turn=17, horizon=366, visibility=260)
    for part in (school, street, gateway, notices, broom, corner_sign):
        part(s)
    effects.air(s, (80, -20), 30)
    return s.svg(bloom=.2)
