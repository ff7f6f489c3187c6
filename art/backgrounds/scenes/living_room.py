"""The east wing's drawing room, built for royalty and lived in by two teenagers."""
from dataclasses import replace

from kit import (books, clocks, dining, drapery, effects, floors, lamps, lettering, light, ornaments, plants, skies,
                 walls, windows)
from kit.canvas import SHEET
from kit.color import mix
from kit.geometry import arch, circle, crown, level, quad, rounded, spline, steps, upright
from kit.palette import GILT, OAK, PLASTER
from kit.stage import Stage

VARIANTS = {"mansionwing_morning": light.MORNING, "mansionwing_night": light.NIGHT}

WIDTH, HEIGHT, DEPTH = 8, 4.3, 7.5
WINDOWS, HALF, SILL, SPRING = (2.3, 4.25, 6.2), .56, .95, 3.1
OPENINGS = [upright(arch(x, HALF, SILL, SPRING), DEPTH) for x in WINDOWS]
GLASS = [pane for x in WINDOWS for pane in windows.panes((x - HALF, x + HALF), (SILL, SPRING + .54), 3, 5, DEPTH)]
DAYLIGHT = dict(sun=(-.56, .6, .42), key="#fff6e2", shade="#b4a4bc")
LOW_SUN = (-.46, .42, .78)
LAMPLIGHT = dict(sun=(.1, .62, -.6), key="#fff0d8", shade="#a898b8")
HEARTH, SOFA, TELEVISION = (WIDTH, 0, 4.95, 90), (3.75, 0, 5.75, -14), (6.95, 0, 6.6, 48)
READING_LAMP, CHANDELIER = (2.3, 0, 5.75), (5.2, 2.75, 5.1)
MOON = (119, 151)
VELVET, MARBLE, CURTAIN = "#4c9494", "#d8ccc4", "#c04850"


def garden(s):
    skies.backdrop(s)
    if s.light.stars:
        s.rect(0, 0, 600, 400, "#4870d8", opacity=.4)
        s.glow(*MOON, 120, 120, "#a8c8ff", .7)
        for _ in range(160):
            r = s.between(.4, 1)
            s.ellipse(s.between(40, 540), s.between(50, 240), r, r, "#ffffff")
    else:
        skies.cumulus(s, (90, 260, 100, 100), (420, 275, 130, 80))
    skies.ridge(s, 46, mix(s.light.haze, s.light.sky[1], .3))
    s.rect(0, s.horizon, 700, 80, s.light.leaf[2])
    for i, x in enumerate(steps(0, 18, 7)):
        s.seed(x)
        plants.foliage(s, (x, s.between(.2, 1.6), 24), 2.6, 2.2, s.light.autumn if i % 3 < 2 else None, 18, .18)


def shell(s):
    with s.layer(clip=s.project(quad((0, WIDTH), 0, (0, DEPTH)))):
        floors.parquet(s, WIDTH, DEPTH)
    with s.layer("screen", blur="3 9", opacity=.14), s.mirrored():
        for points in OPENINGS:
            s.flat(points, s.light.sky[2])
    floors.carpet(s, (2.5, 6.7), (3.1, 6.1), "#a03c44", "#34446c")
    floors.medallion(s, 4.6, 4.6, .9, "#a03c44", "#34446c")
    s.mottle(s.project(quad((2.5, 6.7), 0, (3.1, 6.1))), "#e8b098", ".25 .6", .13)
    s.flat(quad((0, WIDTH), HEIGHT, (0, DEPTH)), s.lit(PLASTER, .35))
    for x in steps(.8, 7.2, 6):
        for z in steps(3, 6.75, 4):
            for half, color, amount in ((.52, PLASTER, 0), (.46, GILT, .3), (.43, "#90b0a8", .3), (.08, GILT, .6)):
                s.flat(quad((x - half, x + half), HEIGHT, (z - half, z + half)), s.lit(color, amount))
    with s.place(0, 0, DEPTH):
        walls.damask(s, WIDTH, HEIGHT, "#86ac98", OAK, [[(x, y, 0) for x, y, _ in points] for points in OPENINGS])
    with s.place(WIDTH, 0, DEPTH, 90):
        walls.damask(s, 6, HEIGHT, "#98bca0", OAK)
        with s.place(.75, 2.6, 0):
            mirror(s)
        ornaments.seascape(s, (3.75, 4.6), (2.6, 3.2), "#8878a0", "#585860")
        chore_chart(s)
    with s.layer("multiply", blur=12, opacity=.5):
        s.line([(WIDTH, 0, DEPTH), (WIDTH, HEIGHT, DEPTH)], "#605080", .4)
        s.line([(0, 3.8, DEPTH), (WIDTH, 3.8, DEPTH), (WIDTH, 3.8, 3)], "#605080", .3)
    with s.place(0, 0, DEPTH):
        for x in WINDOWS[::-1]:
            windows.arched(s, x, HALF, SILL, SPRING)
            for side in (1, -1):
                drapery.tied_curtain(s, x + side * .88, -side * .46, 3.84, CURTAIN)
            s.tube([(x - .92, 3.85, -.15), (x + .92, 3.85, -.15)], GILT, .05)
        with s.place(2.1, SILL, -.1):
            plants.pot_plant(s, .22)


