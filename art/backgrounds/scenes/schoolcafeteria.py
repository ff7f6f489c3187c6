"""The academy's cafeteria at noon: Zack's stew is on, and trays are keeping places at the long tables."""
from dataclasses import replace

from kit import (campus, clocks, decal, dining, effects, floors, lettering, light, ornaments, outdoors, plants,
                 schoolroom, solids, walls, windows)
from kit.color import mix
from kit.dining import CHINA, STEEL
from kit.geometry import circle, level, quad, rounded, star, steps, swag, upright
from kit.stage import Stage

VARIANTS = {"schoolcafeteria": replace(light.MORNING, autumn=light.RED_LEAF)}

WIDTH, HEIGHT, DEPTH = 11.5, 5, 10
SERVERY = (1.6, 7.6), (0, 2.45)
WINDOWS = [((x, x + 1.7), (.85, 4.4)) for x in (.35, 2.35, 4.35, 6.35)]
GLASS = [[(WIDTH, y, DEPTH - x) for x, y, _ in pane] for window in WINDOWS for pane in windows.panes(*window, 3, 5)]
SUN = (.78, .5, -.12)
TABLES = ((9.4, 8.6), (8.6, 6.6), (6.9, 4.7))
MINT, CREAM, YOLK, NAVY, BEECH = "#70c8b4", "#fff0cc", "#ffcc48", "#405498", "#f0c488"
TRAYS = ("#f08058", "#58a8d8", YOLK, "#78c078")


def kitchen(s):
    area = quad(*SERVERY, 0)
    with s.layer(clip=s.project(area)):
        s.flat(area, s.fade((4, 2.4, 0), (4, 1, 0), "#c8b498", "#fff0d0"))
        for y in steps(1, 2.5, 11):
            s.line([(1, y, .8), (9, y, .8)], "#a89880", .007)
        for x in steps(1, 9, 50):
            s.line([(x, 1, .8), (x, 2.6, .8)], "#a89880", .007)
        s.box((1.7, 4.2), (1.78, 1.82), (.5, .8), STEEL)
        for x in steps(2, 3.9, 6):
            dining.stack(s, (x, 1.82, .65), s.random.randint(5, 12), .14, s.random.choice((CHINA, "#b8e0f0")))
        s.tube([(4.5, 2.25, .75), (6.2, 2.25, .75)], STEEL, .03)
        for x in steps(4.6, 5.2, 4):
            dining.ladle(s, (x, 2.25, .75), s.between(.4, .6))
        for x, size in ((5.55, .6), (5.98, .5)):
            dining.hanging_pan(s, (x, 2.25, .75), size, "#98a4b8")
        s.box((6.5, 8.4), (0, 2.2), (.4, .8), STEEL)
        for y in (1.25, 1.72):
            s.flat(quad((6.65, 7.9), (y, y + .3), .4), "#f8a048", stroke="#585868", stroke_width=2)
        s.flat(area, s.fade((4, 2.45, 0), (4, 1.7, 0), ("#805040", .55), ("#805040", 0)))
    s.line(area + area[:1], s.lit(NAVY, .7), .08)


def mural(s):
    """Pip the Lark with a spoon, as the art club sees him."""
    with decal.upon(s, (10.1, 2.85, 0), 1.05):
        s.polygon(star(0, 0, 118, 96, 16), "#f8a878")
        s.ellipse(0, 0, 90, 90, "#a8dcec", stroke=CREAM, stroke_width=5)
        s.path("M-16 60V78M16 60V78M-26 79H-8M8 79H26", stroke="#e07830", stroke_width=5)
        decal.shape(s, "M44 20L84-4L76 20L88 28L48 48z", "#e8a830", 2)
        decal.shape(s, "M0-54Q40-54 44-12Q74 62 0 64Q-74 62-44-12Q-40-54 0-54", YOLK, 2)
        decal.shape(s, "M-30 2H30Q26 40 0 48Q-26 40-30 2", "#ffffff", 1.5)
        decal.shape(s, "M-14-52L-19-74L-7-64L0-79L7-64L19-74L14-52z", "#f0a020", 1.5)
        decal.shape(s, "M-12-16L0-24L12-16L0-3z", "#f07830", 1.5)
        s.path("M-27-27Q-20-38-13-27M13-27Q20-38 27-27", stroke="#483030", stroke_width=3.5)
        s.path("M-62 24L-70-30", stroke="#788098", stroke_width=5)
        s.ellipse(-72, -42, 10, 15, "#f0f4f8", stroke="#788098", stroke_width=2)
        decal.shape(s, "M-42 2Q-76-6-68 16Q-60 34-44 30z", "#e8a830", 2)


