"""The old royal mansion from its gate. Only the east wing, on the right, is still lived in."""
from dataclasses import replace
from math import cos, sin

from kit import effects, lamps, lettering, light, plants, skies, walls
from kit.color import mix, ramp
from kit.geometry import arch, circle, crown, level, quad, spline, steps, upright
from kit.palette import GILT, IRON
from kit.stage import Stage
from kit.typeface import SERIF

VARIANTS = {"house_morning": light.MORNING, "house_night": light.NIGHT}

STONE, TRIM, SLATE = "#ecd0a8", "#fff6e4", "#5c7098"
EAVES = 7.2
WING, WING_WIDTH, WING_DEPTH = (2.6, 0, 18), 10, 12
RANGE, RANGE_WIDTH = (-17.4, 0, 30), 22
PORCH = (7.6, 0, 18)
LANTERN = (0, 2.75, -1.3)
WALK = spline([(0, 2), (1.1, 7), (3.6, 11), (6.7, 14), (7.6, 16.4)], 10)
GATE = (1.1, 0, 6.2, 10)
MOON = (372, 72)


def heavens(s):
    skies.backdrop(s)
    if s.light.stars:
        skies.moon(s, *MOON, 20)
    skies.ridge(s, 40, s.light.leaf[2])
    skies.cirrus(s, 20, 200, 16)
    skies.cumulus(s, (250, 250, 200, 160), (880, 280, 140, 160))
    for x, z, height in ((-22, 44, 13), (31, 28, 10), (24, 30, 9), (19, 30, 12)):
        plants.foliage(s, (x, height / 2, z), 5, height * .6, s.light.autumn, 30, leaf_size=.12)


def window(s, x, sill, state):
    """A window that is "shuttered", "dark" or "lived in"."""
    opening = upright(arch(x, .52, sill, sill + 1.6))
    s.line(opening, s.lit(STONE, 0, opening[0]), .4)
    s.line(opening, s.lit(TRIM, .8, opening[0]), .3)
    glowing = state == "lived in" and s.light.lamps
    glass = ("#f8a048", "#ffe8a8") if glowing else (mix(s.light.sky[2], "#304060", .3), s.lit("#304060", .2))
    s.flat(opening, s.fade((x, sill + 2, 0), (x, sill, 0), *glass))
    if state == "lived in":
        for side in (-1, 1):
            drape = [(.52, 1.7), (.08, 1.7), (.22, 1), (.42, .55), (.38, 0), (.52, 0)]
            s.flat(upright([(x + side * u, sill + v) for u, v in drape]), "#e06840" if glowing else "#c86868")
    bar = "#784830" if glowing else s.lit(TRIM, .7, opening[0])
    s.line([(x, sill, 0), (x, sill + 2.1, 0)], bar, .05)
    for y in steps(sill + .55, sill + 1.65, 3):
        s.line([(x - .52, y, 0), (x + .52, y, 0)], bar, .04)
    if state == "shuttered":
        for left in (x - .52, x + .01):
            s.face(quad((left, left + .51), (sill, sill + 1.65), 0), "#6c9490")
            for y in steps(sill + .15, sill + 1.5, 8):
                s.line([(left + .07, y, 0), (left + .44, y, 0)], s.lit("#284048", .3, opening[0]), .04)
    s.box((x - .75, x + .75), (sill - .16, sill), (-.18, 0), TRIM)
    s.box((x - .1, x + .1), (sill + 2.1, sill + 2.42), (-.08, 0), TRIM)
    if glowing:
        s.glow(*s.at((x, sill + 1, 0)), 2.1 * s.scale((x, 0, 0)), 2.6 * s.scale((x, 0, 0)), "#ff9838", .42)


