"""The Second Hand towards closing time: walls of clocks that disagree, and an old tower dial for a window."""
from dataclasses import replace
from math import cos, sin, tau

from kit import clocks, decal, dining, effects, floors, lamps, lettering, light, panorama, plants, skies, solids, walls
from kit.color import mix
from kit.geometry import circle, clock_hands, level, quad, spline, star, steps, upright
from kit.palette import COPPER, GILT
from kit.stage import Stage
from kit.typeface import SERIF

VARIANTS = {"cafe": light.EVENING}

WIDTH, HEIGHT, DEPTH = 6.4, 3.9, 7
DIAL = (5, 2.1, 1.08)  # along the left wall, up it, and the radius
PLUM, JAM, WALNUT, IRON, TEAL = "#985468", "#701c54", "#98603c", "#3c2838", "#3c8480"
CASES = (GILT, GILT, "#b87440", "#7c4830", "#d89858", TEAL, "#c84c40", "#f0e0c0", "#405080")
NUMERALS = "XII I II III IIII V VI VII VIII IX X XI".split()
TABLES = ((1.15, 5.2), (2.35, 3.75))
SUN = (-.86, .42, .12)


def face(s, x, y, r):
    """A dial that keeps a time of its own."""
    paper, ink = s.random.choice([("#fff0d0", IRON), ("#f8dca8", IRON), ("#fff8ec", IRON)] * 3 + [("#283450", GILT)])
    s.ellipse(x, y, r, r, s.gradient((x, y - r), (x, y + r), mix(paper, "#a06850", .3), paper, paper), stroke=GILT,
              stroke_width=r * .1)
    for outer, inner in zip(circle(x, y, r * .84, 12), circle(x, y, r * .7, 12)):
        s.stroke([outer, inner], ink, r * .055)
    s.stroke([(u, 2 * y - v) for u, v in clock_hands(x, y, r, s.between(0, 12))], ink, r * .09)


def pendulum(s, top, length):
    swing = s.between(-.13, .13) * length
    s.stroke([(0, top), (swing, top + length)], GILT, 2.5)
    s.ellipse(swing, top + length, 12, 12, s.gradient((-12, top + length - 12), (12, top + length + 12), "#fff4c0",
                                                      GILT, "#986020"))


def round_clock(s, color):
    sides = s.random.choice((32, 32, 32, 8, 6))
    s.polygon(circle(0, 50, 49, sides), s.gradient((-40, 10), (40, 90), mix(color, "#fff0c8", .4), color,
                                                   mix(color, IRON, .5)), stroke=IRON, stroke_width=1.5)
    face(s, 0, 50, 36)


def sunburst(s, color):
    s.polygon(star(0, 50, 54, 26, 18), GILT, stroke=mix(color, IRON, .5), stroke_width=1)
    face(s, 0, 50, 25)


def regulator(s, color):
    decal.shape(s, "M-46 30H-30Q0-8 30 30H46V40H40V172H46V180H26L0 200L-26 180H-46V172H-40V40H-46z", color, 2)
    s.path("M-37 42V170M-43 33H-28Q0-2 28 33", stroke=mix(color, "#fff0c8", .5), stroke_width=3)
    s.rect(-25, 106, 50, 60, "#301c28", stroke=GILT, stroke_width=2)
    pendulum(s, 104, 44)
    face(s, 0, 70, 31)


def cuckoo(s, color):
    for x, drop in ((-18, s.between(125, 170)), (18, s.between(125, 170))):
        s.path(f"M{x} 110V{drop:.0f}", stroke=GILT, stroke_width=2)
        s.ellipse(x, drop + 12, 7, 16, "#c08848", stroke=IRON, stroke_width=1.5)
    decal.shape(s, "M-36 45L0 12L36 45V108H44V117H-44V108H-36z", "#c08850", 2)
    decal.shape(s, "M0 0L52 48L45 58L0 17L-45 58L-52 48z", color, 2)
    s.path("M-9 52V38Q0 26 9 38V52z", IRON)
    s.path("M-7 50Q-8 40 0 42Q2 34 8 38L15 41L8 43Q6 53-7 50", "#ffe070")
    face(s, 0, 81, 24)


