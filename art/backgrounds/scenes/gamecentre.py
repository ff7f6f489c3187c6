"""Token Palace: cabinets and neon, and the claw machine where the luminous duck lies under a pineapple."""
from dataclasses import replace

from kit import decal, dining, effects, furniture, lettering, light, solids
from kit.canvas import SHEET
from kit.color import mix
from kit.geometry import circle, crown, level, quad, rounded, spline, star, steps, upright
from kit.stage import Stage

VARIANTS = {"gamecentre": light.NIGHT}

WIDTH, HEIGHT, DEPTH = 11.2, 3.9, 9.5
PINK, CYAN, GOLD, LIME, VIOLET, INK = "#ff58b0", "#48e0ff", "#ffd050", "#a0ff70", "#9868ff", "#181030"
NEONS = (PINK, CYAN, GOLD, LIME, VIOLET)
PLUSH = ("#ff98c0", "#88d0ff", "#ffd878", "#c8a0ff", "#e8a878")
STAR = "M0-10L3-3L10-3L4.5 2L6.5 9L0 5L-6.5 9L-4.5 2L-10-3L-3-3z"


def neon(s, points, color, width=.03):
    for spread, opacity in ((7, .07), (4.5, .1), (2.5, .22), (1.2, 1)):
        s.line(points, color, width * spread, opacity=opacity)
    s.line(points, "#ffffff", width * .45, opacity=.85)


def turnip_race(s):
    s.rect(-50, -40, 100, 40, s.gradient((0, -40), (0, 0), "#3888f8", "#c8f4ff"))
    s.path("M-50 0L-30-16L-14-4L10-20L34-4L50-12V40H-50z", "#48c068")
    s.path("M2-2H8L46 40H-44z", "#585878")
    s.path("M4 2V6M3 12V18", stroke="#ffffff", stroke_width=1.6)
    s.path("M0 14L-9 0L-1 4L2-4L4 5L11 1z", "#207840")
    s.ellipse(0, 23, 13, 11, s.gradient((0, 12), (0, 32), "#c050c8", "#ffffff", "#ffffff"))
    s.path("M-14 28V35M14 28V35", stroke=INK, stroke_width=7)


def brick_game(s):
    s.rect(-50, -40, 100, 80, "#182868")
    for row, color in enumerate(NEONS):
        for x in range(-46, 40, 13):
            if s.between(0, 6) > row:
                s.rect(x, -35 + row * 8, 11.5, 6, color)
    s.path("M-4 32H20M-12 16h.1", stroke="#ffffff", stroke_width=4.5)


def space_game(s):
    s.rect(-50, -40, 100, 80, "#281060")
    for _ in range(24):
        s.ellipse(s.between(-48, 48), s.between(-38, 38), .9, .9, "#ffffff")
    s.ellipse(22, -14, 15, 15, "#ff9860")
    s.path("M0-6Q24-8 44-22", stroke=GOLD, stroke_width=3)
    s.path("M-16 6L-5 30L-16 25L-27 30z", CYAN)
    s.path("M-16-2V-10M-16-18V-26", stroke=PINK, stroke_width=2.5)


def tennis_game(s):
    s.rect(-50, -40, 100, 80, "#20a078")
    s.path("M-24-28H24L42 32H-42zM-40-2H40M0-16V16M-28-16H28M-37 16H37", stroke="#ffffff", stroke_width=1.8)
    s.ellipse(14, 8, 4, 4, "#f8ff60")


