"""The home room from the back row, with autumn sun coming in from the left."""
from itertools import product

from kit import (books, clocks, drapery, effects, furniture, lamps, lettering, light, ornaments, panorama, plants,
                 schoolroom, skies)
from kit.canvas import SHEET
from kit.color import mix
from kit.geometry import circle, quad, steps, upright
from kit.palette import STEEL
from kit.stage import Stage

VARIANTS = {"classroom": light.DAY_INDOORS}

WIDTH, HEIGHT, DEPTH = 7.6, 3.05, 8.4
SILL, HEAD, BAY = .9, 2.78, 2.4
BAYS = (5.7, 2.95, .2)
DESKS = [(x, z) for z in (6.2, 5.1, 4, 2.9) for x in (.85, 6.1, 1.9, 5.05, 2.95, 4)]
SATCHELS = {8: "#5c6488", 12: "#a85858", 20: "#9c6850"}
SUNLIGHT = "#ffd89a"
CHALK = ((1.88, 1.96, .17, "#f0e8a0", "Phases of the Moon"), (1.95, 1.72, .115, "#d8e8e0", "One cycle = 29.5 days"),
         (1.95, 1.53, .115, "#d8e8e0", "360° ÷ 29.5 = 12.2° a day"),
         (1.95, 1.34, .115, "#d8e8e0", "Show your work!"),
         (5.08, 2, .12, "#f0c0cc", "Class 2-B"), (5.04, 1.22, .09, "#f0c0cc", "Be home"),
         (5.04, 1.1, .09, "#f0c0cc", "by eight"))


def view(s):
    skies.backdrop(s)
    skies.cumulus(s, (60, 265, 130, 130), (270, 275, 90, 70))
    skies.ridge(s, 34, "#8fbce0")
    for z in range(220, 90, -14):
        with s.place(-130, -14, z):
            panorama.building(s, 10, s.between(12, 22), "#ffffff")
    # The academy's trees, one in three evergreen. Red leaf sits lower in its ramp than green: its light end is orange.
    for z in steps(44, 12, 9):
        s.seed(z)
        turned = z % 12
        plants.foliage(s, (-17, s.between(-1.2, .2), z), 3, 2.2, light.RED_LEAF if turned else None,
                       tone=-.05 if turned else .12)


def window_wall(s):
    with s.place(0, 0, 0, turn=-90):
        s.face(quad((0, DEPTH), (0, SILL), 0), "#e0d4c4")
        s.face(quad((0, DEPTH), (HEAD, HEIGHT), 0), "#e8e0d8")
        s.box((0, DEPTH), (0, .1), (-.02, 0), "#a07858")
        s.flat(quad((0, DEPTH), (.1, SILL), 0),
               s.fade((4, SILL, 0), (4.25, 0, 0), ("#483c68", .4), ("#a08080", .15), ("#c08860", .3)))
        for z in BAYS:
            with s.place(z, 0, 0):
                s.box((BAY, BAY + .35), (0, HEIGHT), (-.14, 0), "#f4ece0")
                schoolroom.window(s, BAY, SILL, HEAD)
                s.tube([(0, HEAD + .06, -.14), (BAY, HEAD + .06, -.14)], STEEL, .025)
                s.box((0, BAY), (SILL - .05, SILL), (-.18, 0), "#f0d8b0")


def curtains(s):
    with s.place(0, 0, 0, turn=-90):
        for z, width, billow in ((7.75, .45, 0), (5.15, .6, .55), (2.85, .45, .1)):
            with s.place(z, 0, 0):
                drapery.sheer_curtain(s, width, HEAD + .05, SILL + .08, billow)


def ceiling(s):
    s.flat(quad((0, WIDTH), HEIGHT, (0, DEPTH)),
           s.fade((0, HEIGHT, 7), (5, HEIGHT, 4), "#e6dcd4", "#bcb4c4", "#9c98b4"))
    for x in steps(0, WIDTH, 13):
        s.line([(x, HEIGHT, 1), (x, HEIGHT, DEPTH)], "#807898", .005, opacity=.45)
    for z in steps(1, DEPTH, 13):
        s.line([(0, HEIGHT, z), (WIDTH, HEIGHT, z)], "#807898", .004, opacity=.45)


def fixtures(s):
    for x, z in product((1.6, 3.9, 6.2), (7.2, 4.4)):
        with s.place(x, HEIGHT, z):
            lamps.ceiling_light(s)
    s.box((.14, WIDTH), (HEIGHT - .18, HEIGHT), (5.35, 5.7), "#e0d8e0")
    s.flat(quad((.14, WIDTH), HEIGHT - .18, (5.35, 5.7)),
           s.fade((0, HEIGHT, 5.5), (5, HEIGHT, 5.5), ("#fff0d8", .8), ("#fff0d8", .05)))


