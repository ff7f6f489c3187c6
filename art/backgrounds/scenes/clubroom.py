"""The Night Studies Club, up under the roof in the old map room, late in the afternoon."""
from dataclasses import replace

from kit import (books, clocks, dining, drapery, effects, floors, furniture, lamps, lettering, light, ornaments, plants,
                 schoolroom, solids, walls, windows)
from kit.canvas import SHEET
from kit.color import mix
from kit.geometry import arch, circle, coast, level, quad, spline, steps, upright
from kit.palette import GILT, INK, PAPER
from kit.stage import Stage
from kit.typeface import SERIF

VARIANTS = {"clubroom": replace(light.MORNING, autumn=light.RED_LEAF)}

WIDTH, EAVES, RIDGE, DEPTH = 7.2, 2.75, 5, 7
MIDDLE = WIDTH / 2
WINDOW = (MIDDLE, .78, .75, 2.35)
GLASS = windows.panes((MIDDLE - .78, MIDDLE + .78), (.75, 2.9), 4, 5, DEPTH)
SUN = (.34, .4, .85)
TIMBER, PINE, CHALK = "#96623f", "#cc9458", "#f0f0e0"
LANDS = ("#e8cc88", "#b8cc8c", "#e8ac90", "#d8b8c0")
TABLE, TABLE_TOP = (3.45, 0, 4.5, -7), .76
FAR_CHAIRS = ((2.75, 5.1, -12, "#5c9c94"), (4.25, 5.3, 14, "#c86050"), (5.05, 4.65, 72, PINE))
NEAR_CHAIRS = ((1.75, 4.45, -70, "#e8b850"), (3.95, 3.75, 165, "#6884b8"))
TALLY = (("Snatcher", 5), ("Lamplighter", 1), ("Gulper", 2), ("Tangle", 0), ("Sulk", 0))


def chart(s, width, height, lay=upright):
    """A sea chart with its corner at the origin; `lay` stands it up or lays it down."""
    def sheet(inset):
        return lay([(inset, inset), (width - inset, inset), (width - inset, height - inset), (inset, height - inset)])

    s.flat(sheet(0), s.lit("#f8e8c0", .75), stroke="#604038", stroke_width=.5)
    s.flat(sheet(.04), s.lit(s.random.choice(("#98c4c0", "#b0ccc0", "#e4d4a8")), .7), stroke=INK, stroke_width=.4)
    with s.layer(clip=s.project(sheet(.04))):
        for size in (.3, .25, .2, .1, .06, .05):
            land = lay(coast(s, s.between(0, width), s.between(0, height), size * (width + height) * .55))
            s.flat(land, "none", stroke="#e8f4e0", stroke_width=3, opacity=.5)
            s.flat(land, s.lit(s.random.choice(LANDS), .7), stroke="#705040", stroke_width=.5)
        for t in steps(0, 1, 7):
            s.line(lay([(t * width, 0), (t * width, height)]), INK, .003, opacity=.35)
            s.line(lay([(0, t * height), (width, t * height)]), INK, .003, opacity=.35)


def slope(side, up, z):
    """A point on the left (-1) or right (1) pitch of the roof, from the eaves (0) to the ridge (1)."""
    return MIDDLE + side * MIDDLE * (1 - up), EAVES + (RIDGE - EAVES) * up, z


def roof(s):
    s.seed("roof")
    for side in (-1, 1):
        for up in steps(0, .96, 25):
            s.flat([slope(side, up + rise, z) for rise, z in ((0, 1), (0, DEPTH), (.04, DEPTH), (.04, 1))],
                   s.lit(mix("#d8a068", TIMBER, s.between(0, .6)), .4), stroke="#48282c", stroke_width=.5)
        for z in steps(DEPTH - .08, 3.4, 6):
            (ax, ay, _), (bx, by, _) = slope(side, 0, z), slope(side, 1, z)
            s.face([(ax, ay - .18, z), (bx, by - .18, z), (bx, by - .18, z + .1), (ax, ay - .18, z + .1)], "#5c3830")
            s.face([(ax, ay - .18, z), (bx, by - .18, z), (bx, by, z), (ax, ay, z)], TIMBER)