def back_wall(s):
    walls.plaster(s, WIDTH, HEIGHT, CREAM, 1.5, MINT, tiled=True)
    s.face(quad((0, WIDTH), (4.15, 4.3), 0), MINT)
    for i, x in enumerate(steps(.1, WIDTH - .3, 38)):
        s.flat(upright(circle(x, 4.22, .06, 4)), (YOLK, CREAM)[i % 2])
    s.seed("kitchen")
    kitchen(s)
    dining.menu_board(s, (2.8, 3.98, -.03), 1.6, "LUNCH", (("Fish stew", "3"), ("Bread", "free"), ("Oat square", "1")),
                      BEECH)
    with s.place(4.1, 3.1, -.02):
        lettering.sign(s, ("HAVE YOU EATEN?",), 3.3, .33, NAVY, "#ffe080", CREAM)
    with s.place(1.14, 1.7, 0):
        lettering.sign(s, ("TAKE", "A", "TRAY"), .34, .11, "#f08058", "#ffffff", CREAM)
    outdoors.awning(s, (1.5, 7.7), 2.5, .45, .25, (YOLK, "#ffffff"), 21)
    s.glow(*s.at((4.4, 1.9, 0)), 330, 80, "#ffc060", .45)
    mural(s)
    with s.place(8.3, 3.3, 0):
        clocks.wall_clock(s, .22)
    with s.place(7.95, 1.62, 0):
        lettering.board(s, .9, .7, "#d0a068", BEECH)
        for x, y, color in ((.05, .25, "#ffffff"), (.33, .08, "#ffe0e8"), (.6, .26, "#fff4b0")):
            schoolroom.notice(s, x, y, .25, .36, color)


def roof(s):
    s.flat(quad((0, WIDTH), HEIGHT, (0, DEPTH)), s.lit("#f0f0ec", .45))
    for x in (9, 6.5, 4, 1.5):
        s.flat(quad((x + .4, x + 1.9), HEIGHT, (3, 9.5)), "#b8e4ff", stroke="#ffffff", stroke_width=3)
        for z in steps(3, 9.5, 9):
            s.line([(x + .4, HEIGHT, z), (x + 1.9, HEIGHT, z)], "#ffffff", .035)
    for x in (11.3, 8.9, 6.4, 3.9, 1.4):
        s.tube([(x, 4.45 + i % 2 * .5, z) for i, z in enumerate(steps(DEPTH, 4, 15))], MINT, .04)
        for y in (4.45, 4.96):
            s.tube([(x, y, z) for z in (DEPTH, 7, 4)], MINT, .075)


def window_wall(s):
    walls.plaster(s, DEPTH, HEIGHT, CREAM, .8, MINT, [quad(*window, 0) for window in WINDOWS], True)
    for xs, ys in WINDOWS:
        windows.sash(s, xs, ys, "#ffffff", 3, 5)
        with s.place(xs[0] + .5, .85, -.12):
            plants.pot_plant(s, .3)


def tray(s, x, y, z, color):
    s.loft(*(level(rounded((x - .22, x + .22), (z - .16, z + .16), .04), v) for v in (y, y + .02)), color)


def heap(s, x, width, paint_one):
    """A basket on the counter, piled high."""
    for row in (2, 1, 0):
        for u in steps(x + .07 + row * .05, x + width - .07 - row * .05, int(width / .1) - row):
            paint_one((u, 1.03 + row * .055, .15 + row * .06))
    s.box((x, x + width), (.95, 1.05), (.05, .1), "#c89050")


def counter(s):
    """With its front at z = 0: trays, then stew, bread, eggs and apples, and last the till."""
    effects.contact_shadow(s, (0, 5.6), (0, .8))
    s.box((0, 5.6), (0, .9), (0, .8), NAVY)
    for x in steps(.1, 5.5, 37):
        s.line([(x, .12, 0), (x, .85, 0)], s.lit(mix(NAVY, "#ffffff", .25), .7), .012)
    campus.badge(s, 2.6, .38, .19)
    s.box((-.04, 5.64), (.9, .95), (-.04, .8), STEEL)
    s.box((4.95, 5.35), (.95, 1.12), (.15, .5), "#e86850")
    s.box((5, 5.3), (1.12, 1.32), (.35, .48), "#e86850")
    s.flat(quad((5.04, 5.26), (1.2, 1.29), .35), "#c8f8d0")
    heap(s, 4.1, .6, lambda spot: solids.ball(s, (spot[0], spot[1] + .04, spot[2]), .05, s.random.choice(
        ("#e84838", "#e84838", "#a8d048"))))
    heap(s, 3.5, .5, lambda spot: s.ellipse(*s.at((spot[0], spot[1] + .03, spot[2])), 4, 5.2, "#fff0dc",
                                            stroke="#b89878", stroke_width=.5))
    heap(s, 2.65, .75, lambda spot: dining.bun(s, spot, size=1.2))
    s.tube([(2.1, 1.3, .35), (2.36, 1.68, .35)], STEEL, .025)
    for x, radius, color in ((2.1, .27, "#e86850"), (1.42, .23, STEEL)):
        dining.stockpot(s, (x, .95, .35), radius, color)
        s.flat(level(circle(x, .35, radius * .95), .95 + radius * 1.5), "#f0a048")
    dining.stack(s, (.92, .95, .25), 8)
    for i in range(10):
        tray(s, .4, .95 + i * .028, .25, TRAYS[i % 4])
    for x, name in ((1.15, "Soup"), (1.85, "Stew"), (2.78, "Bread"), (3.5, "Eggs")):
        with s.place(x, .76, -.05):
            lettering.sign(s, (name,), .46, .11)
    for z in (-.12, -.22, -.32):
        s.tube([(0, .7, z), (5.6, .7, z)], STEEL, .028)
    effects.steam(s, [(2.05, 1.38, .35), (1.42, 1.32, .35)], .75)