def blackboard(s):
    s.flat(quad((1.68, 5.82), (.8, 2.2), 0), "#504868", opacity=.25)
    s.box((1.6, 5.75), (.9, 2.25), (-.03, 0), "#c8a070")
    board = quad((1.65, 5.7), (.95, 2.2), -.03)
    s.flat(board, s.fade(board[3], board[1], "#5c9080", "#356458", "#284c4c"))
    s.mottle(s.project(board), "#d8f0e8", ".02 .035", .09)
    for x, y, size, color, words in CHALK:
        lettering.label(s, words, (x, y, -.03), size, color, anchor="start")
    # Today's lesson is the phases of the moon.
    for radius in (.42, .1):
        s.flat(upright(circle(4.45, 1.58, radius)), "none", stroke="#e8f4f0", stroke_width=.7, opacity=.8)
    for x, y in circle(4.45, 1.58, .42, 8):
        moon = circle(x, y, .06, 16)
        s.flat(upright(moon), "#33605a", stroke="#ffffff", stroke_width=.6)
        s.flat(upright(moon[4:13]), "#fff0b0", opacity=.85)
    s.box((1.6, 5.75), (.88, .91), (-.11, 0), STEEL)
    for x, color in ((2.3, "#4868a8"), (5, "#e08848")):
        s.box((x, x + .15), (.91, .96), (-.1, -.04), color)


def front_wall(s):
    with s.place(0, 0, DEPTH):
        wall = quad((0, WIDTH), (0, HEIGHT), 0)
        s.flat(wall, s.fade((0, 1.5, 0), (WIDTH, 2.2, 0), "#e4d6c8", "#cfc4c4", "#aca6bc"))
        s.mottle(s.project(wall), "#a898a8", .02, .1)
        for x in steps(0, WIDTH - .4, 19):
            s.face(quad((x, x + .4), (0, .82), 0), mix("#e8d4bc", "#dcc4ac", s.between(0, 1)))
        for y, color in ((0, "#906848"), (.8, "#c09468"), (2.36, "#d8c0a0"), (HEIGHT - .06, "#e8e0d8")):
            s.box((0, WIDTH), (y, y + .06), (-.02, 0), color)
        blackboard(s)
        for x, width in ((.45, 1), (5.92, 1)):
            s.box((x, x + width), (1.2, 2.22), (-.02, 0), "#b08860")
            s.face(quad((x + .03, x + width - .03), (1.23, 2.19), -.02), "#e4c090")
            for dx, y, w, h, color in ((.07, 1.72, .3, .42, "#ffffff"), (.43, 1.82, .48, .32, "#d8f0ff"),
                                       (.09, 1.3, .4, .34, "#fff4b8"), (.58, 1.32, .3, .42, "#ffe0e4")):
                schoolroom.notice(s, x + dx, y, w, h, color)
        with s.place(3.7, 2.68, -.03):
            clocks.wall_clock(s, .17)
        s.box((4.5, 4.92), (2.54, 2.84), (-.12, 0), "#d8b890")
        s.face(quad((4.54, 4.88), (2.58, 2.8), -.12), "#887880")
        for y in steps(2.6, 2.78, 7):
            s.line([(4.55, y, -.12), (4.87, y, -.12)], "#b8a8a0", .008)
        with s.place(2.15, 2.55, 0):
            ornaments.mountain_view(s, .75, .3)
        for i, x in enumerate(steps(.5, 1.3, 4) + steps(5.3, 6.7, 6)):
            schoolroom.notice(s, x, 2.52, .2, .29, ("#ffffff", "#ffeccc", "#e0f0ff")[i % 3])


def front_furniture(s):
    s.seed("front")
    with s.place(.4, 0, DEPTH - .38):
        furniture.shelving(s, 1.05, 3, "#c89868", pitch=.323)
        with s.place(.25, 1.16, .15):
            plants.pot_plant(s, .16)
        with s.place(.8, 1.16, .15):
            ornaments.globe(s, .11)
    for z in (7.2, 3.8):
        with s.place(.1, SILL, z):
            plants.pot_plant(s, .15)
    s.box((1.8, 5.6), (0, .16), (7.4, DEPTH), "#c89468")
    s.flat(quad((3.3, 4.5), (.16, .88), DEPTH), "#605080", opacity=.25)
    s.box((3.2, 4.2), (0, 1), (6.95, 7.4), "#c09878")
    for x in steps(3.26, 3.86, 3):
        s.face(quad((x, x + .28), (.12, .88), 6.95), "#a88064")
    s.flat(quad((3.2, 4.2), (.92, 1), 6.95), "#483050", opacity=.3)
    s.box((3.15, 4.25), (1, 1.04), (6.9, 7.45), schoolroom.WOOD)
    with s.place(3.95, 1.04, 7.1):
        books.pile(s, 4, size=.65)
    s.lathe(3.4, 7.1, [(1.04, .035), (1.12, .055), (1.22, .025)], "#a8d4f0")
    plants.foliage(s, (3.4, 1.3, 7.1), .1, .08, clumps=4, tone=.15, leaf_size=.02)
    plants.flowers(s, (3.4, 1.36, 7.1), .11, .07, "#ffa040", 12, .03)


