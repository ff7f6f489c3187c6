"""Heron Park: the lakeside walk, looking over the water to the school's clock tower."""
from dataclasses import replace

from kit import clocks, lamps, light, outdoors, panorama, plants, skies
from kit.canvas import SHEET, W
from kit.color import mix, ramp
from kit.geometry import circle, level, quad, spline, steps, upright
from kit.stage import Stage

MORNING = replace(light.MORNING, autumn=light.RED_LEAF)
VARIANTS = {"parkin_morning": MORNING, "parkin_evening": light.EVENING, "parkin_night": light.NIGHT}

PATH_LEFT = spline([(-3.2, 2), (-2.6, 6), (-1.1, 10), (1, 15), (3, 22), (4.6, 32), (4, 48)], 12)
PATH_RIGHT = spline([(2.2, 2), (2, 6), (2.8, 10), (4.2, 15), (6, 22), (7.6, 32), (7, 48)], 12)
SHORE = spline([(-14, 11), (-7, 11.4), (-3, 12.6), (-.4, 15.5), (1.8, 22), (3.4, 32), (2.8, 48)], 16)
FAR_BANK = 58
MOON, LOW_SUN = (404, 116), (282, 230)
MAPLES = [(9.5, 46, 7.5), (10.2, 33, 8), (9.4, 23, 7.8), (7.3, 13, 8)]
FLOWER_BEDS = [(-5.3, 7.5, "#a890f0"), (-4.2, 6.7, "#ffffff"), (4.4, 6.3, "#ffb030")]
BENCHES = [(6.2, 20.5), (3.6, 8.3)]
LAMPS = [(2.2, 21), (3.5, 11.6)]


def far_bank(s):
    skies.ridge(s, 84, mix(s.light.haze, s.light.sky[1], .25))
    skies.ridge(s, 66, mix(s.light.haze, s.light.sky[0], .22))
    s.seed("town")
    for x in range(-150, 60, 13):
        with s.place(x, 0, s.between(220, 290)):
            panorama.building(s, s.between(9, 15), s.between(16, 34), "#dfe2ee")
    with s.place(-2, 0, 118, turn=24, size=.76):
        clocks.tower(s)
    s.rect(0, s.horizon - 8, W, 32, s.hazed(s.light.leaf[1], (0, 0, 70)))
    for z, top in ((100, 8), (68, 5.5)):
        for x in steps(-.72 * z, .72 * z, 21):
            s.seed(x)
            turned = s.between(0, 1) < .55
            tall = top * s.between(.55, 1.1)
            plants.foliage(s, (x, tall * .48, z), z * .055, tall * .55, s.light.autumn if turned else None,
                           14, s.between(-.08, .1))
    for x in steps(-42, 42, 34):
        plants.foliage(s, (x, .5, FAR_BANK + 1), 1.9, .7, clumps=5)
    with s.place(-11.5, 0, FAR_BANK - 1, turn=10):
        outdoors.gazebo(s)


def lake(s):
    waterline = s.at((0, 0, FAR_BANK - 2))[1]
    water = [(0, waterline), (W, waterline), (W, 470), (0, 470)]
    with s.layer(clip=water):
        s.polygon(water, s.light.sky[2])
        with s.layer(filter=s.roughen(".02 .6", 7, "1 .6")):
            s.repeat("distance", transform=f"matrix(1 0 0 -.8 0 {waterline * 1.8:.1f})")
        s.polygon(water, s.gradient((0, waterline), (0, 440), (s.light.sky[2], .2), (s.light.sky[1], .6)))
        gleam, color = (MOON[0], "#a8c8ff") if s.light.stars else (LOW_SUN[0], "#ffd890")
        if s.light is not MORNING:
            s.glow(gleam, 375, 60, 70, color, .75)
        s.seed("glitter")
        for _ in range(260):
            x, y = s.random.gauss(gleam, 60), waterline + 90 * s.between(0, 1) ** 1.5
            s.ellipse(x, y, s.between(1, 4 + (y - waterline) / 7), .4, s.light.cloud[-1], opacity=s.between(.3, .9))


