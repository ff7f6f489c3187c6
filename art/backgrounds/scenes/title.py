"""Eight o'clock strikes over Halcyon Bay. The middle is left dark for the title and its buttons."""
from dataclasses import replace
from math import pi, sin

from kit import clocks, figures, light, plants, skies
from kit.canvas import SHEET, W
from kit.color import mix
from kit.geometry import circle, quad, scatter, spline, steps, upright
from kit.stage import Stage

VARIANTS = {"title": light.NIGHT}

MOON, MOON_RADIUS = (826, 190), 122
RED, BLUE, INK, LAMP = "#ff3868", "#38b8ff", "#090820", "#ffcc78"
HAND = (208, 338)
RIBBONS = ((BLUE, 40, [HAND, (130, 290), (70, 230), (160, 160), (215, 90), (130, 30), (150, -30)]),
           (RED, 44, [HAND, (240, 270), (180, 215), (70, 160), (50, 90), (110, 40), (40, -30)]))
LAMPLIGHTER, BELLWETHER = 2, 6


def heavens(s):
    skies.backdrop(s)
    s.glow(90, 392, 430, 230, "#e83c70", .85)
    s.glow(110, 392, 300, 100, "#ffa850", 1)
    with s.layer("screen", filter=s.roughen(.012, 120, 5)):
        for x, y, color in ((300, 60, "#5838a8"), (480, 130, "#283c98"), (640, 50, "#3858b8")):
            s.glow(x, y, 230, 80, color, .75, None)
    s.glow(*MOON, 330, 330, "#6888f0", .85)
    s.ellipse(*MOON, MOON_RADIUS, MOON_RADIUS, s.gradient((740, 100), (920, 290), "#fffbe8", "#e4e4f4", "#a8b4e8"))
    s.seed("moon")
    face = circle(*MOON, MOON_RADIUS, 72)
    s.mottle(face, "#8c94d0", .014, .5)
    with s.layer(clip=face):
        for _ in range(34):
            (x, y), r = scatter(s, *MOON, 118, 118), 2 + 13 * s.between(0, 1) ** 3
            s.ellipse(x + 1, y + 1, r, r, "#ffffff", opacity=.35)
            s.ellipse(x, y, r, r, "#9ca4d8", opacity=.4)
    with s.layer(filter=s.roughen(".02 .09", 26, "1.6 .7")):
        for x, y, reach, rim in ((920, 262, 110, "#c0c8f8"), (730, 292, 110, "#98a8e8"), (700, 96, 70, "#8090d8"),
                                 (60, 322, 130, "#ff9880"), (250, 352, 110, "#f07880")):
            s.ellipse(x, y - 2.5, reach, 7, rim, opacity=.7)
            s.ellipse(x, y, reach, 7, "#38306c", opacity=.9)


def harbour(s):
    s.rect(0, s.horizon, W, 300, s.gradient((0, s.horizon), (0, 520), "#30306c", "#0c1038"))
    s.glow(110, s.horizon + 8, 300, 50, "#ff7860", .8)
    s.seed("water")
    for x, color in ((130, "#ffc080"), (760, "#d0dcff")) * 130:
        s.ellipse(s.random.gauss(x, 70), s.horizon + s.between(1, 70), s.between(2, 10), .45, color,
                  opacity=s.between(.2, .8))
    s.polygon(spline([(250, 398), (330, 380), (430, 366), (540, 376), (640, 386), (720, 398)]), "#1c1c50")
    for _ in range(90):
        s.ellipse(*scatter(s, 480, 390, 170, 7), .6, .6, LAMP, opacity=s.between(.2, .7))
    s.polygon([(287, 390), (289, 364), (291.5, 359), (294, 364), (296, 390)], "#1c1c50")
    s.glow(291.5, 365, 16, 16, LAMP)


def house(s, width, height):
    wall = s.random.choice(("#b8a0b0", "#9898c0", "#c0a098"))
    s.box((-width, width), (-12, height), (-4, 4), wall)
    s.loft(quad((-width - .4, width + .4), height, (-4.4, 4.4)), quad((-width + 1, width - 1), height + 4, (-.1, .1)),
           s.random.choice(("#7888c8", "#6870a8", "#9078a8")))
    s.line([(-width + 1, height + 4, 0), (width - 1, height + 4, 0)], "#8898e0", .14, opacity=.7)
    s.box((width - 2.6, width - 1.6), (height + 2, height + 5.4), (-1.4, -.6), wall)
    for y in (height - 2.4, height - 5.4, height - 8.4):
        for x in steps(-width + .9, width - 1.9, int(width * .9)):
            lit = s.between(0, 1) < .45
            s.flat(quad((x, x + 1), (y, y + 1.5), -4), LAMP if lit else "#101030", opacity=s.between(.5, 1))
    if s.between(0, 1) < .08:
        s.lathe(0, 0, [(height + 2, 1.8), (height + 8, 1.8), (height + 8.2, 2.3), (height + 16, .05)], "#8080b8", 6)