def facade(s, width, bays, states):
    """Two storeys of ashlar under a mansard with a dormer to each bay."""
    s.seed(width)
    s.face(quad((0, width), (0, EAVES), 0), STONE)
    for row in range(18):
        for x in steps(row % 2 * .45, width - 1.35 + row % 2 * .45, int(width / .9)):
            s.flat(quad((x, x + .86), (row * .4, row * .4 + .37), 0),
                   s.lit(s.random.choice((TRIM, "#b89078")), .6), opacity=s.between(.05, .3))
        for x in (0, width - .45 - row % 2 * .25):
            s.face(quad((x, x + .45 + row % 2 * .25), (row * .4, row * .4 + .38), -.03), TRIM)
    s.face([(0, EAVES, 0), (width, EAVES, 0), (width - 1, EAVES + 2.7, 1), (1, EAVES + 2.7, 1)], SLATE)
    for t in steps(.1, .9, 9):
        s.line([(t, EAVES + 2.7 * t, t), (width - t, EAVES + 2.7 * t, t)], s.lit("#283858", .3), .03, opacity=.5)
    s.tube([(1, EAVES + 2.7, 1), (width - 1, EAVES + 2.7, 1)], TRIM, .14)
    for x in steps(1, width - 1, int(width * 3)):
        s.line([(x, EAVES + 2.7, 1), (x, EAVES + 3.15, 1)], s.lit(IRON, .3), .04)
    s.line([(1, EAVES + 3, 1), (width - 1, EAVES + 3, 1)], s.lit(IRON, .3), .04)
    for x in bays:
        s.loft(quad((x - .7, x + .7), EAVES + 1.6, (0, .8)), quad((x - .01, x + .01), EAVES + 2.15, (0, .9)), TRIM)
        s.box((x - .55, x + .55), (EAVES, EAVES + 1.6), (.1, .8), TRIM)
        s.flat(upright(arch(x, .3, EAVES + .5, EAVES + 1.15), .1), s.lit("#405880", .3, (x, 0, 0)))
        s.line([(x, EAVES + .5, .1), (x, EAVES + 1.45, .1)], s.lit(TRIM, .7), .05)
    s.flat(quad((0, width), (EAVES - 1, EAVES), 0), s.fade((0, EAVES, 0), (0, EAVES - 1, 0), ("#302858", .5),
                                                           ("#302858", 0)))
    for y, thick, out in ((0, .6, .1), (3.7, .2, .12), (EAVES - .1, .25, .35)):
        s.box((-out, width + out), (y, y + thick), (-out, 0), TRIM if y else "#b8a898")
    for x in steps(.1, width - .3, int(width * 2)):
        s.box((x, x + .18), (EAVES - .32, EAVES - .1), (-.22, 0), TRIM)
    for i, x in enumerate(bays):
        for storey, sill in enumerate((1.05, 4.35)):
            window(s, x, sill, states[(i * 2 + storey) % len(states)])


def chimney(s, x, z):
    for u in (.3, 1):
        s.lathe(x + u, z + .3, [(11.6, .18), (12.2, .13)], "#d88060", 8)
    s.box((x - .1, x + 1.4), (11.4, 11.6), (z - .1, z + .9), TRIM)
    s.box((x, x + 1.3), (9, 11.4), (z, z + .8), "#d0987c")


def state_rooms(s):
    for x in (2, 7, 19):
        chimney(s, x, 2)
    s.lathe(13, 3, [*((11.6 + 2.6 * sin(a), 2.3 * cos(a)) for a in steps(0, 1.4, 7)), (15, .3), (16.4, .02)],
            "#68b0a4", 16)
    s.lathe(13, 3, [(9, 2.2), (11.4, 2.2), (11.6, 2.5)], TRIM, 16)
    facade(s, RANGE_WIDTH, steps(1.8, 20.2, 8), ("shuttered", "shuttered", "shuttered", "dark", "shuttered"))
    s.flat(quad((9.6, 16.4), (0, EAVES), 0), "#282050", opacity=.4)
    s.face(upright(arch(13, 1, .6, 2.9), -.1), "#584048")
    for step in range(3):
        s.box((9 + step * .2, 17 - step * .2), (step * .2, step * .2 + .2), (-3 + step * .3, 0), "#d8ccbc")
    for x in steps(10, 16, 4):
        s.lathe(x, -1.8, [(.6, .45), (.9, .34), (6.5, .28), (6.9, .46)], TRIM)
    s.box((9.4, 16.6), (6.9, 7.7), (-2.2, 0), TRIM)
    gable = upright([(9.2, 7.7), (16.8, 7.7), (13, 9.8)], -2.2)
    s.face(gable, STONE)
    s.tube(gable + gable[:1], TRIM, .25)
    s.flat(upright(crown(13, 8.1, .7), -2.2), s.lit("#d8a040", .9))
    plants.ivy(s, (3, 5, 8, 2.2), (8.6, 8, 6, .9), (19, 18, 7, 1.2))