def shell(s):
    floors.floorboards(s, WIDTH, DEPTH, "#c08850")
    floors.carpet(s, (1.5, 5.5), (2.9, 5.8), "#407478", "#a04840")
    floors.medallion(s, 3.5, 4.35, .9, "#407478", "#a04840")
    with s.place(0, 0, DEPTH):
        walls.plaster(s, WIDTH, RIDGE, "#f4dcb0", .95, "#60908c", [upright(arch(*WINDOW))])
        for x in (2.45, 4.75):
            s.box((x - .07, x + .07), (.98, 4.4), (-.04, 0), TIMBER)
        s.box((0, WIDTH), (3.36, 3.5), (-.05, 0), TIMBER)
        windows.arched(s, *WINDOW, 4, 3)
    for spot in ((0, 0, 0, -90), (WIDTH, 0, DEPTH, 90)):
        with s.place(*spot):
            walls.plaster(s, DEPTH, EAVES, "#ecd0a4", .95, "#60908c")
    roof(s)
    effects.gloom(s, [(0, 0, DEPTH), slope(-1, 0, DEPTH), slope(1, 1, DEPTH), slope(1, 0, DEPTH), (WIDTH, 0, DEPTH)])


def window_seat(s):
    """The curtains have so far been spared."""
    for side in (-1, 1):
        drapery.tied_curtain(s, side * 1.14, -side * .46, 3.25, "#b8a040")
    s.tube([(-1.2, 3.26, -.14), (1.2, 3.26, -.14)], TIMBER, .045)
    effects.contact_shadow(s, (-1.1, 1.1), (-.55, 0))
    s.box((-1.1, 1.1), (0, .5), (-.6, -.1), "#60908c")
    drapery.cushion(s, (-1.08, 1.08), (.5, .64), (-.62, -.1), "#c85848", .25)
    for x, turn, color in ((-.8, -25, "#f0d8a0"), (.8, 25, "#6888b8")):
        with s.place(x, .62, -.3, turn):
            drapery.cushion(s, (-.22, .22), (0, .38), (-.07, .07), color, .55, .05)
    with s.place(-.28, .65, -.45):
        lettering.sign(s, ("Reserved for", "DOLORES"), .56, .08)


def tally_board(s):
    lettering.board(s, 1.6, 1.45, "#345c54", PINE)
    s.mottle(s.project(quad((0, 1.6), (0, 1.45), 0)), CHALK, ".02 .05", .1)
    lettering.label(s, "SENT HOME", (.8, 1.22, -.03), .19, "#ffe088")
    lettering.label(s, "this week", (.8, 1.09, -.03), .1, CHALK)
    for y, (name, count) in zip(steps(.87, .11, 5), TALLY):
        lettering.label(s, name, (.08, y, -.03), .125, CHALK, anchor="start")
        s.line([(.06, y - .05, -.03), (1.54, y - .05, -.03)], CHALK, .005, opacity=.4)
        for x in (.98 + .06 * i for i in range(min(count, 4))):
            s.line(upright([(x, y - .01), (x + s.between(0, .02), y + .11)], -.03), "#ffb8c0", .015)
        if count == 5:
            s.line(upright([(.94, y), (1.22, y + .1)], -.03), "#ffb8c0", .015)
    s.box((0, 1.6), (-.07, -.04), (-.09, 0), PINE)


