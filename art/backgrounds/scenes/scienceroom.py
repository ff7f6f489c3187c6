"""The science room, seen across the bench by the skeleton, where something has climbed out of its beaker."""
from dataclasses import replace

from kit import chamber, indoors, light, manor, study
from kit.canvas import spline, steps
from kit.indoors import STEEL
from kit.stage import Stage, circle, level, quad, rounded, upright
from kit.study import INK, PAPER

VARIANTS = {"scienceroom": light.MORNING}

WIDTH, HEIGHT, DEPTH = 7.6, 3.2, 7.6
BAYS, SILL, HEAD = (.4, 2.6, 4.8), 1.05, 2.85
GLASS = [[(WIDTH, y, DEPTH - x) for x, y, _ in pane] for left in BAYS
         for pane in chamber.panes((left, left + 1.9), (SILL, HEAD), 3, 2)]
SUN = (.8, .5, .2)
TOP, SLATE, BEECH, MINT, BONE = .88, "#405468", "#e8ac70", "#a0d0c4", "#fff4dc"
BENCHES = ((5.3, 5.5), (2.3, 5.5), (4.35, 3.3))
REAGENTS = ("#58a8e8", "#b87030", "#78d090", "#e87898", "#f0d058", "#c8e0e8", "#985828")
PLANETS = ((.17, "#ffc040"), (.035, "#b8a8a0"), (.055, "#f0d098"), (.06, "#58a0e0"), (.045, "#e07048"),
           (.12, "#e0a878"), (.1, "#f0d8a0"), (.07, "#98e0e0"), (.07, "#5878e0"))


def shell(s):
    chamber.tiles(s, WIDTH, DEPTH, .45, ("#c8dcd4", "#f0f0e0"))
    s.flat(quad((0, WIDTH), HEIGHT, (0, DEPTH)), s.fade((WIDTH, HEIGHT, 7), (2, HEIGHT, 4), "#e8ece4", "#b0bcc8"))
    for t in steps(0, WIDTH, 13):
        s.line([(t, HEIGHT, 0), (t, HEIGHT, DEPTH)], "#708098", .006, opacity=.45)
        s.line([(0, HEIGHT, t), (WIDTH, HEIGHT, t)], "#708098", .006, opacity=.45)
    with s.layer(filter=s.roughen(.05, 22, 2)):
        for radius in steps(.1, .45, 4):
            s.flat(level(circle(4.3, 4.7, radius), HEIGHT), "#584030", opacity=.13)
    with s.place(0, 0, DEPTH):
        chamber.wall(s, WIDTH, HEIGHT, "#fff8dc", 1.3, MINT, tiled=True)
    with s.place(WIDTH, 0, DEPTH, 90):
        chamber.wall(s, DEPTH, HEIGHT, "#fff8dc", 1, MINT, [quad((x, x + 1.9), (SILL, HEAD), 0) for x in BAYS], True)
    chamber.gloom(s, [(0, HEIGHT, DEPTH), (WIDTH, HEIGHT, DEPTH), (WIDTH, 0, DEPTH)])
    for y, color in ((3.08, "#f0c858"), (3, STEEL)):
        s.tube([(0, y, DEPTH - .06), (WIDTH - .1, y, DEPTH - .06), (WIDTH - .1, 1, DEPTH - .06)], color, .04)
    for x, z in ((2.3, 6.2), (5.6, 6.2), (6, 3.8)):
        with s.place(x, HEIGHT, z):
            indoors.ceiling_light(s)


