"""Starling Pier, lit up in the daytime: the two-deck carousel, the swan boats and a roller coaster over the sea."""
from dataclasses import replace
from math import cos, degrees, pi, sin, tau

from kit import decal, effects, lamps, lettering, light, ornaments, outdoors, plants, skies, solids, walls
from kit.canvas import W
from kit.color import mix
from kit.geometry import circle, level, quad, scatter, spline, steps, swag, upright
from kit.stage import Stage

VARIANTS = {"amusementpark": replace(light.MORNING, sun=(-.55, .62, -.55), shade="#b4acd8")}

RED, CREAM, GOLD, TEAL, PINK, NAVY = "#e84850", "#fff8e8", "#f8c450", "#30b0b0", "#ffa8c4", "#2c3c80"
FAIRGROUND = (RED, GOLD, TEAL, PINK, "#6888e8", CREAM)
SEA, END = -4, 33
HEART = "M0 45C-70 0-52-52-22-46Q-6-43 0-26Q6-43 22-46C52-52 70 0 0 45z"
TRACK = spline([(-22, 2), (-12, 5), (0, 17), (9, 26), (14, 26.5), (19, 17), (24, 5), (29, 4), (35, 14), (40, 19),
                (45, 15), (51, 6), (58, 8), (66, 13)], 8)


def bulb(s, spot, size=.07):
    (x, y), r = s.at(spot), size * s.scale(spot)
    s.glow(x, y, r * 3.5, r * 3.5, "#ffc860", .7, None)
    s.ellipse(x, y, r, r, "#fffef0")


def seascape(s):
    skies.backdrop(s)
    skies.cirrus(s, 10, 200, 14)
    skies.cumulus(s, (60, 310, 170, 210), (470, 318, 120, 90), (860, 315, 190, 170))
    s.rect(0, s.horizon, W, 200, s.gradient((0, s.horizon), (0, s.horizon + 90), "#58a8e0", "#1878c8", "#18a0c8"))
    s.seed("glitter")
    for _ in range(700):
        y = 100 * s.between(0, 1) ** 1.5
        s.ellipse(s.between(0, W), s.horizon + 1 + y, s.between(1, 3 + y / 9), .45, CREAM, opacity=s.between(.2, .8))


def trestle(s, color):
    posts = TRACK[::2]
    for (x, top), (u, v) in zip(posts, posts[1:]):
        s.line([(x, SEA, 0), (x, top, 0)], color, .2)
        s.line([(x, SEA, 0), (x, SEA - 2.5, 0)], color, .2, opacity=.3)
        for y in range(SEA + 1, int(min(top, v)), 3):
            s.line(upright([(x, y), (u, y), (x, min(y + 3, top))]), color, .1)


def coaster(s):
    for z, timber, rail in ((69, "#88a4cc", "#a03858"), (66, "#fffcf4", RED)):
        with s.place(0, 0, z):
            trestle(s, timber)
            s.line(upright(TRACK), rail, .55)
    with s.place(0, 0, 66):
        for i in range(34, 39):
            (x, y), (u, v) = TRACK[i], TRACK[i + 1]
            tilt = degrees(pi / 2 * (y - v) / (abs(y - v) + u - x))
            with decal.upon(s, (x, y, 0)), s.layer(transform=f"rotate({tilt:.0f})"):
                s.path("M-10-120L-30-200M10-120L40-195", stroke="#f8d0b0", stroke_width=14)
                s.ellipse(0, -140, 26, 28, ("#583828", "#e8b040")[i % 2])
                decal.shape(s, "M-62-25V-120H-35L-20-90H40Q70-80 66-25z", (GOLD, NAVY)[i % 2], 6)
        for x, y in (TRACK[28], TRACK[72]):
            pennant(s, (x, y, 0), 3, GOLD)


