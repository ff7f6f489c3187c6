"""The aquarium's glass tunnel, which curves through the reef towards the Deep Tank with rays and a shark overhead."""
from dataclasses import replace
from math import cos, pi, sin, tau

from kit import decal, effects, lettering, light
from kit.canvas import SHEET, disc, outline
from kit.color import mix, ramp
from kit.geometry import arch, level, quad, scatter, spline, steps, upright
from kit.stage import Stage

VARIANTS = {"aquarium": replace(light.MORNING, sun=(-.3, .9, -.3), key="#b8ecff", shade="#3858a8", haze="#1c80c0")}

WATER = ("#04184c", "#083c8c", "#1074c0", "#30b8e4", "#b8f8fc")
CORALS = ("#ff84a8", "#ffb070", "#b890ff", "#68ecd0", "#ffe08c")
STEEL, AGLOW = "#0c2458", "#8cf0ff"
HALF, KERB, END = 2.5, .75, 15
FISH = "M10 0Q3-5-6-.8L-11-4L-9.5 0L-11 4L-6 .8Q3 5 10 0z"


def posed(s, x, y, size, tilt=0, heading=1, **style):
    return s.layer(transform=f"translate({x:.1f} {y:.1f}) rotate({tilt:.0f}) scale({size * heading:.3f} {size:.3f})",
                   **style)


def water(s):
    s.polygon(SHEET, s.gradient((380, -40), (480, 560), *WATER[:0:-1], WATER[1]))
    s.seed("surface")
    with s.layer("screen", filter=s.roughen(".02 .07", 46, .7)):
        for _ in range(150):
            x, y = s.random.gauss(400, 240), 130 * s.between(0, 1) ** 1.8
            s.ellipse(x, y, s.between(14, 48), s.between(1, 5), "none", stroke="#e0ffff", stroke_width=1.6,
                      opacity=.6 * (1 - y / 135))
    s.glow(380, -10, 300, 170, "#e8ffff", .8)


def rock(s, x, y, rx, ry, depth):
    """A boulder, lit from above, that melts into the water as `depth` nears 1."""
    edge = [(x + rx * cos(a) * s.between(.8, 1.1), y + ry * sin(a) * s.between(.8, 1.1))
            for a in steps(0, tau * .9, 10)]
    shape = spline(edge + edge[:1], 3)
    top, side, foot = (mix(c, "#1068b4", depth) for c in ("#68b4d0", "#1c407c", "#081848"))
    s.polygon(shape, s.gradient((x - rx * .2, y - ry), (x, y + ry * .7), top, side, foot))
    if depth < .5:
        s.path("".join(disc(*scatter(s, x, y - ry * .15, rx * .75, ry * .6), r * 1.6, r)
                       for r in steps(.6, 2.6, 30)), side, opacity=.6)


def kelp(s, x, foot, tall, color):
    phase = s.between(0, tau)
    stem = [(x + 16 * sin(phase + t * 5) * t + t * 22, foot - tall * t) for t in steps(0, 1, int(tall / 9))]
    paint = s.gradient(stem[0], stem[-1], mix(color, WATER[1], .7), color)
    s.stroke(stem, paint, 1.8)
    for i, (u, v) in enumerate(stem):
        with posed(s, u, v, s.between(.7, 1.2), s.between(-20, 15), (-1, 1)[i % 2]):
            s.path("M0 0C4-16 20-12 27-32C28-10 12-2 0 0z", mix(color, WATER[1], s.between(0, .3) + 6 / (i + 14)))


def twigs(s, x, y, angle, length, forks):
    """Yield (path, forks) for each branch of a coral."""
    u, v = x + length * sin(angle), y - length * cos(angle)
    yield outline([(x, y), (u, v)], False), forks
    for side in (-1, 1) if forks else ():
        yield from twigs(s, u, v, angle + side * s.between(.15, .55), length * s.between(.62, .9), forks - 1)