def trash_can(s):
    effects.blob_shadow(s, 0, 0, .35)
    solids.turned(s, [(0, .23), (.75, .28)], "#58a078")
    solids.turned(s, [(.75, .3), (.82, .3), (.95, .22), (1.02, .06)], STEEL)
    with decal.facing(s, (0, .5, 0)):
        s.path("M-12 0H10M-6-5V5M0-6V6M6-4V4M-12 0L-16-4V4zM10-4L16 0L10 4z", stroke="#ffffff", stroke_width=1.8)


def long_table(s, x, z):
    def trestle(zs, top, color):
        for u in (1.4, -1.4):
            s.tube([(u, 0, zs[0]), (u, top - .04, zs[0] + .04), (u, top - .04, zs[1] - .04), (u, 0, zs[1])], NAVY, .045)
        s.box((-1.7, 1.7), (top - .05, top), zs, color)

    with s.place(x, 0, z):
        trestle((.5, .78), .45, TRAYS[0])
        trestle((-.38, .38), .74, BEECH)
        trestle((-.78, -.5), .45, TRAYS[0])


def lunches(s, x, z):
    s.seed(z)
    effects.sunlight(s, SUN, GLASS, quad((x - 1.7, x + 1.7), .74, (z - .38, z + .38)), .74, color="#383020")
    with s.place(x, .74, z):
        solids.turned(s, [(0, .07), (.12, .085), (.22, .055), (.27, .07)], "#b8e4f4", .5, .1, .85)
        for u, color in ((.3, "#e84838"), (.22, YOLK)):
            with s.place(u, 0, .05):
                dining.bottle(s, .17, color)
        for u in (1.15, -.35, -1.2)[:s.random.randint(2, 3)]:
            w = s.random.choice((-.16, .16))
            tray(s, u, 0, w, s.random.choice(TRAYS[:2]))
            dining.tumbler(s, (u + .14, .02, w + .08), "#ffffff")
            solids.turned(s, [(.02, .05), (.05, .085), (.09, .1)], CHINA, u - .08, w)
            s.flat(level(circle(u - .08, w, .085), .09), "#e88838")
            dining.bun(s, (u + .1, .02, w - .08))


def paint(daylight):
    s = Stage(daylight, eye=(3.3, 1.75, 1.9), turn=23, focal=610, horizon=325)
    windows.grounds(s, [(24, y, z) for y, z in ((2.6, 24), (1.4, 20), (2.8, 16), (1.2, 12.5), (2.2, 9))])
    s.light = replace(daylight, sun=(.1, .75, -.6), key="#fffcf0", shade="#ccc4cc", hour=11.95)
    floor = quad((0, WIDTH), 0, (0, DEPTH))
    with s.layer(clip=s.project(floor)):
        floors.tiles(s, WIDTH, DEPTH, .5, ("#e8e0cc", "#98c8bc"))
    effects.sheen(s, GLASS, floor)
    for x, z in TABLES:
        effects.contact_shadow(s, (x - 1.5, x + 1.5), (z - .5, z + .5))
    effects.sunlight(s, SUN, GLASS, floor, color="#584020",
                     blockers=lambda s: [long_table(s, *spot) for spot in TABLES])
    with s.place(0, 0, DEPTH):
        back_wall(s)
    with s.place(WIDTH, 0, DEPTH, 90):
        window_wall(s)
    roof(s)
    effects.gloom(s, [(WIDTH, 0, DEPTH), (WIDTH, HEIGHT, DEPTH)])
    for spot in TABLES:
        long_table(s, *spot)
        lunches(s, *spot)
    with s.place(6.85, 0, 7.9):
        trash_can(s)
    with s.place(1.3, 0, 7.9, size=.92):
        counter(s)
    for start, end in (((6.4, 4.45, 9.6), (11.3, 4.45, 5.4)), ((1.4, 4.45, 9.2), (6.4, 4.45, 6.6))):
        ornaments.bunting(s, swag(start, end, .5, 27), (NAVY, YOLK, "#ffffff", TRAYS[0]), .28)
    effects.falloff(s, 560, 250, "#b8acc0", "#fffaf0")
    with effects.sun_at(s, SUN):
        effects.sunbeams(s, [[(WIDTH, y, z) for y in (4.3, 3.7, 3.3, 2.6)] for z in (8.8, 6.8)], 7)
    s.glow(850, 220, 260, 240, "#fff4d0", .25)
    return s.svg(bloom=.14)