def east_wing(s):
    chimney(s, 6.5, 1.6)
    with s.place(0, 0, WING_DEPTH, 90):
        facade(s, WING_DEPTH, (2.2, 6, 9.8), ("dark", "dark", "lived in", "dark", "lived in", "lived in"))
        plants.ivy(s, (4, 4.5, 7, 1.2), (11.4, 11.2, 6, .7))
    facade(s, WING_WIDTH, (1.9, 5, 8.1), ("lived in",))
    plants.ivy(s, (.5, .7, 8, .7), (9.5, 9.3, 7.5, .7), (3.3, 3.5, 7, .5))
    for x in (9.6, 8.2, -.2):
        plants.foliage(s, (x, .45, -1), .95, .6, clumps=12, leaf_size=.05)


def porch(s):
    s.flat(upright([(1.3, 0), (2.4, 0), (2.6, 2.7), (1.6, 3.6), (1.3, 3.6)]), "#383068", opacity=.28)
    s.box((-1.3, 1.3), (0, 3.4), (-.2, 0), STONE)
    s.face(upright(arch(0, .8, .45, 2.4), -.2), TRIM)
    s.face(quad((-.66, .66), (.45, 2.4), -.2), "#3858a0")
    s.flat(upright(arch(0, .62, 2.46, 2.46), -.2), mix("#6888b0", "#ffd888", s.light.lamps))
    for x in (-.58, .06):
        for ys in ((.6, 1.25), (1.4, 2.3)):
            walls.panel(s, (x, x + .52), ys, -.2, "#4868b0")
    s.flat(upright(circle(.1, 1.33, .05), -.2), GILT)
    s.flat(upright([(-1.3, 3.4), (1.3, 3.4), (1.3, 1.9), (-.2, 2.2), (-1.3, 3)], -.2), "#383068",
           opacity=.3 * (1 - s.light.lamps))
    for step in range(3):
        s.box((-1.7, 1.7), (step * .15, step * .15 + .15), (-2.3 + step * .3, 0), "#e0d4c4")
    for x in (1.3, -1.3):
        s.lathe(x, -1.4, [(.45, .22), (.62, .15), (3.1, .12), (3.3, .22)], TRIM)
    s.box((-1.6, 1.6), (3.3, 3.6), (-1.65, 0), TRIM)
    gable = upright([(-1.75, 3.6), (1.75, 3.6), (0, 4.4)], -1.65)
    s.face(gable, STONE)
    s.tube(gable + gable[:1], TRIM, .12)
    s.flat(upright(crown(0, 3.75, .28), -1.65), s.lit("#d8a040", .9))
    with s.place(*LANTERN):
        s.line([(0, .2, 0), (0, .55, 0)], s.lit(IRON, .1), .03)
        s.flat(upright([(-.1, -.2), (.1, -.2), (.16, .14), (0, .26), (-.16, .14)]),
               mix("#e8f0e8", "#fff0b8", s.light.lamps), stroke=s.lit(IRON, .1), stroke_width=1.2)


def bicycle(s, color, basket):
    rear, front, crank, seat, head = (-.53, .34), (.53, .34), (-.1, .3), (-.25, .85), (.36, .88)
    for hub in (rear, front):
        s.flat(upright(circle(*hub, .33)), "none", stroke=s.lit("#303040", .4), stroke_width=2.2)
        for rim in circle(*hub, .3, 12):
            s.line(upright([hub, rim]), s.lit("#ffffff", .8), .007)
    s.tube(upright([seat, rear, crank, seat, (.38, .78), crank]), color, .05)
    s.tube(upright([front, head]), color, .045)
    s.tube(upright([head, (.33, 1.04), (.16, 1.06)]), "#e0e8f0", .035)
    s.line(upright([(-.38, .95), (-.16, .93)]), s.lit("#503028", .5), .07)
    s.line([(*crank, 0), (-.2, 0, -.15)], s.lit(IRON, .3), .02)
    if basket:
        s.loft(quad((.45, .7), .74, (-.1, .1)), quad((.41, .76), .98, (-.14, .14)), "#e0b070")