def owl(s, color):
    pendulum(s, 120, 60)
    decal.shape(s, "M-38 2L-18 14H18L38 2Q56 110 22 132H-22Q-56 110-38 2z", color, 2)
    for x in (-17, 17):
        s.ellipse(x, 35, 15, 15, "#fff0c8")
        s.ellipse(x + 5, 35, 7, 7, IRON)
    s.path("M-6 45H6L0 58z", "#f0a030")
    face(s, 0, 92, 29)


def hang_clocks(s, xs, ys, taken):
    """As many as will fit, the big ones first, clear of the (xs, ys) already taken."""
    spots, taken = [], list(taken)
    for wide in steps(.42, .12, 12000):
        tall = 2 if len(spots) % 3 and wide > .24 else 1
        x, y = s.between(xs[0], xs[1] - wide), s.between(ys[0], ys[1] - wide * tall)
        if len(spots) < 4 + (.42 - wide) ** 2 * 1900 and all(
                right < x or left > x + wide or top < y or foot > y + wide * tall
                for (left, right), (foot, top) in taken):
            taken.append(((x, x + wide), (y, y + wide * tall)))
            spots.append((x + wide / 2, y + wide * tall, wide, tall))
    for x, top, wide, tall in spots:
        kinds = (regulator, regulator, cuckoo, cuckoo, owl) if tall > 1 else (round_clock,) * 6 + (sunburst,)
        with decal.upon(s, (x, top, -.03), wide):
            s.glow(10, 58 * tall, 80, 76 * tall, "#200c20", .9, None)
            s.random.choice(kinds)(s, s.random.choice(CASES))


def street(s):
    skies.backdrop(s)
    s.glow(150, 275, 260, 170, "#ffc060", 1)
    for x, y, z, color in ((-70, -9, 58, "#e0a0a0"), (-58, -9, 27, "#c89098")):
        with s.place(x, y, z, -60):
            panorama.building(s, 12, 10, color)
    with s.place(-100, -9, 92, -50):
        clocks.tower(s)
    for z in (8, 11.5, 15):
        plants.foliage(s, (-9, .3, z), 2.2, 1.2, s.light.autumn, 14, .3)
    s.glow(140, 245, 90, 90, "#fff4c0", 1)


def tower_dial(s):
    x, y, r = DIAL

    def ring(reach):
        points = upright(circle(x, y, r * reach, 60))
        return points + points[:1]

    s.flat(ring(1), "#ffd898", opacity=.25)
    s.path("".join("M" + " ".join(f"{u:.1f} {v:.1f}" for u, v in s.project(ring(reach))) + "z" for reach in (1, .68)),
           "#fff0c8", fill_rule="evenodd", opacity=.8)
    for reach, color, width in ((1.07, "#583028", .17), (1.07, "#b87848", .1), (1, "#ffd890", .03), (.93, IRON, .014),
                                (.68, IRON, .025), (.16, IRON, .016)):
        s.line(ring(reach), color, width)
    for outer, inner in zip(circle(x, y, r * .99, 60), circle(x, y, r * .93, 60)):
        s.line(upright([outer, inner]), IRON, .012)
    for hour, numeral in enumerate(NUMERALS):
        a = hour * tau / 12
        s.line([(x + r * t * sin(a + .26), y + r * t * cos(a + .26), 0) for t in (.16, .93)], IRON, .009)
        with decal.upon(s, (x + r * .8 * sin(a), y + r * .8 * cos(a), 0)), s.layer(transform=f"rotate({hour * 30})"):
            lettering.words(s, numeral, 0, 7, 20, IRON, SERIF)
    s.line(upright(clock_hands(x, y, r * .85, 7.45)), IRON, .045)
    solids.ball(s, (x, y, 0), .06, GILT)


def window_wall(s):
    x, y, r = DIAL
    walls.plaster(s, DEPTH, HEIGHT, PLUM, .85, WALNUT, [upright(circle(x, y, r, 60))])
    s.seed(3)
    slices = [((x - half, x + half), (y - rise, y + rise))
              for half, rise in circle(0, 0, r * 1.19, 32)[1:8]]
    hang_clocks(s, (3, DEPTH - .06), (.92, HEIGHT - .1), slices)
    tower_dial(s)