def heron(s):
    """The park's namesake, fishing from a rock."""
    with s.place(-7.6, 0, 21, size=1.2):
        s.flat(level(circle(0, 0, .95)), "none", stroke=s.light.cloud[-1], stroke_width=.5, opacity=.6)
        s.lathe(0, 0, [(0, .6), (.16, .48), (.26, .25)], "#8c8890", 7)
        for x in (-.03, .06):
            s.line(upright([(x, .26), (x - .04, .52), (0, .78)]), s.lit("#584838", .3), .022)
        neck = spline([(.12, .98), (.23, 1.1), (.13, 1.27), (.19, 1.39), (.26, 1.38)])
        s.line(upright(neck), s.lit("#ffffff", 1), .07)
        s.flat(upright(spline([(-.34, .64), (-.14, .94), (.1, 1.04), (.17, .9), (0, .73), (-.34, .64)])),
               s.lit("#b4c0d8", .9))
        s.flat(upright([(.28, 1.41), (.48, 1.34), (.28, 1.35)]), s.lit("#f0b848", 1))
        s.line(upright([(.24, 1.41), (.15, 1.42), (.04, 1.35)]), s.lit("#303048", .3), .02)


def ground(s):
    lawn = s.project(level([(-14, 2), *SHORE, (4, FAR_BANK), (60, FAR_BANK), (60, 2)]))
    s.polygon(lawn, s.gradient((0, 335), (0, 640), *(ramp(s.light.grass, t) for t in (.85, .68, .52, .36))))
    s.mottle(lawn, s.light.grass[1], ".012 .09", .5)
    path = s.project(level(PATH_LEFT + PATH_RIGHT[::-1]))
    s.polygon(path, s.lit("#c4b4a4", .85))
    s.seed("paving")
    with s.layer(clip=path):
        for row in range(110, 10, -1):
            for column in range(-8, 19):
                x, z = (column + row % 2 / 2) * .42, row * .3
                stone = mix("#f6e8d0", s.random.choice(("#e4c4ac", "#dcd4cc")), s.between(0, .8))
                s.flat(level([(x, z), (x + .41, z), (x + .41, z + .286), (x, z + .286)]), s.lit(stone, .97))
    s.mottle(path, s.lit("#b09c90", .8), ".02 .1", .25)
    s.polygon(path, s.gradient((0, 340), (0, 520), *((s.light.sky[-1], a) for a in (.6, .15, 0))))
    for edge in (PATH_LEFT, PATH_RIGHT):
        for (x0, z0), (x1, z1) in reversed(list(zip(edge, edge[1:]))):
            kerb = [(x0 - .07, z0), (x0 + .07, z0), (x1 + .07, z1), (x1 - .07, z1)]
            s.loft(level(kerb), level(kerb, .06), "#e8e0d4")
    for edge, side in ((PATH_LEFT, -1), (PATH_RIGHT, 1)):
        plants.grass(s, [(x + side * (.2 + 4.5 * s.between(0, 1) ** 1.6), z + s.between(-.3, .3))
                         for x, z in edge[4:26] for _ in range(55)], .085, .58)
    s.seed("fallen leaves")
    plants.fallen_leaves(s, [(x + s.random.gauss(0, .7), z + s.between(-.4, .4))
                             for x, z in (PATH_LEFT[3:44] + PATH_RIGHT[3:44]) * 26])


def fixtures(s):
    outdoors.railing(s, SHORE[::-1])
    for x, z in LAMPS:
        with s.place(x, 0, z):
            lamps.street_lamp(s)
    for x, z in BENCHES:
        with s.place(x, 0, z, turn=64):
            outdoors.bench(s)