def grounds(s):
    lawn = s.project(quad((-60, 60), 0, (1, 60)))
    s.polygon(lawn, s.gradient((0, 370), (0, 640), *(ramp(s.light.grass, t) for t in (.8, .6, .4))))
    s.mottle(lawn, s.light.grass[1], ".012 .12", .5)
    edges = [[(x + side * 1.9, z) for x, z in WALK] for side in (-1, 1)]
    for gravel in (quad((-20, 14), 0, (14.6, 30)), level(edges[0] + edges[1][::-1])):
        s.flat(gravel, s.lit("#ecdcc0", .95))
    for edge in edges:
        for (x, z), (u, w) in zip(edge[:31], edge[1:]):
            s.face(level([(x - .07, z), (x + .07, z), (u + .07, w - .03), (u - .07, w - .03)], .02), "#b8a8a0")
    s.mottle(s.project(level(edges[0] + edges[1][::-1])), s.lit("#a89078", .7), ".02 .12", .3)
    s.seed("gravel")
    for x, z in WALK * 60:
        spot = (x + s.between(-1.85, 1.85), 0, z + s.between(-.3, .3))
        r = s.scale(spot) * s.between(.004, .012)
        s.ellipse(*s.at(spot), r * 1.4, r * .7, s.lit(s.random.choice(("#a89488", "#ffffff", "#c8b098")), .85))
    for edge, side in zip(edges, (-1, 1)):
        plants.grass(s, [(x + side * s.between(0, 1) ** 2 * 3, z) for x, z in edge[3:30] * 16], .12)
    plants.fallen_leaves(s, [(x + s.random.gauss(0, 2.6), z + s.between(-.4, .4)) for x, z in WALK[4:] * 24])
    with s.layer("multiply", blur="1.4 .7"), s.cast(s.light.cast):
        gateway(s)
        for x, z in ((-1.2, 4.6), (-3.5, 7.5), (-4, 12), (2.2, 3.2)):
            plants.dapple(s, x, z, 2.1, 110)
    if s.light.lamps:
        for x, z in ((7.2, 14.8), (4, 14.8), (-1.9, 6), (4.1, 5.2)):
            with s.layer("color-dodge", blur="10 3"), s.place(x, 0, z, size=.8):
                lamps.pool(s)


def fountain(s):
    """Dry, and full of leaves."""
    s.lathe(0, 0, [(0, 1.7), (.45, 1.7), (.55, 1.85)], "#d8d0c4", 16)
    plants.foliage(s, (0, .6, 0), 1.5, .13, s.light.autumn, 12, .15, .04)
    s.lathe(0, 0, [(.6, .3), (1.3, .14), (1.5, .3), (1.75, .9), (1.8, .15), (2.3, .08), (2.5, .42), (2.55, .08),
                   (2.75, .14), (2.95, .01)], "#e4dcd0", 14)


def hedges(s):
    """Box that was once clipped, and asters that have seeded themselves along the drive."""
    s.seed("hedges")
    for x, z in (*((x, 14) for x in steps(-9, .6, 11)), *((x, 13.4) for x in steps(13, 9.4, 5))):
        effects.contact_shadow(s, (x - .4, x + .7), (z - .6, z + .3))
        plants.foliage(s, (x, .32, z), .7, .42, clumps=8, leaf_size=.04)
    for (x, z), side in ((WALK[i], side) for i, side in ((22, -1), (22, 1), (18, -1), (18, 1), (14, -1))):
        spot = (x + side * 2.6, .2, z)
        s.glow(*s.at((spot[0] + .2, 0, z)), s.scale(spot) * .9, s.scale(spot) * .22, s.light.leaf[0], .8, None)
        plants.foliage(s, spot, .55, .3, clumps=9, tone=.04, leaf_size=.035)
        plants.flowers(s, spot, .45, .22, "#b890f0" if side < 0 else "#fff0d0", 46)