def town_plan(s):
    """Halcyon Bay, with a pin wherever a portal opens."""
    area = quad((.05, 1.85), (.05, 1.3), 0)
    lettering.board(s, 1.9, 1.55, "#f8e8c0")
    lettering.label(s, "HALCYON BAY", (.95, 1.35, 0), .17, "#684038", SERIF)
    s.flat(area, s.lit("#fff4d8", .8), stroke=INK, stroke_width=.6)
    with s.layer(clip=s.project(area)):
        for ring in steps(.62, 1.9, 12):
            blocks = [circle(1.2, 0, r, int(ring * 46)) for r in (ring, ring + .09)]
            for a, b, c, d in zip(blocks[0], blocks[0][1:], blocks[1][1:], blocks[1]):
                s.flat(upright([a, b, c, d]), s.lit(s.random.choice(("#e0b080", "#e8c490", "#d89c80")), .7),
                       stroke=s.lit("#fff4d8", .8), stroke_width=1.2)
        for x, y, r, color in ((.45, .95, .2, "#88b870"), (.42, .95, .08, "#78b4c8"), (1.6, 1.05, .13, "#88b870"),
                               (1.25, .02, .66, "#78b4c8")):
            s.flat(upright(coast(s, x, y, r)), s.lit(color, .75), stroke="#507070", stroke_width=.5)
    pins = ((.45, 1.05), (.25, .45), (.75, .66), (1, 1.15), (1.58, 1.02), (1.3, .72), (1.74, .6))
    s.line(upright(pins + pins[2:3] + pins[:1], -.02), "#d03038", .01)
    for pin in pins:
        solids.ball(s, (*pin, -.02), .026, "#f03840")
    for y in (0, 1.55):
        s.tube([(-.06, y, -.02), (1.96, y, -.02)], TIMBER, .045)
    for x, y, color in ((-.1, .1, "#fff098"), (1.72, 1.12, "#ffc8d0")):
        schoolroom.notice(s, x, y, .2, .22, color)


def map_ends(s, xs, y, headroom):
    for row in range(s.random.randint(2, 3)):
        for x in steps(xs[1] - .05 - row * .045, xs[0] + .05 + row * .045, 5 - row):
            centre, out = (x, y + .048 + row * .082), -s.between(.02, .1)
            color = s.random.choice((PAPER, PAPER, "#f8e0a8", *LANDS[:2]))
            for z in steps(0, out, 14):
                s.flat(upright(circle(*centre, .045, 10), z), s.lit(mix(color, "#906038", .45 + z * 3), .8))
            s.flat(upright(circle(*centre, .045, 10), out), s.lit(color, .95), stroke="#806050", stroke_width=.4)
            s.flat(upright(circle(*centre, headroom * .08, 8), out), "#705048")


def map_bin(s):
    for x in steps(-.14, .14, 7):
        top = (x * 2, s.between(.95, 1.35), s.between(-.1, .1))
        s.line([(x, .3, 0), top], "#705048", .07)
        s.line([(x, .3, 0), top], s.lit(s.random.choice((PAPER, *LANDS[:2])), 1), .058)
        s.line([(top[0] * .85 + u, top[1] - .18, top[2]) for u in (-.022, .022)], "#c04840", .018)
    s.face(upright([(-.2, 0), (.2, 0), (.25, .6), (-.25, .6)], -.15), "#b88448")
    for y in steps(.05, .58, 10):
        s.line([(-.2 - y * .08, y, -.15), (.2 + y * .08, y, -.15)], TIMBER, .02, stroke_dasharray="3 4")


def kettle(s):
    solids.turned(s, [(0, .15), (.04, .15)], "#585868")
    s.tube(spline([(-.1, .1, 0), (-.19, .15, 0), (-.23, .25, 0)]), "#e05040", .04)
    s.tube(upright(arch(0, .1, .2, .27)), INK, .022)
    solids.turned(s, spline([(.04, .13), (.1, .145), (.18, .125), (.23, .07), (.245, .02), (.275, .025)]), "#f06048")
    s.line([(-.01, .1, -.15), (.07, .15, -.13)], "#d8d8d8", .035)
    with s.layer(blur=2):
        s.line(upright(spline([(-.24, .28), (-.29, .38), (-.23, .48), (-.3, .62)])), "#ffffff", .03, opacity=.55)