def pennant(s, spot, size, color):
    with decal.upon(s, spot, size):
        s.path("M0 0V-100", stroke=NAVY, stroke_width=4)
        s.path("M2-100Q25-104 40-90T75-84Q55-70 36-74T2-66z", color)


def deck(s):
    s.seed("planks")
    s.flat(quad((-30, 30), 0, (3, END)), "#8c6858")
    for i in range(-100, 100):
        for z in range(-(i % 3) * 2, END, 6):
            s.flat(quad((i * .3, i * .3 + .28), 0, (max(z, 3), min(max(z + 5.96, 3), END))),
                   mix("#d8a878", "#f4d8ac", s.between(0, 1)))
    s.mottle(s.project(quad((-30, 30), 0, (3, END))), "#a87860", ".01 .06", .22)
    for y in (.35, .7, 1.1):
        s.line([(-30, y, END), (30, y, END)], CREAM, .07)
    for x in range(-30, 30):
        s.line([(x, 0, END), (x, 1.15, END)], CREAM, .1)
    for x in (1.2, 5.4):
        with s.place(x, 0, END - 1, size=1.3):
            lamps.street_lamp(s)


def sectors(count=20):
    """(index, angle, next angle) round a drum, from the back to the front."""
    return sorted(((i, tau * i / count, tau * (i + 1) / count) for i in range(count)),
                  key=lambda part: -sin((part[1] + part[2]) / 2))


def rim(angle, radius, y):
    return radius * cos(angle), y, radius * sin(angle)


def horse(s, coat, saddle):
    s.path("M-42-12Q-72-20-66 22Q-56-2-42 0z", GOLD)
    s.path("M26 8L52 10L48 34M18 12L36 26L24 42M-32 6L-42 28L-64 38M-24 10L-26 32L-44 48",
           stroke=mix(coat, "#806080", .2), stroke_width=7)
    decal.shape(s, "M-46-4Q-44-22-20-18L14-18Q20-48 38-56L42-66L47-54L68-32Q66-22 58-26L44-34Q44 18 16 18H-26"
                   "Q-46 16-46-4z", coat, 1.6)
    s.path("M38-56Q16-50 12-20", stroke=GOLD, stroke_width=8)
    s.path("M-20-22Q-6-14 8-22V4Q-6 12-20 4zM20-16L42-6L41 0L18-10z", saddle)
    s.ellipse(50, -43, 2.2, 2.2, NAVY)


def storey(s, radius, foot, head):
    """One deck of the carousel: a mirrored drum, ringed with horses on brass poles."""
    s.flat(level(circle(0, 0, radius), head), "#a85848")
    for front in (False, True):
        for i, a, _ in sectors(16):
            if (sin(a) < .2) == front:
                s.tube([rim(a, radius - .5, foot), rim(a, radius - .5, head)], GOLD, .08)
                with decal.facing(s, rim(a, radius - .5, foot + 1.15 + i % 2 * .45), 1.15):
                    with s.layer(transform=f"scale({max(.55, abs(sin(a))) * (1 if front else -1):.2f} 1)"):
                        horse(s, (CREAM, "#ffffff", "#c88858")[i % 3] if front else "#c89898", FAIRGROUND[i % 5])
        if not front:
            drum(s, radius * .5, foot, head, ("#882c48", "#b04058"), "#684878")


def drum(s, radius, foot, head, colors, jewel):
    """Painted panels, each with an oval in a gilt frame and a row of bulbs above and below."""
    for i, a, b in sectors():
        if sin((a + b) / 2) < 0:
            s.face([rim(a, radius, foot), rim(b, radius, foot), rim(b, radius, head), rim(a, radius, head)],
                   colors[i % 2])
            oval = [rim((a + b) / 2 + u * .1, radius, (foot + head) / 2 + v * (head - foot) * .28)
                    for u, v in circle(0, 0, 1)]
            s.flat(oval, jewel, stroke=GOLD, stroke_width=1.5)
            for y in (foot, head):
                s.tube([rim(a, radius, y), rim(b, radius, y)], GOLD, .13)
                for t in steps(a, b, 4)[:-1]:
                    bulb(s, rim(t, radius, y), .05)


