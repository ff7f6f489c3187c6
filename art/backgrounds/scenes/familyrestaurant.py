"""The Copper Pot at lunchtime: red booths along the windows, and the kitchen glowing through its hatch."""
from dataclasses import replace

from kit import (decal, dining, drapery, effects, floors, furniture, lamps, lettering, light, plants, solids, walls,
                 windows)
from kit.color import mix
from kit.dining import CHINA, STEEL
from kit.geometry import circle, level, quad, rounded, spline, steps, upright
from kit.palette import COPPER, GILT
from kit.stage import Stage
from kit.typeface import SERIF

VARIANTS = {"familyrestaurant": light.MORNING}

WIDTH, HEIGHT, DEPTH = 6.4, 3.5, 8
HATCH = (1.25, 3.75), (1.15, 2.2)
BOOTHS = (6.9, 4.85)
WINDOWS = [((DEPTH - z - .7, DEPTH - z + .7), (1.1, 2.85)) for z in (*BOOTHS, 2.8)]
GLASS = [[(WIDTH, y, DEPTH - x) for x, y, _ in pane] for window in WINDOWS for pane in windows.panes(*window, 3, 4)]
SUN = (.72, .62, .2)
OAK, DARK_OAK, LEATHER, BRICK, SAGE = "#c08850", "#74482f", "#c8483c", "#c87858", "#588870"


def kitchen(s):
    """As much as can be seen through the hatch."""
    s.flat(quad(*HATCH, 0), "#ffe8b8")
    with s.layer(clip=s.project(quad(*HATCH, 0))):
        for row, y in enumerate(steps(.9, 2.5, 13)):
            for x in steps(1, 5, 17):
                x += row % 2 * .125
                s.flat(quad((x, x + .24), (y, y + .122), 1.6), mix("#f8d898", "#d8a868", s.between(0, .5)))
        s.box((1, 5), (.5, 1.05), (1, 1.6), "#585060")
        s.tube([(1, 2.2, 1.5), (5, 2.2, 1.5)], STEEL, .03)
        for x in steps(1.5, 2.1, 4):
            dining.ladle(s, (x, 2.2, 1.5), s.between(.35, .55))
        for x, size in ((3.5, .5), (3.85, .42), (4.15, .36)):
            dining.hanging_pan(s, (x, 2.2, 1.5), size)
        for x, radius, color in ((1.8, .2, STEEL), (2.8, .36, COPPER), (3.7, .22, COPPER)):
            dining.stockpot(s, (x, 1.08, 1.2), radius, color)
        effects.steam(s, [(2.7, 1.62, 1.2), (2.95, 1.62, 1.2), (1.8, 1.4, 1.2)], .7)


def fish_pie(s, spot):
    with decal.facing(s, spot):
        decal.shape(s, "M-15-7H15L12 0H-12z", "#4878a8", .4)
        decal.shape(s, "M-16-7Q0-18 16-7Q0-4-16-7", "#e8a850", .4)
        decal.shape(s, "M-7-11Q-2-16 4-11.5L8-14V-8.5L4-10.5Q-2-6-7-11", "#ffe0a0", .4)


def steak(s, spot):
    dining.plate(s, spot, .17)
    with decal.facing(s, spot):
        s.path("M-13-2Q-15-7-9-6Q-4-9 2-6Q12-8 13-2Q0 2-13-2", "#78b850")
        decal.shape(s, "M-10-3Q-12-8-3-8Q10-9 10-4Q8 0 0-1Q-8 0-10-3", "#985034", .4)
        s.path("M-7-3L-4-7M-2-2.5L1-7M3-2.5L6-7", stroke="#48241c", stroke_width=.9)


def hatch(s):
    (left, right), (sill, head) = HATCH
    kitchen(s)
    for x in (left, right):
        s.box((x - .07, x + .07), (sill, head), (-.06, .1), DARK_OAK)
    s.box((left - .2, right + .2), (head, head + .14), (-.1, 0), DARK_OAK)
    s.box((left - .15, right + .15), (sill - .07, sill), (-.35, .1), OAK)
    for x in (1.6, 1.78, 1.96, 3.2, 3.38):
        with s.place(x, head - .17, -.11):
            lettering.board(s, .12, .2, "#ffffff")
            for y in (.04, .08, .12):
                s.line([(.02, y, 0), (s.between(.06, .1), y, 0)], "#505888", .008)
    dining.stack(s, (1.48, sill, -.15), 7, .13)
    fish_pie(s, (2.1, sill, -.2))
    fish_pie(s, (3.1, sill, -.2))
    solids.turned(s, [(sill, .06), (sill + .05, .05), (sill + .08, .008), (sill + .1, .015)], GILT, 3.55, -.25)
    s.glow(*s.at((2.5, 1.7, 0)), 210, 110, "#ffb050", .35)


