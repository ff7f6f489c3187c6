"""Rex's bedroom: a state bed, never made, and more alarm clocks than have ever woken him."""
from dataclasses import replace

from kit import (books, clocks, dining, drapery, effects, floors, furniture, lettering, light, ornaments, plants,
                 seaside, skies, walls, windows)
from kit.canvas import SHEET
from kit.color import mix
from kit.geometry import arch, circle, crown, quad, rounded, spline, steps, upright
from kit.palette import GILT, PLASTER, STEEL
from kit.stage import Stage

VARIANTS = {"hotel2": light.MORNING}

WIDTH, HEIGHT, DEPTH = 7, 3.6, 6
WINDOW = (4.05, .8, .95, 2.2)
BED_FOOT, BED_NEAR, BED_FAR, TESTER = 2.3, 3.75, 5.4, 2.6
SUN = (.3, .56, .66)
WALNUT, ROYAL, NAVY, LINEN = "#8c543c", "#b83c50", "#3c5498", "#fffaf4"


def bay(s):
    skies.backdrop(s)
    skies.cumulus(s, (620, 250, 80, 75), (790, 255, 70, 50))
    s.rect(500, 246, 400, 140, s.gradient((0, 246), (0, 330), "#8cd0ec", "#3088cc"))
    s.polygon(spline([(540, 258), (560, 222), (620, 234), (668, 250), (700, 258)]), "#88b4c0")
    seaside.far_lighthouse(s, 682, 255)
    s.seed("bay")
    for _ in range(90):
        s.ellipse(s.between(560, 850), s.between(252, 320), s.between(1, 6), .4, "#ffffff", opacity=s.between(.3, .9))
    seaside.sails(s, (742, 270, 13), (660, 284, 17), (792, 260, 8))
    for y in (304, 318, 332, 346):
        for x in steps(560, 850, 13):
            x, eaves = x + s.between(-8, 8), y + s.between(-5, 5)
            s.rect(x, eaves, 19, 30, s.random.choice(("#fff0d8", "#f4ccb4", "#e4e4ec")))
            s.polygon([(x - 2, eaves), (x + 3, eaves - 7), (x + 16, eaves - 7), (x + 21, eaves)],
                      mix("#5c74a4", "#90a0c0", s.between(0, 1)))
            for u in (3, 8, 13):
                s.rect(x + u, eaves + 2, 2.5, 4, "#7888b0")
        plants.clump(s, s.between(600, 800), y + 6, 18, s.light.autumn, .5, 1.4)


def shell(s):
    floors.parquet(s, WIDTH, DEPTH)
    floors.carpet(s, (1.8, 5), (2.4, 4.9), "#4c64a0", "#a04450")
    floors.medallion(s, 3.4, 3.65, .84, "#4c64a0", "#a04450")
    s.mottle(s.project(quad((1.8, 5), 0, (2.4, 4.9))), "#c8c0e0", ".25 .6", .13)
    s.flat(quad((0, WIDTH), HEIGHT, (0, DEPTH)), s.lit(PLASTER, .4))
    with s.place(0, 0, 0, -90):
        walls.damask(s, DEPTH, HEIGHT, "#88a4cc", "#f0e4d4")
    with s.place(0, 0, DEPTH):
        walls.damask(s, WIDTH, HEIGHT, "#88a4cc", "#f0e4d4", [upright(arch(*WINDOW))])
        windows.arched(s, *WINDOW, columns=3, rows=2)
        for side in (-1, 1):
            drapery.tied_curtain(s, WINDOW[0] + side * 1.2, -side * .52, 3.16, "#f0c878")
        s.tube([(2.8, 3.17, -.15), (5.3, 3.17, -.15)], WALNUT, .05)
        clock_shelf(s)
        s.face(quad((5.3, 5.68), (1.72, 2.16), 0), "#fff0a0")
        for y, words in ((2.04, "1. Wake up"), (1.92, "2. GET up"), (1.78, "- M.")):
            lettering.label(s, words, (5.325, y, 0), .062, "#783850", anchor="start")
        s.flat(upright(circle(5.49, 2.135, .012)), "#d04048")
        s.face(upright([(5.3, 2.72), (5.31, 2.44), (5.95, 2.55)]), ROYAL)
        lettering.label(s, "LARKS", (5.5, 2.535, 0), .1, GILT)
    with s.layer("multiply", blur=12, opacity=.55):
        s.line([(0, 0, DEPTH), (0, 2.8, DEPTH)], "#504880", .5)
        s.line([(0, 3.1, 2), (0, 3.1, DEPTH), (WIDTH, 3.1, DEPTH)], "#605888", .25)
    with s.place(5.3, 0, DEPTH - .36):
        furniture.shelving(s, .9, 3, "#c89868", pitch=.323)
        with s.place(.2, 1.16, .1):
            ornaments.globe(s, .11)