def staghorn(s, color, forks=3, girth=2.6):
    branches = [twig for angle in (-.7, 0, .7) for twig in twigs(s, 0, 0, angle, 12, forks)]
    for age in range(forks, -1, -1):
        s.path("".join(d for d, n in branches if n == age), stroke=mix(color, WATER[1], age / forks * .55),
               stroke_width=girth * (1 + age * .25))


def sea_fan(s, color):
    staghorn(s, color, 5, .6)


def sponge(s, color):
    for x in (-11, 10, -4, 4):
        tall = s.between(16, 40)
        s.path(f"M{x * .5 - 3} 2Q{x - 7} {-tall / 2:.1f} {x * 1.2 - 4} {-tall:.1f}h8Q{x + 7} {-tall / 2:.1f} "
               f"{x * .5 + 3} 2z", s.gradient((x - 5, -tall), (x + 6, 4), color, mix(color, WATER[0], .75)))
        s.ellipse(x * 1.2, -tall, 4, 1.8, WATER[0], stroke=color, stroke_width=1.2)


def anemone(s, color):
    for reach, tone in ((24, .5), (18, .25), (11, 0)):
        for a in steps(-1.5, 1.5, 15):
            x, y = reach * sin(a) + s.between(-2, 5), -reach * cos(a) * s.between(.7, 1)
            s.path(f"M{x * .3:.1f} 0Q{x:.1f} {y * .3:.1f} {x:.1f} {y:.1f}", stroke=mix(color, WATER[1], tone),
                   stroke_width=2.2)
            s.ellipse(x, y, 1.3, 1.3, mix(color, "#ffffff", .5 - tone))


def plates(s, color):
    for i in range(4):
        x, y, r = s.between(-9, 9), -i * 6, 21 - i * 3
        s.path(f"M{x - r:.1f} {y}q{r} 13 {2 * r} 0z", mix(color, WATER[0], .7))
        s.ellipse(x, y, r, 2.6, mix(color, WATER[2], .4 - i * .1))


def reef(s, crest, depth, size):
    """Boulders and coral heaped under a line of (x, y) points."""
    s.seed(crest[0][1])
    for drop in range(0, 260, round(42 * size)):
        for x, y in spline(crest, 3):
            x, y = x + s.between(-14, 14), y + drop + s.between(-12, 12)
            if y > 540:
                continue
            rock(s, x, y + 24 * size, s.between(32, 54) * size, s.between(26, 38) * size, depth)
            for _ in range(s.random.choice((0, 1, 2))):
                color = mix(s.random.choice(CORALS), "#1470bc", min(1, depth + .12 + drop / 600))
                with posed(s, x + s.between(-26, 26) * size, y + s.between(0, 14), size * s.between(.6, 1.15)):
                    s.random.choice((staghorn, sea_fan, sponge, anemone, plates))(s, color)


def cave(s):
    """A small cave, with a shell for a door."""
    rock(s, 0, -8, 62, 50, .05)
    s.path("M-26 22C-30-30 22-34 24 22z", "#030c30")
    for x in (-12, -3):
        s.ellipse(x, 0, 3, 3.6, "#fff8d0")
        s.ellipse(x + 1, 0, 1.4, 2, "#030c30")
    with posed(s, 20, 24, 1, 14):
        for a in (-48, 48, -32, 32, -16, 16, 0):
            with posed(s, 0, 0, 1, a):
                decal.shape(s, "M0 0L-5-30Q0-38 5-30z", mix("#ffd8e0", "#9880c8", abs(a) / 80), .4)


def shoal(s, course, spread, count, size):
    s.seed(count)
    line = spline(course, 30)
    for _ in range(count):
        i = s.random.randrange(len(line) - 1)
        (x, y), (u, v), width = line[i], line[i + 1], spread * (.25 + sin(pi * i / len(line)))
        k = size * s.between(.6, 1.2) / ((u - x) ** 2 + (v - y) ** 2) ** .5
        a, b = (u - x) * k, (v - y) * k
        px, py = scatter(s, x, y, width, width)
        s.path(FISH, ramp(WATER, s.random.choice((.3, .85, 1))), opacity=s.between(.5, .95),
               transform=f"matrix({a:.2f} {b:.2f} {-b:.2f} {a:.2f} {px:.1f} {py:.1f})")