def gate_leaf(s):
    def top(x):
        return 2.3 + .55 * sin(x) ** 2

    bars = steps(0, 1.6, 12)
    for x in bars:
        s.tube([(x, .1, 0), (x, top(x) + .2, 0)], IRON, .024)
        s.flat(upright([(x - .035, top(x) + .2), (x, top(x) + .36), (x + .035, top(x) + .2)]), s.lit(GILT, .8))
    for rail in ([(0, .15), (1.6, .15)], [(0, .9), (1.6, .9)], [(0, 1.1), (1.6, 1.1)], [(x, top(x)) for x in bars]):
        s.tube(upright(rail), IRON, .035)
    for x in steps(.1, 1.5, 8):
        for y in (1, top(x) - .11):
            s.line(upright([(x + .09 * (1 - a / 12) * cos(a), y + .09 * (1 - a / 12) * sin(a))
                            for a in steps(0, 10, 22)]), s.lit(IRON, .3), .014)


def gateway(s):
    with s.place(*GATE):
        for side in (-1, 1):
            with s.place(side * 3.75, 0, .2, -90 - side * 14):
                gate_leaf(s)
            with s.place(side * 4.15, 0, 0):
                with s.place(0, .2, 0):
                    gate_lamp(s)
                s.box((-.48, .48), (2.88, 3.04), (-.48, .48), TRIM)
                for course in (7, 6, 5, 0, 1, 2, 3, 4):  # towards eye level
                    half = .38 - course % 2 * .03
                    s.box((-half, half), (course * .36, course * .36 + .35), (-half, half),
                          mix("#d8c0a4", "#b8a090", course * .37 % .6))


def name_plate(s):
    s.box((-.3, .3), (2.2, 2.56), (-.41, -.38), "#2c4048")
    s.flat(quad((-.275, .275), (2.225, 2.535), -.41), "none", stroke=GILT, stroke_width=.7)
    for y, word in ((2.41, "THE"), (2.28, "RESIDENCE")):
        lettering.label(s, word, (0, y, -.41), .088, GILT, SERIF)


def gate_lamp(s):
    s.lathe(0, 0, [(2.8, .24), (3.02, .2), (3.1, .05), (3.25, .04), (3.3, .12)], IRON, 8)
    with s.place(0, 3.3, 0, size=1.35):
        lamps.lantern(s)


def air(s):
    with s.place(*GATE):
        for side in (-1, 1):
            with s.place(side * 4.15, .1, -.36, size=.5):
                plants.ivy(s, (side * .2, side * .2, 5.2, .42), size=.055)
            if s.light.lamps:
                with s.place(side * 4.15, 1.7, 0, size=.6):
                    s.glow(*s.at((0, 3.3, 0)), 130, 130, "#ff9c48", .5)
        with s.place(4.15, 0, 0):
            name_plate(s)
    s.seed("smoke")
    with s.layer(filter=s.roughen(.05, 16, 2.4)):
        x, y = s.at((9.8, 12.3, 19.9))
        for t in steps(0, 1, 14):
            s.ellipse(x + 110 * t * t, y - 62 * t, 3 + 20 * t, 5 + 6 * t, s.light.cloud[2], opacity=.5 * (1 - t))
    if s.light.lamps:
        with s.place(*PORCH):
            x, y = s.at(LANTERN)
        s.glow(x - 20, y + 40, 240, 170, "#c88830", .85, "color-dodge")
        s.glow(x, y, 44, 44, "#ffc070", .8)
    effects.air(s, (40, 0), 30)


def paint(time_of_day):
    s = Stage(replace(time_of_day, sun=(-.62, .56, -.5)), eye=(0, 1.7, 0), turn=10, focal=600, horizon=368)
    heavens(s)
    grounds(s)
    for spot, part in ((RANGE, state_rooms), (WING, east_wing), (PORCH, porch), ((-1.6, 0, 19), fountain)):
        with s.place(*spot):
            part(s)
    for x, z, turn, color, basket in ((4.6, 15.2, 12, "#f07890", True), (3.4, 14.6, 190, "#3888e0", False)):
        with s.place(x, 0, z, turn, 1.1):
            effects.contact_shadow(s, (-.7, .7), (-.1, .1))
            bicycle(s, color, basket)
    hedges(s)
    plants.tree(s, -9.4, 12.5, 11, s.light.autumn, .08)
    gateway(s)
    air(s)
    return s.svg(bloom=.4 if time_of_day.stars else .2)