def tea_corner(s):
    """The right wall, from its far end."""
    with s.place(.12, 1.5, 0):
        chart(s, .75, 1)
    with s.place(1.25, 1.25, 0):
        chart(s, .9, .58)
    s.box((1.25, 2.9), (1.95, 1.99), (-.22, 0), PINE)
    for x, color in zip(steps(1.35, 2.2, 6), ("#6890d8", "#88b878", "#f8a0b8", "#e88840", "#f8e070", "#b8e0f0")):
        with s.place(x, 1.99, -.14, -60, 1.3):
            dining.mug(s, color)
    with s.place(.7, 0, -.75):
        effects.contact_shadow(s, (0, 2.2), (0, .7))
        furniture.drawers(s, 2.2, .98, .75, 2, 7, PINE)
    with s.place(.9, 1.01, -.16, -90):
        plants.pot_plant(s, .24)
    with s.place(1.42, 1.01, -.62, -70, 1.25):
        kettle(s)
    solids.turned(s, [(1.01, .11), (1.12, .11), (1.12, .118), (1.15, .118)], "#4878b8", 1.95, -.6)
    with s.place(1.75, .76, -.79, -35):
        lettering.sign(s, ("KETTLE:", "allow 20 min."), .47, .06, "#fff098")


def pigeonholes(s):
    """The left wall, from its near end."""
    with s.place(3.6, 0, -.42):
        effects.contact_shadow(s, (0, 3.3), (0, .4))
        for x in (2.9, 1.4):
            with s.place(x, 2.29, .1):
                books.pile(s, 4)
        with s.place(2.1, 2.29, .05, 90):
            ornaments.globe(s, .13)
        furniture.shelving(s, 3.3, 6, TIMBER, map_ends, .35, .42, 6)


def banner(s):
    """The club's name, a letter to a pennant, strung along the tie beam."""
    s.face(quad((.9, WIDTH - .9), 3.16, (5.51, 5.66)), "#5c3830")
    s.face(upright([(.66, 3.16), (WIDTH - .66, 3.16), (WIDTH - .95, 3.34), (.95, 3.34)], 5.51), TIMBER)
    s.box((MIDDLE - .08, MIDDLE + .08), (3.34, RIDGE), (5.51, 5.66), TIMBER)
    for side in (-1, 1):
        s.face(upright([(MIDDLE + side * x, y) for x, y in ((.08, 3.4), (1.5, 4.1), (1.4, 4.2), (.08, 3.56))], 5.51),
               TIMBER)
    cord = [(MIDDLE + t * 2.05, 3.12 + .17 * t * t, 5.48) for t in steps(-1, 1, 14)]
    s.line(cord, PAPER, .01)
    for i, (letter, a, b) in enumerate(zip("NIGHT STUDIES", cord, cord[1:])):
        x, y = (a[0] + b[0]) / 2, (a[1] + b[1]) / 2
        if letter != " ":
            s.face([a, b, (b[0] - .03, b[1] - .24, 5.48), (x, y - .35, 5.48), (a[0] + .03, a[1] - .24, 5.48)],
                   ("#3c5090", "#d05848", "#388880")[i % 3])
            lettering.label(s, letter, (x, y - .21, 5.48), .22, "#ffeab0")


def chairs(s, places):
    for x, z, turn, color in places:
        with s.place(x, 0, z, turn):
            furniture.chair(s, color)


def table(s):
    with s.place(*TABLE):
        furniture.table(s, 1.25, .55, PINE)


def on_the_table(s):
    s.seed("table")
    with s.place(-.55, 0, -.42, -5):
        chart(s, 1.15, .75, level)
    with s.place(-1, 0, .25):
        books.pile(s, 4)
    with s.place(.98, 0, .3):
        lamps.green_lamp(s)
    with s.place(.9, 0, -.22, 15):
        books.open_book(s)
    for x, z, color in ((-.6, .35, "#88b878"), (.5, .3, "#f8a0b8"), (-.85, -.3, "#6890d8")):
        with s.place(x, 0, z, size=1.15):
            dining.mug(s, color)
    s.lathe(-.1, .3, [(0, .1), (.025, .19)], "#ffffff", 16)
    for x, y, z in ((-.1, .07, .36), (-.17, .06, .27), (-.03, .06, .26)):
        drapery.cushion(s, (x - .06, x + .06), (y - .035, y + .03), (z - .05, z + .05), "#e8a458", .7)
        for u in (-.03, 0, .03):
            s.line([(x + u - .008, y, z - .05), (x + u + .008, y + .028, z - .02)], "#883060", .008)