def sun_patches(s, ink, onto=0, axis="y"):
    with s.cast(ink, onto, axis):
        for z in BAYS:
            for pane in steps(z, z + BAY * .75, 4):
                for rows in ((SILL + .03, HEAD - .53), (HEAD - .43, HEAD - .03)):
                    s.flat(quad(0, rows, (pane + .04, pane + BAY / 4 - .04)), ink)


def sun_on_blackboard(s):
    wall = s.project(quad((.3, WIDTH), (.16, HEIGHT), DEPTH))
    for blend, opacity in (("overlay", .5), ("screen", .2)):
        with s.layer(blend, blur=.9, clip=wall, opacity=opacity):
            sun_patches(s, SUNLIGHT, DEPTH, "z")


def seating(s, dressed=False):
    for i, (x, z) in enumerate(DESKS):
        s.seed(i)
        turn, pulled = s.between(-3, 3), s.between(.3, .45)
        with s.place(x, 0, z, turn):
            schoolroom.desk(s)
            top = s.project(schoolroom.DESK_TOP)
        if dressed:
            with s.layer(clip=top, opacity=.72):
                sun_patches(s, "#fff0c0", schoolroom.DESK_HEIGHT)
            if i % 5 == 2:
                with s.place(x + .1, schoolroom.DESK_HEIGHT, z):
                    books.pile(s, 1 + i % 3, size=.65)
            if i in SATCHELS:
                with s.place(x + .35, 0, z):
                    schoolroom.satchel(s, SATCHELS[i])
        with s.place(x + s.between(-.03, .03), 0, z - pulled, turn * 3):
            schoolroom.chair(s)


def floor(s):
    s.flat(quad((0, WIDTH), 0, (0, DEPTH)), "#684848")
    s.seed("boards")
    for x in steps(0, WIDTH, 61):
        z = s.between(-1, 0)
        while z < DEPTH:
            s.flat(quad((x, x + .122), 0, (z, min(DEPTH, z + 1.395))), mix("#a87c64", "#8c6458", s.between(0, 1)))
            z += 1.4
    with s.layer(blur="2.5 7", opacity=.38), s.mirrored():
        for z in BAYS:
            s.flat(quad(0, (SILL, HEAD), (z, z + BAY)), "#e0ecff")
    with s.layer(blur="1 2.5", opacity=.2), s.mirrored():
        seating(s)
    with s.layer("multiply", blur=6, opacity=.45):
        for x, z in DESKS:
            s.flat(quad((x - .3, x + .4), 0, (z - .6, z + .2)), "#70608c")

    def unshaded():
        sun_patches(s, "#ffffff")
        with s.cast("#000000"):
            seating(s)
            curtains(s)

    with s.layer(blur=.6, opacity=.8):
        s.polygon(SHEET, SUNLIGHT, mask=s.mask(unshaded))


def air(s):
    with s.layer("multiply", blur=9, opacity=.35):
        s.line([(0, HEIGHT, 3), (0, HEIGHT, DEPTH), (WIDTH, HEIGHT, DEPTH)], "#8878a8", .2)
    sx, sy, sz = s.light.sun
    with s.layer("screen", blur=4):
        for z in (3, 3.7, 4.4, 5, 6.2):
            top, foot = (0, HEAD, z), (-sx / sy * HEAD, 0, z - sz / sy * HEAD)
            s.flat([top, foot, (foot[0] - .6, 0, foot[2] + .25), (0, HEAD - .3, z)],
                   s.fade(top, foot, (SUNLIGHT, .04), (SUNLIGHT, .26), (SUNLIGHT, .12), (SUNLIGHT, 0)))
    s.glow(110, 220, 420, 330, "#ffe0b0", .2)
    effects.dust(s, 300, 290, 260, 150)
    s.glow(240, 330, 520, 360, "#ffd090", .45, "soft-light")
    s.polygon(SHEET, s.gradient((380, 200), (960, 700), ("#8088c0", 0), ("#8088c0", .6)),
              style="mix-blend-mode:multiply")


def paint(daylight):
    s = Stage(daylight, eye=(3.5, 1.5, .35), turn=-14, focal=690, horizon=282, visibility=260)
    for part in (view, floor, ceiling, front_wall, sun_on_blackboard, window_wall,
                 front_furniture, curtains, fixtures):
        part(s)
    seating(s, dressed=True)
    air(s)
    return s.svg(bloom=.22)