def reef_fish(s, color, stripe):
    s.path("M4-8Q-6-17-12-4L-19-7L-17 0L-19 7L-12 4Q-6 16 3 8z", mix(color, WATER[2], .3))
    s.path("M17 1Q9-11-2-9Q-10-7-14 0Q-9 8-1 9Q10 9 17 1z",
           s.gradient((0, -8), (0, 16), color, mix(color, WATER[1], .6)))
    s.path("M6-7Q3 0 6 7M-4-8Q-6 0-4 8", stroke=stripe, stroke_width=2.6, stroke_linecap="butt")
    s.ellipse(11, -1.5, 1.4, 1.4, WATER[0])


def shark(s):
    hide = s.gradient((0, -60), (0, 30), "#6ca4cc", "#2c5490", "#1c3870")
    s.path("M44 20Q34 44 14 54Q20 36 20 20z", "#16306c")
    s.path("M30-27Q12-58-12-68Q-6-44-18-25zM-72-13L-88-26L-87-8zM-52 14L-72 30L-68 10zM-112-5Q-132-40-160-56"
           "Q-146-24-136-2Q-140 14-148 30Q-126 20-112 5z", hide)
    s.path("M128-2C108-22 60-32 10-30S-70-14-118-5V5C-70 12-40 28 20 29S112 16 128-2z", hide)
    s.path("M127 0C100 6 80 2 56 8S-40 8-114 4C-70 12-40 28 20 29S112 16 127 0z",
           s.gradient((0, 0), (0, 32), "#e0f4fc", "#78a8d8"))
    s.path("M52 12Q34 52-6 72Q10 44 14 14z", s.gradient((40, 10), (0, 70), "#2c5490", "#5088bc"))
    s.path("M108 9Q94 19 78 12Q94 13 108 9z", "#142050", stroke="#142050", stroke_width=1)
    s.path("M105 10l-2 3-2-2-2 3-2-2-2 3-2-3-2 3-2-3-2 2-2-2z", "#ffffff")
    s.path("".join(f"M{x} -10q-4 9 0 18" for x in range(46, 70, 5)) + "M118-2l-5 1", stroke="#14285c", stroke_width=1)
    s.ellipse(99, -7, 3, 3, "#060c28", stroke="#a8d0e8", stroke_width=.7)
    s.ellipse(100, -8, .9, .9, "#ffffff")
    s.path("M122-7C100-23 60-31 30-29Q12-58-12-68M-18-26Q-60-17-112-6Q-132-40-160-56", stroke="#c8f8ff",
           stroke_width=1.3, opacity=.8)
    with s.layer(filter=s.roughen(.09, 12, .5), opacity=.3):
        s.path("".join(f"M{x} {abs(x - 15) * .13 - 25:.0f}l7 9l9-8" for x in range(-70, 90, 17)), stroke="#d0fcff",
               stroke_width=1.4)


def ray(s):
    """Seen from below, with one wing raised."""
    wings = "M0-48C14-48 22-36 40-32S92-38 122-62C108-14 66 16 26 34Q12 52 0 52T-26 34C-60 22-96 26-124 34" \
            "C-102-4-64-22-40-30S-14-48 0-48z"
    s.path("M-4 48Q0 110 40 160Q6 108 4 48z", "#1c407c")
    s.path(wings, "#1c4484", transform="translate(0 -3) scale(1.03)")
    s.path(wings, s.gradient((-124, 20), (122, -40), "#2c60a8", "#9cd0ec", "#f0fcff", "#a8d8f0", "#2c60a8"))
    s.path("M-24-18Q-32 16-8 46M24-18Q32 16 8 46M38-14Q70-14 98-38M-38-10Q-70-2-98 20", stroke="#68a0d0",
           stroke_width=2, opacity=.35)
    s.path("M-10-24Q0-16 10-24" + "".join(f"M{side * (16 - i)} {i * 6 - 8}q{-side * 4} 2 {-side * 8} 1"
                                          for side in (-1, 1) for i in range(5)), stroke="#3868a0", stroke_width=1.4)
    for x in (-8, 8):
        s.ellipse(x, -33, 2, 1.5, "#28508c")