def back_wall(s):
    walls.plaster(s, WIDTH, HEIGHT, PLUM, .85, WALNUT)
    s.seed(8)
    hang_clocks(s, (.06, 5.6), (.92, HEIGHT - .1),
                [((.4, 1.05), (0, 2.5)), ((2.75, 5), (2.5, 3)), ((2.7, 5.6), (0, 1.66)), ((4.35, 5.3), (1.7, 2.42))])
    with s.place(2.85, 2.56, -.02):
        lettering.sign(s, ("The Second Hand",), 2.05, .225, "#245450", "#ffdc88", GILT, SERIF)
    dining.menu_board(s, (4.82, 2.38, -.03), .84, "ANY TIME", (("Plum bun", "2"), ("Pot of tea", "2"),
                                                               ("Cocoa", "3")), GILT)
    s.box((2.95, 5.6), (1.4, 1.44), (-.2, 0), WALNUT)
    for x, color in zip(steps(3.15, 5.3, 7), (TEAL, "#fff0e0", "#d85848", "#6888c8") * 2):
        dining.teapot(s, (x, 1.44, -.1), color)
    with s.place(.72, 0, 0):
        clocks.long_case(s, 10.2)


def ceiling(s):
    s.flat(quad((0, WIDTH), HEIGHT, (0, DEPTH)), s.lit("#b88068", .4))
    for x in steps(0, 6, 7):
        s.box((x, x + .16), (HEIGHT - .16, HEIGHT), (0, DEPTH), WALNUT)


def cake_stand(s, x, y, z):
    solids.turned(s, [(y, .09), (y + .03, .02), (y + .1, .025), (y + .12, .23)], dining.CHINA, x, z)
    for row, count in enumerate((3, 2, 1)):
        for i in range(count):
            dining.bun(s, (x + (i - (count - 1) / 2) * .135, y + .12 + row * .068, z), JAM, 1.12)
    with decal.facing(s, (x, y + .12, z)):
        s.path("M-22 0V-12Q-22-30 0-30Q22-30 22-12V0z", "#ffffff", fill_opacity=.14, stroke="#fff0e0", stroke_width=.5)
        s.path("M-18-12Q-17-23-8-26", stroke="#ffffff", stroke_width=1.4, opacity=.8)
        s.ellipse(0, -32.5, 2.5, 2.5, GILT)


def urn(s, spot):
    """Even this has a clock in it."""
    with decal.facing(s, spot):
        s.path("M-12-16H-25V-11M-21-16V-20M16-42Q27-42 16-28M-16-42Q-27-42-16-28", stroke=GILT, stroke_width=2)
        s.path("M-12 0Q-3-4-5-9Q-18-14-17-46Q-14-55-3-57Q-5-63 0-63Q5-63 3-57Q14-55 17-46Q18-14 5-9Q3-4 12 0z",
               s.gradient((-17, 0), (17, 0), "#c86838", "#ffe0b0", COPPER, "#904028", "#c87048"), stroke=IRON,
               stroke_width=.4)
        s.path("M-17-46Q0-44 17-46M-13-17Q0-14 13-17", stroke=GILT, stroke_width=1.6)
        face(s, 0, -31, 8)


def counter(s):
    """With its front at z = 0: buns behind glass and under it, and the urn."""
    effects.contact_shadow(s, (0, 3), (0, .6))
    s.box((0, 3), (0, 1), (0, .6), TEAL)
    for x in (.08, 1.06, 2.04):
        s.flat(quad((x, x + .88), (.36, .92), 0), s.fade((x, .92, 0), (x, .36, 0), "#ffd890", "#985838"), stroke=GILT,
               stroke_width=1.4)
        for y in (.39, .66):
            s.line([(x, y, 0), (x + .88, y, 0)], "#fff4e0", .014)
            for u in steps(x + .1, x + .78, 5):
                dining.bun(s, (u, y + .01, 0), JAM, 1.2)
        s.flat(upright([(x + .15, .36), (x + .3, .36), (x + .6, .92), (x + .45, .92)]), "#ffffff", opacity=.16)
        walls.panel(s, (x, x + .88), (.08, .3), 0, TEAL)
    s.box((-.05, 3), (1, 1.05), (-.05, .62), "#f8e8d8")
    urn(s, (1.9, 1.05, .35))
    for x in (.3, .88):
        cake_stand(s, x, 1.05, .25)
    dining.stack(s, (1.32, 1.05, .2), 5, .09)
    dining.cup(s, (1.58, 1.05, .12))


