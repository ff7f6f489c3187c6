"""Lucky Lanes, open after dark for the first time: neon over the pins, and lit houses across the street."""
from dataclasses import replace
from math import cos, pi, sin

from kit import decal, dining, effects, lettering, light, skies, solids, terrace, walls, windows
from kit.color import mix
from kit.geometry import circle, level, quad, rounded, steps, upright
from kit.stage import Stage

VARIANTS = {"thebowlingalley": replace(light.DAY_INDOORS, sun=(-.2, .75, -.6), key="#fff0d8", shade="#8c78a8")}

LANE, LANES, FOUL, PINS, HEIGHT = 1.6, 7, 5.6, 12, 4.6
WIDTH = LANE * LANES
PLUM, TEAL, CORAL, CREAM, GOLD, CHROME = "#40285c", "#209c9c", "#f06858", "#fff0d4", "#f8b840", "#c0c8d8"
BALLS = ("#e84060", "#3878e0", "#40b868", "#f89830", "#9858d8", "#f878b8")
WINDOW = ((2.6, 6.4), (1.05, 3.3))


def right_wall(s):
    """Seen face on, with x running back from the pins towards the viewer."""
    return s.place(WIDTH, 0, PINS, turn=90)


def street(s):
    day, s.light = s.light, light.NIGHT
    skies.backdrop(s)
    s.rect(0, s.horizon, 960, 400, "#384070")
    for i, x in enumerate(range(24, 50, 5)):
        with s.place(x, -.5, 52 - x * .75, turn=40, size=.8):
            s.seed(x)
            terrace.shell(s, 7.4, 6.4, ("#f8dcb4", "#f0b898", "#d8e4e8")[i % 3])
            for u in (.8, 3.1, 5.4):
                for y in (1.1, 4):
                    terrace.window(s, (u, u + 1.3), (y, y + 1.6), 0, lamplit=True)
                    s.glow(*s.at((u + .65, y + .8, 0)), 22, 22, "#ffb850", .5)
    s.glow(720, 350, 150, 36, "#ffb050", .6)
    s.light = day


def ceiling(s):
    """Stepped down towards the pins, with a strip of light in every step."""
    edges = steps(PINS, 3, 7)
    for i, (far, near) in enumerate(zip(edges, edges[1:])):
        s.flat(quad((0, WIDTH), HEIGHT, (near, far)), s.fade((7, HEIGHT, far), (7, HEIGHT, near), "#a05880", "#382858"))
        s.box((0, WIDTH), (HEIGHT - .14, HEIGHT), (far - .1, far), TEAL)
        s.flat(quad((0, WIDTH), (HEIGHT - .17, HEIGHT - .13), far - .1), ("#ffd8a0", "#a0fff0")[i % 2])
        for x in steps(LANE / 2, WIDTH - LANE / 2, LANES):
            s.flat(level(circle(x, far - .9, .1, 12), HEIGHT), "#fff8e0")
            s.glow(*s.at((x, HEIGHT, far - .9)), 22, 11, "#ffc880", .55)


def boards(s):
    s.seed("maple")
    for i in range(round(WIDTH / .08)):
        tone = s.between(0, 1)
        s.flat(quad((i * .08, i * .08 + .085), 0, (FOUL, PINS + 1)), mix("#e0a058", "#f8d090", tone))
        for z in steps(1, FOUL - 1.15, 4):
            s.flat(quad((i * .08, i * .08 + .085), 0, (z, z + 1.16)), mix("#b87044", "#d89858", s.between(0, 1)))
    s.flat(quad((0, WIDTH), 0, (FOUL - .03, FOUL + .03)), "#882838")


def gutters(s):
    for x in steps(0, WIDTH, LANES + 1):
        for half, color in ((.25, "#282040"), (.19, "#585078"), (.1, "#302848")):
            s.flat(quad((max(0, x - half), min(WIDTH, x + half)), 0, (FOUL, PINS + 1)), color)
        s.box((x - .04, x + .04), (0, .05), (FOUL, PINS), TEAL)
    for x in steps(LANE / 2, WIDTH - LANE / 2, LANES):
        for u in steps(-.4, .4, 5):
            z = 7.7 - abs(u) * 1.2
            s.flat(level([(x + u - .04, z), (x + u + .04, z), (x + u, z + .35)]), "#803830")
            s.flat(level(circle(x + u, FOUL - .4, .025, 8)), "#582828")


def pin(s):
    s.path("M-4 0C-12-16-3-24-3-30C-7-42 7-42 3-30C3-24 12-16 4 0z",
           s.gradient((-6, 0), (8, 0), "#ffffff", "#fff8f0", "#b8a8c0"))
    s.path("M-3-29H3M-3.4-26H3.4", stroke="#e03040", stroke_width=1.5, stroke_linecap="butt")


