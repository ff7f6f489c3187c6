"""The Glasshouse: an iron dome over a lily pond, crowded with palms, ferns, orchids and gardenias."""
from dataclasses import replace
from math import cos, degrees, hypot, pi, radians, sin, tau

from kit import decal, effects, lettering, light, outdoors, plants, solids, windows
from kit.canvas import SHEET, outline
from kit.color import mix, ramp
from kit.geometry import arch, circle, level, quad, scatter, spline, steps, upright
from kit.stage import Stage

VARIANTS = {"botanicalgarden": replace(light.MORNING, sun=(-.55, .75, -.2), shade="#80a4b0", haze="#d0f0d8",
                                       sky=("#6cb8e4", "#a4dcec", "#dcf4e8", "#fff8dc"))}

CENTRE, RADIUS, GALLERY, EAVES, BAYS = 10, 9, 4.2, 7.2, 20
IRON, STONE, CLAY = "#3c7c74", "#e8dcc0", "#d87c54"
POND = (.3, 9.4)


def around(angle, radius, y):
    """A point in the rotunda, at an angle from straight ahead."""
    return radius * sin(angle), y, CENTRE + radius * cos(angle)


def bar(s, points, width):
    s.line(points, s.lit(IRON, .55, points[0]), width)


def hoop(s, radius, y, width):
    ring = [around(a, radius, y) for a in steps(-2, 2, 61)]
    for a, b in zip(ring, ring[1:]):
        bar(s, [a, b], width)


def scroll(x, y, radius, start, way=1):
    return [(x + way * radius * (1 - t * .85) * cos(start + t * 10), y + radius * (1 - t * .85) * sin(start + t * 10))
            for t in steps(0, 1, 28)]


def dome(s):
    profile = [(RADIUS * cos(a), EAVES + 6.5 * sin(a)) for a in steps(0, 1.45, 14)]
    s.seed("panes")
    for i in range(-28, 28):
        a, b = (tau * j / BAYS / 4 for j in (i, i + 1))
        for low, high in zip(profile, profile[1:]):
            s.flat([around(a, *low), around(b, *low), around(b, *high), around(a, *high)], "#f4fff0",
                   opacity=s.between(0, 1) ** 3 * .5)
        bar(s, [around(a, *p) for p in profile], .03 if i % 4 else .15)
    for i, (radius, y) in enumerate(profile):
        hoop(s, radius, y, .025 if i % 4 else .12)


def bay(s):
    """Two storeys of arched glazing, with scrollwork in the corners and a railed gallery between."""
    half = RADIUS * pi / BAYS
    for foot, head in ((0, GALLERY), (GALLERY, EAVES)):
        spring = head - half - .1
        for x in steps(-half, half, 7):
            bar(s, upright([(x, foot), (x, spring)]), .03)
        for radius, width in ((half - .05, .1), (half * .66, .035), (half * .33, .05)):
            bar(s, upright(arch(0, radius, spring, spring)), width)
        for a in steps(0, pi, 9):
            bar(s, upright([(r * cos(a), spring + r * sin(a)) for r in (half / 3, half)]), .03)
        for side in (-1, 1):
            bar(s, upright(scroll(side * (half - .3), head - .33, .28, 0, side)), .045)
    s.box((-half, half), (GALLERY - .2, GALLERY), (-.9, 0), "#68a498")
    for y in (.15, .8, .95):
        bar(s, upright([(-half, GALLERY + y), (half, GALLERY + y)], -.9), .05)
    for x in steps(.2 - half, half - .2, 7):
        for side in (-1, 1):
            bar(s, upright(scroll(x, GALLERY + .48 + side * .16, .18, side * pi / 2), -.9), .03)
    solids.turned(s, [(0, .1), (EAVES - .5, .08), (EAVES - .2, .2), (EAVES, .22)], IRON, -half)
    for x in (-.8, .5):
        vine(s, (x + s.between(-.3, .3), GALLERY, -.95), .4, s.between(.5, 1.6))