def gable(s):
    s.seed("gable")
    for x, y, width, height in ((1.45, 2.78, .8, .5), (4.95, 2.85, .7, .45), (2.7, 3.6, .8, .6), (3.75, 3.6, .75, .5)):
        with s.place(x, y, 0):
            chart(s, width, height)
    with s.place(.68, 1.2, 0):
        tally_board(s)
    with s.place(5.05, 1.15, -.02):
        town_plan(s)
    with s.place(MIDDLE, 0, 0):
        window_seat(s)
    with s.place(1.15, 0, -.36):
        furniture.shelving(s, 1.2, 2, PINE)
    with s.place(5.1, 0, -.4, size=.9):
        map_bin(s)


def paint(daylight):
    golden = replace(daylight, sun=SUN, sky=("#4888d0", "#88b8e0", "#f8d8b0", "#ffe8a8"), haze="#b8a0c0",
                     cloud=("#b098c0", "#f0c0b0", "#fff0d0"), key="#ffe8c8", shade="#b8a0b8")
    s = Stage(golden, eye=(3.35, 1.5, .7), turn=2, focal=610, horizon=305)
    windows.grounds(s, [(x, y, 30) for x, y in ((7.5, -.6), (0, -2.4), (4, -2.6))])
    with s.place(1, -16, 130):
        clocks.tower(s)
    s.light = replace(golden, sun=(.25, .6, -.5), key="#fff8e4", shade="#c4b0b8")
    shell(s)
    effects.sunlight(s, SUN, GLASS, quad((0, WIDTH), 0, (0, DEPTH)), color="#a07838",
                     blockers=lambda s: (table(s), chairs(s, FAR_CHAIRS + NEAR_CHAIRS)))
    for spot, side in (((0, 0, DEPTH), gable), ((0, 0, 0, -90), pigeonholes), ((WIDTH, 0, DEPTH, 90), tea_corner)):
        with s.place(*spot):
            side(s)
    banner(s)
    effects.blob_shadow(s, .98, 6, .25)
    with s.place(.98, 0, 6):
        ornaments.globe(s, .28)
    with s.place(*TABLE):
        effects.contact_shadow(s, (-1, 1), (-.35, .35))
    for x, z, *_ in FAR_CHAIRS + NEAR_CHAIRS:
        effects.blob_shadow(s, x, z, .24)
    chairs(s, FAR_CHAIRS)
    chairs(s, NEAR_CHAIRS[:1])
    table(s)
    with s.place(*TABLE):
        top = [s.world(p) for p in quad((-1.25, 1.25), TABLE_TOP, (-.55, .55))]
        with s.place(0, TABLE_TOP, 0):
            on_the_table(s)
    effects.sunlight(s, SUN, GLASS, top, TABLE_TOP, color="#785028")
    chairs(s, NEAR_CHAIRS[1:])
    for x in (1.2, 6):
        with s.place(x, 3.16, 5.58):
            lamps.pendant(s, .2, .12)
    effects.falloff(s, 480, 270, "#504888", "#f8e0d0")
    with effects.sun_at(s, SUN):
        effects.sunbeams(s, [[(x, 2.8, DEPTH) for x in (2.9, 3.2, 3.4, 3.75, 3.95, 4.3)]], 4.4)
    s.glow(*s.at((MIDDLE, 1.8, DEPTH)), 230, 230, "#ffc878", .22)
    s.glow(480, 300, 560, 360, mix(GILT, "#ff9040", .5), .3, "soft-light")
    s.polygon(SHEET, s.gradient((480, 150), (480, -60), ("#605088", 0), ("#605088", .6)),
              style="mix-blend-mode:multiply")
    effects.dust(s, 430, 270, 220, 140)
    return s.svg(bloom=.22)