def canopy(s, radius, y, rise):
    profile = [(radius * (1 - t), y + rise * (t * .55 + .45 * t ** 3)) for t in steps(0, 1, 8)]
    for i, a, b in sectors():
        s.flat([rim(a, *p) for p in profile] + [rim(b, *p) for p in profile[::-1]],
               s.lit((RED, CREAM)[i % 2], .75 - .45 * cos(a)))
    solids.ball(s, (0, y + rise, 0), .3, GOLD)
    pennant(s, (0, y + rise + .2, 0), 1.4, RED)


def carousel(s):
    s.lathe(0, 0, [(0, 5.5), (.2, 5.5), (.2, 5.1), (.45, 5.1)], "#d06060", 20)
    canopy(s, 4.5, 8.2, 3.3)
    storey(s, 4.2, 4.4, 7.4)
    drum(s, 4.5, 7.3, 8.3, (TEAL, CREAM), PINK)
    storey(s, 4.9, .45, 3.6)
    drum(s, 5.1, 3.5, 4.5, (CREAM, RED), "#a8e8f0")
    rail = steps(pi, tau, 50)
    s.line([rim(a, 5, 5.1) for a in rail], CREAM, .06)
    for a in rail:
        s.line([rim(a, 5, 4.55), rim(a, 5, 5.1)], CREAM, .035)


def boathouse(s):
    """Ride number nine, which is very pink."""
    s.box((-3.6, 3.6), (0, 4.4), (0, 4), PINK)
    for x in steps(-3.3, 3, 11):
        s.flat(quad((x, x + .3), (0, 4.3), 0), "#ffe0ec", opacity=.5)
    gable = upright(spline([(-3.6, 4.2), (-2.9, 5.5), (-1.6, 5.9), (0, 6.6), (1.6, 5.9), (2.9, 5.5), (3.6, 4.2)]))
    s.flat(gable, "#fff0f0", stroke="#f06890", stroke_width=5)
    with s.layer(clip=s.project(quad((-4, 4), (0, 5), 0))), decal.upon(s, (0, 1.35, 0), 5):
        s.path(HEART, s.gradient((0, -40), (0, 40), "#301848", "#883068"), stroke=CREAM, stroke_width=9)
        s.path(HEART, stroke="#ff9848", stroke_width=3, stroke_dasharray=".1 7")
        s.path(HEART, stroke=RED, stroke_width=1.6, transform="scale(1.12)")
    for x, y, _ in gable[::2]:
        bulb(s, (x, y, 0))
    for text, y, size in (("Journey to", 5.2, .56), ("the Heart", 4.45, .78)):
        lettering.label(s, text, (0, y, 0), size, "#b82860")
    for x in (-3.6, 3.6):
        solids.turned(s, [(0, .5), (4.6, .45), (4.7, .62), (4.9, .62)], CREAM, x)
        solids.turned(s, [(4.9, .45), (5.3, .72), (5.7, .6), (6.2, .18), (6.8, .02)], "#f87098", x)
        plants.foliage(s, (x * .85, .6, -.5), .9, .7, clumps=10, leaf_size=.08)
        plants.flowers(s, (x * .85, .7, -.5), .8, .55, "#ff4870", 26, .1)