def vine(s, spot, spread, drop):
    (x, y), k = s.at(spot), s.scale(spot)
    for _ in range(9):
        u, length = x + s.between(-spread, spread) * k, drop * s.between(.3, 1) * k
        leaves = (plants.leaf(u + s.between(-.05, .05) * k, y + v, max(2, k * .04), s.between(.5, 2.6))
                  for v in steps(0, length, 3 + int(length / 4)))
        s.path("".join(leaves), s.hazed(ramp(s.light.leaf, s.between(.3, .85)), spot))


def ironwork(s):
    dome(s)
    for i in sorted(range(-6, 7), key=abs):
        angle = tau * (i + .5) / BAYS
        with s.place(*around(angle, RADIUS, 0), turn=degrees(angle)):
            bay(s)
    hoop(s, RADIUS, EAVES, .24)


def frond(s, root, angle, length, colors, tone, droop, breadth):
    """A rib that arches over from `angle` off upright, with leaflets down both sides."""
    (x, y), rib, sides = root, [root], ["", ""]
    for t in steps(0, 1, 26):
        heading = angle + droop * t * t * (1 if angle > 0 else -1)
        x, y = x + length / 26 * sin(heading), y - length / 26 * cos(heading)
        rib.append((x, y))
        reach = length * breadth * sin(pi * (.12 + .85 * t) ** .75) * s.between(.88, 1.1)
        for i, side in enumerate((-1, 1)) if t > .1 else ():
            u, v = reach * sin(heading + side * 1.1), reach * (breadth * 2 - cos(heading + side * 1.1))
            k = length * .032 / hypot(u, v)
            sides[i] += (f"M{x:.1f} {y:.1f}q{u * .4 - v * k:.1f} {v * .3 + u * k:.1f} {u:.1f} {v:.1f}"
                         f"q{v * k - u * .6:.1f} {-v * .7 - u * k:.1f} {-u:.1f} {-v:.1f}")
    for leaflets, shift in zip(sides, (.07, -.07) if angle > 0 else (-.07, .07)):
        s.path(leaflets, s.gradient(root, rib[-1], ramp(colors, tone + shift - .2), ramp(colors, tone + shift + .12)))
    s.stroke(rib, ramp(colors, tone + .2), length * .007)


def fern(s, spot, reach, tone=.5, sweep=1.25, breadth=.13, count=15):
    colors = [s.hazed(c, spot) for c in s.light.leaf]
    for depth in steps(-.28, .2, count):
        angle = s.between(-sweep, sweep)
        frond(s, s.at(spot), angle, reach * s.scale(spot) * s.between(.8, 1.1) * (1 - max(0, depth)), colors,
              tone + depth, s.between(.9, 1.7), breadth)


def palm(s, x, z, height, lean, reach, tone=.5, breadth=.22):
    s.seed(f"{x} {z}")
    trunk = [(x + lean * t * t, height * t, z) for t in steps(0, 1, int(height * 7))]
    for i, spot in enumerate(trunk):
        with decal.facing(s, spot, 1.15 - .35 * i / len(trunk)):
            s.path("M-12 6L-15-14L-7-9L0-16L7-9L15-14L12 6Q0 12-12 6z",
                   s.gradient((-15, 0), (15, 4), *(s.hazed(c, spot) for c in ("#c8a468", "#7c6044", "#3c3c38"))),
                   stroke="#40382c", stroke_width=.8)
    plants.foliage(s, trunk[-1], reach * .16, reach * .13, clumps=5, tone=-.1)
    fern(s, trunk[-1], reach, tone, 1.9, breadth, 26)


