"""The rotunda of the Assembly Rooms on the night of the Lantern Dance, with every shutter taken down."""
from dataclasses import replace
from math import cos, pi, radians, sin, tan, tau

from kit import decal, dining, drapery, effects, lettering, light, panorama, plants, skies, solids, walls, windows
from kit.canvas import W, outline
from kit.color import mix, ramp
from kit.geometry import arch, circle, level, quad, scatter, spline, steps, swag, upright
from kit.palette import GILT
from kit.stage import Stage
from kit.typeface import SERIF

VARIANTS = {"partyvenue": light.NIGHT}

RADIUS, HEIGHT, CENTRE = 8, 7.6, 7.2
BAYS = (-90, 90, -67.5, 67.5, -45, 45, -22.5, 22.5, 0)
HALF_BAY = RADIUS * tan(radians(11.25))
WINDOW = (0, 1.12, .9, 5.2)
IVORY, CRIMSON, MIDNIGHT = "#ffe8c4", "#c03450", "#282860"
PAPERS = ("#ff9c38", "#ffc850", "#ff6c50", "#ffb440", "#ff88a0", "#ffe090", "#ff9c38", "#70d8c8")
SPARKLE = "M0-9Q1-1 9 0Q1 1 0 9Q-1 1-9 0Q-1-1 0-9"
# Where each couple is, which way they turn, and what they wear.
DANCERS = ((-3, 12.4, 1, "#78b8e8", "#302c58"), (3, 12.2, -1, "#ffd070", "#482848"),
           (-4.3, 11.4, -1, "#f890b0", "#283c58"), (4.3, 11, 1, "#88d0b0", "#302c58"),
           (-1.1, 10.8, -1, "#fff0e0", "#582838"), (1.3, 10.2, 1, "#b898e8", "#283c58"))


def around(angle, reach, y):
    return reach * sin(radians(angle)), y, CENTRE + reach * cos(radians(angle))


def harbor_night(s):
    """Stars, the moon, the town with all its windows lit, and lanterns going up over the water."""
    skies.backdrop(s)
    s.glow(480, s.horizon, 900, 190, "#7860c0", .7)
    s.glow(590, 205, 130, 130, "#88a8ff", .7)
    s.ellipse(590, 205, 15, 15, "#fffbe0")
    s.rect(0, s.horizon - 10, W, 90, s.gradient((0, s.horizon), (0, s.horizon + 60), "#283068", "#182050"))
    s.seed("town")
    for _ in range(500):
        s.ellipse(s.between(0, W), s.between(358, 410), s.between(1, 6), .5, "#ffc878", opacity=s.between(.2, .8))
    for z in (330, 270, 220):
        for x in steps(-z, z, int(z / 5)):
            with s.place(x, (z - 260) * .06 + abs(x) * .04, z, s.between(-30, 30)):
                panorama.house(s, s.between(7, 11), s.between(5, 10))
    for x, tall in ((-165, 40), (-88, 34), (-36, 46), (44, 32), (92, 44), (158, 38)):
        with s.place(x, 0, 215):
            panorama.tower(s, tall, "#6884c8")
    for _ in range(170):
        x, y, r = s.between(0, W), s.between(90, 330), .7 + 2.2 * s.between(0, 1) ** 3
        s.glow(x, y, r * 5, r * 5, "#ff9840", .6, None)
        s.polygon([(x - r, y - r * 1.3), (x + r, y - r * 1.3), (x + r * .7, y + r), (x - r * .7, y + r)], "#ffdc88")


def garland(s, start, end, sag):
    """Evergreen, wound with winter roses."""
    for t, spot in zip(steps(0, 1, 90), swag(start, end, sag, 90)):
        (u, v), k, full = s.at(spot), s.scale(spot), .05 + .3 * t * (1 - t)
        s.path(plants.leaf(*scatter(s, u, v, k * full, k * full), k * .13, s.between(0, tau)),
               ramp(light.MORNING.leaf, s.between(.1, .65)))
        if s.between(0, 1) < .3:
            s.ellipse(*scatter(s, u - 1, v, k * full, k * full), k * .05, k * .05,
                      s.random.choice(("#fff4e8", "#ff98a8", "#ffd870")))