def light_on_ground(s):
    if s.light.lamps:
        with s.layer("color-dodge", blur="12 4"):
            for x, z in LAMPS:
                with s.place(x, 0, z):
                    lamps.pool(s)
    with s.layer("multiply", blur="1.4 .7"), s.cast(s.light.cast):
        fixtures(s)
        s.flat(quad((-5.1, -4.4), (0, 4), 8), s.ink)
        for x, z, _ in MAPLES:
            plants.dapple(s, x - .5, z - 1.5, 3.8, 260)
        for x, z, radius in ((-4.4, 7, 2.3), (-1.4, 5, 2), (1.8, 3.8, 1.4), (2.6, 13.5, 1.9)):
            plants.dapple(s, x, z, radius, 130)
    with s.layer("multiply", blur="7 3"):
        for x, z, _ in FLOWER_BEDS:
            s.flat(level(circle(x + .1, z - .25, .95)), s.light.cast)
        for x, z in BENCHES:
            s.flat(level(circle(x, z, .65)), s.light.cast, opacity=.6)


def planting(s):
    for x, z, height in ((19, 42, 11), (17, 28, 9)):
        plants.tree(s, x, z, height)
    for z in steps(44, 10, 13):
        x = 6 + z * .18
        plants.foliage(s, (x, .6, z), 1.5, .7, clumps=14, leaf_size=.05)
        plants.flowers(s, (x, .8, z), 1.2, .4, "#b890f0", 45, .045)
    for x, z, height in MAPLES:
        plants.tree(s, x, z, height, s.light.autumn, .03)


def foreground(s):
    s.seed(1)
    boughs = [([(-4.8, 0, 8), (-4.68, 1, 8), (-4.8, 2, 8), (-4.7, 3, 8)], .74, 9)]
    for height, angle, length, girth in ((2.7, 46, 1.45, .27), (2.75, -38, 1, .25), (2.9, 6, 1.15, .42)):
        boughs += plants.branch_out(s, (-4.72, height, 8), angle, length, girth, 3)
    plants.canopy(s, boughs, .46, s.light.autumn, tone=.12, leaf_size=.046)
    for x, z, color in FLOWER_BEDS:
        s.seed(color)
        plants.foliage(s, (x, .33, z), .9, .42, clumps=26, leaf_size=.035)
        plants.flowers(s, (x, .45, z), .75, .26, color, 70, .026)
        plants.grass(s, [(x + s.between(-.9, .9), z - s.between(.2, .6)) for _ in range(60)], .17, .35)


def air(s):
    if s.light.lamps:
        for x, z in LAMPS:
            with s.place(x, 0, z):
                lamps.street_halo(s)
    s.seed("air")
    if s.light is MORNING:
        s.glow(60, 0, 560, 420, "#fff2c0", .4)
        with s.layer("screen", blur=5):
            for x in (130, 215, 260, 350):
                s.polygon([(x, 70), (x + 14, 70), (x + 470, 520), (x + 390, 520)],
                          s.gradient((0, 70), (0, 520), *(("#fff6d0", a) for a in (0, .22, .1, 0))))
    if s.light is light.EVENING:
        s.glow(*LOW_SUN, 460, 260, "#ff8a48", .36)
        s.glow(*LOW_SUN, 190, 9, "#ffe0a8", .6)
    if s.light.stars:
        with s.layer("screen", filter=s.roughen(".012 .06", 40, "9 3")):
            for _ in range(14):
                s.ellipse(s.between(0, W), s.between(335, 410), s.between(70, 170), s.between(3, 8), "#7c9ce0",
                          opacity=.2)
    plants.falling_leaves(s, 40)
    s.polygon(SHEET, s.gradient((0, 430), (0, 640), (s.light.cast, 0), (s.light.cast, .4)),
              style="mix-blend-mode:multiply")


def paint(time_of_day):
    s = Stage(time_of_day, eye=(0, 1.7, 0), horizon=318, visibility=200)
    with s.keep("distance"):
        skies.heavens(s, LOW_SUN, MOON, (130, 290, 150, 90), (545, 290, 200, 175), (400, 300, 110, 52))
        far_bank(s)
    for part in (lake, heron, ground, light_on_ground, planting, fixtures, foreground, air):
        part(s)
    return s.svg(bloom=.4 if time_of_day.stars else .22)