def jellyfish(s):
    s.glow(0, 0, 50, 50, "#e890f0", .5)
    for x in range(-14, 15, 4):
        s.stroke(spline([(x + s.between(-4, 4) * i * .5, 5 + i * 14) for i in range(5)]), "#ffd8f8",
                 2.4 if abs(x) < 4 else .6, opacity=.55)
    s.path("M-18 5C-20-20 20-20 18 5q-4 4-9 1q-4 4-9 1q-5 3-9-1q-5 3-9-1z",
           s.gradient((0, -14), (0, 8), "#fff0ff", ("#f0a0e8", .55)), stroke="#ffe8ff", stroke_width=.7)


def creatures(s):
    for x, y, size, tilt, opacity in ((610, 262, .3, -50, .45), (405, 300, .22, 60, .4), (305, 168, .85, 30, 1)):
        with posed(s, x, y, size, tilt, opacity=opacity):
            ray(s)
    with posed(s, 585, 108, 1.2, 3, -1):
        shark(s)
    for x, y, size in ((880, 78, 1), (925, 150, .7), (838, 196, .5)):
        with posed(s, x, y, size, s.between(-20, 10)):
            jellyfish(s)
    for x, y, color, stripe in ((205, 310, "#ffe060", "#203070"), (775, 300, "#ff9048", "#ffffff")):
        for i in range(6):
            spot = (x + i * 24 - 60, y + s.between(-34, 34))
            with posed(s, *spot, s.between(.5, .9), s.between(-15, 15), 1 if x < 480 else -1):
                reef_fish(s, color, stripe)


def shafts(s):
    s.seed("shafts")
    with s.layer("screen", blur=3):
        for x in steps(20, 900, 17):
            wide = s.between(8, 44)
            s.polygon([(380 + (x - 380) * .4, -10), (380 + (x + wide - 380) * .4, -10), (x + wide * 1.5, 470),
                       (x, 470)], s.gradient((0, 0), (0, 470), ("#b0f8ff", s.between(.15, .45)), ("#60d0ff", 0)))
    for x in (96, 462, 800):
        for y in range(20, 380, 11):
            r = s.between(.7, 3.6 - y / 160)
            s.ellipse(x + 9 * sin(y / 40) + s.between(-6, 6), y, r, r, "#c8f8ff", fill_opacity=.2, stroke="#e0ffff",
                      stroke_width=.6, opacity=.7)


def bend(z):
    return .011 * z * z


def course(offset, y):
    """A line that follows the tunnel from its far end."""
    return [(bend(z) + offset, y, z) for z in steps(END, 1, 40)]


def walkway(s):
    floor = course(-HALF, 0) + course(HALF, 0)[::-1]
    s.flat(floor, s.gradient((0, 440), (0, 640), "#2088c8", "#0c3480", "#081c54"))
    s.seed("ripples")
    with s.layer("screen", clip=s.project(floor), filter=s.roughen(".03 .09", 22, .8), opacity=.3):
        for _ in range(260):
            x, z = s.between(-3, 4), s.between(3, END)
            s.line(level([(x + .3 * cos(a), z + .3 * sin(a)) for a in steps(0, tau, 7)]), AGLOW, .014)
    for side in (-HALF, HALF):
        s.flat(course(side, 0) + course(side, KERB)[::-1], s.gradient((0, 410), (0, 640), "#14488c", "#06123c"))
        s.flat(course(side, KERB) + course(side * 1.1, KERB)[::-1], "#3078b8")
        with s.layer("screen", blur=5):
            s.flat(course(side, .2) + course(side * .92, 0)[::-1], "#2090d0")
        s.flat(course(side, .1) + course(side, .125)[::-1], AGLOW)


