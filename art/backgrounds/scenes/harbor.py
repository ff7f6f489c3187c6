"""The harbor promenade, lit up until midnight for the first time in seventeen years."""
from dataclasses import replace
from math import exp

from kit import clocks, effects, floors, lamps, lettering, light, outdoors, panorama, seaside, skies, terrace, walls
from kit.canvas import H, W
from kit.color import mix
from kit.geometry import arch, circle, level, quad, spline, steps, swag, upright
from kit.stage import Stage

VARIANTS = {"parkintheharbour_night": replace(
    light.NIGHT, sun=(.3, .6, -.74), key="#8870a8", shade="#342c64", haze="#583c84",
    sky=("#0c0c38", "#241c60", "#5c3484", "#d87888"), cloud=("#2c2064", "#64408c", "#b86c98"))}

WATER = -1.4
QUAY = spline([(-1, 58), (2.4, 42), (2.6, 28), (1, 17), (-1.4, 10), (-3.6, 6), (-5.4, 3.6)], 22)
LAMPS = [(x + .5, z) for x, z in (QUAY[i] for i in (8, 34, 56, 74, 93))]
INLAND = ((10.5, 47), (9, 37), (7.4, 27), (6.6, 19), (5.6, 10.5))
BULBS = ("#ffd888", "#ffd888", "#ff98a0", "#ffd888", "#98e8e0")


def hill(x, z):
    return (z - 250) * (.04 + .36 * exp(-((x - 170) / 230) ** 2))


def big_wheel(s):
    rim = circle(0, 27, 23, 48)
    s.line(upright([(-10, 0), (0, 27), (10, 0)]), "#d8a0d0", .7)
    for spot in rim[::3]:
        s.line(upright([(0, 27), spot]), "#ffb8d8", .25)
        s.flat(upright(circle(spot[0], spot[1] - 1.2, 1.3, 8)), s.random.choice(BULBS))
    for ring in (rim, circle(0, 27, 16, 48)):
        s.line(upright(ring + ring[:1]), "#ffe0e8", .4)
    s.glow(*s.at((0, 27, 0)), 95, 95, "#f060a0", .5)


def far_shore(s):
    towers = {2: (95, 34), 4: (-20, 36), 6: (190, 30), 7: (40, 32)}
    for row, z in enumerate(steps(480, 260, 10)):
        s.seed(row)
        xs = steps(-150 + (z - 260) * .25, z * .8, 44)
        s.flat(upright([(xs[0] - 12, WATER), *((x, hill(x, z)) for x in xs), (xs[-1], WATER)], z), "#2c2458")
        if row in towers:
            x, height = towers[row]
            with s.place(x, hill(x, z), z):
                panorama.tower(s, height, "#58a898")
        for x in xs:
            with s.place(x + s.between(-2, 2), hill(x, z) + s.between(0, 3), z, turn=s.between(-25, 25)):
                panorama.house(s, s.between(7, 10), s.between(5, 9))
                if s.between(0, 1) < .4:
                    s.glow(*s.at((0, 2, 0)), 17, 13, "#ff9848", .5)
    with s.place(-105, 0, 255):
        big_wheel(s)
    s.box((-190, 200), (WATER, 1), (248, 252), "#a890a0")
    with s.place(-166, 1, 250, size=.75):
        seaside.lighthouse(s)
    for x in steps(-155, 100, 44):
        s.glow(*s.at((x, 3, 248)), 9, 9, "#ffb060", .8)
        s.ellipse(*s.at((x, 3, 248)), 1.1, 1.1, "#fff4d0")


def water(s):
    line = s.at((0, WATER, 248))[1]
    s.rect(0, line, W, H, s.gradient((0, line), (0, 560), "#8c5088", "#38286c", "#141444"))
    with s.layer(clip=[(0, line), (W, line), (W, H), (0, H)], filter=s.roughen(".012 .3", 26, ".8 1.2"), opacity=.65):
        s.repeat("shore", transform=f"translate(0 {line * 2.25:.1f}) scale(1 -1.25)")
    s.seed("water")
    for x in steps(20, 560, 19):
        color = s.random.choice(BULBS)
        s.glow(x, line + 35, 11, 95, color, .3)
        seaside.glitter(s, x, (line + 1, line + s.between(70, 190)), 4.5, color, 44)