def mirror(s):
    glass = [(x * .33, y * .52, -.03) for x, y in circle(0, 0, 1)]
    s.flat(glass, s.fade((-.3, .5, 0), (.3, -.5, 0), "#88a0b8", "#e8f0f0", "#98b0c0", "#c0c8c8", "#687890"))
    s.tube(glass + glass[:1], GILT, .08)
    s.flat(upright(crown(0, .54, .12), -.03), s.lit(GILT, .8))


def chore_chart(s):
    """Marisa's column is full of ticks."""
    with s.place(3.72, 1.3, -.02, size=.94):
        s.box((0, .7), (0, .92), (-.015, 0), "#fffdf4")
        lettering.label(s, "CHORES", (.35, .8, 0), .1, "#484068")
        for x, name, color in ((.44, "R", "#3860b0"), (.61, "M", "#c04868")):
            lettering.label(s, name, (x, .67, 0), .1, color)
            s.line([(x - .085, .04, 0), (x - .085, .76, 0)], "#8888a8", .005)
        for y, chore in zip(steps(.54, .06, 5), ("Trash", "Dishes", "Laundry", "Dusting", "Toast")):
            s.line([(.02, y + .1, 0), (.68, y + .1, 0)], "#8888a8", .005)
            lettering.label(s, chore, (.03, y + .01, 0), .072, "#484068", anchor="start")
            for x in (.61, .44) if chore == "Trash" else (.61,):
                s.line(upright([(x - .035, y + .04), (x - .01, y + .01), (x + .04, y + .075)]), "#38985c", .014)
        s.flat(quad((.35, .53), (.01, .16), -.02), "#ffe060")
        lettering.label(s, "NO", (.44, .05, -.02), .09, "#c03838")


def doodle(s):
    """Rex's drawing of the school's lark, half a metre wide and taped up by its corners."""
    s.face(upright([(-.25, -.19), (.25, -.16), (.24, .19), (-.26, .16)]), "#fffdf4")
    for color, stroke in (("#a06838", [(.08, .03), (-.04, .05), (-.14, -.02), (-.03, -.08), (.09, -.03), (.13, .07),
                                       (.07, .11), (.04, .04)]),
                          ("#a06838", [(-.13, -.01), (-.2, .06), (-.16, -.02), (-.21, -.01)]),
                          ("#f09020", [(.13, .09), (.21, .06), (.13, .04)]),
                          ("#303040", [(.09, .07), (.092, .072)]),
                          *(("#f09020", [(x, -.08), (x - .01, -.14), (x + .025, -.135)]) for x in (-.07, -.01, .05))):
        s.line(upright(spline(stroke, 4)), color, .014)
    for x, y in ((-.25, .16), (.24, .19)):
        s.line(upright([(x - .03, y + x * .1), (x + .03, y - x * .1)]), "#f0e0a0", .035, opacity=.85)