def periodic_table(s):
    study.board(s, 1.95, 1.2, "#ffffff")
    manor.label(s, "THE ELEMENTS", (.82, 1.02, 0), .11, INK)
    for row, (left, right) in enumerate(((1, 1), (2, 6), (2, 6), *((9, 9),) * 4)):
        for column in (*range(left), *range(18 - right, 18)):
            color = ("#f08880" if column < 2 else "#f8d078" if column < 12 else "#b098e0" if column == 17
                     else "#80c8e8" if column - row > 11 else "#98d098")
            x, y = .075 + column * .1, 1 - row * .11
            s.flat(quad((x, x + .09), (y, y + .1), 0), s.lit(color, .85))
            s.line([(x + .03, y + .055, 0), (x + .06, y + .055, 0)], INK, .018, opacity=.45)
    for x in steps(.3, 1.65, 14):
        for y, color in ((.17, "#f0a8c8"), (.06, "#90d8c8")):
            s.flat(quad((x, x + .09), (y, y + .09), 0), s.lit(color, .85))


def whiteboard(s):
    study.board(s, 1.75, 1.15, "#ffffff", STEEL)
    for y, size, color, words in ((.95, .14, "#3058a8", "Today: making salt"),
                                  (.7, .108, INK, "HCl + NaOH = NaCl + water"), (.46, .11, INK, "1. Goggles"),
                                  (.29, .11, INK, "2. Add it slowly"), (.1, .12, "#d04048", "3. SLOWLY, Glenn")):
        manor.label(s, words, (.08, y, -.03), size, color, anchor="start")
    sketch = ((1.42, .56), (1.42, .42), (1.28, .14), (1.66, .14), (1.52, .42), (1.52, .56))
    s.line(upright(sketch, -.03), "#38906c", .014)


def cupboards(s, length, deep):
    """A run of doors under a slate top, with its front at z = 0."""
    manor.contact_shadow(s, (0, length), (0, deep))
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
    def bone(points, width):
        s.line(upright(points), "#685c68", width + .013)
        s.line(upright(points), s.lit(BONE, .95), width)

    study.turned(s, [(0, .25), (.04, .24), (.06, .015), (1.7, .012)], STEEL, z=.08)
    for side in (-1, 1):
        for width, points in ((.035, ((.1, .93), (.08, .57))), (.026, ((.08, .53), (.08, .17))),
                              (.03, ((.08, .14), (.15, .1))), (.02, ((0, 1.5), (.19, 1.51))),
                              (.028, ((.2, 1.48), (.25, 1.22)))):
            bone([(side * x, y) for x, y in points], width)
        wrist = (side * .27, .96) if side > 0 else (-.38, 1.44)
        bone([(side * .25, 1.19), wrist], .022)
        for spread in steps(-.045, .045, 4):
            bone([wrist, (wrist[0] + spread, wrist[1] - side * .12)], .006)
        for y, reach in zip(steps(1.45, 1.2, 6), (.1, .135, .15, .155, .145, .12)):
            bone(spline([(0, y), (side * reach * .7, y + .005), (side * reach, y - .03), (side * .04, y - .06)]), .012)
        bone(spline([(0, .98), (side * .12, 1.05), (side * .1, .97), (side * .03, .91)]), .045)
    for y in steps(1, 1.58, 15):
        bone([(-.01, y), (.01, y)], .024)
    bone([(-.025, 1.62), (.025, 1.62)], .06)
    study.ball(s, (0, 1.72, 0), .098, BONE)
    s.flat(upright(rounded((-.1, .1), (1.675, 1.755), .03)), "#a0e0f0", stroke="#e87838", stroke_width=1.4)
    for x in (-.04, .04):
        s.flat(upright(circle(x, 1.712, .024)), INK)
    s.line(upright(spline([(-.04, 1.63), (0, 1.615), (.04, 1.63)])), INK, .008, stroke_dasharray="1 1.5")


def front_wall(s):
    s.seed("reagents")
    with s.place(2.95, 1.42, 0):
        whiteboard(s)
    with s.place(4.95, 1.5, 0):
        periodic_table(s)
    with s.place(7, 1.75, 0):
        study.sign(s, ("NEVER", "TASTE", "IT"), .45, .1, "#ffd848")
    with s.place(3.8, 2.8, 0):
        indoors.clock(s, .13)
    with s.place(1.15, 0, -.42):
        with s.place(0, TOP, .05):
            study.shelving(s, 1.55, 4, BEECH, study.bottles(REAGENTS), .38, .37)
            study.glass_doors(s, (0, 1.55), (.1, 1.62), BEECH, 3)
        cupboards(s, 1.55, .37)