def cabinet(s, title, color, game):
    """An upright machine, with its front at z = 0."""
    cheek = ((0, 0), (0, .85), (-.16, .92), (-.16, 1.02), (.14, 1.1), (.2, 1.65), (0, 1.72), (0, 2), (.7, 2), (.7, 0))

    def side(x):
        s.face([(x, y, z) for z, y in cheek], color)
        s.flat([(x, y, z) for z, y in ((0, .3), (0, .55), (.7, 1.3), (.7, 1.05))], "#ffffff", opacity=.3)
        neon(s, [(x, y, z) for z, y in cheek[:8]], color, .012)

    far, near = sorted((-.39, .39), key=lambda x: s.scale((x, 1, 0)))
    side(far)
    s.face(quad((-.39, .39), (0, .92), 0), mix(color, INK, .6))
    s.flat(quad((-.13, .13), (.3, .7), 0), INK)
    for x in (-.09, .03):
        s.flat(quad((x, x + .06), (.56, .64), 0), "#ff7040")
    s.flat(quad((-.39, .39), (1.05, 1.75), .16), INK)
    with decal.upon(s, (0, 1.39, .15), .64):
        game(s)
        s.glow(0, 0, 90, 80, color, .25, None)
    s.face([(-.39, 1.02, -.16), (.39, 1.02, -.16), (.39, 1.1, .14), (-.39, 1.1, .14)], color)
    s.face(quad((-.39, .39), (.92, 1.02), -.16), mix(color, INK, .4))
    s.line([(-.2, 1.05, -.04), (-.2, 1.14, -.04)], "#d0d0e8", .016)
    for spot, radius, button in (((-.2, 1.16, -.04), .032, "#ff4050"), ((.05, 1.06, -.04), .024, GOLD),
                                 ((.14, 1.06, -.04), .024, CYAN), ((.23, 1.06, -.04), .024, LIME)):
        solids.ball(s, spot, radius, button)
    s.flat(quad((-.39, .39), (1.72, 2), 0), s.fade((0, 2, 0), (0, 1.72, 0), color, "#fffaf0", color))
    lettering.label(s, title, (0, 1.81, 0), .14, mix(color, INK, .8))
    side(near)


def racers(s):
    """Two seats at Turbo Turnip."""
    s.box((0, 2), (0, 2.3), (0, .6), "#e84858")
    s.flat(quad((.05, 1.95), (1.92, 2.26), 0), s.fade((0, 2.26, 0), (0, 1.92, 0), GOLD, "#fffae0", GOLD))
    lettering.label(s, "TURBO TURNIP", (1, 2.01, 0), .23, "#882890")
    for x in (.52, 1.48):
        s.flat(quad((x - .46, x + .46), (1.1, 1.87), 0), INK)
        with decal.upon(s, (x, 1.49, 0), .84):
            turnip_race(s)
        s.tube(upright(circle(x, 1, .15) + [(x + .15, 1), (x - .15, 1)], -.2), "#484060", .04)
        with decal.upon(s, (x, 0, -.9)):
            decal.shape(s, "M-28 0L-24-30Q-32-60-22-78L-13-84Q-16-104 0-104Q16-104 13-84L22-78Q32-60 24-30L28 0z",
                        "#b83058", 2)
            s.path("M-5-100V-4M5-100V-4", stroke="#ffd8c8", stroke_width=4)


def dance_machine(s):
    s.box((0, 1.5), (0, 2.35), (0, .5), "#483890")
    s.flat(quad((.3, 1.2), (1.05, 1.9), 0), s.fade((0, 1.9, 0), (0, 1, 0), "#3020a0", PINK))
    for i, (x, y) in enumerate(((.45, 1.7), (.65, 1.25), (.85, 1.5), (1.05, 1.72))):
        with decal.upon(s, (x, y, 0)):
            s.path("M0-10L9 0H4V9H-4V0H-9z", NEONS[i], stroke="#ffffff", stroke_width=1, transform=f"rotate({i * 90})")
    lettering.label(s, "STOMP!", (.75, 2.02, 0), .3, LIME)
    for x in (.15, 1.35):
        for y in (.5, .85, 1.2, 1.55):
            neon(s, upright(circle(x, y, .09, 12) + [(x + .09, y)]), CYAN, .012)
    s.box((0, 1.5), (0, .15), (-1.3, 0), "#8888b8")
    for (x, z), color in zip(circle(.75, -.65, .4, 4), NEONS):
        s.flat(quad((x - .19, x + .19), .15, (z - .19, z + .19)), color)
    s.tube(spline([(.2, .15, -1.3), (.25, .9, -1.3), (.75, .98, -1.3), (1.25, .9, -1.3), (1.3, .15, -1.3)]), PINK, .05)