def fireplace(s):
    s.box((-1.1, 1.1), (0, HEIGHT - .36), (-.22, 0), OAK)
    for drop, out in ((.13, .2), (.26, .1), (.39, .04)):
        s.box((-1.1 - out, 1.1 + out), (HEIGHT - drop, HEIGHT - drop + .13), (-.22 - out, 0), PLASTER)
    for xs in ((-1.02, -.74), (.74, 1.02)):
        walls.panel(s, xs, (1.6, 3.8), -.22, OAK)
    walls.panel(s, (-.66, .66), (1.6, 3.8), -.22, OAK)
    # The wood is paler where a king's portrait used to hang.
    s.flat(quad((-.46, .46), (2.15, 3.3), -.22), s.lit("#e0b078", .8), opacity=.45)
    with s.place(0, 2.72, -.23, size=1.25):
        doodle(s)
    s.line([(0, 3.42, -.23), (0, 3.36, -.25)], GILT, .025)
    s.flat(upright(crown(0, 3.52, .14), -.23), s.lit(GILT, .9))
    s.box((-1.15, 1.15), (0, .05), (-.9, 0), "#a8a0a4")
    s.box((-.95, .95), (.05, 1.36), (-.34, -.22), MARBLE)
    s.mottle(s.project(quad((-.95, .95), (.05, 1.36), -.34)), "#887890", ".09 .03", .3)
    mouth = upright(arch(0, .52, .05, .56), -.34)
    s.flat(mouth, s.fade((0, 1, -.34), (0, 0, -.34), "#180c14", "#583030"), stroke=s.lit(GILT, .4), stroke_width=2)
    with s.layer(clip=s.project(mouth)):
        for y in steps(.1, 1, 11):
            s.line([(-.6, y, -.3), (.6, y, -.3)], "#100810", .008, opacity=.6)
    for x in (-.8, .8):
        s.box((x - .12, x + .12), (.05, 1.2), (-.43, -.34), MARBLE)
        for u in (-.06, 0, .06):
            s.line([(x + u, .28, -.43), (x + u, 1.02, -.43)], s.lit(MARBLE, 0), .014)
        for y in (.05, 1.1):
            s.box((x - .15, x + .15), (y, y + .12), (-.46, -.34), MARBLE)
    for x in (-.6, -.2, .2):
        s.line(upright(spline([(x, 1.28), (x + .2, 1.18), (x + .4, 1.28)]), -.35), s.lit(GILT, .7), .025)
    s.box((-1.12, 1.12), (1.34, 1.44), (-.52, -.22), MARBLE)
    for start, end in (((-.3, .16), (.3, .2)), ((-.22, .32), (.26, .14)), ((-.26, .12), (.18, .33))):
        s.tube(upright([start, end], -.36), "#785038", .09)
    with s.place(0, 1.44, -.38):
        mantel_ornaments(s)


def mantel_ornaments(s):
    for x in (-.92, .92):
        s.lathe(x, 0, [(0, .07), (.04, .02), (.14, .035), (.18, .015), (.3, .04)], GILT)
        s.line([(x, .32, 0), (x, .5, 0)], s.lit("#fffaf0", 1), .028)
    s.lathe(-.55, 0, [(0, .05), (.12, .1), (.24, .04), (.3, .06)], "#88a8e0")
    plants.foliage(s, (-.55, .44, 0), .17, .14, s.light.autumn, 5, .2, .025)
    s.tube(upright(arch(0, .08, .38, .41)), GILT, .018)
    s.box((-.14, .14), (.04, .36), (-.07, .07), "#c89040")
    for y in (0, .35):
        s.box((-.17, .17), (y, y + .04), (-.09, .09), GILT)
    clocks.dial(s, .2, -.07, .11, 6 + 10 / 60)  # stopped on the morning that the court left
    with s.place(.52, 0, 0, -15, 1.25):
        toaster(s)


def toaster(s):
    s.line(spline([(.12, .03, 0), (.2, .01, -.12), (.22, -.3, -.14), (.19, -.45, -.14)]), "#302838", .01)
    s.flat(quad((.17, .21), (-.5, -.45), -.14), "#302838")
    for z in (.03, -.03):
        s.flat(upright(rounded((-.07, .07), (.1, .25), .03), z), "#f4cc88", stroke="#a06030", stroke_width=1.2)
    drapery.cushion(s, (-.14, .14), (0, .18), (-.08, .08), "#f05848", .3)
    s.tube([(-.11, .025, -.085), (.11, .025, -.085)], "#ffffff", .024)
    s.flat(upright(circle(.06, .09, .02), -.085), "#f0f0f8")