def broadleaf(s, spot, size):
    """A banana plant's paddles."""
    for tone in steps(.25, .8, 9):
        with decal.facing(s, spot, size * s.between(.75, 1.1)), s.layer(transform=f"rotate({s.between(-50, 40):.0f})"):
            s.path("M0-32C-20-44-14-88 14-104C8-80 2-56 0-32z", ramp(s.light.leaf, tone + .1))
            s.path("M0-32C20-38 28-76 14-104C8-80 2-56 0-32z", ramp(s.light.leaf, tone - .08))
            s.path("".join(f"M{i * i * .13 + i * .3 - 9:.1f} {-47 - i * 6}l9 7l11-3" for i in range(8)),
                   stroke=ramp(s.light.leaf, tone - .25), stroke_width=.3)
            s.path("M0 0Q-2-56 14-104", stroke=ramp(s.light.leaf, tone + .22), stroke_width=1)


def spiral_stair(s):
    turns = [(t * tau * 1.6 + 1, t * GALLERY) for t in steps(0, 1, 27)]
    paint = "#c85848"
    for front in (False, True):
        for (a, y), (b, top) in zip(turns, turns[1:]):
            if (sin(a) < 0) == front:
                edge = [(cos(a), y, sin(a)), (cos(b), top, sin(b))]
                s.face([(0, y, 0), edge[0], (cos(b), y, sin(b))], paint)
                s.face([(0, y, 0), (cos(b), y, sin(b)), edge[1], (0, top, 0)], "#984038")
                s.tube(edge, paint, .09)
                s.tube([(u, v + .9, w) for u, v, w in edge], paint, .06)
                s.tube([edge[0], (cos(a), y + .9, sin(a))], paint, .03)
        if not front:
            s.tube([(0, 0, 0), (0, GALLERY + 1, 0)], paint, .14)


def floor(s):
    s.flat(quad((-12, 12), 0, (1, 19)), "#5c6858")
    s.seed("floor")
    for r in steps(2.2, 7.6, 16):
        joints = steps(r, r + tau, int(r * 13))
        for a, b in zip(joints, joints[1:]):
            flag = [(POND[0] + q * cos(t), POND[1] + q * sin(t))
                    for q, t in ((r, a), (r, b - .004), (r + .34, b - .004), (r + .34, a))]
            s.flat(level(flag), s.lit(mix("#e8b890", "#f4e4c4", s.between(0, 1)), s.between(.65, .85)))
    with s.layer("multiply", blur=1.2, opacity=.6), s.cast("#88a8b8"):
        for x in steps(-7, 4, 8):
            s.flat(level([(x, 3), (x + .12, 3), (x * .6 + 3.1, 9), (x * .6 + 3, 9)]), s.ink)
        for x, z in ((-3, 5.6), (3, 5.4), (-3.6, 8)):
            plants.dapple(s, x, z, 1.9, 60)


def thicket(s):
    for x, z, height, lean, reach in ((-1.9, 17, 5.6, -.5, 2.3), (5.4, 15, 6.2, .5, 2.8), (-5.6, 14.5, 5.4, .6, 2.6)):
        palm(s, x, z, height, lean, reach, .6)
    with s.place(2.9, 0, 16.4):
        spiral_stair(s)
    s.seed("thicket")
    for angle in sorted(steps(-1.9, 1.9, 19), key=abs):
        spot = around(angle, 7, .6 + abs(angle) * .5)
        if not .25 < angle < .6:
            plants.foliage(s, spot, 1.3, 1 + abs(angle) * .6, clumps=16, tone=s.between(-.15, .08), leaf_size=.09)
            plants.flowers(s, spot, 1, .9, s.random.choice(("#ff6888", "#ffa848", "#d890f8")), 26, .08)
    for x, z in ((-3.8, 13), (-6.2, 10)):
        broadleaf(s, (x, .4, z), 3.3)
    for angle in sorted(steps(-2, 2, 21), key=abs):
        fern(s, around(angle, 5.2, .1), s.between(1.2, 1.8), s.between(.45, .7))


