"""The science room, seen across the bench by the skeleton, where something has climbed out of its beaker."""
from dataclasses import replace

from kit import (books, clocks, dining, effects, floors, furniture, lamps, lettering, light, plants, schoolroom, solids,
                 walls, windows)
from kit.geometry import circle, coast, level, quad, rounded, spline, steps, upright
from kit.palette import GILT, INK, PAPER, STEEL
from kit.stage import Stage

VARIANTS = {"scienceroom": light.MORNING}

WIDTH, HEIGHT, DEPTH = 7.6, 3.2, 7.6
BAYS, SILL, HEAD = (.4, 2.6, 4.8), 1.05, 2.85
GLASS = [[(WIDTH, y, DEPTH - x) for x, y, _ in pane] for left in BAYS
         for pane in windows.panes((left, left + 1.9), (SILL, HEAD), 3, 2)]
SUN = (.8, .5, .2)
TOP, SLATE, BEECH, MINT = .88, "#405468", "#e8ac70", "#a0d0c4"
BENCHES = ((5.3, 5.5), (2.3, 5.5), (4.35, 3.3))
REAGENTS = ("#58a8e8", "#b87030", "#78d090", "#e87898", "#f0d058", "#c8e0e8", "#985828")
PLANETS = ((.17, "#ffc040"), (.035, "#b8a8a0"), (.055, "#f0d098"), (.06, "#58a0e0"), (.045, "#e07048"),
           (.12, "#e0a878"), (.1, "#f0d8a0"), (.07, "#98e0e0"), (.07, "#5878e0"))


def shell(s):
    floors.tiles(s, WIDTH, DEPTH, .45, ("#c8dcd4", "#f0f0e0"))
    s.flat(quad((0, WIDTH), HEIGHT, (0, DEPTH)), s.fade((WIDTH, HEIGHT, 7), (2, HEIGHT, 4), "#e8ece4", "#b0bcc8"))
    for t in steps(0, WIDTH, 13):
        s.line([(t, HEIGHT, 0), (t, HEIGHT, DEPTH)], "#708098", .006, opacity=.45)
        s.line([(0, HEIGHT, t), (WIDTH, HEIGHT, t)], "#708098", .006, opacity=.45)
    with s.layer(filter=s.roughen(.05, 22, 2)):
        for radius in steps(.1, .45, 4):
            s.flat(level(circle(4.3, 4.7, radius), HEIGHT), "#584030", opacity=.13)
    with s.place(0, 0, DEPTH):
        walls.plaster(s, WIDTH, HEIGHT, "#fff8dc", 1.3, MINT, tiled=True)
    with s.place(WIDTH, 0, DEPTH, 90):
        walls.plaster(s, DEPTH, HEIGHT, "#fff8dc", 1, MINT, [quad((x, x + 1.9), (SILL, HEAD), 0) for x in BAYS], True)
    effects.gloom(s, [(0, HEIGHT, DEPTH), (WIDTH, HEIGHT, DEPTH), (WIDTH, 0, DEPTH)])
    for y, color in ((3.08, "#f0c858"), (3, STEEL)):
        s.tube([(0, y, DEPTH - .06), (WIDTH - .1, y, DEPTH - .06), (WIDTH - .1, 1, DEPTH - .06)], color, .04)
    for x, z in ((2.3, 6.2), (5.6, 6.2), (6, 3.8)):
        with s.place(x, HEIGHT, z):
            lamps.ceiling_light(s)


def whiteboard(s):
    lettering.board(s, 1.75, 1.15, "#ffffff", STEEL)
    for y, size, color, words in ((.95, .14, "#3058a8", "Today: making salt"),
                                  (.7, .108, INK, "HCl + NaOH = NaCl + water"), (.46, .11, INK, "1. Goggles"),
                                  (.29, .11, INK, "2. Add it slowly"), (.1, .12, "#d04048", "3. SLOWLY, Glenn")):
        lettering.label(s, words, (.08, y, -.03), size, color, anchor="start")
    sketch = ((1.42, .56), (1.42, .42), (1.28, .14), (1.66, .14), (1.52, .42), (1.52, .56))
    s.line(upright(sketch, -.03), "#38906c", .014)