def screen(s):
    """A racing game, left on pause."""
    s.flat(quad((-.53, .53), (.72, 1.3), -.03), s.fade((0, 1.3, 0), (0, .9, 0), "#3c8cf0", "#c0f0ff"))
    for color, shape in (("#58b870", ((-.53, .72), (-.53, 1.02), (-.3, 1.1), (0, 1), (.3, 1.06), (.53, 1), (.53, .72))),
                         ("#606888", ((-.42, .72), (.04, 1), (.1, 1), (.4, .72))),
                         ("#f04848", rounded((-.2, -.04), (.76, .84), .02)),
                         ("#ffe050", rounded((.06, .16), (.86, .91), .015)),
                         ("#ffffff", rounded((-.06, -.02), (1.1, 1.22), .005)),
                         ("#ffffff", rounded((.02, .06), (1.1, 1.22), .005))):
        s.flat(upright(shape, -.03), color)


def television(s):
    effects.contact_shadow(s, (-.7, .7), (-.25, .25))
    s.box((-.7, .7), (0, .58), (-.25, .25), "#805040")
    s.flat(quad((-.64, .64), (.3, .53), -.25), "#281824")
    for x in (-.64, .02):
        walls.panel(s, (x, x + .62), (.05, .26), -.25, "#805040")
    s.box((-.55, -.13), (.3, .41), (-.27, -.2), "#f0f0f8")
    s.line([(-.5, .355, -.27), (-.3, .355, -.27)], "#40d8f0", .014)
    for x in steps(.1, .56, 12):
        s.face(quad((x, x + .035), (.3, .49), -.25), s.random.choice(books.COVERS))
    s.box((-.2, .2), (.58, .61), (-.12, .12), "#383848")
    s.box((-.04, .04), (.61, .7), (0, .03), "#383848")
    s.box((-.57, .57), (.68, 1.34), (-.03, .03), "#303040")
    screen(s)


def sofa(s):
    effects.contact_shadow(s, (-1.15, 1.15), (-.5, .45))
    for x in (-1, 1):
        s.lathe(x, -.38, [(0, .025), (.14, .05)], OAK)
    drapery.cushion(s, (-1.1, 1.1), (.2, 1.02), (.25, .5), VELVET, .25, -.08)
    drapery.cushion(s, (.92, 1.22), (.12, .74), (-.48, .42), VELVET, .45)
    drapery.cushion(s, (-1, 1), (.12, .33), (-.44, .3), mix(VELVET, "#203040", .25), .15)
    for x, sag in ((.31, .02), (-.31, .1), (-.93, .05)):
        drapery.cushion(s, (x, x + .63), (.46, .98), (.08, .32), VELVET, .4, sag * .7)
        drapery.cushion(s, (x, x + .63), (.3, .52), (-.5, .14), VELVET, .35, sag)
    with s.place(.7, .48, -.08, 35):
        drapery.cushion(s, (-.22, .22), (0, .4), (-.07, .07), "#f4c050", .55, .05)
    drapery.cloth(s, [[(x, 1, .5), (x, 1.1, .28), (x + .03, .92, .04), (x + drift, .58, -.02),
                       (x + drift, .54, -.44), (x + drift * 1.3, .36, -.56), (x + drift * 2, hem, -.58)]
                      for x, drift, hem in ((-.72, .02, .2), (-.42, .06, .05), (-.1, .12, .24))],
                  drapery.tartan("#f4dcb0", "#c84038", "#304878"), 4, .018)
    drapery.cushion(s, (-1.22, -.92), (.12, .74), (-.48, .42), VELVET, .45)


def controller(s, color):
    for x in (.06, -.06):
        drapery.cushion(s, (x - .03, x + .03), (0, .04), (-.075, .03), color, .8)
    drapery.cushion(s, (-.08, .08), (.005, .05), (-.03, .04), color, .6)
    for x, button in ((-.05, "#303040"), (.04, "#ffe060"), (.06, "#70e0a0")):
        s.flat(level(circle(x, x / 4, .012, 8), .052), button)