def swan(s):
    s.ellipse(0, 2, 84, 9, "none", stroke="#ffffff", stroke_width=1.5, opacity=.7)
    s.ellipse(0, 10, 62, 10, "#ffffff", opacity=.3)
    s.path("M-30-30V-52Q0-66 34-56V-30z", "#e85880")
    cut = dict(stroke="#8888b8", stroke_width=1.2)
    feathers = s.gradient((0, -60), (0, 6), "#ffffff", "#ffffff", "#c8cce8")
    s.path("M-52 2C-90-14-62-56-54-80C-50-96-62-98-68-88L-78-94C-74-120-34-118-38-82C-42-58-52-40-30-34H40"
           "Q66-38 80-58Q84-10 54 2z", feathers, **cut)
    s.path("M-30-14Q-28-44 10-44Q40-44 58-66Q60-52 50-44Q56-44 62-47Q58-32 44-28Q50-26 55-27Q30 2-30-14z", feathers,
           **cut)
    s.path("M-77-97L-94-80L-69-87z", "#ff9030")
    s.ellipse(-68, -99, 2.2, 2.2, NAVY)


def lagoon(s):
    pool = level(spline([(7, 22), (3.9, 20), (3.5, 16), (8, 13.8), (15, 14.5), (18, 22)]))
    s.line(pool, "#c87898", .42, transform="translate(0 4)")
    s.flat(pool, s.fade((8, 0, 22), (8, 0, 12), "#a080b8", "#48b8d8", "#70dce0"), stroke=CREAM, stroke_width=7)
    with s.place(11, 0, 22):
        boathouse(s)
    for x, z in ((5.8, 18.4), (8.9, 16)):
        with decal.facing(s, (x, 0, z), 1.7):
            swan(s)


def visitor(s):
    coat, hair = s.random.choice((*FAIRGROUND[:5], NAVY, "#a87050")), s.random.choice(("#483030", "#a05830", "#e8b850"))
    s.ellipse(22, -2, 40, 6, "#786090", opacity=.3)
    s.path(f"M-7-75L{s.between(-16, -5):.0f}-4M7-75L{s.between(5, 16):.0f}-4", stroke="#484468", stroke_width=12)
    s.path("M-16-124L-25-80M16-124L25-80", stroke=mix(coat, NAVY, .25), stroke_width=10)
    s.path("M-20-62L-17-126Q0-138 17-126L20-62z", s.gradient((-20, 0), (20, 0), coat, mix(coat, NAVY, .3)))
    s.ellipse(s.between(-3, 3), -144, 11, 13, "#f0c4a0")
    s.ellipse(0, -150, 13, 12, hair)


def crowd(s, xs, zs, count):
    s.seed(count)
    for z in sorted((s.between(*zs) for _ in range(count)), reverse=True):
        with decal.facing(s, (s.between(*xs), 0, z), s.random.choice((.7, 1, 1.05, 1.1))):
            visitor(s)


def cake_stall(s):
    s.box((0, 3), (0, 2.7), (1.3, 1.4), "#c88870")
    for y in (1.5, 1.95):
        s.box((0, 3), (y - .04, y), (1, 1.3), CREAM)
        for i, x in enumerate(steps(.2, 2.8, 9)):
            solids.ball(s, (x, y + .12, 1.1), .12, FAIRGROUND[i % 6])
    s.box((0, 3), (0, 1), (0, 1.4), TEAL)
    for x in (.12, 1.08, 2.04):
        walls.panel(s, (x, x + .84), (.15, .85), 0, TEAL)
    s.box((-.08, 3.08), (1, 1.07), (-.12, 1.4), CREAM)
    for x, icing in zip(steps(.4, 2.6, 5), (PINK, "#885038", GOLD, CREAM, PINK)):
        solids.turned(s, [(1.07, .2), (1.24, .2)], icing, x, .15)
        solids.turned(s, [(1.24, .13), (1.37, .13)], icing, x, .15)
        solids.ball(s, (x, 1.41, .15), .04, RED)
    for x in (.03, 2.97):
        s.tube([(x, 1.07, 0), (x, 2.6, 0)], CREAM, .08)
    s.face([(3.1, 2.55, -.4), (3.1, 3.1, .7), (3.1, 2.55, 1.5)], GOLD)
    with s.place(0, 0, .7):
        outdoors.awning(s, (-.1, 3.1), 2.55, 1.1, .55, (GOLD, CREAM), 10)
    with s.place(.6, 3.1, .6):
        lettering.sign(s, ("CAKES",), 1.9, .38, RED, CREAM, CREAM)