def doorway(s):
    with s.place(bend(END), 0, END):
        s.flat(upright(arch(0, HALF + .2, 0, KERB)), s.fade((0, 3.4, 0), (0, 0, 0), "#1858a0", "#0c3478"))
        s.flat(upright(arch(0, 1.15, 0, 1)), s.fade((0, 2, 0), (0, 0, 0), "#40b8e8", "#d8fcff"), stroke=AGLOW)
        with decal.upon(s, (0, 1.45, 0), .55):
            s.path(FISH, WATER[2], transform="scale(11 8)", opacity=.6)
        for a in steps(0, pi, 15):
            lamp = s.at((2.45 * cos(a), KERB + 2.45 * sin(a), 0))
            s.glow(*lamp, 8, 8, AGLOW, .7)
            s.ellipse(*lamp, 1.5, 1.5, "#ffffff")
        lettering.label(s, "DEEP TANK", (0, 2.3, 0), .4, "#e0fcff")
        s.glow(*s.at((0, .3, 0)), 90, 60, AGLOW, .5)
        s.glow(*s.at((-.4, 0, -4)), 50, 40, AGLOW, .4)


def ribs(s):
    for z in (12.5, 9.5, 6.6, 3.5):
        with s.place(bend(z), 0, z):
            for grow, width, color, opacity in ((.03, .07, "#2868b0", .7), (0, .06, STEEL, 1), (-.03, .014, AGLOW, .8)):
                hoop = [((HALF + .1 + grow) * cos(a), KERB + (3.05 + grow) * sin(a)) for a in steps(0, pi, 60)]
                s.line(upright(hoop), mix(color, WATER[2], z / 22), width, opacity=opacity)


def placards(s):
    for side, z, name, color in ((-1, 5.5, "BUTTERFLYFISH", "#ffe060"), (1, 7.6, "CLOWNFISH", "#ff9048")):
        with s.place(bend(z) + side * (HALF - .35), 0, z, turn=side * 25):
            s.tube([(0, 0, 0), (0, .9, 0)], STEEL, .06)
            s.box((-.36, .36), (.85, 1.3), (0, .04), STEEL)
            s.flat(quad((-.33, .33), (.88, 1.27), 0), s.fade((0, 1.3, 0), (0, .9, 0), "#a8e8f8", "#58b0e0"))
            lettering.label(s, name, (0, .92, 0), .066, STEEL)
            with decal.upon(s, (0, 1.13, 0), .8):
                reef_fish(s, color, STEEL)
    with s.place(2, 0, 4.6, turn=22, size=.8):
        for x in (.1, .85):
            s.tube([(x, 0, 0), (x, 1.4, 0)], STEEL, .04)
        with s.place(0, 1.3, 0):
            lettering.sign(s, ("SHARK SHOW", "every hour"), .95, .115, "#ffffff", STEEL, STEEL)


def paint(blue):
    s = Stage(blue, eye=(-.1, 1.5, 0), focal=600, horizon=385)
    water(s)
    reef(s, [(230, 330), (340, 365), (470, 385), (600, 340), (740, 290)], .82, .7)
    shoal(s, [(250, 290), (360, 240), (470, 250), (540, 205), (480, 130), (430, 70), (520, 30)], 30, 620, .42)
    for x in (*range(-10, 130, 24), *range(740, 960, 44)):
        kelp(s, x, 400, s.between(280, 400) if x < 480 else s.between(130, 210), "#38b8a0" if x < 480 else "#2090b0")
    reef(s, [(-20, 230), (90, 270), (200, 350), (330, 400), (470, 430)], .3, .9)
    reef(s, [(680, 400), (780, 340), (880, 280), (980, 250)], .25, .95)
    reef(s, [(-20, 330), (70, 380), (190, 440)], 0, 1.3)
    with posed(s, 160, 392, 1):
        cave(s)
    for part in (shafts, creatures, walkway, doorway, ribs, placards):
        part(s)
    effects.falloff(s, 450, 200, "#6878c8")
    return s.svg()