def coffee_table(s):
    effects.contact_shadow(s, (-.6, .6), (-.28, .28))
    for z in (.26, -.26):
        for x in (.58, -.58):
            s.tube(spline([(x, .4, z), (x * 1.07, .28, z), (x, .08, z), (x * 1.06, 0, z)]), OAK, .045)
    s.box((-.62, .62), (.35, .43), (-.29, .29), OAK)
    s.box((-.68, .68), (.43, .46), (-.34, .34), "#c08858")
    for x, z, turn in ((.25, -.12, 20), (.05, -.05, -12)):
        with s.place(x, .462, z, turn):
            s.face(quad((-.13, .13), 0, (-.17, .17)), "#ffffff")
            for row in steps(-.13, .13, 6):
                s.line(level([(-.1, row), (s.between(0, .1), row)]), "#6878b0", .003)
    with s.place(.48, .46, .15):
        books.pile(s, 5, size=.65)
    for x, z, color in ((.15, .2, "#f8a0b0"), (-.12, .22, "#78a0e8")):
        with s.place(x, .46, z, size=1.2):
            dining.mug(s, color)
    for x, z, turn, color in ((-.46, .1, 40, "#e85050"), (-.3, -.18, 0, "#e8e8f8")):
        with s.place(x, .46, z, turn, 1.35):
            controller(s, color)


def footstool(s):
    """Gilt and velvet, and the resting place of a plate of burnt toast."""
    for z in (.2, -.2):
        for x in (.28, -.28):
            s.tube(spline([(x, .28, z), (x * 1.14, .19, z), (x, .05, z), (x * 1.12, 0, z)]), GILT, .045)
    drapery.cushion(s, (-.35, .35), (.24, .44), (-.27, .27), "#e8a040", .4)
    for x in steps(-.32, .32, 22):
        s.line([(x, .27, -.27), (x, .2, -.27)], s.lit(CURTAIN, .5), .014)
    s.lathe(0, 0, [(.44, .1), (.47, .19)], "#ffffff", 16)
    for y, turn in ((.47, 10), (.495, 45)):
        with s.place(0, y, 0, turn):
            s.box((-.08, .08), (0, .022), (-.08, .08), "#583020")


def tall_plant(s):
    s.lathe(0, 0, [(0, .14), (.1, .12), (.4, .24), (.55, .2), (.6, .24)], "#88a8e0")
    s.tube(spline([(0, .6, 0), (.04, 1, 0), (-.02, 1.5, 0)]), OAK, .04)
    plants.foliage(s, (0, 1.6, 0), .4, .5, clumps=12, tone=.12, leaf_size=.05)


def lampshade(s):
    s.lathe(0, 0, [(1.5, .27), (1.85, .15)], "#ffe0a0", 16)
    for x, z in circle(0, 0, .27, 44):
        s.line([(x, 1.5, z), (x, 1.45, z)], s.lit(GILT, .7), .008)


def book_piles(s, *piles):
    for x, z, count in piles:
        with s.place(x, 0, z):
            effects.contact_shadow(s, (-.08, .08), (-.06, .06))
            books.pile(s, count)


def furnishings(s):
    s.seed("books")
    with s.place(7.3, 0, 7.1, size=1.15):
        tall_plant(s)
    book_piles(s, (5.75, 7, 17), (5.6, 6.6, 10))
    for spot, prop in ((TELEVISION, television), (HEARTH, fireplace), (SOFA, sofa)):
        with s.place(*spot):
            prop(s)
    book_piles(s, (7.75, 3.55, 15), (7.4, 3.3, 9))
    with s.place(*READING_LAMP):
        s.lathe(0, 0, [(0, .18), (.05, .03), (.7, .016), (.76, .035), (.82, .016), (1.5, .014)], GILT)
        lampshade(s)
    with s.place(6.3, 0, 5.1, 30):
        effects.contact_shadow(s, (-.3, .3), (-.3, .3))
        footstool(s)
    with s.place(4.45, 0, 4.45, -8):
        coffee_table(s)
    for x, z, count in ((2.05, 4.9, 13), (2.3, 4.6, 6)):
        with s.place(x, 0, z):
            effects.contact_shadow(s, (-.08, .08), (-.06, .06))
            with s.place(0, books.pile(s, count), 0, size=1.2):
                dining.mug(s, "#f8f0e0")


def sunshine(s):
    effects.sunlight(s, LOW_SUN, GLASS, quad(WIDTH - .3, (.05, 3.5), (3.9, 6)), WIDTH - .3, "x", "#604420")
    s.light = replace(s.light, sun=LOW_SUN)
    s.polygon(SHEET, s.gradient((400, 250), (480, 700), ("#706090", 0), ("#706090", .6)),
              style="mix-blend-mode:multiply")
    s.glow(900, -20, 460, 300, "#685888", .6, "multiply")
    effects.sunbeams(s, [[(x + .3, y, DEPTH) for y in (3.5, 3.1, 2.8, 2.3, 1.9, 1.6)] for x in WINDOWS], 5.4)
    for x in WINDOWS:
        s.glow(*s.at((x, 2.2, DEPTH)), 130, 220, "#ffe4b0", .25)
    s.glow(420, 320, 520, 320, "#ffc880", .5, "soft-light")
    effects.dust(s, 420, 270, 330, 140)