def festoon(s, start, end, sag, count):
    string = swag(start, end, sag, count)
    s.stroke(s.project(string, False), "#281c40", .7)
    for i, spot in enumerate(string):
        (x, y), r, color = s.at(spot), .5 + s.scale(spot) * .036, BULBS[i % len(BULBS)]
        s.glow(x, y + r, r * 5, r * 5, color, .5, None)
        s.ellipse(x, y + r, r, r * 1.15, mix(color, "#ffffff", .6))


def fishing_boat(s, color):
    """Dressed with lights from stem to stern."""
    s.flat(upright([(-2.9, 0), (2.6, 0), (2.8, -1.1), (-3.2, -1.3)]), "#140c30", opacity=.55,
           filter=s.roughen(".02 .4", 14))
    s.tube([(-.5, .8, 0), (-.5, 6, 0)], "#e8c8a0", .1)
    s.box((.3, 2), (.7, 2.3), (0, 1), "#fff4e0")
    s.box((.15, 2.15), (2.3, 2.42), (-.1, 1.1), color)
    for x in (.45, .97, 1.49):
        s.flat(quad((x, x + .38), (1.55, 2.1), 0), "#ffd888")
    sheer = spline([(-3.6, 1.5), (-1.5, 1), (1, .85), (3, 1)])
    s.face(upright([*sheer, (2.7, 0), (-2.7, 0), (-3.25, .6)], -.3), color)
    s.line(upright(sheer, -.3), s.lit("#ffffff", 1), .13)
    for x in (-1.4, .1, 1.6):
        s.line(upright(circle(x, .5, .18, 12) * 2, -.3), "#201830", .1)
    for end in ((-3.6, 1.5, 0), (3, 1, 0)):
        festoon(s, (-.5, 6, 0), end, .35, 13)
    lamps.halo(s, (1, 1.8, 0), 4)


def promenade(s):
    deck = s.project(level([*QUAY, (-5.4, 1), (40, 1), (60, 64), (-1, 64)]))
    with s.layer(clip=deck):
        s.seed("flags")
        floors.paving(s, (-6, 16), (2, 44), .62, ("#f0d0b8", "#b898a0"))
        s.flat(quad((-6, 60), 0, (44, 64)), s.lit("#d8b8a8", .9))
        s.line(level(QUAY[:70]), s.lit("#fff0e0", 1), .3)
        with s.layer("color-dodge", blur="4 3"):
            for x, z in (*LAMPS, *INLAND):
                with s.place(x, 0, z, size=1.1):
                    lamps.pool(s)
        with s.layer(opacity=.3, blur=.7), effects.sun_at(s, (-.75, .6, .3)), s.cast("#201040"):
            outdoors.railing(s, QUAY, 1)


def harbor_clock(s):
    """Where the whole town arranges to meet."""
    s.seed("clock")
    with s.place(12.5, 0, 58, turn=-8, size=.74):
        panorama.tower(s, 26, "#78d0c0")
        walls.brickwork(s, (-3, 3), (0, 12), course=.6)
        s.flat(upright(arch(0, 1.2, 0, 3.5)), "#ffd080")
        s.glow(*s.at((0, 8, 0)), 50, 170, "#a87828", .8, "color-dodge")
        for x in (-3, 3):
            festoon(s, (x, 18.5, 0), (x, 1, 0), 0, 16)
        clocks.tower_dial(s, 22.5, 0, 2.2)


def wares(s, name):
    """Two shelves of what a stall sells: cones of fries, or buns."""
    for y in (1.08, 1.62):
        s.line([(.2, y, 0), (2.8, y, 0)], "#a85830", .05)
        for x in steps(.45, 2.55, 7):
            if name == "HOT FRIES":
                for lean in steps(-.1, .1, 5):
                    s.line([(x, y + .1, 0), (x + lean, y + s.between(.3, .39), 0)], "#e89820", .03)
                s.flat(upright([(x - .04, y), (x + .04, y), (x + .12, y + .25), (x - .12, y + .25)]), "#c83040")
            else:
                s.flat(upright(arch(x, .12, y, y + .08)), "#b86030")