def microscope(s):
    s.box((-.08, .08), (0, .03), (-.06, .06), "#f0f0f0")
    s.tube(upright(spline([(.05, .03), (.1, .14), (.06, .25), (0, .27)])), "#ffffff", .04)
    s.line([(-.07, .12, 0), (.06, .12, 0)], INK, .016)
    s.tube([(-.03, .17, 0), (.02, .36, 0)], "#585870", .036)
    study.ball(s, (.085, .13, -.02), .022, INK)


def window_wall(s):
    for x in BAYS:
        chamber.sash(s, (x, x + 1.9), (SILL, HEAD), "#ffffff", 3, 2)
        s.face(quad((x, x + 1.9), (HEAD - .25, HEAD + .05), -.08), "#f8ecc0")
    with s.place(.1, 0, -.6):
        cupboards(s, 6, .55)
    for x in steps(.7, 4.3, 7):
        with s.place(x, TOP, -.3, -70):
            if 1.5 < x < 3.5:
                microscope(s)
            else:
                indoors.pot_plant(s, .2)


def glassware(s, profile, filled, color):
    """A vessel that holds liquid up to the `filled`th ring of its profile."""
    study.turned(s, profile, "#e0f4ff", opacity=.55)
    study.turned(s, [(y, r * .92) for y, r in profile[:filled]], color, opacity=.9)
    s.line([(-r * .6, y, -r * .6) for y, r in profile], "#ffffff", .006, opacity=.8)


def flask(s, color):
    glassware(s, [(0, .075), (.015, .08), (.08, .054), (.16, .02), (.23, .02), (.24, .026)], 3, color)


def tube_rack(s):
    for x, color in zip(steps(-.1, .1, 5), REAGENTS):
        s.line([(x, .03, 0), (x, .19, 0)], "#e0f4ff", .026, opacity=.7)
        s.line([(x, .03, 0), (x, s.between(.08, .15), 0)], color, .02)
    study.joinery(s, [((-.14, .14), (y, y + .014), (-.03, .03)) for y in (0, .11)]
                  + [((x, x + .012), (0, .11), (-.03, .03)) for x in (-.14, .128)], BEECH)


def retort(s):
    s.box((-.1, .16), (0, .015), (-.07, .07), "#687890")
    s.tube([(.13, 0, 0), (.13, .62, 0)], STEEL, .012)
    s.tube([(.15, .46, 0), (0, .46, 0)], STEEL, .012)
    s.line(spline([(0, .03, 0), (-.12, .02, -.1), (-.25, .01, 0), (-.3, .04, .15)]), "#e88048", .014)
    study.turned(s, [(.015, .04), (.035, .012), (.15, .012)], manor.GILT)
    s.flat(upright(spline([(-.01, .15), (-.016, .19), (0, .26), (.016, .19), (.01, .15)])), "#70b8ff")
    with s.place(0, .27, 0):
        bulb = [(0, .02), (.02, .055), (.05, .072), (.08, .075), (.12, .058), (.15, .02), (.26, .02)]
        glassware(s, bulb, 4, "#f078a8")


def runaway_beaker(s):
    glassware(s, [(0, .075), (.18, .075), (.2, .082)], 2, "#48a8f0")
    s.seed("foam")
    s.flat(level(study.coast(s, .2, -.14, .12)), "#78c8f8", opacity=.8)
    for x, y, z in spline([(.02, .3, 0), (-.03, .22, 0), (.05, .22, -.05), (.1, .12, -.08), (.13, .02, -.1),
                           (.2, .01, -.18), (.22, 0, -.29), (.22, -.08, -.31)], 34):
        study.ball(s, (x + s.between(-.06, .06), y + s.between(-.01, .03), z), s.between(.006, .026), "#c8ecff")


