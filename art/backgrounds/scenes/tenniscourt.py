"""The tennis court on the brow of the hill, with a duck for umpire and Karen's street below the fence."""
from dataclasses import replace

from kit import campus, effects, lettering, light, outdoors, panorama, plants, skies, solids, walls
from kit.canvas import outline
from kit.geometry import circle, level, quad, spline, steps, upright
from kit.palette import INK, NAVY, STEEL, STONE
from kit.stage import Stage

VARIANTS = {"tenniscourt": replace(light.MORNING, sun=(-.74, .5, -.45), key="#fff0d0", haze="#d8e4e8", hour=16.2,
                                   sky=("#3880d0", "#62a8e4", "#b0d8ec", "#fff0d0"))}

FENCE, GREEN, BALL = 13, "#3c8068", "#e4f040"
COURT = (-1.1, 0, 9.6)


def street(s):
    """Two terraces running downhill, and the stumps of the limes between them."""
    def spot(across, z):
        return 2 + z * .1 + across, -3.4 - z * .025, z

    s.flat([spot(-60, 36), spot(60, 36), spot(22, 125), spot(-22, 125)], s.lit("#88a860", .9))
    for half, color in ((6, "#f0e4cc"), (4.5, "#88b058"), (2.4, "#a8a4b0")):
        s.flat([spot(-half, 36), spot(half, 36), spot(half, 125), spot(-half, 125)], s.lit(color, .95))
    s.seed("street")
    for z in steps(122, 73, 8):
        for side in (-1, 1):
            with s.place(*spot(side * 6, z), turn=side * 90, size=.62):
                panorama.house(s, 11, s.between(6, 8))
    for across in (-8, 8, 11, 14):
        plants.foliage(s, spot(across, 64), 2.6, 2.6, s.light.autumn if across == 8 else None, 14, .12)
    for z in steps(112, 48, 8):
        for side in (-1, 1):
            with s.place(*spot(side * 3.5, z), size=1.25):
                s.lathe(0, 0, [(0, .62), (.2, .48), (.65, .44)], "#886048", 8)
                s.flat(level(circle(0, 0, .44), .65), "#ffe8b8")


def view(s):
    skies.heavens(s, None, None, (400, 252, 170, 150), (760, 252, 150, 110))
    panorama.sea(s, 480)
    panorama.slopes(s, [(-14, 260, 40), (105, 260, 42), (200, 560, 30), (-60, 400, 30)])
    street(s)
    for x in (*steps(-14, -.4, 9), *steps(6.4, 14, 5)):
        plants.foliage(s, (x, .2, 16), 1.2, .8, clumps=14, tone=.08, leaf_size=.05)
    for x, z, height in ((-9.5, 18, 8.5), (11.6, 16, 7.5)):
        plants.tree(s, x, z, height, s.light.autumn, .12)


def court(s):
    ground = quad((-14, 14), 0, (2, FENCE + .2))
    s.flat(ground, s.fade((0, 0, FENCE), (0, 0, 3), "#e8a078", "#c87050"))
    with s.place(*COURT, turn=-17):
        s.flat(quad((-9, 9), 0, (-9, -.6)), s.fade((0, 0, 0), (0, 0, -7), "#70b890", "#3c8c78"))
        for z in (-.6, -1.6, -4.3, -7):
            reach = 4.5 if z == -4.3 else 9
            s.flat(quad((-reach, reach), 0, (z - .04, z + .04)), "#fffaf0")
        for x in (-4.5, 4.5):
            s.flat(quad((x - .04, x + .04), 0, (-7, -1.6)), "#fffaf0")
    s.mottle(s.project(ground), "#fff0d0", ".01 .08", .14)
    s.mottle(s.project(ground), "#405048", ".5 .9", .1)
    s.seed("leaves")
    plants.fallen_leaves(s, [(s.between(-9, 9), FENCE - 8 * s.between(0, 1) ** 3) for _ in range(330)])


def fence(s):
    """Chain-link, with one of Karen's serves still lodged in it."""
    with s.place(0, 0, FENCE):
        mesh = "".join(outline(s.project([(x, 0, 0), (x + lean, 3.8, 0)], False), False)
                       for x in steps(-14, 14, 130) for lean in (-3.8, 3.8))
        s.path(mesh, stroke=s.ink or GREEN, stroke_width=.5, opacity=.5)
        for x in steps(-10.6, 10.4, 8):
            s.tube([(x, 0, 0), (x, 3.85, 0)], GREEN, .08)
        for y in (.05, 3.8):
            s.tube([(-14, y, 0), (14, y, 0)], GREEN, .055)
        s.flat(upright(circle(3.1, 2.75, .12, 7)), "none", stroke=s.ink or GREEN, stroke_width=1)
        solids.ball(s, (3.1, 2.75, 0), .085, BALL)


def practice_wall(s):
    with s.place(-8.4, 0, 11.4, turn=-14):
        s.box((0, 4.6), (0, 3), (0, .3), "#58a088")
        s.box((-.05, 4.65), (3, 3.1), (-.05, .35), STONE)
        if s.ink:
            return
        s.seed("wall")
        walls.brickwork(s, (0, 4.6), (0, 3), course=.2, color=GREEN)
        s.flat(quad((0, 4.6), (.88, .95), 0), "#fffaf0")
        for _ in range(70):
            s.flat(upright(circle(s.random.gauss(3, .4), s.random.gauss(1.4, .22), .04, 8)), "#f0f8b0", opacity=.35)
        campus.badge(s, 1.25, 2.35, .3)
        lettering.label(s, "GO LARKS!", (3, 2.2, 0), .48, "#fff4d8")
        plants.creeper(s, (.5, 2.9, .8, .2), (4.4, 1, .15, .5))


