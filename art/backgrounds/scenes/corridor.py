"""The academy's lower corridor: perfectly straight, under arches and boiler pipes, past the science room's door."""
from dataclasses import replace
from math import cos, pi, sin

from kit import clocks, effects, floors, lamps, lettering, light, outdoors, plants, schoolroom, solids, walls, windows
from kit.color import mix
from kit.geometry import arch, quad, spline, steps, upright
from kit.palette import BRICK, GILT, NAVY, STEEL, STONE
from kit.stage import Stage

VARIANTS = {"corridorunder": replace(light.DAY_INDOORS, sun=(-.55, .6, -.58), haze="#f0e4c8", autumn=light.RED_LEAF)}

WIDTH, HEIGHT, LENGTH = 3.8, 3.5, 21
PLASTER, TILE, OAK, RED = "#f8ecd0", "#58a498", "#b87848", "#e03830"
ARCHES = (18, 15, 12, 9, 6)
SILL, HEAD = 1.45, 2.95
WINDOWS = [(z - 2.25, z - .65) for z in ARCHES]
GLAZED = [quad(0, (SILL, HEAD), zs) for zs in WINDOWS]
FLOOR = quad((0, WIDTH), 0, (0, LENGTH))
SUN = (-.7, .68, .2)


def left_wall(s):
    """Seen face on, with x running away down the corridor."""
    return s.place(0, 0, 0, turn=-90)


def right_wall(s, z):
    """Seen face on, with x running back towards the viewer from depth z."""
    return s.place(WIDTH, 0, z, turn=90)


def shell(s):
    windows.grounds(s, [(-4, 1.6, z) for z in steps(44, 9, 9)])
    floors.tiles(s, WIDTH, LENGTH, .475, ("#f0e4c8", "#c08870"))
    s.flat(quad((0, WIDTH), HEIGHT, (0, LENGTH)), s.fade((0, HEIGHT, 5), (WIDTH, HEIGHT, 5), "#dcd0c0", "#a8a0b0"))
    for z in (LENGTH, *ARCHES):
        with left_wall(s), s.place(z - 3, 0, 0):
            walls.plaster(s, 3, HEIGHT, PLASTER, 1.25, TILE, [quad((.75, 2.35), (SILL, HEAD), 0)], tiled=True)
            windows.sash(s, (.75, 2.35), (SILL, HEAD), "#fffaf0", 3, 4)
        with right_wall(s, z):
            walls.plaster(s, 3.5, HEIGHT, PLASTER, 1.25, TILE, tiled=True)


def far_end(s):
    """The stairs, with daylight coming down them."""
    with s.place(0, 0, LENGTH):
        walls.plaster(s, WIDTH, HEIGHT, PLASTER, 1.25, TILE, tiled=True)
        s.flat(upright(arch(WIDTH / 2, 1, 0, 1.9)), "#fff4d0", stroke=s.lit(OAK, .6), stroke_width=3)
        for y in steps(0, 1.4, 9):
            s.flat(quad((.95, 2.85), (y, y + .12), 0), mix("#a88878", "#f8e0b0", y / 1.6))
        s.tube([(1.05, .9, 0), (1.3, 2.1, 0)], OAK, .05)


def daylight(s):
    effects.sheen(s, [*GLAZED, quad((.9, 2.9), (0, 2.9), LENGTH)], FLOOR, .45)
    glass = [[(0, y, z) for z, y, _ in pane] for zs in WINDOWS for pane in windows.panes(zs, (SILL, HEAD), 3, 4)]
    effects.sunlight(s, SUN, glass, FLOOR, color="#786038")
    effects.gloom(s, *([(x, y, 2), (x, y, 6), (x, y, 9)] for x in (0, WIDTH) for y in (0, HEIGHT)))


def brick_arch(s):
    curve = [(WIDTH / 2 + (WIDTH / 2 - .22) * cos(a), 2.5 + .75 * sin(a)) for a in steps(0, pi, 25)]
    for a, b in zip(curve, curve[1:]):
        s.flat([(*a, 0), (*b, 0), (*b, .35), (*a, .35)], s.lit(BRICK, .2, (*a, 0)),
               stroke=s.lit(PLASTER, .2), stroke_width=.4)
    s.face(upright([(WIDTH, 2.5), *curve, (0, 2.5), (0, HEIGHT), (WIDTH, HEIGHT)]), PLASTER)
    outer = [(WIDTH / 2 + WIDTH / 2 * cos(a), 2.5 + .97 * sin(a)) for a in steps(0, pi, 41)]
    inner = [(WIDTH / 2 + (WIDTH / 2 - .22) * cos(a), 2.5 + .75 * sin(a)) for a in steps(0, pi, 41)]
    for i in range(40):
        s.flat(upright([*outer[i:i + 2], inner[i + 1], inner[i]]),
               s.lit(BRICK, s.between(.5, 1), (0, 0, 0)), stroke=s.lit(PLASTER, .7), stroke_width=.6)
    for xs in ((0, .22), (WIDTH - .22, WIDTH)):
        s.box(xs, (0, 1.28), (0, .35), TILE)
        s.box(xs, (1.28, 2.4), (0, .35), PLASTER)
        s.box((xs[0] - .03, xs[1] + .03), (2.4, 2.5), (-.04, .38), STONE)