def firelight(s, wicks):
    with s.place(*HEARTH):
        fire = s.at((0, .4, -.36))
    with s.place(*READING_LAMP):
        lamp = s.at((0, 1.62, 0))
    with effects.darkness(s, "#6464ac"):
        for x in WINDOWS:
            s.glow(*s.at((x, 2.3, DEPTH)), 120, 300, "#b0d0ff", .95, None)
        s.glow(fire[0] - 40, fire[1] - 20, 560, 480, "#ffb070", 1, None)
        s.glow(lamp[0] + 60, lamp[1] + 110, 400, 300, "#ffd8a0", 1, None)
        s.glow(*s.at(CHANDELIER), 260, 220, "#ffd0a0", .75, None)
        s.glow(430, 460, 300, 140, "#ffd0a0", .7, None)
    s.glow(*MOON, 60, 60, "#c8dcff", .6)
    s.ellipse(*MOON, 13, 13, "#fffcf0", opacity=.85)
    with s.place(*TELEVISION), s.layer(opacity=.85):
        screen(s)
        s.glow(*s.at((0, 1, 0)), 90, 70, "#4890f0", .35, None)
    with s.place(*READING_LAMP):
        s.flat(upright([(-.27, 1.5), (.27, 1.5), (.15, 1.85), (-.15, 1.85)]),
               s.fade((0, 1.85, 0), (0, 1.5, 0), "#f8a850", "#fff0b8"), opacity=.9)
    s.glow(*lamp, 120, 120, "#ff9c48", .5)
    with s.place(*HEARTH):
        s.glow(*fire, 70, 70, "#ff6820", .9)
        for color, size in (("#f05820", 1), ("#ffa030", .75), ("#fff0a8", .42)):
            for x in steps(-.26, .26, 7):
                tall, lean = size * s.between(.5, .85) * (1 - abs(x) * 1.7), s.between(-.06, .06)
                s.flat(upright(spline([(x - .04, .2), (x - .06, .2 + tall * .3), (x + lean, .2 + tall * .7),
                                       (x - lean, .2 + tall), (x + .04 + lean, .2 + tall * .6),
                                       (x + .06, .2 + tall * .2), (x + .03, .2)]), -.38), color, opacity=.85)
        for log in (((-.32, .14), (.1, .24)), ((-.05, .22), (.33, .13)), ((-.28, .1), (.28, .1))):
            s.line(upright(log, -.4), "#582418", .09)
            s.line(upright(log, -.4), "#ff8830", .014, stroke_dasharray="5 3 1 4")
        wicks = wicks + [s.at((x, 1.98, -.38)) for x in (-.92, .92)]
    s.glow(*fire, 230, 190, "#ff7830", .35)
    s.glow(fire[0] - 70, fire[1] + 90, 330, 120, "#a86020", .9, "color-dodge")
    s.glow(lamp[0] + 90, lamp[1] + 130, 270, 190, "#985c38", .8, "color-dodge")
    s.glow(*s.at(CHANDELIER), 210, 190, "#906830", .8, "color-dodge")
    for x, y in wicks:
        s.glow(x, y, 20, 20, "#ffb058", .6, None)
        s.ellipse(x, y, 1.7, 3.8, "#fff8d8")


def paint(outside):
    s = Stage(outside, eye=(2.2, 1.4, .6), turn=30, focal=640, horizon=296, visibility=260)
    garden(s)
    s.light = replace(light.MORNING, **(LAMPLIGHT if outside.stars else DAYLIGHT))
    shell(s)
    if not outside.stars:
        effects.sunlight(s, LOW_SUN, GLASS, quad((0, WIDTH), 0, (0, DEPTH)))
    furnishings(s)
    with s.place(*CHANDELIER):
        wicks = lamps.chandelier(s, HEIGHT - CHANDELIER[1])
    if outside.stars:
        firelight(s, wicks)
    else:
        sunshine(s)
    return s.svg(bloom=.35 if outside.stars else .22)