def sink(s):
    s.flat(level(rounded((-.2, .2), (-.18, .18), .04)), "#8898b0", stroke="#f0f4f8", stroke_width=2)
    s.tube(spline([(0, 0, .24), (0, .28, .24), (0, .37, .15), (0, .28, .05)]), "#e0e8f0", .022)
    s.tube([(-.06, .07, .24), (.06, .07, .24)], "#e0e8f0", .022)


def bench(s, x, z, apparatus):
    with s.place(x - 1.1, 0, z):
        cupboards(s, 2.2, .75)
    chamber.sunlight(s, SUN, GLASS, quad((x - 1.15, x + 1.15), TOP, (z - .05, z + .8)), TOP, color="#604828")
    for u, w, prop in apparatus:
        with s.place(x + u, TOP, z + w, size=1.15):
            prop(s)
    for u in (.65, -.55):
        with s.place(x + u, 0, z - .45):
            study.blob_shadow(s, 0, 0, .22)
            study.stool(s, .6, BEECH)


def scorched_stool(s):
    """The one that Glenn has been saving."""
    x, z = BENCHES[2]
    for radius in steps(.04, .11, 4):
        s.flat(level(study.coast(s, x + .68, z - .45, radius), .6), "#402420", opacity=.25)


def planets(s):
    for x, (radius, color) in zip(steps(3.1, 6.3, 9), PLANETS):
        centre = (x, 2.72 + s.between(-.05, .12), 5.3)
        s.line([centre, (x, HEIGHT, 5.3)], INK, .003)
        study.ball(s, centre, radius, color)
        if radius == .1:
            ring = circle(0, 0, 1)
            s.line([(x + .18 * u, centre[1] + .04 * v + .05 * u, 5.3) for u, v in ring[9:] + ring[:4]], PAPER, .016)


def paint(daylight):
    s = Stage(daylight, eye=(2.9, 1.6, 1), turn=22, focal=660, horizon=285)
    chamber.grounds(s, [(22, y, z) for z, y in zip(steps(28, 8, 7), (1, 0, 1.4, .3, .9, -.2, .8))])
    s.light = replace(daylight, sun=(.45, .62, -.45), key="#fffcf0", shade="#bcc0d4", hour=11.3)
    shell(s)
    chamber.sunlight(s, SUN, GLASS, quad((0, WIDTH), 0, (0, DEPTH)), color="#484028")
    for spot, side in (((0, 0, DEPTH), front_wall), ((WIDTH, 0, DEPTH, 90), window_wall)):
        with s.place(*spot):
            side(s)
    flasks = [lambda s, color=color: flask(s, color) for color in REAGENTS]
    bench(s, *BENCHES[0], ((.8, .4, sink), (.2, .4, flasks[2]), (-.3, .3, tube_rack), (-.8, .4, flasks[4])))
    bench(s, *BENCHES[1], ((.8, .4, flasks[3]), (.3, .3, microscope), (-.2, .4, tube_rack), (-.7, .4, sink)))
    planets(s)
    with s.place(6.5, 0, 3.85, 50):
        study.blob_shadow(s, 0, .08, .3)
        skeleton(s)
    bench(s, *BENCHES[2], ((.8, .4, sink), (.25, .5, retort), (-.12, .62, flasks[2]), (-.85, .45, tube_rack),
                           (-.45, .28, runaway_beaker), (.4, .16, study.open_book)))
    scorched_stool(s)
    chamber.falloff(s, 600, 260, "#8898b8", "#fffcf4")
    with chamber.sun_at(s, SUN):
        manor.sunbeams(s, [[(WIDTH, y, DEPTH - x - 1) for y in (2.6, 2.2, 2, 1.6)] for x in BAYS], 3.6)
    s.glow(820, 220, 260, 220, "#ffe8c0", .1)
    s.glow(620, 300, 600, 380, "#ffd090", .5, "soft-light")
    return s.svg(bloom=.14)