def pits(s):
    s.flat(quad((0, WIDTH), (0, 1), PINS + 1), "#180c28")
    for x in steps(LANE / 2, WIDTH - LANE / 2, LANES):
        s.glow(*s.at((x, .5, PINS)), 44, 26, "#9070c0", .7)
        for row in range(3, -1, -1):
            for i in range(row + 1):
                with decal.facing(s, (x + (i - row / 2) * .29, 0, PINS - .1 + row * .16), 1.45):
                    pin(s)
    for x in steps(0, WIDTH, LANES + 1):
        s.box((x - .09, x + .09), (0, .85), (PINS - .1, PINS + .3), PLUM)


def neon(s, color, draw):
    """`draw(color)` three times over: the glow on the wall, the tube and its white-hot core."""
    for blur in (9, 2.5):
        with s.layer("screen", blur=blur):
            draw(color)
    draw(mix(color, "#ffffff", .7))


def clover(s, color):
    for turn in range(45, 360, 90):
        s.path("M0 0C-34-22-20-52 0-36C20-52 34-22 0 0", stroke=color, stroke_width=4, transform=f"rotate({turn})")
    s.path("M0 0Q0 36 12 54", stroke=color, stroke_width=4)


def tubes(s):
    """Each run of neon on the end wall: its colour, and how to draw it in any colour."""
    return (("#ffb040", lambda c: s.line([(0, 1.58, 0), (WIDTH, 1.58, 0)], c, .04)),
            ("#30d8e8", lambda c: s.flat(upright(rounded((2.4, 10.7), (2.05, 3.85), .25)), "none", stroke=c,
                                         stroke_width=2)),
            ("#ff4898", lambda c: lettering.label(s, "Lucky Lanes", (7.05, 2.62, 0), 1, c)),
            ("#40f070", lambda c: emblem(s, c)))


def mural(s):
    wall = quad((0, WIDTH), (.85, HEIGHT), 0)
    s.flat(wall, s.fade((7, HEIGHT, 0), (7, 1, 0), "#281c50", "#58286c"))
    with s.layer(clip=s.project(wall)):
        for a in steps(0, pi, 19):
            s.flat(upright([(6.4, 1.4), *((6.4 + 9 * cos(b), 1.4 + 9 * sin(b)) for b in (a, a + .085))]), "#c04888",
                   opacity=.2)
    for i in range(LANES):
        x = i * LANE
        s.box((x, x + LANE), (.8, 1.5), (-.1, 0), (TEAL, CORAL)[i % 2])
        s.flat(upright([(x + .1, 1.15), (x + .8, 1.44), (x + 1.5, 1.15), (x + .8, .86)], -.1), CREAM)
        lettering.label(s, str(i + 1), (x + .8, 1.01, -.1), .4, PLUM)
    for color, draw in tubes(s):
        neon(s, color, draw)
    with decal.upon(s, (1.98, 2.12, 0), 3.3), s.layer(transform="rotate(14)"):
        pin(s)


def emblem(s, color):
    with decal.upon(s, (3.4, 3.02, 0), 1.25):
        clover(s, color)


def polish(s):
    """The pits and the lane boards, mirrored in the oil of the lanes."""
    with s.layer(blur="1.6 6", opacity=.42, clip=s.project(quad((0, WIDTH), 0, (FOUL, PINS)))), s.mirrored():
        s.flat(quad((0, WIDTH), (0, .8), PINS), "#502848")
        for i in range(LANES):
            s.flat(quad((i * LANE + .4, i * LANE + 1.2), (0, .55), PINS), "#ffffff")
            s.flat(quad((i * LANE, (i + 1) * LANE), (.8, 1.5), PINS), (TEAL, CORAL)[i % 2])


def varnish(s):
    """How much each board gives back: the oiled lanes most, the approach less, and less again near at hand."""
    s.seed("varnish")
    for i in range(round(WIDTH / .08)):
        x = i * .08
        s.flat(quad((x + .004, x + .076), 0, (FOUL, PINS)), mix("#000000", "#ffffff", s.between(.75, 1)))
        for k, z in enumerate(steps(1, FOUL - 1.15, 4)):
            shine = s.between(.3, 1) * ((k + 1) / 4) ** .8
            s.flat(quad((x + .004, x + .076), 0, (z + .01, z + 1.15)), mix("#000000", "#ffffff", shine))


def neon_reflection(s):
    """The sign upside down in the varnish, a soft glow and a sharper core, broken board by board and by the
    gutters painted over it."""
    grain = s.mask(lambda: varnish(s))
    with s.layer("screen", opacity=.65, mask=grain), s.mirrored(), s.place(0, 0, PINS):
        for blur, opacity, core in (("4 10", 1, 0), (".9 2.4", .9, .15)):
            with s.layer(blur=blur, opacity=opacity):
                for color, draw in tubes(s):
                    draw(mix(color, "#ffffff", core))