def bentwood_chair(s):
    for x, z in circle(0, 0, .17, 4):
        s.tube([(x * 1.3, 0, z * 1.3), (x, .25, z), (x, .44, z)], "#784430", .03)
    solids.turned(s, [(.42, .21), (.46, .21), (.48, .18)], TEAL)
    for half, top in ((.19, .92), (.1, .8)):
        s.tube(spline([(-half * .8, .44, .17), (-half, top - .14, .23), (0, top, .26), (half, top - .14, .23),
                       (half * .8, .44, .17)]), "#a86038", .028)


def table(s, x, z):
    """Laid for two, with one bun between them."""
    with s.place(x, 0, z, -35):
        for side in (-1, 1):
            with s.place(side * .66, 0, .1, side * 70):
                bentwood_chair(s)
        solids.turned(s, [(0, .25), (.05, .06), (.3, .03), (.4, .055), (.7, .03)], "#584048")
        solids.turned(s, [(.71, .45), (.75, .46)], "#fff0e0")
        if not s.ink:
            s.line(level(circle(0, 0, .42, 40) + [(.42, 0)], .75), GILT, .008)
            dining.teapot(s, (-.05, .75, .2), TEAL)
            for u in (-.29, .28):
                dining.cup(s, (u, .75, .02))
            dining.plate(s, (.02, .75, -.17))
            dining.bun(s, (.02, .765, -.17), JAM, 1.2)


def paint(dusk):
    s = Stage(dusk, eye=(4.6, 1.5, 1.3), turn=-30, focal=620, horizon=305)
    street(s)
    s.light = replace(dusk, sun=(-.4, .65, -.5), key="#ffe8c8", shade="#b898a8")
    floor = quad((0, WIDTH), 0, (0, DEPTH))
    with s.layer(clip=s.project(floor)):
        floors.tiles(s, WIDTH, DEPTH, .36, ("#e8ccb0", "#684058"))
    for spot in TABLES:
        effects.blob_shadow(s, *spot, .6)
    x, y, r = DIAL
    glass = [[(0, v, u) for u, v in circle(x, y, r)]]
    effects.sunlight(s, SUN, glass, floor, color="#7c4830", blockers=lambda s: [table(s, *spot) for spot in TABLES])
    with s.place(0, 0, DEPTH):
        back_wall(s)
    with s.place(0, 0, 0, -90):
        window_wall(s)
    ceiling(s)
    effects.gloom(s, [(0, 0, DEPTH), (0, HEIGHT, DEPTH)])
    with s.place(2.9, 0, 5.6):
        counter(s)
    solids.turned(s, [(0, .16), (.06, .04), (.84, .04), (.88, .2)], WALNUT, 1.9, 6.55)
    with s.place(1.9, .88, 6.55):
        plants.pot_plant(s, .3)
    for spot in TABLES:
        table(s, *spot)
    effects.steam(s, [(2.2, .93, 3.9)], .35)
    effects.falloff(s, 300, 270, "#786080", "#ffecd8")
    for spot in ((1.9, 2.6, 5.4), (4.85, 2.75, 5.2)):
        lamps.shade_lamp(s, spot, HEIGHT, TEAL, .19)
    with effects.sun_at(s, SUN):
        effects.sunbeams(s, [[(0, y + r * t, x) for t in (.9, .55, .35, 0, -.2, -.6)]], 4.4)
    s.glow(*s.at((4, .7, 5.6)), 230, 90, "#ffa850", .25)
    s.glow(*s.at((0, y, x)), 300, 280, "#ff9c50", .35)
    effects.dust(s, 330, 290, 240, 130)
    return s.svg(bloom=.25)