def door(s):
    s.box((-.1, 1.25), (0, 2.62), (-.06, 0), mix(OAK, "#402020", .25))
    s.face(quad((0, 1.15), (0, 2.15), -.06), OAK)
    for x in (.12, .62):
        walls.panel(s, (x, x + .41), (.25, .95), -.06, OAK)
    for ys in ((1.2, 2.02), (2.24, 2.54)):
        pane = quad((.12, 1.03), ys, -.06)
        s.flat(pane, s.fade(pane[3], pane[1], "#f4fcf0", "#b8dcd8", "#e0f0e0", "#90b8c0"), stroke="#684030",
               stroke_width=1.2)
    s.face(quad((.03, 1.12), (.02, .17), -.06), GILT)
    solids.ball(s, (.08, 1.06, -.11), .035, GILT)


def lockers(s):
    s.box((0, 2.3), (0, 1.85), (-.32, 0), "#6890c0")
    for x in steps(0, 1.92, 6):
        for y in (.08, .96):
            s.face(quad((x + .02, x + .36), (y, y + .84), -.32), mix("#78a4d4", "#5880b8", s.between(0, 1)))
            for drop in (.1, .15, .2):
                s.line([(x + .09, y + .84 - drop, -.32), (x + .29, y + .84 - drop, -.32)], NAVY, .012)
            s.line([(x + .31, y + .34, -.33), (x + .31, y + .46, -.33)], "#f0f0f0", .018)
    s.box((1.6, 2.15), (1.85, 2.1), (-.3, 0), "#d8b080")
    solids.ball(s, (1.1, 1.97, -.17), .12, "#f08838")


def notice_board(s):
    with s.place(.2, 1.38, 0):
        lettering.board(s, 2, .95, "#d0a070", OAK)
        for i, x in enumerate(steps(.06, 1.62, 5)):
            schoolroom.notice(s, x, s.between(.05, .42), .32, .44, ("#fffdf4", "#ffe8a0", "#ffd0d8", "#d0ecff")[i % 4])
    with s.place(1.2, 0, -.35, turn=8, size=.9):
        outdoors.bench(s)


def fire_bucket(s):
    """Hung from a bracket on the wall, under its sign."""
    s.tube([(-.3, 1.72, 0), (0, 1.72, 0), (.03, 1.77, 0)], "#484858", .022)
    s.tube([(-.3, 1.55, 0), (-.12, 1.72, 0)], "#484858", .016)
    s.tube(upright(spline([(-.16, 1.45), (-.12, 1.64), (0, 1.73), (.12, 1.64), (.16, 1.45)])), STEEL, .013)
    solids.turned(s, [(1.14, .115), (1.45, .16), (1.47, .17)], RED)
    s.flat(upright(spline([(-.14, 1.47), (0, 1.51), (.14, 1.47)])), "#e8c888")
    lettering.label(s, "FIRE", (.02, 1.26, -.14), .1, "#fffaf0")


def bays(s):
    s.seed("bays")
    fittings = {18: door, 15: lockers, 12: door, 9: notice_board}
    for z in ARCHES:
        with s.place(0, 0, z):
            brick_arch(s)
        with s.place(WIDTH / 2, HEIGHT, z - 1.5):
            lamps.pendant(s, .45, .14)
        with left_wall(s), s.place(z - 2.2, 0, 0):
            walls.radiator(s, 1.5)
            if z != 9:
                with s.place(s.between(.3, .9), SILL, -.12):
                    plants.pot_plant(s, .2)
        if z in fittings:
            with right_wall(s, z - .2):
                fittings[z](s)


def science_door(s):
    with right_wall(s, 5.55):
        door(s)
        lettering.label(s, "Science", (.575, 1.58, -.06), .21, NAVY)
        with s.place(1.42, 1.5, 0, size=.55):
            schoolroom.periodic_table(s)
        with s.place(1.75, 2.72, 0):
            clocks.wall_clock(s, .19)
    with s.place(WIDTH - 1.12, 2.28, 5.75):
        s.tube([(-.04, .36, 0), (1.12, .36, 0)], "#484858", .022)
        for x in (.1, .7):
            s.line([(x, .36, 0), (x, .25, 0)], "#484858", .01)
        s.box((0, .8), (0, .26), (0, .02), NAVY)
        lettering.label(s, "Science", (.4, .07, 0), .18, "#fff4d8")


def pipes(s):
    for x, color, width in ((2.75, "#d88858", .07), (2.92, "#c8d0d8", .05)):
        for reach, amount in ((1, .1), (.7, .6), (.2, 1)):
            s.flat(quad((x - width * reach * .6, x + width * reach * .6), 3.4, (1.5, 6)), s.lit(color, amount))
    for z in (5.7, 4.8):
        s.tube([(2.66, HEIGHT, z), (2.66, 3.37, z), (3, 3.37, z), (3, HEIGHT, z)], "#787488", .02)


def atmosphere(s):
    with effects.sun_at(s, SUN):
        effects.sunbeams(s, [[(0, y, z) for z in zs for y in (SILL + .5, HEAD)] for zs in WINDOWS], 3.4)
    s.glow(*s.at((WIDTH / 2, 1.6, LENGTH)), 130, 130, "#ffe8b0", .5)
    effects.dust(s, 300, 260, 240, 150)
    effects.falloff(s, 280, 270, "#a094b4")


def paint(day):
    s = Stage(day, eye=(1.5, 1.55, .6), turn=11, focal=620, horizon=300, visibility=45)
    for part in (shell, far_end, daylight, bays, pipes, science_door):
        part(s)
    with s.place(.5, -.3, 5.75, size=1.3):
        fire_bucket(s)
    atmosphere(s)
    return s.svg(bloom=.22)