def alarm_clock(s, color, hour):
    for side in (-1, 1):
        s.tube(upright([(side * .055, 0), (side * .03, .04)]), STEEL, .012)
        drapery.cushion(s, (side * .05 - .032, side * .05 + .032), (.14, .185), (-.02, .04), GILT, 1)
    s.tube(upright(arch(0, .04, .18, .18)), STEEL, .007)
    for z, amount in ((.04, .1), (.02, .3), (0, .8)):
        s.flat(upright(circle(0, .085, .075), z), s.lit(color, amount))
    clocks.dial(s, .085, 0, .058, hour)


def clock_shelf(s):
    """The reserves, no two of which agree."""
    for y, colors in ((1.45, ("#e87898", "#58b888", "#f0d050")), (1.95, ("#48a0d8", "#e8e8f0", "#e07040"))):
        s.box((.75, 1.75), (y - .04, y), (-.18, 0), WALNUT)
        for x, color in zip((.95, 1.28, 1.58), colors):
            with s.place(x, y, -.1, -15, 1.2 + x % .3 * 1.4):
                alarm_clock(s, color, 6 + x)


def trunk(s):
    """It came from Highmere, and is not yet unpacked."""
    effects.contact_shadow(s, (-.45, .45), (-.22, .22))
    s.box((-.45, .45), (0, .36), (-.22, .22), "#487068")
    s.box((-.46, .46), (.37, .5), (-.23, .23), "#548078")
    for x in (-.42, -.2, .2, .42):
        s.line([(x, .02, -.23), (x, .5, -.23), (x, .5, .23)], s.lit("#b07850", .6), .04)
    s.flat(upright(crown(0, .14, .08), -.23), s.lit(GILT, .8))
    drapery.cloth(s, [[(x, .37, -.23), (x, .3, -.26), (x + .02, hem, -.25)] for x, hem in ((.24, .1), (.37, .16))],
                  LINEN, 1, .008, 12)
    with s.place(-.15, .5, 0):
        books.pile(s, 2)


def bedpost(s, x, z):
    s.box((x - .06, x + .06), (0, .62), (z - .06, z + .06), WALNUT)
    s.lathe(x, z, [(.62, .04), (.68, .065), (.72, .035), (.86, .08), (1, .06), (1.1, .035), (1.14, .06), (1.18, .04),
                   (2.2, .028), (2.26, .05), (TESTER, .03)], WALNUT)
    for y in (.68, 1.14):
        s.lathe(x, z, [(y - .012, .066), (y + .012, .066)], GILT)


def valance(s, length):
    for x in steps(0, length * 2 / 3, 3):
        swag = [[(x + length / 3 * t, TESTER - drop * (.3 + 2.8 * t * (1 - t)), -.07 - belly) for t in steps(0, 1, 5)]
                for drop, belly in ((0, 0), (.2, .04), (.36, 0))]
        drapery.cloth(s, swag, ROYAL, 3, .014, 24)
        s.tube(spline(swag[-1]), GILT, .022)
    s.box((-.1, length + .1), (TESTER + .08, TESTER + .16), (-.14, 0), WALNUT)
    s.box((-.07, length + .07), (TESTER - .03, TESTER + .08), (-.1, 0), WALNUT)
    s.tube([(-.07, TESTER + .03, -.1), (length + .07, TESTER + .03, -.1)], GILT, .02)