def swing_door(s):
    s.box((0, .95), (0, 2.25), (-.05, 0), DARK_OAK)
    s.face(quad((.07, .88), (0, 2.17), -.05), SAGE)
    s.face(quad((.07, .88), (.04, .3), -.05), GILT)
    s.face(quad((.74, .83), (1, 1.32), -.05), GILT)
    s.flat(upright(circle(.47, 1.62, .19), -.05), "#ffe8b0", stroke=COPPER, stroke_width=4)


def name_board(s):
    with decal.upon(s, (2.55, 2.8, -.03)):
        s.path("M-112-22Q0-58 112-22Q126 4 112 30H-112Q-126 4-112-22", "#fff0d0", stroke=DARK_OAK, stroke_width=5)
        lettering.words(s, "The Copper Pot", 0, 16, 31, "#983c20", SERIF)
        s.path("M-17-22H17", stroke=DARK_OAK, stroke_width=2.5)
        decal.shape(s, "M-12-26H-3V-30H3V-26H12V-14Q12-10 8-10H-8Q-12-10-12-14z", COPPER, .8)


def back_wall(s):
    s.face(quad((0, WIDTH), (0, HEIGHT), 0), BRICK)
    s.seed("bricks")
    for row, y in enumerate(steps(1, HEIGHT, 28)):
        for x in steps(0, WIDTH - .36, 26):
            x += row % 2 * .12
            s.flat(quad((x, x + .228), (y, y + .078), 0),
                   s.lit(mix("#b85c44", s.random.choice(("#e89868", "#784038")), s.between(0, .6)), .7))
    s.face(quad((0, WIDTH), (0, 1.05), 0), SAGE)
    for x in steps(0, 5.8, 11):
        walls.panel(s, (x + .05, x + .53), (.18, .92), 0, SAGE)
    hatch(s)
    with s.place(.1, 0, 0):
        swing_door(s)
    name_board(s)
    dining.menu_board(s, (4.6, 2.75, -.03), 1.1, "TODAY", (("Onion soup", "4"), ("Fish pie", "7"), ("Omelet", "5"),
                                                          ("Side salad", "2"), ("STEAK", "19")), OAK)
    with decal.upon(s, (4.6, 2.75, -.03), 1.1):
        s.rect(-46, 70, 92, 12, "none", stroke="#ffe090", stroke_width=.8)
    for y, pans in ((2.95, ((5.45, .5), (5.8, .44), (6.13, .38))), (2.25, ((5.42, .34), (5.72, .42), (6.08, .52)))):
        s.tube([(5.27, y, -.04), (6.3, y, -.04)], "#584850", .03)
        for x, size in pans:
            dining.hanging_pan(s, (x, y, -.05), size)
    for x, size in ((.35, .5), (.72, .6), (1.08, .44)):
        dining.hanging_pan(s, (x, 3.02, -.03), size)


def gingham(row, column):
    return mix("#fffaf0", "#e04840", .42 * (row % 4 < 2) + .42 * (column % 4 < 2))


def window_wall(s):
    walls.plaster(s, DEPTH, HEIGHT, "#ffe8b8", 1.05, SAGE, [quad(*window, 0) for window in WINDOWS])
    for (left, right), ys in WINDOWS:
        windows.sash(s, (left, right), ys, "#fff4dc", 3, 4)
        drapery.cloth(s, [[(x, y, -.1) for y in (2.95, 2.8, 2.66)] for x in (left - .1, right + .1)], gingham, 7, .03)
        with s.place(left + .3, 1.1, -.12):
            plants.pot_plant(s, .2)
        with decal.upon(s, (right + .33, 1.75, 0)):
            for y in (-36, 0, 36):
                s.ellipse(0, y, 14, 14, CHINA, stroke="#4870b0", stroke_width=3)
                s.path(f"M-7 {y}q5-6 10 0l4-3v6l-4-3q-5 6-10 0", "#4870b0")


def ceiling(s):
    s.flat(quad((0, WIDTH), HEIGHT, (0, DEPTH)), s.lit("#f8d8a8", .4))
    for x in steps(0, WIDTH, 15):
        s.line([(x, HEIGHT, 2), (x, HEIGHT, DEPTH)], s.lit(OAK, .3), .02)
    for z in (7.85, 6.85, 5.85, 4.85):
        s.box((0, WIDTH), (HEIGHT - .2, HEIGHT), (z, z + .16), "#a06c44")


def bench_back(s):
    """Fluted leather on an oak partition."""
    s.box((0, 1.6), (0, 1.2), (-.04, .04), OAK)
    for x in steps(1.38, .04, 7):
        drapery.cushion(s, (x - .01, x + .22), (.42, 1.16), (-.18, -.02), LEATHER, .45)
    s.box((-.03, 1.6), (1.2, 1.25), (-.07, .07), DARK_OAK)


def seat(s, zs):
    s.box((.03, 1.6), (0, .32), zs, DARK_OAK)
    drapery.cushion(s, (0, 1.6), (.3, .5), zs, LEATHER, .25)


