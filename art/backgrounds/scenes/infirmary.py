"""The infirmary: white beds, a breeze in the curtains, and the desk where Sora keeps her ledger of puddings."""
from dataclasses import replace
from math import sin

from kit import (books, clocks, dining, drapery, effects, floors, furniture, lamps, lettering, light, ornaments, plants,
                 schoolroom, solids, walls, windows)
from kit.geometry import circle, level, quad, rounded, spline, steps, upright
from kit.palette import INK, PAPER, STEEL
from kit.stage import Stage

VARIANTS = {"infirmary": replace(light.MORNING, autumn=light.RED_LEAF)}

WIDTH, HEIGHT, DEPTH = 7, 3, 6.2
WINDOWS, SILL, HEAD = ((1.2, 2.9), (3.5, 5.2)), 1.05, 2.6
GLASS = [pane for xs in WINDOWS for pane in windows.panes(xs, (SILL, HEAD), 3, 2, DEPTH)]
SUN = (-.42, .6, .68)
BEDS, TRACK = (2.3, 4.3), 2.5
ENAMEL, SAGE, BIRCH, GREEN = "#fcfcf8", "#b8dcd0", "#e8c494", "#40a878"
MEDICINES = ("#b87030", "#f0f0f0", "#68b0e0", "#985828", "#90d0a8", "#f0a0b0")


def shell(s):
    floor = quad((0, WIDTH), 0, (0, DEPTH))
    floors.floorboards(s, WIDTH, DEPTH, "#f8cc94")
    effects.sheen(s, GLASS, floor, .3)
    s.flat(quad((0, WIDTH), HEIGHT, (0, DEPTH)), s.fade((3, HEIGHT, DEPTH), (3, HEIGHT, 3), "#ece8e4", "#c4c4d4"))
    for t in steps(0, WIDTH, 11):
        s.line([(t, HEIGHT, 0), (t, HEIGHT, DEPTH)], "#8888a0", .005, opacity=.4)
        s.line([(0, HEIGHT, t), (WIDTH, HEIGHT, t)], "#8888a0", .005, opacity=.4)
    with s.place(0, 0, DEPTH):
        walls.plaster(s, WIDTH, HEIGHT, "#fff4d4", 1, SAGE, [quad(xs, (SILL, HEAD), 0) for xs in WINDOWS], True)
    with s.place(WIDTH, 0, DEPTH, 90):
        walls.plaster(s, DEPTH, HEIGHT, "#fff4d4", 1, SAGE, tiled=True)
    effects.gloom(s, [(0, HEIGHT, DEPTH), (WIDTH, HEIGHT, DEPTH), (WIDTH, HEIGHT, 1)],
                  [(WIDTH, 0, DEPTH), (WIDTH, HEIGHT, DEPTH)])
    with s.place(5.6, HEIGHT, 4.2):
        lamps.ceiling_light(s)


def eye_chart(s):
    lettering.board(s, .5, 1, "#ffffff", STEEL)
    for y, size, letters in ((.76, .24, "G"), (.57, .16, "O T"), (.42, .12, "O B E"), (.3, .09, "D E A R"),
                             (.2, .065, "L Y T O N"), (.12, .045, "I G H T O K")):
        lettering.label(s, letters, (.25, y, -.03), size, INK)


def window_wall(s):
    for left, right in WINDOWS:
        windows.sash(s, (left, right), (SILL, HEAD), ENAMEL, 3, 2)
        s.tube([(left - .2, HEAD + .14, -.15), (right + .2, HEAD + .14, -.15)], STEEL, .025)
        for x, billow in ((right - .25, 0), (left - .15, .25)):
            with s.place(x, 0, 0):
                drapery.sheer_curtain(s, .4, HEAD + .13, SILL + .05, billow)
    with s.place(4.75, SILL, -.1):
        plants.pot_plant(s, .16)
    with s.place(5.52, 1.3, 0):
        eye_chart(s)
    with s.place(5.78, 2.6, 0):
        clocks.wall_clock(s, .14)
    with s.place(6.2, 1.72, 0):
        lettering.sign(s, ("BE HOME", "BY EIGHT"), .62, .11, "#485898", "#ffe8a0")