def pond(s):
    with s.place(POND[0], 0, POND[1]):
        s.lathe(0, 0, [(0, 2.3), (.32, 2.3), (.32, 2.4), (.42, 2.4)], STONE, 28)
        s.flat(level(circle(0, 0, 2.15, 40), .42), s.fade((0, .4, 2), (0, .4, -2), "#205850", "#48a098", "#b0e4dc"))
        s.seed("lilies")
        for x, z in sorted((scatter(s, 0, 0, 1.8, 1.8) for _ in range(26)), key=lambda p: -p[1]):
            s.flat(level([(x, z), *circle(x, z, s.between(.16, .3))[1:]], .43), ramp(s.light.leaf, s.between(.55, .85)),
                   stroke=s.light.leaf[1], stroke_width=.5)
            if s.between(0, 1) < .35:
                with decal.facing(s, (x, .44, z)):
                    decal.shape(s, "M0 0Q-12 0-14-8L-7-6L-7-13L-3-9L0-16L3-9L7-13L7-6L14-8Q12 0 0 0z", "#ffc0d8", .4)
        solids.turned(s, [(.42, .3), (.6, .14), (.9, .2), (1.25, .09), (1.36, .4), (1.55, .75), (1.6, .78)], STONE)
        solids.turned(s, [(1.6, .1), (1.85, .13), (2.1, .05), (2.2, .25), (2.32, .42), (2.34, .08), (2.6, .03)], STONE)
        for a in steps(0, pi, 12):
            for radius, top, foot in ((.42, 2.32, 1.6), (.78, 1.58, .43)):
                s.line([(cos(a) * (radius + .2 * t), top - (top - foot) * t * t, -sin(a) * radius)
                        for t in steps(0, 1, 7)], "#f0ffff", .016, opacity=.6, stroke_dasharray="9 2 3 2")


def orchid(s, spot, color):
    with s.place(*spot):
        solids.turned(s, [(0, .07), (.14, .1), (.14, .11), (.18, .11)], CLAY)
    with decal.facing(s, spot, s.between(.95, 1.25)):
        decal.shape(s, "M0-16Q-12-32-24-20Q-12-14 0-16Q10-34 23-23Q14-13 0-16z", s.light.leaf[3], .4)
        way = s.random.choice((-1, 1))
        stem = spline([(0, -16), (way * -2, -48), (way * 6, -68), (way * 20, -66), (way * 27, -52)], 2)
        s.stroke(stem, s.light.leaf[4], 1.2)
        for x, y in stem[2:]:
            petals = "".join(plants.leaf(x + 3.4 * cos(a), y + 3.4 * sin(a), 3.8, a) for a in steps(-1.57, 3.46, 5))
            decal.shape(s, petals, mix(color, "#ffffff", s.between(0, .35)), .2)
            s.ellipse(x, y + 1, 1.4, 1.9, "#b82868")
            s.ellipse(x, y - .4, .9, .9, "#ffe070")


def orchid_stand(s):
    s.seed("orchids")
    for y, z in ((1.45, .6), (1, .3), (.55, 0)):
        for x in (-.85, .85):
            s.tube([(x, 0, z), (x, y, z)], IRON, .04)
        s.box((-.95, .95), (y - .05, y), (z - .13, z + .15), "#f0e8d4")
        for x in steps(-.75, .75, 4):
            orchid(s, (x + s.between(-.1, .1), y, z), s.random.choice(("#f070c0", "#fff4f8", "#c080f0", "#ffd860")))
    with s.place(-.35, .28, -.14):
        lettering.sign(s, ("Orchids",), .7, .13, "#285850", "#fff4d8")


def gardenias(s, x, z):
    s.seed("gardenias")
    plants.foliage(s, (x, 1, z), 1.05, 1.05, clumps=24, tone=-.04, leaf_size=.06)
    for _ in range(34):
        with decal.facing(s, (*scatter(s, x, 1.15, .85, .8), z), s.between(.7, 1.1)):
            for radius, color in ((5, "#e4f0e4"), (3, "#fffffa"), (1.2, "#fff4c8")):
                for u, v in circle(0, 0, radius, 6):
                    s.ellipse(u, v, radius * .7, radius * .7, color, stroke="#a8c0b0", stroke_width=.3)