def duck(s):
    for centre, radius in (((.1, .16, 0), .07), ((0, .12, 0), .13), ((-.07, .3, 0), .085)):
        solids.ball(s, centre, radius, "#ffe040")
    s.flat(upright([(-.13, .31), (-.23, .28), (-.13, .25)], -.03), "#f88030")
    s.flat(upright(circle(-.09, .32, .013, 8), -.05), INK)


def umpire_chair(s):
    white = "#fffaf0"
    for z in (.3, -.3):
        for x in (-1, 1):
            s.tube([(x * .45, 0, z * 1.5), (x * .28, 1.65, z), (x * .28, 1.95 if z < 0 else 2.3, z)], white, .05)
    for y in steps(.3, 1.3, 4):
        s.tube([(side * (.45 - y * .1), y, y * .09 - .45) for side in (-1, 1)], white, .04)
    for y in (1.9, 2.12):
        s.box((-.3, .3), (y, y + .15), (.27, .3), GREEN)
    s.box((-.32, .32), (1.62, 1.69), (-.32, .32), GREEN)
    with s.place(0, 1.69, -.1, size=1.15):
        duck(s)
    for x in (-.28, .28):
        s.tube([(x, 1.95, -.3), (x, 1.95, .3)], white, .04)


def net(s):
    def top(z):
        return .92 + .15 * ((z + 4.3) / 4) ** 2

    for z in steps(-.3, -8.6, 110):
        s.line([(0, .03, z), (0, top(z), z)], "#283848", .005, opacity=.7)
    for t in steps(.03, 1, 15):
        s.line([(0, top(z) * t, z) for z in steps(-.3, -8.6, 12)], "#283848", .005, opacity=.7)
    span = steps(-.3, -8.6, 20)
    s.flat([(0, top(z), z) for z in span] + [(0, top(z) - .07, z) for z in span[::-1]], "#fffaf0")
    s.flat(quad(0, (0, .92), (-4.33, -4.27)), "#fffaf0")
    s.tube([(0, 0, -.3), (0, 1.12, -.3)], GREEN, .09)


def bench(s):
    """With a towel, a cold can, and a racket leaning on the end."""
    outdoors.bench(s)
    s.face(quad((.2, .55), (.5, .92), .17), "#ffffff")
    s.flat(quad((.2, .55), (.56, .61), .17), "#f07080")
    with s.place(-.3, .455, -.1):
        solids.turned(s, [(0, .04), (.14, .04)], "#e84838")
    with s.place(-1.1, 0, -.2):
        head = [(x * .75 + (y - .2) * .15, y) for x, y in circle(0, .2, .19, 20)]
        for i in range(1, 10):
            s.line(upright([head[i], head[-i]]), "#ffffff", .005)
            s.line(upright([head[5 + i], head[5 - i]]), "#ffffff", .005)
        s.tube(upright(head + head[:1]), "#f06080", .028)
        s.tube(upright(spline([head[5], (.1, .75)])), NAVY, .035)


def ball_basket(s):
    for _ in range(70):
        solids.ball(s, (s.between(-.16, .16), s.between(.49, .76), -.13), .04, BALL)
    for x in steps(-.21, .21, 7):
        s.tube([(x * .9, .45, -.15), (x, .75, -.15)], STEEL, .01)
    for y in (.45, .75):
        s.tube([(-.21, y, -.15), (.21, y, -.15)], STEEL, .018)
    for side in (-1, 1):
        s.tube([(side * .2, .45, -.15), (-side * .22, 0, -.15)], STEEL, .02)


def equipment(s):
    s.seed("equipment")
    fence(s)
    practice_wall(s)
    with s.place(6, 0, 12.1, turn=6, size=1.2):
        bench(s)
    with s.place(*COURT, turn=-17):
        with s.place(0, 0, .55, turn=20):
            umpire_chair(s)
        net(s)
    with s.place(-4, 0, 8):
        ball_basket(s)
    for x, z in ((-5, 10.4), (-4.4, 9.8), (2.2, 11.6), (2.6, 7.4), (-2.6, 6.8), (3.4, 8.8), (-1.6, 4.6)):
        solids.ball(s, (x, .045, z), .045, BALL)


def shadows(s):
    with s.layer("multiply", blur="1 .5", clip=s.project(quad((-14, 14), 0, (1, FENCE)))), s.cast(s.light.cast):
        equipment(s)
        for x, z, radius in ((-4, 5.4, 1.9), (-1.8, 3.4, 1.2), (-6.5, 8.5, 1.8)):
            plants.dapple(s, x, z, radius, 130)


def paint(daylight):
    s = Stage(daylight, eye=(0, 2, 0), horizon=250, visibility=800)
    for part in (view, court, shadows, equipment):
        part(s)
    effects.air(s, (20, 60), 24)
    return s.svg(bloom=.2)