def bed(s):
    width = BED_FAR - BED_NEAR
    effects.contact_shadow(s, (0, BED_FOOT), (BED_NEAR - .1, BED_FAR))
    s.flat(quad((0, BED_FOOT), TESTER, (BED_NEAR, BED_FAR)), s.lit("#682840", .2))
    with s.place(.06, 0, BED_NEAR, -90):
        drapery.cloth(s, [[(x, TESTER, 0), (x, .5, 0)] for x in (0, width)], ROYAL, 7, .025)
        board = upright([(0, .4), *spline([(0, 1.2), (.3, 1.28), (width / 2, 1.6), (width - .3, 1.28), (width, 1.2)]),
                         (width, .4)], -.07)
        s.face(board, WALNUT)
        s.tube(board[1:-1], GILT, .04)
        s.flat(upright(crown(width / 2, 1.22, .18), -.07), s.lit(GILT, .9))
    with s.place(0, 0, BED_FAR + .1):
        drapery.tied_curtain(s, .1, .6, TESTER, ROYAL)
        drapery.tied_curtain(s, BED_FOOT, -.4, TESTER, ROYAL)
    bedpost(s, BED_FOOT, BED_FAR)
    s.box((.1, BED_FOOT), (.22, .46), (BED_NEAR, BED_FAR), WALNUT)
    drapery.cushion(s, (.12, BED_FOOT - .04), (.42, .72), (BED_NEAR, BED_FAR), LINEN, .18)
    for x, z, turn, tall in ((.3, 4.95, -90, .42), (.42, 4.25, -72, .34)):
        with s.place(x, .68, z, turn):
            drapery.cushion(s, (-.36, .36), (0, tall), (-.14, .14), LINEN, .55, .08)
    near = BED_NEAR - .08
    quilt = [[(x + skew, .74, 5.3), (x + skew * .7, .76 + heap, 4.8), (x + skew * .2, .78 + heap * .6, 4.3),
              (x, .75, near + .1), (x - .03, .55, near - .04), (x - .08, hem, near - .08)]
             for x, skew, heap, hem in ((1.15, -.4, .1, .3), (1.45, -.2, .14, .06), (1.85, 0, .1, .04),
                                        (2.24, .03, .02, .3))]
    drapery.cloth(s, quilt, lambda row, column: LINEN if column < 10 else GILT if column in (13, 47) else NAVY,
                  4, .035, 60)
    s.line([(.95, TESTER, 4.3), (.95, 1.95, 4.3)], "#f0e0c0", .008)
    with s.place(.95, 1.66, 4.3, -35, 1.35):
        alarm_clock(s, "#f0a030", 7.1)
    bedpost(s, .1, BED_NEAR)
    bedpost(s, BED_FOOT, BED_NEAR)
    with s.place(0, 0, BED_NEAR):
        drapery.tied_curtain(s, .08, .5, TESTER, ROYAL)
        valance(s, BED_FOOT)
    with s.place(BED_FOOT, 0, BED_NEAR, -90):
        valance(s, width)


def nightstand(s):
    effects.contact_shadow(s, (-.25, .25), (-.22, .22))
    s.box((-.25, .25), (0, .72), (-.22, .22), WALNUT)
    for y in (.08, .4):
        walls.panel(s, (-.21, .21), (y, y + .27), -.22, WALNUT)
        s.flat(upright(circle(0, y + .135, .018), -.23), GILT)
    s.box((-.29, .29), (.72, .76), (-.26, .26), "#b07850")
    for x, z, size, color, hour in ((.1, .1, 1.5, "#e04848", 7), (-.14, -.1, 1, "#58b888", 7.2)):
        with s.place(x, .76, z, 15, size):
            alarm_clock(s, color, hour)


def photograph(s):
    """Two parents, and a small fair-haired boy between them."""
    s.box((-.12, .12), (0, .19), (0, .02), GILT)
    s.flat(quad((-.1, .1), (.02, .17), 0), "#d8ecf0")
    for x, tall, coat, hair in ((-.05, .13, NAVY, "#b88838"), (.05, .12, ROYAL, "#885038"), (0, .08, LINEN, "#f0c040")):
        s.flat(upright(rounded((x - .026, x + .026), (.02, tall - .016), .012)), coat)
        s.flat(upright(circle(x, tall + .005, .02)), hair)
        s.flat(upright(circle(x, tall - .002, .015)), "#ffdcc0")


def desk(s):
    effects.contact_shadow(s, (-.8, .8), (-.32, .32))
    for x in (-.8, .38):
        s.box((x, x + .42), (0, .76), (-.3, .3), WALNUT)
        for y in (.06, .29, .52):
            walls.panel(s, (x + .03, x + .39), (y, y + .2), -.3, WALNUT)
            s.flat(upright(circle(x + .21, y + .1, .015), -.31), GILT)
    s.box((-.86, .86), (.76, .8), (-.35, .33), "#d09860")
    with s.place(0, .8, 0):
        s.flat(quad((-.5, .6), 0, (-.35, .33)), "#fff0c0", opacity=.45)
        for x, turn in ((-.1, 14), (.12, -8)):
            with s.place(x, .002, -.12, turn):
                s.face(quad((-.12, .12), 0, (-.16, .16)), "#ffffff")
        with s.place(.12, 0, .16), s.place(0, books.pile(s, 4), 0, -10):
            alarm_clock(s, "#9868c8", 7.4)
        with s.place(-.62, 0, -.1, -18, 1.35):
            photograph(s)
        with s.place(-.26, 0, .15, -10, 1.15):
            alarm_clock(s, "#48a0d8", 7.3)
        with s.place(.4, 0, -.1, size=1.15):
            dining.mug(s, "#78a0e8")