def cactus(s):
    with decal.facing(s, (0, .35, 0)):
        for width, color in ((21, "#245c4c"), (16, "#58a060"), (8, "#88c470"), (1, "#245c4c")):
            s.path("M0 0V-110M0-40Q-30-38-28-76M0-58Q28-56 27-92", stroke=color, stroke_width=width)
        s.path("".join(outline([(x + side * 8, y), (x + side * 14, y - 3)], False) for side in (-1, 1)
                       for x, ys in ((0, (-110, -8)), (-28, (-78, -52)), (27, (-94, -70))) for y in range(*ys, 8)),
               stroke="#fff8d0", stroke_width=.7)
    solids.turned(s, [(0, .18), (.34, .26), (.34, .28), (.42, .28)], CLAY)


def basket(s, spot, bloom):
    x, y, z = spot
    for side in (-.3, 0, .3):
        s.line([(x + side, y, z), (x, y + .9, z), (x, y + 6, z)], s.lit(IRON, .1), .012)
    fern(s, spot, .6, .42, 1.8)
    with s.place(*spot):
        solids.turned(s, [(-.3 * cos(radians(a)), .32 * sin(radians(a))) for a in range(10, 91, 20)], "#98704c")
    vine(s, (x, y, z), .34, 1)
    plants.flowers(s, spot, .42, .2, bloom, 30, .05)


def foreground(s):
    palm(s, -5.1, 7.4, 4.3, .5, 2.3, .45, .14)
    palm(s, 5.7, 7.6, 4.9, -.4, 2.5, .42)
    with s.place(-2.75, 0, 8.6, turn=-38):
        effects.contact_shadow(s, (-.7, .7), (-.1, .2))
        outdoors.bench(s)
    plants.foliage(s, (4.6, 1.3, 7), 1.6, 1.6, clumps=30, tone=-.16, leaf_size=.08)
    with s.place(2.95, 0, 9):
        effects.blob_shadow(s, .05, 0, .3)
        cactus(s)
    gardenias(s, -3.7, 5.8)
    with s.place(3.35, 0, 5.7, turn=24):
        orchid_stand(s)
    with s.place(1.9, 0, 5.6):
        effects.blob_shadow(s, .05, 0, .2)
        outdoors.watering_can(s, "#88b0c0")
    basket(s, (-1.1, 4.55, 6), "#ff7898")
    basket(s, (1.35, 5.1, 7.6), "#ffc058")
    for x, z in ((-2.6, 4.9), (-3.1, 4), (-2.3, 3.4), (3.7, 4), (2.7, 3.2)):
        fern(s, (x, 0, z), 1.15, .36)


def sunshine(s):
    s.seed("sunshine")
    with s.layer("screen", blur=4):
        for x in steps(60, 520, 7):
            wide = s.between(14, 44)
            s.polygon([(x, 0), (x + wide, 0), (x + 330 + wide * 1.6, 560), (x + 330, 560)],
                      s.gradient((0, 0), (0, 560), ("#fff0b0", .04), ("#fff0b0", .19), ("#fff0b0", 0)))
    s.glow(270, 20, 380, 260, "#fff4c0", .4)
    effects.dust(s, 480, 280, 300, 180)
    s.polygon(SHEET, s.gradient((0, 430), (0, 640), ("#70a0a0", 0), ("#70a0a0", .6)), style="mix-blend-mode:multiply")


def paint(morning):
    s = Stage(morning, eye=(0, 1.7, 0), focal=600, horizon=372, visibility=45)
    windows.grounds(s, [(x, 2.4, 27) for x in steps(-21, 21, 11)])
    s.polygon(SHEET, "#e8fce8", opacity=.15)
    with s.layer(blur=.75):
        for part in (floor, ironwork, thicket):
            part(s)
    for part in (pond, foreground, sunshine):
        part(s)
    return s.svg(bloom=.22)