def cupboards(s, length, deep):
    """A run of doors under a slate top, with its front at z = 0."""
    effects.contact_shadow(s, (0, length), (0, deep))
    s.box((0, length), (0, TOP - .05), (0, deep), BEECH)
    edges = steps(.03, length - .03, round(length / .5) + 1)
    for left, right in zip(edges, edges[1:]):
        for ys in ((.1, .62), (.65, .8)):
            s.face(quad((left + .015, right - .015), ys, 0), "#f8c88c")
            s.tube([((left + right) / 2 + u, ys[1] - .07, -.02) for u in (-.05, .05)], STEEL, .016)
    s.box((-.05, length + .05), (TOP - .05, TOP), (-.05, deep + .05), SLATE)
    top = quad((-.05, length + .05), TOP, (-.05, deep + .05))
    s.flat(top, s.fade(top[2], top[0], ("#d8f0ff", .45), ("#d8f0ff", .05)))


def skeleton(s):
    """He wears his goggles, as an example to the class."""
    schoolroom.skeleton(s)
    s.flat(upright(rounded((-.1, .1), (1.5, 1.58), .03), -.03), "#a0e0f0", fill_opacity=.5, stroke="#e87838",
           stroke_width=1.4)


def front_wall(s):
    s.seed("reagents")
    with s.place(2.95, 1.42, 0):
        whiteboard(s)
    with s.place(4.95, 1.5, 0):
        schoolroom.periodic_table(s)
    with s.place(7, 1.75, 0):
        lettering.sign(s, ("NEVER", "TASTE", "IT"), .45, .1, "#ffd848")
    with s.place(3.8, 2.8, 0):
        clocks.wall_clock(s, .13)
    with s.place(1.15, 0, -.42):
        with s.place(0, TOP, .05):
            furniture.shelving(s, 1.55, 4, BEECH, dining.bottles(REAGENTS), .38, .37)
            furniture.glass_doors(s, (0, 1.55), (.1, 1.62), BEECH, 3)
        cupboards(s, 1.55, .37)


def microscope(s):
    s.box((-.08, .08), (0, .03), (-.06, .06), "#f0f0f0")
    s.tube(upright(spline([(.05, .03), (.1, .14), (.06, .25), (0, .27)])), "#ffffff", .04)
    s.line([(-.07, .12, 0), (.06, .12, 0)], INK, .016)
    s.tube([(-.03, .17, 0), (.02, .36, 0)], "#585870", .036)
    solids.ball(s, (.085, .13, -.02), .022, INK)


def window_wall(s):
    for x in BAYS:
        windows.sash(s, (x, x + 1.9), (SILL, HEAD), "#ffffff", 3, 2)
        s.face(quad((x, x + 1.9), (HEAD - .25, HEAD + .05), -.08), "#f8ecc0")
    with s.place(.1, 0, -.6):
        cupboards(s, 6, .55)
    for x in steps(.7, 4.3, 7):
        with s.place(x, TOP, -.3, -70):
            if 1.5 < x < 3.5:
                microscope(s)
            else:
                plants.pot_plant(s, .2)


def glassware(s, profile, filled, color):
    """A vessel that holds liquid up to the `filled`th ring of its profile."""
    solids.turned(s, profile, "#e0f4ff", opacity=.55)
    solids.turned(s, [(y, r * .92) for y, r in profile[:filled]], color, opacity=.9)
    s.line([(-r * .6, y, -r * .6) for y, r in profile], "#ffffff", .006, opacity=.8)


def flask(s, color):
    glassware(s, [(0, .075), (.015, .08), (.08, .054), (.16, .02), (.23, .02), (.24, .026)], 3, color)


def tube_rack(s):
    for x, color in zip(steps(-.1, .1, 5), REAGENTS):
        s.line([(x, .03, 0), (x, .19, 0)], "#e0f4ff", .026, opacity=.7)
        s.line([(x, .03, 0), (x, s.between(.08, .15), 0)], color, .02)
    solids.joinery(s, [((-.14, .14), (y, y + .014), (-.03, .03)) for y in (0, .11)]
                   + [((x, x + .012), (0, .11), (-.03, .03)) for x in (-.14, .128)], BEECH)


def retort(s):
    s.box((-.1, .16), (0, .015), (-.07, .07), "#687890")
    s.tube([(.13, 0, 0), (.13, .62, 0)], STEEL, .012)
    s.tube([(.15, .46, 0), (0, .46, 0)], STEEL, .012)
    s.line(spline([(0, .03, 0), (-.12, .02, -.1), (-.25, .01, 0), (-.3, .04, .15)]), "#e88048", .014)
    solids.turned(s, [(.015, .04), (.035, .012), (.15, .012)], GILT)
    s.flat(upright(spline([(-.01, .15), (-.016, .19), (0, .26), (.016, .19), (.01, .15)])), "#70b8ff")
    with s.place(0, .27, 0):
        bulb = [(0, .02), (.02, .055), (.05, .072), (.08, .075), (.12, .058), (.15, .02), (.26, .02)]
        glassware(s, bulb, 4, "#f078a8")