def streets(s, *rows):
    for z in rows:
        s.seed(z)
        for x in sorted(steps(-z * .75, z * .75, int(z * .13)), key=abs, reverse=True):
            with s.place(x + s.between(-2, 2), abs(x) / z * 9, z + s.between(-4, 4), s.between(-28, 28)):
                house(s, s.between(3.6, 5.4), s.between(5, 11))
        foot = s.at((0, 4, z - 8))[1]
        s.rect(0, foot - 30, W, 300, s.gradient((0, foot - 30), (0, foot + 14), ("#282868", 0), ("#282868", .55)))
        for x in steps(40, W - 40, 9):
            s.glow(x + s.between(-50, 50), foot - 8, 60, 30, s.random.choice((RED, "#ff9848", "#ff9848")), .55)


def clock_tower(s):
    stone, trim = "#b8a0b0", "#e0d8f0"
    s.box((-16, 22), (0, 24), (0, 10), stone)
    s.loft(quad((-17, 23), 24, (-1, 11)), quad((-14, 20), 29.5, (4.9, 5)), "#6878b8")
    for x in (*range(-14, -4, 3), *range(6, 21, 3)):
        for y in (19.5, 14.5):
            s.flat(quad((x, x + 1.3), (y, y + 2.8), 0), LAMP, opacity=s.between(0, 1) ** 2)
    s.box((-4, 4), (0, 56), (-4, 4), stone)
    for y in steps(12, 55, 44):
        s.line([(-4, y, 4), (-4, y, -4), (4, y, -4)], INK, .06, opacity=.4)
    for y in (27, 35, 44.5, 55):
        s.box((-4.6, 4.6), (y, y + .8), (-4.6, 4.6), trim, seated=True)
    s.loft(quad((-4.2, 4.2), 55.8, (-4.2, 4.2)), quad((-2, 2), 61, (-2, 2)), "#6070b0", seated=True)
    s.box((-1.8, 1.8), (61, 64), (-1.8, 1.8), stone, seated=True)
    s.loft(quad((-2.4, 2.4), 64, (-2.4, 2.4)), quad((-.05, .05), 74, (-.05, .05)), "#6070b0", seated=True)
    s.line([(0, 73, 0), (0, 78, 0)], INK, .22)
    s.flat(upright([(0, 77.6), (2.6, 77), (0, 76.4)]), INK)
    for x, z in ((-4, 4), (4, -4), (-4, -4)):
        s.lathe(x, z, [(10, .6), (57.5, .6), (57.7, .85), (62, .02)], trim, 6)
    for x, y, z, tall in ((-1.5, 37.5, -4, 4), (1.5, 37.5, -4, 4), (0, 29, -4, 3.5), (0, 61.5, -1.8, 1.6)):
        s.flat(upright([(x - .6, y), (x - .6, y + tall * .8), (x, y + tall), (x + .6, y + tall * .8), (x + .6, y)], z),
               "#f0a058")
    s.glow(*s.at((0, 50, -4)), 70, 70, "#ff9838", .7)
    clocks.dial(s, 50, -4, 3.2, s.light.hour, "#ffe4a0")


def ribbon(s, color, height, knots):
    """A curtain of light standing on a bright hem, which fades in and out at its ends."""
    s.seed(height)
    hem = spline(knots, 60)
    swell = [sin(pi * t) ** .6 for t in steps(.001, .999, len(hem))]
    with s.layer("screen", blur=16):
        s.stroke(hem, color, height * .7, opacity=.42)
    with s.layer("screen", blur=.9):
        for i, ((x, y), power) in enumerate(zip(hem, swell)):
            top = y - height * power * (1.5 + .5 * sin(i * .09) + s.between(-.3, .3))
            s.rect(x - 1.3, top, 2.6, y - top, s.gradient((0, round(y)), (0, round(top) - 1), (color, .42), (color, 0)))
    with s.layer("screen", blur=.5):
        for phase, width in ((0, 2.4), (2, .9), (4, .6)):
            strand = [(x + phase * 3 * sin(i * .04 + phase), y + phase * 2 * sin(i * .03))
                      for i, (x, y) in enumerate(hem)]
            edge = [(x + width * power, y + width * power) for (x, y), power in zip(strand, swell)]
            s.polygon(strand + edge[::-1], mix(color, "#ffffff", .6))
    for x, y in hem[::5]:
        x, y, r = x + s.random.gauss(0, 18), y + s.random.gauss(0, 18), s.between(.4, 1.3)
        s.glow(x, y, r * 6, r * 6, color, .6, None)
        s.ellipse(x, y, r, r, "#ffffff")