def scales(s):
    effects.blob_shadow(s, 0, 0, .25)
    s.box((-.2, .2), (0, .1), (-.25, .15), ENAMEL)
    s.flat(quad((-.16, .16), .1, (-.21, .05)), "#687088")
    s.tube([(0, .1, .1), (0, 1.1, .1)], ENAMEL, .06)
    s.flat(upright(circle(0, 1.2, .18), .08), s.lit(STEEL, .6))
    clocks.dial(s, 1.2, .07, .15, 0)


def bedstead(s, z, height):
    for x in steps(-.3, .3, 5):
        s.tube([(x, .42, z), (x, height, z)], ENAMEL, .018)
    s.tube([(-.48, .42, z), (.48, .42, z)], ENAMEL, .025)
    corner = spline([(.48, height - .15), (.44, height - .04), (.33, height)], 4)
    s.tube(upright([(.48, 0), *corner, *((-x, y) for x, y in corner[::-1]), (-.48, 0)], z), ENAMEL, .04)


def bed(s, blanket):
    """Its head is at the origin, and the covers hang down on the side that is seen."""
    side = 1 if s.world((0, 0, 0))[0] < s.eye[0] else -1
    drape = ((.53, .28), (.49, .58), (.3, .64), (-.3, .64), (-.43, .6), (-.46, .54))
    bedstead(s, 0, 1.05)
    drapery.cushion(s, (-.45, .45), (.38, .58), (-1.95, -.03), "#ffffff", .15)
    drapery.cushion(s, (-.33, .33), (.58, .82), (-.42, -.06), "#ffffff", .6, .04)
    for zs, lift, color in (((-.7, -1.3, -1.96), 0, blanket), ((-.6, -.75, -.9), .02, "#ffffff")):
        drapery.cloth(s, [[(x * side, y + lift, z) for x, y in drape] for z in zs], color, 3, .01, 40)
    bedstead(s, -2, .82)


def screen(s):
    """A ceiling track around the nearer bed, and its curtain, drawn back to the foot."""
    track = level([(3.25, DEPTH), *spline([(3.25, 4.1), (3.15, 3.82), (2.85, 3.7)]), (1, 3.7)], TRACK)
    for x, z in ((3.25, 5.6), (3.25, 4.3), (2.5, 3.7)):
        s.tube([(x, TRACK, z), (x, HEIGHT, z)], STEEL, .012)
    s.tube(track, STEEL, .024)
    drapery.surface(s, [[(1.55 + t * (.85 - .22 * drop ** 2), TRACK - .05 - drop * 2.1,
                          3.7 + (.03 + .03 * drop) * sin(t * 44 + drop * 1.5 * sin(t * 9))) for t in steps(0, 1, 130)]
                        for drop in steps(0, 1, 15)], lambda row, _: "#ffffff" if row < 2 else "#ffdcd8")
    for x in steps(1.55, 2.4, 8):
        s.line([(x, TRACK, 3.7), (x, TRACK - .07, 3.7)], "#ffffff", .012)


def locker(s):
    effects.contact_shadow(s, (0, .45), (0, .4))
    furniture.drawers(s, .45, .72, .4, 1, 3, BIRCH)
    solids.turned(s, [(.75, .04), (.83, .06), (.93, .025), (.97, .035)], "#88b8e8", .12, .15)
    plants.foliage(s, (.12, 1.08, .15), .13, .11, clumps=4, tone=.25, leaf_size=.025)
    plants.flowers(s, (.12, 1.12, .15), .14, .1, "#ffc848", 14)
    solids.turned(s, [(.75, .03), (.86, .038)], "#d0f0ff", .34, .1, .8)