def chair_with_blazer(s):
    """The blazer hangs over the chair's back with its front, and its crown, to the room."""
    effects.contact_shadow(s, (-.18, .18), (-.18, .18))
    for z in (.2, -.2):
        for x in (-.2, .2):
            s.tube([(x * 1.1, 0, z * 1.1), (x, .45, z)], WALNUT, .045)
    drapery.cushion(s, (-.24, .24), (.42, .52), (-.2, .24), ROYAL)
    s.tube(upright(arch(0, .19, .45, .93), -.2), WALNUT, .05)
    s.flat(quad((-.05, .05), (.41, .9), -.23), s.lit(NAVY, .1))
    for side in (-1, 1):
        drapery.cloth(s, [[(side * x, top, -.22), (side * x * 1.02, .75, -.25), (side * x, .4, -.25)]
                          for x, top in ((.02, 1), (.12, 1.03), (.24, .97))], NAVY, 1.5, .008, 24)
        drapery.cloth(s, [[(side * (.23 + x * .3), .98, z), (side * (.23 + x), .8, z), (side * (.22 + x), .38, z)]
                          for x, z in ((0, -.24), (.05, -.29), (.1, -.22))], NAVY, 1, .008, 16)
        s.line([(side * .23, .42, -.29), (side * .31, .42, -.26)], GILT, .01)
    s.flat(upright([(-.08, 1.03), (.08, 1.03), (0, .68)], -.26), s.lit("#602838", .3))
    for side in (-1, 1):
        lapel = [(side * x, y) for x, y in ((.07, 1.04), (.14, .96), (.11, .93), (.14, .89), (0, .66))]
        s.flat(upright(lapel, -.27), s.lit(NAVY, .9), stroke=GILT, stroke_width=.9)
    s.line(upright(spline([(-.05, 1.1), (-.03, .95), (-.06, .8), (-.05, .72)]), -.28), "#d04048", .035)
    for y in (.62, .52):
        s.flat(upright(circle(.01, y, .012), -.27), GILT)
    s.flat(upright(crown(.16, .76, .036), -.27), GILT)


def sun_on_floor(s):
    x, half, sill, spring = WINDOW
    glass = windows.panes((x - half, x + half), (sill, spring + .62), 3, 3, DEPTH)
    effects.sunlight(s, SUN, glass, quad((0, WIDTH), 0, (0, DEPTH)), color="#886430")


def air(s):
    s.polygon(SHEET, s.gradient((660, 250), (60, 620), ("#7868a0", 0), ("#7868a0", .65)),
              style="mix-blend-mode:multiply")
    s.light = replace(s.light, sun=SUN)
    effects.sunbeams(s, [[(x, y, DEPTH) for y in (2.8, 2.5, 2.2, 1.8, 1.6, 1.4)] for x in (3.6, 4.4)], 3.8)
    s.glow(690, 220, 300, 280, "#fff0c8", .28)
    s.glow(380, 370, 220, 130, "#806030", .8, "color-dodge")
    s.glow(480, 340, 480, 300, "#ffd090", .5, "soft-light")
    effects.dust(s, 520, 280, 220, 140)


def paint(daylight):
    s = Stage(daylight, eye=(4.7, 1.55, .7), turn=-25, focal=640, horizon=272)
    bay(s)
    s.light = replace(daylight, sun=(.6, .66, -.12), key="#fff8e8", shade="#a8a4c8")
    shell(s)
    sun_on_floor(s)
    with s.place(4.05, 0, 5.45):
        desk(s)
    bed(s)
    with s.place(2.68, 0, 4.55, -90):
        trunk(s)
    with s.place(.95, 0, 3.3, -60):
        nightstand(s)
    with s.place(4.85, 0, 4.85, 8, .92):
        chair_with_blazer(s)
    air(s)
    return s.svg(bloom=.2)