def booth(s, meal):
    """From its aisle end, with the table at z = 0."""
    with s.place(0, 0, 1):
        bench_back(s)
    seat(s, (.42, .88))
    solids.turned(s, [(0, .22), (.04, .05), (.72, .05)], "#584850", .4)
    s.loft(*(level(rounded((-.05, 1.6), (-.4, .4), .08), y) for y in (.71, .76)), "#e8b070")
    s.flat(quad((-.05, 1.6), .76, (-.14, .14)), s.lit(CHINA, .9))
    for x, color in ((1.3, "#d83830"), (1.2, "#f0c030")):
        with s.place(x, .76, .05):
            dining.bottle(s, .2, color)
    with s.place(.95, .76, .1, 35):
        lettering.sign(s, ("MENU", "~"), .2, .06, "#386050", "#ffe0a0")
    meal(s)
    seat(s, (-.95, -.42))


def lunch(s):
    s.glow(*s.at((.6, .76, 0)), 110, 22, "#fff0b8", .6)
    fish_pie(s, (.55, .76, .24))
    for spot in ((.2, .76, .22), (.6, .76, -.3)):
        dining.tumbler(s, spot, "#ffec80")
    steak(s, (.35, .76, -.18))


def places_laid(s):
    for z in (.24, -.24):
        dining.plate(s, (.35, .76, z))


def booths(s):
    for z, meal in zip(BOOTHS, (places_laid, lunch)):
        with s.place(WIDTH - 1.6, 0, z):
            booth(s, meal)
            s.tube([(0, 0, 1), (0, 1.32, 1)], OAK, .1)
            solids.ball(s, (0, 1.38, 1), .07, COPPER)
    with s.place(WIDTH - 1.6, 0, BOOTHS[-1] - 1):
        s.box((0, 1.6), (0, 1.2), (-.04, .04), OAK)
        walls.panel(s, (.1, 1.5), (.2, 1.08), -.04, OAK)
        s.tube([(0, 0, 0), (0, 1.32, 0)], OAK, .1)
        solids.ball(s, (0, 1.38, 0), .07, COPPER)


def small_table(s):
    for x, z, turn in ((-.45, .55, -35), (.6, .4, 55)):
        with s.place(x, 0, z, turn):
            furniture.chair(s, OAK, LEATHER)
    furniture.table(s, .5, .5, OAK)
    reach = [(-.53, .5), (-.52, .64), (-.51, .77), *((t, .78) for t in steps(-.45, .45, 19)), (.51, .77), (.52, .64),
             (.53, .5)]
    drapery.surface(s, [[(x, min(y, v), z) for x, y in reach] for z, v in reach], gingham)
    if not s.ink:
        with s.place(0, .78, .1):
            plants.flower_pot(s, .075, "#ffc840")
        for x in (-.28, .28):
            dining.plate(s, (x, .78, -.15))
        dining.bun(s, (.28, .79, -.15))


def herbs(s, x, z):
    s.line([(x, HEIGHT - .2, z), (x, 3.1, z)], "#d8b880", .01)
    color = s.random.choice(("#688850", "#889858", "#9878b0"))
    for _ in range(26):
        lean = s.between(-.11, .11)
        s.line(spline([(x, 3.14, z), (x + lean * .7, 3, z), (x + lean, s.between(2.78, 2.92), z)], 3),
               s.lit(color, s.between(.1, 1)), .018)


def paint(daylight):
    s = Stage(daylight, eye=(2.3, 1.62, 2), turn=21, focal=620, horizon=300)
    windows.grounds(s, [(15, 1, z) for z in (26, 21, 16, 12, 8)])
    s.light = replace(daylight, sun=(-.2, .7, -.55), key="#fff4dc", shade="#c0acb8")
    floor = quad((0, WIDTH), 0, (0, DEPTH))
    with s.layer(clip=s.project(floor)):
        floors.floorboards(s, WIDTH, DEPTH, "#c89058")
    effects.contact_shadow(s, (4.8, WIDTH), (3.9, DEPTH))
    effects.blob_shadow(s, 2, 5.7, .65)
    effects.sunlight(s, SUN, GLASS, quad((0, 4.8), 0, (0, DEPTH)), color="#806440")
    with s.place(0, 0, DEPTH):
        back_wall(s)
    with s.place(WIDTH, 0, DEPTH, 90):
        window_wall(s)
    effects.gloom(s, [(WIDTH, 0, DEPTH), (WIDTH, HEIGHT, DEPTH)], [(0, 3.25, DEPTH), (WIDTH, 3.25, DEPTH)])
    ceiling(s)
    booths(s)
    with s.place(2, 0, 5.7, 25):
        small_table(s)
    s.seed("herbs")
    for x in (4.1, 4.35, 4.6):
        herbs(s, x, 5.85)
    effects.falloff(s, 620, 240, "#988098", "#fff4e4")
    for z in BOOTHS:
        lamps.shade_lamp(s, (5.5, 2.3, z - .1), HEIGHT, COPPER)
    with effects.sun_at(s, SUN):
        effects.sunbeams(s, [[(WIDTH, y, z) for y in (2.6, 2.2, 2, 1.6)] for z in BOOTHS], 3.6)
    effects.dust(s, 720, 260, 200, 130)
    return s.svg(bloom=.22)