def fridge(s):
    s.box((0, .75), (0, 2), (0, .6), "#d8e8ff")
    s.flat(quad((.06, .69), (.25, 1.55), 0), "#c8f8ff")
    for y in steps(.27, 1.26, 4):
        dining.bottles(NEONS)(s, (.08, .69), y, .34)
    for y, text in ((1.8, "THIS IS A"), (1.63, "FRIDGE")):
        lettering.label(s, text, (.375, y, 0), .14, "#2848a0")


def back_wall(s):
    s.flat(quad((0, WIDTH), (0, HEIGHT), 0), "#281858")
    for row, y in enumerate(steps(0, HEIGHT - .17, 21)):
        for x in steps(0, WIDTH, 26):
            s.flat(quad((x + row % 2 * .22, x + row % 2 * .22 + .42), (y, y + .165), 0), VIOLET,
                   opacity=s.between(.06, .2))
    s.glow(*s.at((3.3, 3, 0)), 300, 110, PINK, .6)
    battlements = [(1.1 + (i + 1) // 2 * .4, 3.42 + (i // 2 + 1) % 2 * .17) for i in range(22)]
    neon(s, upright([(1.1, 2.65), *battlements, (5.5, 2.65), (1.1, 2.65)]), CYAN)
    with decal.upon(s, (3.3, 2.85, 0)):
        for width, opacity in ((14, .15), (8, .3), (3.5, 1)):
            with s.layer(stroke=PINK, stroke_width=width, opacity=opacity):
                lettering.words(s, "TOKEN PALACE", 0, 0, 52, PINK)
        lettering.words(s, "TOKEN PALACE", 0, 0, 52, "#fff0f8")
    with s.place(5.8, 0, -.32):
        prize_wall(s)
    for x, machine in ((1, racers), (4.85, fridge), (3.2, dance_machine)):
        with s.place(x, 0, -.6):
            machine(s)


def left_wall(s):
    s.flat(quad((0, DEPTH), (0, HEIGHT), 0), s.fade((0, HEIGHT, 0), (0, 1, 0), "#181040", "#402080"))
    for y, color in ((3.35, PINK), (3.15, VIOLET)):
        neon(s, [(x, y + i % 2 * .25, 0) for i, x in enumerate(steps(2, DEPTH, 16))], color, .02)
    for x, color in zip(steps(3.6, 8.6, 6), NEONS * 2):
        neon(s, upright(star(x, 2.62, .3, .13) + [(x, 2.92)]), color, .016)


def ceiling(s):
    s.flat(quad((0, WIDTH), HEIGHT, (0, DEPTH)), "#181040")
    for x in steps(0, WIDTH - .7, 16):
        for z in steps(4.6, DEPTH - .7, 7):
            s.flat(quad((x + .03, x + .67), HEIGHT, (z + .03, z + .67)), s.random.choice((VIOLET, VIOLET, PINK, CYAN)),
                   opacity=s.random.choice((.1, .14, .18, .22, .6)))


def hanging_tokens(s):
    for x, y, z, turn in ((1.7, 3.1, 6.4, -40), (2.5, 3.3, 5.6, 25), (4.4, 3.35, 5.8, -30), (5.6, 3.2, 5.9, 20)):
        s.line([(x, y, z), (x, HEIGHT, z)], "#b098e0", .008)
        with s.place(x, y, z, turn), decal.upon(s, (0, 0, 0)):
            s.glow(0, 0, 50, 50, GOLD, .4, None)
            s.ellipse(2.5, 0, 21, 21, "#b87020")
            s.ellipse(0, 0, 21, 21, s.gradient((-16, -16), (16, 16), "#fff8c0", GOLD, "#e89830"))
            s.ellipse(0, 0, 17, 17, "none", stroke="#c88020", stroke_width=1.2)
            s.polygon([(u, -v) for u, v in crown(0, -7, 12)], "#c88020")


def prize_wall(s):
    """Shelves of what ten thousand tokens might buy."""
    def toys(s, xs, y, _headroom):
        for x in steps(xs[0] + .16, xs[1] - .16, 7):
            with decal.facing(s, (x, y + .13, 0), 1.4):
                plush(s, s.random.choice(PLUSH))

    furniture.shelving(s, 2.4, 7, VIOLET, toys, .45)


def carpet(s):
    s.seed("carpet")
    s.flat(quad((0, WIDTH), 0, (0, DEPTH)), "#201450")
    for x in steps(0, WIDTH, 29):
        for z in steps(3, DEPTH, 18):
            u, w, color = x + s.between(-.1, .1), z + s.between(-.1, .1), s.random.choice(NEONS)
            motif = circle(u, w, s.between(.05, .11), s.random.choice((3, 4, 14)))
            s.line(level(motif + motif[:1]), color, .009, opacity=.6)
    for x, z, color in ((1.3, 4.6, CYAN), (1.3, 6.4, PINK), (2.4, 7.6, GOLD), (4.2, 7.2, VIOLET), (5, 4.2, PINK)):
        k = s.scale((x, 0, z))
        s.glow(*s.at((x, 0, z)), k * 1.6, k * .5, color, .5)


def plush(s, color):
    ears = s.random.choice(((4, 4), (2.6, 8), (4, 4)))
    for x in (-6, 6):
        s.ellipse(x, -8, *ears, mix(color, VIOLET, .2))
    s.ellipse(0, 0, 10, 9, s.gradient((0, -9), (0, 9), mix(color, "#ffffff", .4), color, mix(color, VIOLET, .45)),
              stroke=mix(color, INK, .5), stroke_width=.4)
    s.ellipse(0, 2.5, 3.6, 2.6, "#fff4f0")
    s.path("M-4-1.5h.1M4-1.5h.1M0 1.6h.1", stroke=INK, stroke_width=1.7)


def duck(s):
    """He looks rather unwell."""
    s.glow(0, 0, 54, 50, "#80ff50", 1, None)
    decal.shape(s, "M-3-2Q8-2 17-8Q20 12 2 13Q-14 13-11 2Q-17-6-12-12Q-6-18 0-12Q3-7-3-2", "#f0ffb8", .6)
    decal.shape(s, "M-13-9Q-22-9-21-6Q-18-3-12-5z", "#ffa838", .5)
    s.path("M0 4Q6 10 12 2M-10-11H-5", stroke="#58983c", stroke_width=.9)
    s.ellipse(-7.5, -9.8, 1.3, 1.1, INK)


def pineapple(s):
    decal.shape(s, "M-4-11L-11-21L-4-18L-4-27L0-20L4-28L5-18L11-22L4-11z", "#40b868", .5)
    s.ellipse(0, 0, 10, 13, "#f8b838", stroke="#985818", stroke_width=.5)
    s.path("M-8-7L8 7M-10 1L3 12M-3-12L10-1M8-7L-8 7M10 1L-3 12M3-12L-10-1", stroke="#c87820", stroke_width=.6)
    s.path("M-10-5H10L8 1H2L0-3L-2 1H-8z", INK)
    s.path("M-3 5Q0 8 4 4", stroke=INK, stroke_width=1)


def prizes(s):
    s.seed("prizes")
    for z, y in ((.75, 1.2), (.55, 1.13), (.35, 1.06)):
        for x in steps(.42, -.42, 6):
            with decal.facing(s, (x, y + s.between(-.03, .05), z)), s.layer(transform=f"rotate({s.between(-30, 30)})"):
                plush(s, s.random.choice(PLUSH))
    with decal.facing(s, (.02, 1.24, .3), 1.05):
        duck(s)
    with decal.facing(s, (.12, 1.44, .3), .95), s.layer(transform="rotate(18)"):
        pineapple(s)
    with decal.facing(s, (-.16, 2.05, .35)):
        s.path("M0 0V22M-3 30L-13 40L-9 52M3 30L13 40L9 52M0 30V48", stroke="#585080", stroke_width=2.4)
        s.path("M-3 30L-13 40L-9 52M3 30L13 40L9 52", stroke="#ffffff", stroke_width=1)
        decal.shape(s, "M-5 20H5L6 31H-6z", "#e8e8f8", .6)


def claw_machine(s):
    xs = (-.55, .55)
    s.box(xs, (0, .98), (0, .9), PINK)
    for pane in (quad(xs, (.98, 2.05), .9), quad(.55, (.98, 2.05), (0, .9))):
        s.flat(pane, s.fade((0, 2.05, .9), (0, 1, .9), "#b888f8", "#5030a8", "#281868"))
    s.line([(-.55, .98, .9), (-.55, 2.05, .9)], "#ffd8f0", .04)
    prizes(s)
    for pane in (quad(xs, (.98, 2.05), 0), quad(-.55, (.98, 2.05), (0, .9))):
        s.flat(pane, s.fade(pane[3], pane[1], *(("#ffffff", a) for a in (.02, .22, .02, .08, 0, .05))))
    for x in xs:
        neon(s, [(x, .98, 0), (x, 2.05, 0)], PINK, .028)
    s.box((-.58, .58), (2.05, 2.45), (-.03, .9), PINK)
    s.flat(upright(rounded((-.5, .5), (2.12, 2.38), .06), -.03), "#fff4d8")
    lettering.label(s, "LUCKY CLAW", (0, 2.2, -.03), .145, "#d02880")
    for x in steps(-.54, .54, 13):
        for y in (2.08, 2.42):
            s.glow(*s.at((x, y, -.03)), 9, 9, GOLD, .9, None)
            s.ellipse(*s.at((x, y, -.03)), 2.6, 2.6, "#fffce8")
    s.flat(upright(rounded((-.42, 0), (.2, .6), .05)), INK, stroke=GOLD, stroke_width=2)
    lettering.label(s, "PRIZE", (-.21, .36, 0), .1, GOLD)
    for x, y, size in ((.2, .55, 2), (.38, .36, 1.4), (.18, .24, 1)):
        s.stamp(STAR, *s.at((x, y, 0)), size, GOLD)
    s.box((-.5, .5), (.8, .92), (-.2, 0), CYAN)
    s.line([(-.2, .92, -.1), (-.2, 1.02, -.1)], "#e0e0f0", .016)
    solids.ball(s, (-.2, 1.04, -.1), .036, "#ff4050")
    solids.turned(s, [(.92, .05), (.945, .045)], LIME, 0, -.1)
    for x, count in ((.24, 7), (.32, 4), (.39, 9)):
        for i in range(count):
            solids.turned(s, [(.92 + i * .009, .028), (.927 + i * .009, .028)], GOLD, x, -.12)


def paint(night):
    s = Stage(replace(night, sun=(-.2, .6, -.7), key="#f0d8ff", shade="#6050a8"), eye=(3.5, 1.5, 1.4), turn=-1,
              focal=600, horizon=310, visibility=900)
    s.polygon(SHEET, INK)
    carpet(s)
    ceiling(s)
    with s.place(0, 0, 0, -90):
        left_wall(s)
    with s.place(0, 0, DEPTH):
        back_wall(s)
    for x, z, *machine in ((.85, 7.3, "ACE!", LIME, tennis_game), (.9, 6.1, "ZAP", PINK, brick_game),
                           (1.05, 5, "ORBIT", CYAN, space_game)):
        with s.place(x, 0, z, -62):
            cabinet(s, *machine)
    for x, z in ((1.55, 5.8), (1.7, 4.7)):
        with s.place(x, 0, z):
            effects.blob_shadow(s, 0, 0, .25)
            furniture.stool(s, .62, "#ff4878")
    with s.place(5.2, 0, 4.6, 12):
        effects.contact_shadow(s, (-.55, .55), (0, .9))
        claw_machine(s)
    hanging_tokens(s)
    effects.falloff(s, 520, 260, "#7060b0")
    s.glow(*s.at((5.27, 1.24, 4.9)), 70, 60, "#78ff50", .55)
    s.glow(400, 300, 460, 190, VIOLET, .25)
    return s.svg(bloom=.45)