def balloons(s, x, z):
    s.seed("balloons")
    for i in range(14):
        spot = (*scatter(s, x, 3.1, .6, .6), z)
        s.line([spot, (x - .3, 1.05, z)], "#ffffff", .008)
        solids.ball(s, spot, .2, FAIRGROUND[i % 5])


def gulls(s):
    for x, y, size in ((488, 96, 1), (530, 130, .6), (728, 170, .7), (96, 112, .6)):
        with s.layer(transform=f"translate({x} {y}) rotate({s.between(-25, 25):.0f}) scale({size})"):
            s.path("M-22-2Q-10-13 0-1Q10-15 23-6Q10-8 2 4H-3Q-10-6-22-2z", "#ffffff", stroke="#6888b8", stroke_width=.6)


def helter_skelter(s):
    solids.turned(s, [(0, 2), (9, 1.2)], CREAM)
    for y in steps(.6, 7, 4):
        slide = [rim(a, 2.3 - y * .09, y + (a - pi) * .5) for a in steps(pi, tau, 16)]
        s.line(slide, "#2878a8", .62)
        s.line([(u, v + .25, w) for u, v, w in slide], GOLD, .12)
    solids.turned(s, [(9, 1.6), (9.3, 1.6), (10.3, .6), (11.4, .02)], RED)
    pennant(s, (0, 11.3, 0), 1.6, GOLD)


def signpost(s):
    s.lathe(0, 0, [(0, .24), (.7, .2), (.9, .09), (7, .07), (7.1, .16), (7.4, .01)], NAVY, 8)
    s.tube([(-2.9, 6.9, 0), (0, 6.9, 0)], NAVY, .07)
    s.tube(upright(spline([(-.9, 6.9), (-.3, 6.75), (0, 6.1)])), NAVY, .04)
    for x in (-2.5, -.7):
        s.line([(x, 6.9, 0), (x, 6.5, 0)], NAVY, .03)
    with s.place(-2.85, 5.45, 0):
        lettering.sign(s, ("STARLING", "PIER"), 2.5, .4, NAVY, CREAM, GOLD)
        for x in steps(0, 2.5, 12):
            for y in (-.02, 1.18):
                bulb(s, (x, y, -.03), .035)


def paint(noon):
    s = Stage(noon, eye=(0, 3, 0), focal=620, horizon=335, visibility=300)
    for part in (seascape, coaster, deck):
        part(s)
    with s.layer("multiply", blur=1, opacity=.8), s.cast(noon.cast):
        s.lathe(-5, 21, [(0, 5.4), (4.4, 5)], RED, 20)
        s.box((-9.9, -6.9), (0, 2.8), (12, 13.4), RED)
        with s.place(3.4, 0, 10.5, turn=10):
            outdoors.bench(s)
    with s.place(-19.5, 0, 31):
        helter_skelter(s)
    crowd(s, (-22, 8), (27, 32), 50)
    with s.place(-5, 0, 21):
        carousel(s)
    lagoon(s)
    crowd(s, (1, 3.4), (22, 27), 6)
    with s.place(-9.9, 0, 12):
        cake_stall(s)
    balloons(s, -6.8, 12)
    with s.place(8.2, 0, 11):
        signpost(s)
    with s.place(3.4, 0, 10.5, turn=10):
        outdoors.bench(s)
    for start, end, sag in (((-4.9, 5.95, 6.2), (-.8, 6.6, 6.2), .3), ((.4, 6.6, 6.2), (4.9, 6.25, 6.2), .4)):
        ornaments.bunting(s, swag(start, end, sag, 22), FAIRGROUND, .22)
    gulls(s)
    effects.air(s, (60, 0), 0)
    return s.svg(bloom=.2)