def shoe_rack(s):
    s.seed("shoes")
    s.box((0, 2), (0, 2.2), (-.3, 0), "#a86848")
    for y in steps(.2, 1.85, 6):
        for x in steps(.06, 1.58, 5):
            s.flat(quad((x, x + .35), (y, y + .27), -.3), "#402030")
            if s.between(0, 1) < .2:
                continue
            with decal.upon(s, (x + .03, y, -.3)):
                s.path("M0-2V-15L11-13L16-9V-2z", s.random.choice((*BALLS[1:4], CREAM)))
                s.path("M14-2V-10Q30-8 29-2z", CORAL)
                s.path("M0-1H29", stroke=CREAM, stroke_width=2.5)
    with s.place(.05, 2.4, -.05):
        lettering.sign(s, ("SHOES",), 1.05, .28, GOLD, PLUM, CREAM)


def side_wall(s):
    xs, ys = WINDOW
    with right_wall(s):
        walls.plaster(s, PINS - 2, HEIGHT, "#f0b090", 1, TEAL, [quad(xs, ys, 0)], tiled=True)
        for y, color in ((3.6, CORAL), (3.78, GOLD), (3.96, TEAL)):
            s.flat(quad((0, 10), (y, y + .13), 0), s.lit(color, .7))
        windows.sash(s, xs, ys, CREAM, 3, 1)
        with s.place(.6, 1.6, 0):
            lettering.board(s, 1.5, 1.3, CREAM, PLUM)
            for text, y in (("OPEN", .75), ("LATE", .25)):
                lettering.label(s, text, (.75, y, -.025), .42, "#c83048")
        with s.place(6.7, 0, 0):
            shoe_rack(s)


def ball(s, spot, color):
    solids.ball(s, spot, .135, color)
    with decal.facing(s, spot):
        s.ellipse(-5, -7, 2.6, 1.6, "#ffffff", opacity=.85)
        for x, y in ((2, -6), (6.5, -3.5), (2, 1.5)):
            s.ellipse(x, y, 1.5, 1.6, "#201028")


def ball_return(s, colors):
    effects.blob_shadow(s, 0, -.6, .6)
    hood = [(0, 0), *((.75 - .75 * (1 - cos(a)), .72 * sin(a)) for a in steps(0, pi / 2, 8))]
    sides = [[(x, y, z) for z, y in hood] for x in (-.24, .24)]
    s.face(sides[0], CORAL)
    for (a, b), (c, d) in zip(*(zip(side, side[1:]) for side in sides)):
        s.face([a, b, d, c], CORAL)
    s.face(sides[1], CORAL)
    s.face(quad((-.24, .24), (0, .72), 0), CREAM)
    s.flat(upright(circle(0, .5, .17)), "#281838")
    s.box((-.15, .15), (0, .3), (-1.1, 0), PLUM)
    s.box((-.22, .22), (.28, .36), (-1.3, 0), CHROME)
    for z, color in zip((-.3, -.58, -.86, -1.14), colors):
        ball(s, (0, .49, z), color)


def scoreboard(s, names):
    for x in (.25, 1.15):
        s.tube([(x, .8, 0), (x, 1.7, 0)], CHROME, .04)
    s.box((-.05, 1.45), (-.05, .85), (0, .14), PLUM)
    s.flat(quad((0, 1.4), (0, .8), 0), s.fade((0, .8, 0), (1.4, 0, 0), "#2870c8", "#183888"))
    for y, (name, marks) in zip(steps(.62, .06, 4), names):
        lettering.label(s, name, (.05, y + .02, 0), .115, "#ffe070", anchor="start")
        for x, mark in zip(steps(.64, 1.28, 5), marks):
            s.flat(quad((x - .07, x + .07), (y - .02, y + .14), 0), "#d8f0ff")
            lettering.label(s, mark, (x, y + .015, 0), .125, PLUM)


def snack_table(s):
    effects.blob_shadow(s, 0, 0, .45)
    solids.turned(s, [(0, .26), (.04, .04), (.78, .04)], CHROME)
    solids.turned(s, [(.78, .48), (.83, .48)], TEAL)
    for x, z, drink in ((-.25, .15, "#f89030"), (.28, .05, "#e84868"), (.05, .25, "#a0d848")):
        dining.tumbler(s, (x, .83, z), drink)
    dining.plate(s, (-.02, .83, -.15), .17)
    dining.bun(s, (-.02, .85, -.15))


def paint(lamplight):
    s = Stage(lamplight, eye=(6.6, 1.9, 0), turn=14.25, focal=640, horizon=292)
    for part in (street, ceiling, boards, polish, neon_reflection, gutters, pits):
        part(s)
    with s.place(0, 0, PINS):
        mural(s)
    side_wall(s)
    ball(s, (7.1, .135, 9.6), BALLS[0])
    with s.place(4, 3.25, 6.6):
        scoreboard(s, (("LARKS", "XX9X7"), ("GULLS", "9X783"), ("CRABS", "6X-85"), ("OWLS", "4-172")))
    for x, colors in ((4.8, BALLS), (8, BALLS[::-1])):
        with s.place(x, 0, 5.3):
            ball_return(s, colors)
    with s.place(9.75, 0, 3.9):
        snack_table(s)
    effects.falloff(s, 460, 290, "#9880b8", "#fff0e8")
    return s.svg()