def bay(s):
    wall = quad((-HALF_BAY - .02, HALF_BAY + .02), (0, HEIGHT), 0)
    s.path("".join(outline(s.project(points)) for points in (wall, upright(arch(*WINDOW)))),
           s.fade((0, HEIGHT, 0), (0, 0, 0), "#b06858", "#f0b878", "#e0a068", "#a86050"), fill_rule="evenodd")
    windows.arched(s, *WINDOW, 3, 5)
    walls.panel(s, (-1.1, 1.1), (.15, .72), 0, "#e8b888")
    for side in (-1, 1):
        drapery.cloth(s, [[(side * (1.32 - reach * share), y, -.12) for reach, y in
                           ((.72, 5.2), (.6, 4), (.36, 2.8), (.2, 2.2), (.3, 1.2), (.34, .03))] for share in (0, 1)],
                      CRIMSON, 3, .04, 20)
        s.tube([(side * 1.34, 2.3, -.18), (side * 1.1, 2.2, -.18)], GILT, .06)
    s.tube([(-1.4, 5.22, -.14), (1.4, 5.22, -.14)], GILT, .08)
    for y, thick, out, color in ((6.75, .1, .1, GILT), (6.85, .45, .08, "#984858"), (7.3, .3, .3, IVORY)):
        s.box((-HALF_BAY, HALF_BAY), (y, y + thick), (-out, 0), color)
    for x in steps(-1.3, 1.3, 7):
        s.flat(upright(circle(x, 7.07, .13, 4), -.08), GILT)
    garland(s, (-HALF_BAY, 6.8, -.3), (HALF_BAY, 6.8, -.3), .45)


def column(s, x, z):
    solids.turned(s, [(0, .36), (.8, .36), (.85, .3), (.95, .32), (1, .25), (6.2, .2)], IVORY, x, z)
    solids.turned(s, [(6.2, .25), (6.28, .21), (6.55, .28), (6.7, .4), (6.78, .4)], GILT, x, z)
    for a in steps(0, tau * 7, 130):
        if sin(a) < 0:
            spot = (x + .25 * cos(a), 1.1 + a * .115, z + .25 * sin(a))
            s.glow(*s.at(spot), 4.5, 4.5, "#ffb040", .8, None)
            s.ellipse(*s.at(spot), 1, 1, "#fffce8")


def rotunda(s):
    s.seed("walls")
    for angle in BAYS:
        with s.place(*around(angle, RADIUS, 0), angle):
            bay(s)
    for angle in steps(-78.75, 78.75, 8):
        x, _, z = around(angle, RADIUS - .3, 0)
        column(s, x, z)


