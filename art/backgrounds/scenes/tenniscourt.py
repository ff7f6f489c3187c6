"""The tennis court on the brow of the hill, with a duck for umpire and Karen's street below the fence."""
from dataclasses import replace
from math import cos, radians, sin

from kit import campus, effects, lettering, light, outdoors, panorama, plants, skies, solids, walls
from kit.canvas import outline
from kit.geometry import circle, level, quad, spline, steps, upright
from kit.palette import INK, NAVY, STEEL, STONE
from kit.stage import Stage

VARIANTS = {"tenniscourt": replace(light.MORNING, sun=(-.74, .5, -.45), key="#fff0d0", haze="#d8e4e8", hour=16.2,
                                   sky=("#3880d0", "#62a8e4", "#b0d8ec", "#fff0d0"), autumn=light.RED_LEAF)}

GREEN, BALL, CHALK = "#3c8068", "#e4f040", "#fffaf0"
# The court, in metres from its centre: x along its length towards the fence on the brow, z across it to the left.
LENGTH, DOUBLES, SINGLES, SERVICE = 23.77, 10.97, 8.23, 6.4
POSTS = DOUBLES / 2 + .914
END, SIDE = LENGTH / 2 + 6.4, DOUBLES / 2 + 3.66  # the fences behind the far baseline and right of the court
# The camera stands on the bank 5 m behind the near baseline and 2.5 m right of its centre mark, and looks up the court
# a little across it. From standing height on the court itself the far baseline would hide behind the net.
EYE, STAND, LOOK = 2.6, (-17, -2.5), 9.6


def centred(stand, turn):
    """Where the court's centre lies, turned so, for a camera standing at that spot on it."""
    (x, z), c, s = stand, cos(radians(turn)), sin(radians(turn))
    return -x * c - z * s, 0, x * s - z * c


TURN = LOOK - 90
COURT = centred(STAND, TURN)
LODGED = (2.6, 2.9)  # along the far fence from the centre line, and up it
STREET = 30.5  # the bearing of Karen's street, in degrees right of straight ahead


def street(s):
    """Two terraces running downhill, and the stumps of the limes between them, seen past the right of the court."""
    def spot(across, z):
        return across, -1.4 - z * .03, z

    s.flat([spot(-60, 36), spot(60, 36), spot(22, 125), spot(-22, 125)], s.lit("#88a860", .9))
    for half, color in ((6, "#f0e4cc"), (4.5, "#88b058"), (2.4, "#a8a4b0")):
        s.flat([spot(-half, 36), spot(half, 36), spot(half, 125), spot(-half, 125)], s.lit(color, .95))
    s.seed("street")
    for z in steps(122, 73, 8):
        for side in (-1, 1):
            with s.place(*spot(side * 6, z), turn=side * 90, size=.62):
                panorama.house(s, 11, s.between(6, 8))
    for across in (-8, 8, 11, 14):
        plants.foliage(s, spot(across, 64), 2.6, 2.6, light.MORNING.autumn if across == 8 else None, 14, .12)
    for z in steps(112, 52, 11):
        for side in (-1, 1):
            with s.place(*spot(side * 3.5, z), size=1.25):
                s.lathe(0, 0, [(0, .62), (.2, .48), (.65, .44)], "#886048", 8)
                s.flat(level(circle(0, 0, .44), .65), "#ffe8b8")


def view(s):
    skies.heavens(s, None, None, (400, 252, 170, 150), (760, 252, 150, 110))
    panorama.sea(s, 480)
    panorama.slopes(s, [(-14, 260, 40), (105, 260, 42), (200, 560, 30), (-60, 400, 30)])
    with s.place(0, 0, 0, turn=STREET):
        street(s)
    with s.place(*COURT, turn=TURN):
        for z in (*steps(-SIDE - 2, 6, 9), *steps(14, 30, 8)):
            plants.foliage(s, (END + 3, .2, z), 1.5, 1, clumps=14, tone=.08, leaf_size=.06)
    for x, z, height in ((-13, 24.5, 11.6), (16, 22, 10.2)):
        plants.tree(s, x, z, height, s.light.autumn, .12)


def markings(s):
    """Lines 5 cm wide and baselines 10 cm, each lying inside the measurement that it marks. Each is edged a hair
    wider than its paint, and the stubby centre marks a little more, so that the far ones, seen almost edge on,
    still show."""
    def chalk(x, z, edge=.35):
        s.flat(quad(x, 0, z), CHALK, stroke=CHALK, stroke_width=edge)

    wide, end = .05, LENGTH / 2
    for z in (-DOUBLES / 2, -SINGLES / 2, SINGLES / 2 - wide, DOUBLES / 2 - wide):
        chalk((-end, end), (z, z + wide))
    chalk((-SERVICE, SERVICE), (-wide / 2, wide / 2))
    for side in (-1, 1):
        def between(a, b):
            return tuple(sorted((side * a, side * b)))

        chalk(between(end, end - .1), (-DOUBLES / 2, DOUBLES / 2))
        chalk(between(end - .1, end - .2), (-wide / 2, wide / 2), .8)
        chalk(between(SERVICE, SERVICE - wide), (-SINGLES / 2, SINGLES / 2))


GROUND = quad((-30, END + .2), 0, (-SIDE - .2, 30))