def stall(s, name, color):
    effects.contact_shadow(s, (0, 3), (-.2, 2))
    s.box((0, 3), (0, 2.8), (0, 2), color)
    s.flat(quad((.2, 2.8), (1.05, 2.4), 0), s.fade((0, 2.4, 0), (0, 1, 0), "#ffe8a8", "#f8b060"))
    wares(s, name)
    for x in steps(.15, 2.3, 4):
        walls.panel(s, (x, x + .55), (.15, .85), 0, color)
    s.box((-.05, 3.05), (.98, 1.05), (-.3, 0), "#fff0d8")
    night, s.light = s.light, replace(s.light, key="#ffd0a8", shade="#a87078")
    outdoors.awning(s, (-.15, 3.15), 2.3, .7, .55, (color, "#fff0d8"), 10)
    s.light = night
    s.box((.2, 2.8), (2.88, 3.55), (0, .1), "#402850")
    lettering.label(s, name, (1.5, 3.07, 0), .38, "#fff0c0")
    festoon(s, (.2, 3.6, 0), (2.8, 3.6, 0), 0, 10)
    s.glow(*s.at((1.5, 1.2, -.3)), 3 * s.scale((0, 0, 0)), 2.4 * s.scale((0, 0, 0)), "#ff9048", .28)


def arcade(s):
    """Stalls, and behind them houses with every shutter thrown open."""
    for i, color in enumerate(("#d8e0f0", "#f8d888", "#98c8d0", "#f0b8a0", "#fcecd4", "#d88064", "#b0cc9c")):
        s.seed(i)
        with s.place(15.6 - i * .95, 0, 49 - i * 5.4, turn=80):
            storeys = 3 - i % 3 // 2
            s.box((0, 5.5), (0, storeys * terrace.STOREY + .4), (0, 7), color)
            terrace.shell(s, 5.5, storeys * terrace.STOREY + .4, color)
            for y in (1 + storey * terrace.STOREY for storey in range(storeys)):
                for x in (.8, 3.4):
                    terrace.window(s, (x, x + 1.3), (y, y + 1.5), 0, lamplit=True)
            lamps.halo(s, (2.7, 2.5, -1), 5)
    for x, z, name, color in ((7.2, 33, "BUNS", "#e8b050"), (7.6, 23, "DOUGHNUTS", "#48a8a0"),
                              (7, 14.2, "HOT FRIES", "#e85060")):
        with s.place(x, 0, z, turn=32):
            stall(s, name, color)


def lamplight(s):
    for (x, z), (u, w) in zip(LAMPS, INLAND):
        with s.place(x, 0, z, size=1.3):
            lamps.street_lamp(s)
            lamps.street_halo(s)
        festoon(s, (x, 4.9, z), (u + 4.4, 5.9, w), .8, 26)
    for (x, z), (u, w) in zip(LAMPS, LAMPS[1:]):
        festoon(s, (x, 3.6, z), (u, 3.6, w), .6, 16)
    x, z = LAMPS[-1]
    festoon(s, (x, 4.9, z), (-6, 4.5, 6), .6, 22)


def paint(night):
    s = Stage(night, eye=(0, 1.9, 0), focal=640, horizon=322, visibility=600)
    skies.backdrop(s)
    skies.cirrus(s, 130, 290, 20)
    with s.keep("shore"):
        far_shore(s)
    water(s)
    for x, z, color in ((-9, 62, "#58b8a0"), (-16, 30, "#e86858")):
        with s.place(x, WATER, z, turn=-12):
            fishing_boat(s, color)
    for part in (promenade, harbor_clock, arcade):
        part(s)
    outdoors.railing(s, QUAY, 1)
    x, z = QUAY[96]
    seaside.gull(s, (x, 1.18, z), -1)
    lamplight(s)
    with s.place(2.5, 0, 12.4, turn=62):
        effects.contact_shadow(s, (-.8, .8), (-.2, .2))
        outdoors.bench(s)
    return s.svg(bloom=.33)