def canopy(s):
    """Gores of blue and violet silk, drawn up to the crown of the dome."""
    def gore(angle):
        return [around(angle, (RADIUS + .2) * (1 - t), HEIGHT + 2.6 * t * t) for t in steps(0, 1, 12)]

    for i, angle in enumerate(steps(-135, 133.125, 144)):
        color = mix(("#3c3488", "#683c88")[i // 6 % 2], "#181438", .55 * abs(i % 6 - 2.5) / 2.5)
        s.flat(gore(angle) + gore(angle + 2)[::-1], s.gradient((0, 170), (0, -40), mix(color, "#f09060", .35), color))
    for angle in steps(-101.25, 101.25, 19):
        s.stroke(s.project(gore(angle), False), GILT, .8, opacity=.6)


def floor(s):
    """An inlaid compass rose under a polish that holds the whole room."""
    area = level(circle(0, CENTRE, RADIUS + .1, 64))
    s.flat(area, "#804838")
    for i, angle in enumerate(steps(0, 352.5, 48)):
        for j, reach in enumerate(steps(3.8, 7.4, 7)):
            s.flat([around(angle + turn, reach + out, 0) for turn, out in ((0, 0), (7.5, 0), (7.5, .6), (0, .6))],
                   mix(("#b87848", "#884c38")[(i + j) % 2], "#582c30", s.between(0, .2)))
    for reach, color in ((3.8, GILT), (3.72, MIDNIGHT), (3.35, GILT), (3.3, "#a05c40")):
        s.flat(level(circle(0, CENTRE, reach, 72)), color)
    for start, reach in ((22.5, 2.4), (0, 3.25)):
        for angle in steps(start, start + 315, 8):
            for side, color in ((-22, "#f0c888"), (22, "#b87848")):
                s.flat([(0, 0, CENTRE), around(angle, reach, 0), around(angle + side, 1.1, 0)], color)
    clip = s.project(area)
    with s.layer(clip=clip, opacity=.42, blur="1.2 3.5"), s.mirrored():
        for angle in BAYS:
            with s.place(*around(angle, RADIUS, 0), angle):
                s.flat(quad((-HALF_BAY, HALF_BAY), (0, HEIGHT), 0), "#f8b868")
                s.flat(quad((-1.35, 1.35), (0, 5.2), 0), "#902840")
                s.flat(upright(arch(*WINDOW)), "#202868")
        for x, z, *couple in DANCERS:
            with decal.upon(s, (x, 0, z)):
                waltz(s, *couple)
    with s.layer("screen", clip=clip, blur="2 6", opacity=.7):
        for spot, size, color in lanterns(s):
            x, y = s.at((spot[0], -spot[1] * .62, spot[2]))
            s.ellipse(x, y, s.scale(spot) * size * .3, s.scale(spot) * size * .6, color)


def strings():
    """From the great lantern to the head of every column, and halfway between."""
    return [[around(angle, .3 + 7.3 * t, 7.1 - t * .3 - sag * 4 * t * (1 - t)) for t in steps(0, 1, 21)]
            for angle, sag in zip(steps(-90, 90, 17), (.5, 1.25) * 9)]


def lanterns(s):
    """The hook, size and colour of each, the farthest first."""
    s.seed("lanterns")
    hung = [(spot, s.between(.24, .42), s.random.choice(PAPERS))
            for i, string in enumerate(strings()) for spot in string[4 + i % 2:-1:2]]
    hung += [(around(angle, 5.2 + i % 3 * .7, s.between(4.3, 5.5)), s.between(.42, .56), s.random.choice(PAPERS))
             for i, angle in enumerate(steps(-88, 88, 22)) if abs(angle) > 22]
    return sorted(hung, key=lambda lantern: -lantern[0][2])


def paper_lantern(s, color):
    rx, ry = s.random.choice(((50, 44), (50, 44), (38, 54)))
    y, deep = 26 + ry, mix(color, "#c02838", .45)
    s.path(f"M0 0V{y + ry + 20}", stroke="#683038", stroke_width=3)
    s.path(f"M0 {y + ry + 18}l-6 30h12z", CRIMSON)
    s.ellipse(0, y, rx, ry, deep)
    s.glow(0, y + 4, rx * 1.7, ry * 1.7, color, 1, None)
    s.glow(0, y + 6, rx * 1.15, ry * 1.15, "#fffce0", 1, None)
    for share in (.36, .72):
        s.ellipse(0, y, rx * share, ry, "none", stroke=deep, stroke_width=1.8, opacity=.55)
    s.path(f"M-15 26H15M-15 {y + ry}H15", stroke="#783828", stroke_width=8)


def festoons(s):
    for string in strings():
        s.stroke(s.project(string, False), "#e8b070", .6)
        for spot in string:
            s.ellipse(*s.at(spot), 1.2, 1.2, "#fff4c8")
    hung = lanterns(s)
    with s.layer("screen"):
        for spot, size, color in hung:
            if spot[1] < 5.55:
                s.line([spot, (spot[0], HEIGHT + .3, spot[2])], "#a06848", .008)
            with decal.facing(s, spot, size):
                s.glow(0, 70, 190, 190, color, .5, None)
    for spot, size, color in hung:
        with decal.facing(s, spot, size):
            paper_lantern(s, color)


def great_lantern(s):
    """The Lantern Boy's own, in gilt and glass, with a flame that is keeping watch."""
    with decal.facing(s, (0, 6.75, CENTRE + 1), 1):
        s.glow(0, 100, 300, 270, "#ffa040", .75)
        s.path("M0-90V12", stroke=GILT, stroke_width=4)
        for left, right, color in ((-1, -.5, "#ffb850"), (.5, 1, "#ffa440"), (-.5, .5, "#ffe088")):
            s.polygon([(left * 56, 56), (right * 56, 56), (right * 40, 146), (left * 40, 146)], color, stroke="#985020",
                      stroke_width=3.5)
        s.glow(0, 108, 70, 76, "#fffce8", 1, None)
        s.path("M0 138Q-26 130-15 104Q-12 112-7 112Q-12 90 4 72Q3 92 15 104Q26 130 0 138", "#ff8830")
        s.path("M0 136Q-14 128-6 116Q0 112 2 100Q18 126 0 136", "#fff8c0")
        gilt = s.gradient((-60, 0), (60, 0), "#985020", "#ffe8a0", GILT, "#884420")
        s.path("M-66 50Q-60 60-50 58H50Q60 60 66 50Q24 46 12 16H-12Q-24 46-66 50M-46 144H46L42 154Q10 158 0 180"
               "Q-10 158-42 154z", gilt, stroke="#683018", stroke_width=1.2)
        s.ellipse(0, 8, 10, 10, "none", stroke=GILT, stroke_width=4)
        for x, y in ((-64, 64), (64, 64), (-44, 164), (44, 164), (-22, 171), (22, 171), (0, 190)):
            s.path(f"M{x} {y - 10}l4 12-4 6-4-6z", "#fff4e8")


def bandstand(s):
    for radius, y in ((2.5, .25), (2.2, .5)):
        s.lathe(0, 0, [(y - .25, radius), (y, radius)], CRIMSON, 24)
        s.line(level(circle(0, 0, radius, 24)[12:] + [(radius, 0)], y), GILT, .04)
    with decal.upon(s, (0, .5, -.6)):
        decal.shape(s, "M-170-95L-50-185L-46-180L-150-95zM-175-98H-20V-64H-30L-34 0H-40L-44-64H-152L-156 0H-162"
                       "L-166-64H-175z", "#281c34")
        s.path("M-62-170L-50-98M-172-92H-24", stroke=GILT, stroke_width=2.5)
        for x in steps(92, 150, 9):
            s.path(f"M{x:.0f} {-170 + (x - 85) * .45:.0f}V{-14 - (x - 85) * 1.7:.0f}", stroke=IVORY, stroke_width=1)
        s.path("M70 0H104M84 0V-182Q106-190 122-160Q140-138 160-150L92-4", stroke=GILT, stroke_width=9)
        decal.shape(s, "M24-8Q-8-10 2-42Q12-52 6-62Q0-86 22-88V-140H28V-88Q50-86 44-62Q38-52 48-42Q58-10 26-8V0z",
                    "#c86830", 2)
        s.path("M25-138V-28", stroke="#301820", stroke_width=4)
    with decal.upon(s, (0, 3.75, -.8)):
        for side in (-1, 1):
            s.path(f"M{side * 200} 0L{side * 165}-290", stroke=GILT, stroke_width=2)
            decal.shape(s, f"M{side * 180} 8H{side * 255}L{side * 232} 36L{side * 255} 64H{side * 180}z", "#881c3c")
        s.path("M-205-8Q0-34 205-8V54Q0 30-205 54z", "#b02848", stroke=GILT, stroke_width=4)
        lettering.words(s, "The Lantern Dance", 0, 26, 43, "#fff0b8", SERIF)


def waltz(s, turn, gown, coat):
    """A couple across the room, with their feet at the origin."""
    hair, other = (mix(color, "#502820", .8) for color in (gown, "#e8a040"))
    with s.layer(transform=f"scale({turn} 1) rotate(-3)"):
        s.path("M16-84L14-40L4-2H-4M28-84L32-42L46-4L54-3", stroke=mix(coat, "#100818", .3), stroke_width=12)
        for color, width in (("#ffc880", 10), (coat, 8)):
            s.path("M22-132L48-122L62-146", stroke=color, stroke_width=width)
        s.path("M8-136Q22-144 37-135L35-98L44-66L26-74L9-76z", coat, stroke="#ffc880", stroke_width=1)
        s.path("M13-139L20-140L13-112z", IVORY)
        s.ellipse(19, -153, 9.5, 11, "#f0b890")
        s.path("M8-157Q12-170 25-166Q34-160 28-146L22-150L20-158z", other)
        s.ellipse(63, -149, 4, 5, "#f0b890")
        s.path("M-27-126Q-16-132-7-125L-9-98Q8-70 16-8Q-6 2-28-3Q-60 2-86-18Q-46-44-24-98z",
               s.gradient((-70, -60), (16, -40), mix(gown, "#fff0d0", .45), gown, mix(gown, MIDNIGHT, .4)))
        s.path("M-20-92Q-34-44-58-8M-16-90Q-20-44-28-5M-12-88Q-4-50-2-5", stroke=mix(gown, MIDNIGHT, .35),
               stroke_width=2)
        s.path("M-24-98H-9M-24-98Q-38-96-46-82", stroke=IVORY, stroke_width=4)
        s.path("M-15-121L0-112L14-130", stroke=mix(gown, "#fff0d0", .3), stroke_width=6)
        s.ellipse(-18, -140, 9, 10.5, "#f0b890")
        s.path("M-9-145Q-16-156-27-149Q-33-140-33-130Q-36-118-46-114Q-24-110-20-134L-17-143z", hair)


def supper_table(s, centrepiece):
    s.glow(*s.at((0, 0, 0)), 130, 30, "#200c20", .8, None)
    rim = steps(0, tau, 97)
    drapery.surface(s, [[((.85 + flare * (1 + sin(a * 16))) * cos(a), y, (.85 + flare * (1 + sin(a * 16))) * sin(a))
                         for a in rim] for y, flare in ((.8, 0), (.45, .025), (.04, .04))], "#dcb4ac")
    s.flat(level(circle(0, 0, .85, 40), .8), "#f0d4b8")
    hem = circle(0, 0, .88, 8)[4:] + [(.88, 0)]
    for (x, z), (u, w) in zip(hem, hem[1:]):
        s.line(spline([(x, .78, z), ((x + u) * .54, .6, (z + w) * .54), (u, .78, w)]), CRIMSON, .05)
    centrepiece(s)
    for x, z in ((-.62, -.1), (.62, -.1), (-.5, -.4), (.5, -.42)):
        dining.tumbler(s, (x, .8, z), "#ffb868")
    for x in (-.2, .2):
        dining.plate(s, (x, .8, -.6), .16, GILT)
        for u in (-.06, .06):
            dining.bun(s, (x + u, .81, -.6), CRIMSON)


def lemon_cake(s):
    with decal.facing(s, (0, .82, 0)):
        for y, half in ((0, 42), (-24, 31), (-48, 20)):
            s.path(f"M{-half} {y - 24}V{y}Q0 {y + 9} {half} {y}V{y - 24}z",
                   s.gradient((-half, 0), (half, 0), "#e8a838", "#ffdc60", "#fff098", "#f8c848"))
            for x in steps(4 - half, half - 4, half // 4):
                s.ellipse(x, y - 19 - 3 * (x / half) ** 2, 4.4, 4, "#fffaec")
            s.ellipse(0, y - 24, half, 4, "#fffaec")
            for x in steps(8 - half, half - 8, half // 9):
                s.ellipse(x, y - 6 - 3 * (x / half) ** 2, 4, 4, "#fffcd0", stroke="#e89818", stroke_width=1.2)
    s.line([(0, 1.54, 0), (0, 1.68, 0)], "#fff8f0", .025)
    s.glow(*s.at((0, 1.73, 0)), 22, 22, "#ffc060")
    s.ellipse(*s.at((0, 1.73, 0)), 2, 4.5, "#fffce0")


def roses(s):
    solids.turned(s, [(.8, .16), (.86, .05), (.95, .05), (1.1, .2), (1.25, .16), (1.32, .24)], GILT)
    plants.foliage(s, (0, 1.6, 0), .5, .36, light.MORNING.leaf[:4], 14, 0, .05)
    for _ in range(34):
        x, y = scatter(s, *s.at((0, 1.62, 0)), 50, 34)
        color = s.random.choice(("#fff0e0", "#ff98a8", "#e84860"))
        s.ellipse(x, y, 5, 4.6, color)
        s.path(f"M{x - 3:.1f} {y:.1f}a3 2.6 0 1 0 3-2.6a1.5 1.5 0 0 0 0 3", stroke=mix(color, CRIMSON, .6),
               stroke_width=.7)


def paint(night):
    s = Stage(replace(night, key="#7888d0", shade="#404888"), eye=(0, 1.75, 0), focal=560, horizon=352, visibility=900)
    harbor_night(s)
    s.light = replace(night, sun=(0, .6, -.8), key="#ffe4b8", shade="#b07888")
    floor(s)
    canopy(s)
    rotunda(s)
    with s.place(0, 0, CENTRE + 6.4):
        bandstand(s)
    for x, z, *couple in DANCERS:
        with decal.upon(s, (x, 0, z)):
            s.glow(-10, 0, 100, 16, "#200c20", .7, None)
            waltz(s, *couple)
    effects.falloff(s, 480, 300, "#483078", "#f8d0c0")
    s.light = replace(s.light, key="#fff4dc", shade="#d8a098")
    for x, centrepiece in ((-4.1, lemon_cake), (4.15, roses)):
        with s.place(x, 0, 5.7):
            supper_table(s, centrepiece)
    festoons(s)
    great_lantern(s)
    s.glow(480, 440, 520, 150, "#ffa850", .45)
    s.seed("glitter")
    for _ in range(70):
        s.stamp(SPARKLE, s.between(0, W), 520 * sin(s.between(0, pi / 2)), s.between(.12, .5), "#fff0c0")
    return s.svg(bloom=.4)