def homeward(s):
    """The clock face that opens around Rex's hand."""
    s.glow(*HAND, 110, 110, "#ffb860", .7)
    with s.layer("screen"):
        for radius, width in ((47, .7), (43, 1.8), (32, .8), (19, .6)):
            s.ellipse(*HAND, radius, radius, "none", stroke="#ffe8b0", stroke_width=width)
        for minute, (outer, inner) in enumerate(zip(circle(*HAND, 40, 60), circle(*HAND, 35, 60))):
            s.stroke([outer, inner], "#ffe8b0", .4 if minute % 5 else 2)
        for reach, rise in ((78, 1.6), (1.6, 78)):
            s.polygon([(HAND[0] + u, HAND[1] + v) for u, v in ((-reach, 0), (0, -rise), (reach, 0), (0, rise))],
                      "#fff4d8", opacity=.8)
    s.glow(*HAND, 34, 34, "#ffffff", .9)


def bellwether(s):
    """It wades through the town, roof-deep, lit by its own furnace."""
    s.glow(850, 440, 220, 190, RED, .75)
    figures.monster(s, BELLWETHER, 850, 446, 380, (1.7, 2.1, 1.6))
    s.glow(850, 470, 240, 200, "#503090", .55)
    s.glow(760, 436, 90, 60, "#ff7828", .6)
    s.glow(860, 490, 90, 90, "#ff7828", .5)
    s.seed("embers")
    for _ in range(70):
        (x, y), r = scatter(s, 840, 420, 140, 130), s.between(.4, 1.3)
        s.ellipse(x, y, r, r * 1.5, "#ffb858", opacity=s.between(.4, 1))


def balustrade(s):
    """The edge of the school roof, which runs the width of the sheet."""
    stone = s.gradient((0, 560), (0, 640), "#302450", INK)
    profile = spline([(5, 590), (3, 598), (5, 608), (9, 624), (6, 638), (4, 646)], 4)
    for x in range(8, W, 30):
        baluster = [(x + side * half, y) for side in (1, -1) for half, y in profile[::side]]
        s.polygon(baluster, stone, stroke="#584888", stroke_width=.6)
    s.rect(0, 578, W, 14, stone)
    s.rect(0, 575, W, 4, s.gradient((0, 0), (W, 0), "#e88890", "#584888", "#383070", "#584888", "#e06868"))


def friends(s):
    figures.backlit(s, figures.MARISA, 222, 432, .86, "#a8e0ff")
    figures.backlit(s, figures.MARS, 56, 426, .88, "#ffc8b0")
    figures.backlit(s, figures.REX, 138, 378, 1, "#ffe0a8")
    s.rect(0, 480, W, 160, s.gradient((0, 480), (0, 640), (INK, 0), (INK, .5)))


def paint(night):
    dusk = replace(night, sun=(.2, .75, .6), key="#7880d0", shade="#302860", haze="#403888", hour=8,
                   sky=("#060822", "#0e1240", "#1e1c5c", "#48347c"))
    s = Stage(dusk, eye=(0, 30, 0), horizon=392, visibility=420)
    heavens(s)
    harbour(s)
    streets(s, 330, 270, 220, 180)
    with s.place(64, 0, 122, 4):
        clock_tower(s)
    for x, y, size, bank in ((772, 160, 130, -24), (905, 140, 66, 20), (806, 92, 44, -8)):
        with s.layer(transform=f"rotate({bank} {x} {y})"):
            figures.monster(s, LAMPLIGHTER, x, y, size, (3, 3.4, 2.4))
    streets(s, 140)
    bellwether(s)
    streets(s, 108, 80)
    s.polygon(SHEET, s.gradient((250, 0), (710, 0), *((INK, a) for a in (0, .3, .35, .3, 0))))
    for magic in RIBBONS:
        ribbon(s, *magic)
    homeward(s)
    balustrade(s)
    s.light = replace(dusk, autumn=light.EVENING.autumn)
    plants.falling_leaves(s, 26)
    friends(s)
    return s.svg(bloom=.3)