def runaway_beaker(s):
    glassware(s, [(0, .075), (.18, .075), (.2, .082)], 2, "#48a8f0")
    s.seed("foam")
    s.flat(level(coast(s, .2, -.14, .12)), "#78c8f8", opacity=.8)
    for x, y, z in spline([(.02, .3, 0), (-.03, .22, 0), (.05, .22, -.05), (.1, .12, -.08), (.13, .02, -.1),
                           (.2, .01, -.18), (.22, 0, -.29), (.22, -.08, -.31)], 34):
        solids.ball(s, (x + s.between(-.06, .06), y + s.between(-.01, .03), z), s.between(.006, .026), "#c8ecff")


def sink(s):
    s.flat(level(rounded((-.2, .2), (-.18, .18), .04)), "#8898b0", stroke="#f0f4f8", stroke_width=2)
    s.tube(spline([(0, 0, .24), (0, .28, .24), (0, .37, .15), (0, .28, .05)]), "#e0e8f0", .022)
    s.tube([(-.06, .07, .24), (.06, .07, .24)], "#e0e8f0", .022)


def bench(s, x, z, apparatus):
    with s.place(x - 1.1, 0, z):
        cupboards(s, 2.2, .75)
    effects.sunlight(s, SUN, GLASS, quad((x - 1.15, x + 1.15), TOP, (z - .05, z + .8)), TOP, color="#604828")
    for u, w, prop in apparatus:
        with s.place(x + u, TOP, z + w, size=1.15):
            prop(s)
    for u in (.65, -.55):
        with s.place(x + u, 0, z - .45):
            effects.blob_shadow(s, 0, 0, .22)
            furniture.stool(s, .6, BEECH)


def scorched_stool(s):
    """The one that Glenn has been saving."""
    x, z = BENCHES[2]
    for radius in steps(.04, .11, 4):
        s.flat(level(coast(s, x + .68, z - .45, radius), .6), "#402420", opacity=.25)


def planets(s):
    for x, (radius, color) in zip(steps(3.1, 6.3, 9), PLANETS):
        centre = (x, 2.72 + s.between(-.05, .12), 5.3)
        s.line([centre, (x, HEIGHT, 5.3)], INK, .003)
        solids.ball(s, centre, radius, color)
        if radius == .1:
            ring = circle(0, 0, 1)
            s.line([(x + .18 * u, centre[1] + .04 * v + .05 * u, 5.3) for u, v in ring[9:] + ring[:4]], PAPER, .016)


def paint(daylight):
    s = Stage(daylight, eye=(2.9, 1.6, 1), turn=22, focal=660, horizon=285)
    windows.grounds(s, [(22, y, z) for z, y in zip(steps(28, 8, 7), (1, 0, 1.4, .3, .9, -.2, .8))])
    s.light = replace(daylight, sun=(.45, .62, -.45), key="#fffcf0", shade="#bcc0d4", hour=11.3)
    shell(s)
    effects.sunlight(s, SUN, GLASS, quad((0, WIDTH), 0, (0, DEPTH)), color="#484028")
    for spot, side in (((0, 0, DEPTH), front_wall), ((WIDTH, 0, DEPTH, 90), window_wall)):
        with s.place(*spot):
            side(s)
    flasks = [lambda s, color=color: flask(s, color) for color in REAGENTS]
    bench(s, *BENCHES[0], ((.8, .4, sink), (.2, .4, flasks[2]), (-.3, .3, tube_rack), (-.8, .4, flasks[4])))
    bench(s, *BENCHES[1], ((.8, .4, flasks[3]), (.3, .3, microscope), (-.2, .4, tube_rack), (-.7, .4, sink)))
    planets(s)
    with s.place(6.5, 0, 3.85, 50, 1.1):
        skeleton(s)
    bench(s, *BENCHES[2], ((.8, .4, sink), (.25, .5, retort), (-.12, .62, flasks[2]), (-.85, .45, tube_rack),
                           (-.45, .28, runaway_beaker), (.4, .16, books.open_book)))
    scorched_stool(s)
    effects.falloff(s, 600, 260, "#8898b8", "#fffcf4")
    with effects.sun_at(s, SUN):
        effects.sunbeams(s, [[(WIDTH, y, DEPTH - x - 1) for y in (2.6, 2.2, 2, 1.6)] for x in BAYS], 3.6)
    s.glow(820, 220, 260, 220, "#ffe8c0", .1)
    s.glow(620, 300, 600, 380, "#ffd090", .5, "soft-light")
    return s.svg(bloom=.14)