def medicine_cabinet(s):
    effects.contact_shadow(s, (0, 1.2), (0, .4))
    s.box((.35, .85), (2.2, 2.54), (.04, .3), ENAMEL)
    ornaments.first_aid_cross(s, (.6, 2.4, .04), .09, GREEN)
    furniture.drawers(s, 1.2, .85, .4, 2, 3, ENAMEL)
    with s.place(0, .85, .04):
        furniture.shelving(s, 1.2, 4, ENAMEL, dining.bottles(MEDICINES), .29)
        furniture.glass_doors(s, (0, 1.2), (.1, 1.26), ENAMEL)


def desk(s):
    effects.contact_shadow(s, (-.6, .6), (-.25, .3))
    furniture.table(s, .7, .36, BIRCH)
    with s.place(0, .76, 0):
        with s.place(-.5, 0, .15):
            lamps.green_lamp(s)
        with s.place(.5, 0, .15):
            books.pile(s, 3)
        with s.place(-.2, 0, -.1, 10):
            books.open_book(s)
        s.flat(level(rounded((.04, .42), (-.3, -.1), .04), .005), "#ffffff")
        for x, y in ((.11, 0), (.23, 0), (.35, 0), (.17, .07), (.29, .07), (.23, .14)):
            dining.pudding(s, (x, y + .005, -.2))


def side_wall(s):
    s.seed("medicines")
    with s.place(.55, 0, -.4):
        medicine_cabinet(s)
    with s.place(1.9, 1.3, 0):
        lettering.board(s, 1.1, .95, "#d8a870", BIRCH)
        with s.place(.06, .06, -.03):
            for x, color in ((0, PAPER), (.33, "#ffd8e0"), (.66, "#d8f0ff")):
                schoolroom.notice(s, x, s.between(0, .06), .27, .36, color)
        with s.place(.1, .55, -.03):
            lettering.sign(s, ("Wash your hands.", "With soap."), .9, .082)
    with s.place(2.55, 0, -.45):
        desk(s)
    with s.place(2.45, 0, -1.2):
        effects.blob_shadow(s, 0, 0, .22)
        furniture.stool(s, .48, "#88c8b8")


def paint(daylight):
    s = Stage(daylight, eye=(2.8, 1.42, .7), turn=23, focal=610, horizon=285)
    windows.grounds(s, [(x, y, 19) for x, y in zip(steps(-3, 13, 6), (1.6, .6, 1.2, 2, .5, 1.3))])
    s.light = replace(daylight, sun=(-.5, .65, -.3), key="#fffcf4", shade="#c8c4d8", hour=1.7)
    shell(s)
    for x in BEDS:
        effects.contact_shadow(s, (x - .45, x + .45), (DEPTH - 2.2, DEPTH - .2))
    effects.sunlight(s, SUN, GLASS, quad((0, WIDTH), 0, (0, DEPTH)), color="#584430", blockers=lambda s: [
        s.box((x - .5, x + .5), (.35, .6), (DEPTH - 2.25, DEPTH - .25), ENAMEL) for x in BEDS])
    with s.place(0, 0, DEPTH):
        window_wall(s)
    with s.place(6.2, 0, 5.85, 15):
        scales(s)
    with s.place(WIDTH, 0, DEPTH, 90):
        side_wall(s)
    for x, blanket in zip(BEDS[::-1], ("#a8d0f0", "#b8e0c0")):
        with s.place(x, 0, DEPTH - .25):
            bed(s, blanket)
        effects.sunlight(s, SUN, GLASS, quad((x - .42, x + .42), .63, (DEPTH - 2.15, DEPTH - .7)), .63, color="#383018")
    with s.place(3.2, 0, DEPTH - .65):
        locker(s)
    screen(s)
    effects.falloff(s, 440, 240, "#9898c0", "#fff8f0")
    with effects.sun_at(s, SUN):
        effects.sunbeams(s, [[(left + u, HEAD, DEPTH) for u in (.3, .7, 1, 1.4)] for left, _ in WINDOWS], 3.2)
    s.glow(420, 260, 560, 340, "#ffd8a0", .4, "soft-light")
    effects.dust(s, 400, 250, 280, 120)
    return s.svg(bloom=.12)