def court(s):
    with s.place(*COURT, turn=TURN):
        s.flat(GROUND, s.fade((END, 0, 0), (-LENGTH / 2, 0, 0), "#e8a078", "#c87050"))
        s.flat(quad((-LENGTH / 2, LENGTH / 2), 0, (-DOUBLES / 2, DOUBLES / 2)),
               s.fade((LENGTH / 2, 0, 0), (-LENGTH / 2, 0, 0), "#70b890", "#3c8c78"))
        markings(s)
        ground = s.project(GROUND)
        s.seed("leaves")
        plants.fallen_leaves(s, [(END - 40 * s.between(0, 1) ** 1.4, s.between(-SIDE, 22)) for _ in range(480)])
    s.mottle(ground, "#fff0d0", ".01 .08", .14)
    s.mottle(ground, "#405048", ".5 .9", .1)


def chain_link(s, start, stop, posts):
    """A run of fence along x, 3.8 m high, from start to stop."""
    mesh = "".join(outline(s.project([(x, 0, 0), (x + lean, 3.8, 0)], False), False)
                   for x in steps(start, stop, round((stop - start) * 4.7)) for lean in (-3.8, 3.8))
    s.path(mesh, stroke=s.ink or GREEN, stroke_width=.5, opacity=.5)
    for x in steps(start, stop, posts):
        s.tube([(x, 0, 0), (x, 3.85, 0)], GREEN, .08)
    # Rails are laid from the stop end: a tube sets its glint by its first point, and the run down the side of the
    # court starts behind the camera.
    for y in (.05, 3.8):
        s.tube([(stop, y, 0), (start, y, 0)], GREEN, .055)


def fence(s):
    """Chain-link along the brow and down the right of the court, with one of Karen's serves still lodged in it."""
    with s.place(END, 0, 0, turn=-90):
        chain_link(s, -SIDE, 30, 15)
        s.flat(upright(circle(*LODGED, .12, 7)), "none", stroke=s.ink or GREEN, stroke_width=1)
        solids.ball(s, (*LODGED, 0), .085, BALL)
    with s.place(0, 0, -SIDE):
        chain_link(s, -END, END, 13)


def practice_wall(s):
    with s.place(3, 0, 14.6, turn=90):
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
    with s.place(0, 1.69, -.1, turn=-90, size=1.6):
        duck(s)
    for x in (-.28, .28):
        s.tube([(x, 1.95, -.3), (x, 1.95, .3)], white, .04)


def net(s):
    """Strung between posts outside the doubles lines: 1.07 m high at the posts and 0.914 m at the strap."""
    def top(z):
        return .914 + (1.07 - .914) * (z / POSTS) ** 2

    for z in steps(-POSTS, POSTS, 240):
        s.line([(0, .03, z), (0, top(z), z)], "#283848", .005, opacity=.7)
    for t in steps(.03, 1, 19):
        s.line([(0, top(z) * t, z) for z in steps(-POSTS, POSTS, 17)], "#283848", .005, opacity=.7)
    span = steps(-POSTS, POSTS, 33)
    s.flat([(0, top(z), z) for z in span] + [(0, top(z) - .065, z) for z in span[::-1]], CHALK)
    s.flat(quad(0, (0, .914), (-.025, .025)), CHALK)
    for z in (-POSTS, POSTS):
        s.tube([(0, 0, z), (0, 1.1, z)], GREEN, .08)
    with s.place(0, .75, -POSTS - .05):
        s.box((-.05, .05), (-.06, .06), (-.07, 0), GREEN)
        s.tube([(-.04, 0, -.07), (-.04, -.12, -.1)], STEEL, .015)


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


BALLS = ((17.6, -8.6), (16.5, 3.2), (14.2, -6.8), (12.4, 8.3), (9.5, 1.5), (5.2, -3.9), (3.1, 4.4), (2.3, 12.9),
         (1.7, 11.4), (-2.2, -1.6), (-3.6, 9.2), (-6.5, 3.6), (-8.8, -4.4), (-10.6, .8))


def equipment(s):
    s.seed("equipment")
    with s.place(*COURT, turn=TURN):
        fence(s)
        practice_wall(s)
        for x, z in BALLS:
            if x > 0:
                solids.ball(s, (x, .045, z), .045, BALL)
        with s.place(-1.4, 0, 9.8, turn=-4, size=1.2):
            bench(s)
        with s.place(0, 0, -POSTS - 1.1, turn=188):
            umpire_chair(s)
        net(s)
        for x, z in BALLS:
            if x < 0:
                solids.ball(s, (x, .045, z), .045, BALL)
        with s.place(-5.4, 0, 6.1, turn=30):
            ball_basket(s)


def shadows(s):
    with s.place(*COURT, turn=TURN):
        ground = s.project(GROUND)
    with s.layer("multiply", blur="1 .5", clip=ground), s.cast(s.light.cast):
        equipment(s)
        for x, z, radius in ((-4, 5.4, 1.9), (-1.8, 3.4, 1.2), (-6.5, 8.5, 1.8)):
            plants.dapple(s, x, z, radius, 130)


def paint(daylight):
    s = Stage(daylight, eye=(0, EYE, 0), horizon=250, visibility=800)
    for part in (view, court, shadows, equipment):
        part(s)
    effects.air(s, (20, 60), 24)
    return s.svg(bloom=.2)
