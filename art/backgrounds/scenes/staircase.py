"""The academy's main staircase, which turns under a stained-glass lark and climbs on towards the music room."""
from dataclasses import replace

from kit import (campus, clocks, decal, effects, floors, furniture, lamps, lettering, light, ornaments, plants,
                 schoolroom, solids, walls, windows)
from kit.color import mix
from kit.geometry import arch, circle, quad, spline, steps, upright
from kit.palette import GILT, NAVY
from kit.stage import Stage

VARIANTS = {"stairs": replace(light.DAY_INDOORS, sun=(-.35, .75, -.5), shade="#c0b0bc", autumn=light.RED_LEAF)}

PLASTER, TILE, OAK, IRON, STONE = "#f8ecd0", "#58a498", "#b87848", "#34505c", "#ecdcc4"
WIDE, FOOT, TURN, BACK, RIGHT, HEIGHT = 2.8, 4.4, 7.1, 9.2, 9.5, 8
RISE, TREAD, STEPS, UPPER = .17, .3, 10, 14
LANDING, TOP = RISE * STEPS, RISE * (STEPS + UPPER)
TOP_NEWEL = WIDE + (UPPER - 1) * TREAD + .11
RUNNER, RUNNER_UP = (.52, 2.12), (TURN + .4, BACK - .3)  # centred between the wall and the balusters
GLASS = ("#f8c850", "#58a8d8", "#e87868", "#68b890")
WINDOW = (1.55, 1, LANDING + 1.25, 5.1)
SUN = (.12, .66, .74)


def lower_height(z):
    return min(LANDING, max(0, (z - FOOT) * RISE / TREAD))


def upper_height(x):
    return LANDING + min(UPPER * RISE, max(0, (x - WIDE) * RISE / TREAD))


def dado(s, line):
    """A band of green tiles over a line of points that follows the stairs."""
    def raised(by):
        return [(x, y + by, z) for x, y, z in line]

    s.flat(raised(-.3) + raised(1.2)[::-1], s.lit(TILE, .55))
    for by in steps(0, 1.2, 9):
        s.line(raised(by), "#ffffff", .008, opacity=.4)
    for low, high in zip(line, raised(1.2)):
        s.line([low, high], "#ffffff", .008, opacity=.4)
    s.tube(raised(1.2), "#307068", .07)


def shell(s):
    x, half, sill, spring = WINDOW
    with s.place(0, 0, BACK):
        walls.plaster(s, RIGHT + 2, HEIGHT, PLASTER, 1, TILE, [upright(arch(*WINDOW))], tiled=True)
        stained_glass(s)
        windows.arched(s, x, half, sill, spring, 4, 3)
        with s.place(x + .6, sill, -.15):
            plants.pot_plant(s, .3)
    with s.place(0, 0, 0, turn=-90):
        walls.plaster(s, BACK, HEIGHT, mix(PLASTER, "#c0a8a0", .25), 1, TILE, tiled=True)
    dado(s, [(x, upper_height(x), BACK) for x in steps(0, 11.4, 58)])
    dado(s, [(0, lower_height(z), z) for z in steps(2, BACK, 37)])
    stonework(s)
    effects.gloom(s, [(0, 3, BACK), (0, HEIGHT, BACK)])


def stonework(s):
    """A frieze level with the top of the window, and a pilaster in the corner."""
    for wall, width in ((s.place(0, 0, BACK), RIGHT + 2), (s.place(0, 0, 0, turn=-90), BACK)):
        with wall:
            s.flat(quad((0, width), (6.4, 6.9), 0), s.lit(TILE, .5))
            for x in steps(.2, width - .2, round(width / .4)):
                s.flat(upright(circle(x, 6.65, .15, 4)), s.lit(STONE, .9))
            s.box((0, width), (6.3, 6.42), (-.06, 0), STONE)
    for y in steps(LANDING + 1.25, 5.9, 8):
        s.box((0, .3), (y, y + .41), (BACK - .3, BACK), STONE, seated=True)


def paper_larks(s):
    """The first years' work, strung along the wall."""
    s.seed("larks")
    with s.place(0, 0, 0, turn=-90):
        for height in (5.5, 4.9):
            cord = spline([(4.5, height), (6.6, height - .35), (8.9, height + .5)], 5)
            s.line(upright(cord), IRON, .01)
            for x, y in cord[:-1]:
                s.flat(upright([(x + u * .2, y - .14 + v * .16) for u, v in campus.LARK]), s.random.choice(GLASS),
                       stroke="#806878", stroke_width=.4)


def stained_glass(s):
    x, half, sill, spring = WINDOW
    for i, y in enumerate(steps(sill, spring - .2, 11)):
        for u in (x - half, x + half - .2):
            s.flat(quad((u, u + .2), (y, y + .215), 0), GLASS[i % 4], opacity=.8, stroke=IRON, stroke_width=.5)
    outer, inner = (arch(x, r, spring, spring)[1:-1] for r in (half, half - .3))
    for i in range(16):
        s.flat(upright([*outer[i:i + 2], inner[i + 1], inner[i]]), GLASS[i % 4], opacity=.85, stroke=IRON,
               stroke_width=.5)


def roundel(s):
    with s.place(WINDOW[0], 4.55, BACK):
        for radius, color in ((.56, GLASS[0]), (.48, "#3868c0")):
            s.flat(upright(circle(0, 0, radius)), color, stroke=IRON, stroke_width=1)
        s.flat(upright([(u * .38, v * .38 - .04) for u, v in campus.LARK]), "#fff0b0", stroke=IRON, stroke_width=.7)


def gallery(s):
    """Pictures that climb with the upper flight."""
    with s.place(0, 0, BACK):
        with s.place(3.35, 4.1, 0):
            lettering.board(s, .85, 1.35, NAVY, GILT)
            campus.badge(s, .42, .82, .28, -.03)
            lettering.label(s, "LARKSPUR", (.42, .16, -.03), .135, GILT)
        for x, sky, land in ((4.5, "#a8d8f0", "#4888a8"), (5.55, "#f8c898", "#886890")):
            y = upper_height(x) + 2.15
            ornaments.seascape(s, (x, x + .85), (y, y + .65), sky, land)


def notices(s):
    s.seed("notices")
    with s.place(0, 0, 0, turn=-90):
        with s.place(4.1, 1.95, 0):
            lettering.board(s, 1.3, 1, "#d0a070", OAK)
            for i, (x, y) in enumerate(((.06, .52), (.48, .5), (.9, .54), (.12, .05), (.52, .04), (.92, .08))):
                schoolroom.notice(s, x, y, .32, .42, ("#fffdf4", "#ffe8a0", "#ffd0d8", "#d0ecff")[i % 4])
        for z, rows, color in ((5.8, ("PLEASE", "WALK"), "#ffe088"), (7.5, ("JOIN THE", "CHOIR"), "#f8b8c8")):
            with s.place(z, lower_height(z) + 2.08, 0):
                lettering.sign(s, rows, 1.15, .21, color, NAVY, OAK)
        with s.place(5, 3.6, 0):
            clocks.wall_clock(s, .3)


def nosing_below(z):
    """The line through the nosings of the lower flight, which the handrail follows."""
    return min(LANDING, RISE * ((z - FOOT) / TREAD + 1))


def nosing_above(x):
    return min(TOP, LANDING + RISE * ((x - WIDE) / TREAD + 1))


def scroll(s, x, y, z):
    with decal.upon(s, (x, y, z)):
        s.path("M0 0C16-10 12-26 4-22M0 0C-16-10-12-26-4-22M0 0C16 10 12 26 4 22M0 0C-16 10-12 26-4 22",
               stroke=IRON, stroke_width=1.8)
        s.ellipse(0, 0, 2.6, 2.6, GILT)


def balustrade(s, posts, rail):
    """Iron balusters standing on the treads, every other one with a scroll, under an oak handrail.
    Each post is the foot of a baluster and the height of the rail above it."""
    for i, ((x, y, z), top) in enumerate(posts):
        s.tube([(x, y, z), (x, top, z)], IRON, .026)
        if i % 2:
            scroll(s, x, (y + top) / 2, z)
    s.tube(rail, OAK, .09)
    s.tube([(x, y + .035, z) for x, y, z in rail], mix(OAK, "#fff0d0", .3), .03)


def newel(s, x, foot, z, cap):
    """A square oak post from its foot to a cap with a ball on it, panelled on the faces that show."""
    with s.place(x, 0, z):
        s.box((-.11, .11), (foot, cap), (-.11, .11), OAK, seated=True)
        for low, high in ((foot + .15, cap - 1.2), (max(foot + .15, cap - 1.05), cap - .15)):
            if high - low > .3:
                walls.panel(s, (-.075, .075), (low, high), -.11, OAK)
        s.box((-.14, .14), (cap, cap + .06), (-.14, .14), OAK, seated=True)
        s.box((-.1, .1), (cap - .1, cap), (-.12, .12), mix(OAK, "#fff0d0", .2), seated=True)
        solids.ball(s, (0, cap + .16, 0), .11, OAK)


def riser_tones(s, shade=.35):
    return mix(STONE, "#987880", shade), s.lit(NAVY, .6), "#88a0d8"


def upper_risers(s):
    """From below, the upper flight shows only its risers, each above the nosing of the step before it."""
    riser, runner, edge = riser_tones(s, .6)
    for k in range(UPPER, 0, -1):
        x, low, high = WIDE + (k - 1) * TREAD, LANDING + (k - 1) * RISE, LANDING + k * RISE
        if x < s.eye[0] + .1:
            break
        s.face(quad(x, (low, high - .04), (TURN, BACK)), riser)
        s.flat(quad(x - .005, (low, high - .04), RUNNER_UP), runner)
        s.line([(x - .006, high - .04, z) for z in RUNNER_UP], edge, .014)
        s.tube([(x - .02, low + .015, z) for z in (RUNNER_UP[0] - .06, RUNNER_UP[1] + .06)], GILT, .018)
        s.face(quad(x - .03, (high - .04, high), (TURN - .03, BACK)), STONE)
        s.face(quad((x - .03, x), high - .04, (TURN - .03, BACK)), mix(STONE, "#987880", .2))


def cut_string(s, profile, pitch, place):
    """An oak string cut to the shape of the steps, with the ends of the treads resting on it.
    `profile` runs up the steps as (along, height) pairs, and `pitch` gives the height of its lower edge."""
    with place():
        lower = [(u, pitch(u)) for u in steps(profile[0][0], profile[-1][0], 40)]
        s.face(upright(profile + lower[::-1]), OAK)
        s.tube(upright(lower), mix(OAK, "#302040", .25), .035)
        s.line(upright([(u, y + .06) for u, y in lower]), mix(OAK, "#fff0d0", .35), .012, opacity=.7)


def tread_ends(s, treads, place):
    """The returned nosings of the treads, and a carved bracket under each."""
    with place():
        for (front, back), y in treads:
            s.box((front - .035, back), (y - .045, y), (-.035, 0), STONE)
            s.flat(upright(spline([(front + .01, y - .05), (front + .02, y - .14), (front + .09, y - .16),
                                   (front + .14, y - .1), (front + .2, y - .06), (back - .02, y - .05)], 4)),
                   s.lit(mix(OAK, "#fff0d0", .25), .75))


def upper_flight(s):
    """Fourteen steps from the landing to the gallery, over the panelling that closes in the space beneath."""
    upper_risers(s)
    rail = [(x, nosing_above(x) + .9, TURN + .11) for x in steps(WIDE - .11, TOP_NEWEL, 30)]
    posts = [((x + d, LANDING + k * RISE, TURN + .11), nosing_above(x + d) + .9)
             for k, x in enumerate(steps(WIDE, WIDE + (UPPER - 2) * TREAD, UPPER - 1), 1) for d in (.075, .225)]
    balustrade(s, posts, rail)
    gallery_rail = [((x, TOP, TURN + .11), TOP + .95) for x in steps(TOP_NEWEL + .15, RIGHT + 1.9, 32)]
    balustrade(s, gallery_rail, [(x, TOP + .98, TURN + .11) for x in (TOP_NEWEL, RIGHT + 1.9)])

    def underside(x):
        return nosing_above(x) - .5

    xs = steps(WIDE, RIGHT + 1.9, 58)
    spandrel = upright([(WIDE, 0), *((x, underside(x)) for x in xs), (xs[-1], 0)], TURN)
    s.flat(spandrel, s.fade((6, 4, TURN), (6, 0, TURN), s.lit(PLASTER, .3), s.lit(PLASTER, .8)))
    with s.place(WIDE, 0, TURN):
        walls.plaster(s, 8.6, 1.25, PLASTER, 1.2, TILE, tiled=True)
    s.flat(upright([(x, underside(x) - .2) for x in xs] + [(x, underside(x)) for x in xs[::-1]], TURN),
           "#503860", opacity=.12)
    top = WIDE + (UPPER - 1) * TREAD
    profile = [(WIDE, LANDING - .045)]
    for k in range(1, UPPER):
        x = WIDE + (k - 1) * TREAD
        profile += [(x, LANDING + k * RISE - .045), (x + TREAD, LANDING + k * RISE - .045)]
    profile += [(top, TOP), (RIGHT + 1.9, TOP)]
    cut_string(s, profile, underside, lambda: s.place(0, 0, TURN))
    tread_ends(s, [((WIDE + (k - 1) * TREAD, WIDE + k * TREAD), LANDING + k * RISE) for k in range(1, UPPER)],
               lambda: s.place(0, 0, TURN))
    s.box((top, RIGHT + 1.9), (TOP - .05, TOP), (TURN - .05, TURN), STONE)
    newel(s, TOP_NEWEL, underside(TOP_NEWEL) - .25, TURN + .11, TOP + 1.05)
    solids.ball(s, (TOP_NEWEL, underside(TOP_NEWEL) - .3, TURN), .07, OAK)


def lower_flight(s):
    """Ten risers up to the landing under the window, the last of them the landing's own edge."""
    riser, runner, edge = riser_tones(s)
    s.face(quad((0, WIDE), (LANDING - RISE, LANDING - .04), TURN), riser)
    s.face(quad((0, WIDE), LANDING, (TURN - .03, BACK)), STONE)
    s.face(quad((0, WIDE), (LANDING - .04, LANDING), TURN - .03), STONE)
    s.flat(quad((RUNNER[0], WIDE), LANDING, RUNNER_UP), s.lit("#5070b8", .9))
    s.flat(quad(RUNNER, LANDING, (TURN - .03, RUNNER_UP[1])), s.lit("#5070b8", .9))
    for i in range(STEPS, 0, -1):
        y, z = i * RISE, FOOT + (i - 1) * TREAD
        if i < STEPS:
            s.box((0, WIDE), (0, y - .04), (z, z + TREAD), riser)
            s.flat(quad((0, WIDE), (y - .075, y), z), "#503860", opacity=.3)
            s.box((0, WIDE), (y - .04, y), (z - .03, z + TREAD), STONE)
            s.flat(quad(RUNNER, y, (z - .03, z + TREAD)), s.lit("#5070b8", .9))
        s.flat(quad(RUNNER, (y - RISE, y), z - .03), runner)
        s.line([(RUNNER[0], y, z - .03), (RUNNER[1], y, z - .03)], edge, .014)
        s.tube([(RUNNER[0] - .06, y - RISE + .015, z - .04), (RUNNER[1] + .06, y - RISE + .015, z - .04)], GILT, .018)
    sunny_treads(s)
    wall_string = [(.03, -.04, FOOT - .03)]
    for i in range(1, STEPS):
        z = FOOT + (i - 1) * TREAD
        wall_string += [(.03, i * RISE, z - .03), (.03, i * RISE, z + TREAD - .03)]
    wall_string += [(.03, LANDING, BACK), (.03, LANDING + .16, BACK)]
    wall_string += [(.03, nosing_below(z) + .16, z) for z in steps(TURN, FOOT - .03, 12)]
    s.face(wall_string, OAK)
    s.tube([(.03, nosing_below(z) + .16, z) for z in steps(FOOT - .03, TURN, 12)] + [(.03, LANDING + .16, BACK)],
           mix(OAK, "#302040", .25), .025)
    s.tube([(.08, lower_height(z) + 1, z) for z in (TURN, FOOT + 1, FOOT, FOOT - .3)], OAK, .06)


def outer_string(s):
    """The open side of the lower flight, and the panelling that closes in the space beneath it."""
    def side():
        return s.place(WIDE, 0, FOOT, turn=-90)

    def underside(u):
        return max(0, nosing_below(FOOT + u) - .5)

    run = TURN - FOOT
    spandrel = upright([(0, 0), *((u, underside(u)) for u in steps(0, run, 30)), (run, 0)])
    with side():
        s.flat(spandrel, s.lit(PLASTER, .55))
        with s.layer(clip=s.project(spandrel)):
            walls.plaster(s, run, 1.25, PLASTER, 1.2, TILE, tiled=True)
    profile = [(-.04, 0)]
    for i in range(1, STEPS):
        u = (i - 1) * TREAD
        profile += [(u, i * RISE - .045), (u + TREAD, i * RISE - .045)]
    profile += [(run, LANDING - .045)]
    cut_string(s, profile, underside, side)
    tread_ends(s, [(((i - 1) * TREAD, i * TREAD), i * RISE) for i in range(1, STEPS)], side)


def banister(s):
    newel(s, WIDE - .11, 0, TURN + .11, LANDING + 1.2)
    rail = [(WIDE - .11, nosing_below(z) + .9, z) for z in steps(TURN + .11, FOOT + .11, 24)]
    posts = [((WIDE - .11, i * RISE, FOOT + (i - 1) * TREAD + d), nosing_below(FOOT + (i - 1) * TREAD + d) + .9)
             for i in range(STEPS - 1, 0, -1) for d in (.225, .075)]
    balustrade(s, posts, rail)
    newel(s, WIDE - .11, 0, FOOT + .11, 1.3)
    with s.place(WIDE - .11, 1.25, FOOT - .05):
        scarf(s)


def scarf(s):
    """Found on the stairs, and hung where its owner will pass."""
    for x, drop in ((-.06, .62), (.05, .45)):
        cloth = upright(spline([(-x * 1.5, .03), (x, -.1), (x * 1.3, -drop)]))
        s.line(cloth, "#c83848", .09, stroke_linecap="butt")
        s.line(cloth, "#f8d070", .09, stroke_linecap="butt", stroke_dasharray="4 12")
    s.line(upright(spline([(-.11, .05), (0, .01), (.11, .05)])), "#d84858", .07)


def trophies(s, xs, y, _headroom):
    for x in steps(xs[0] + .16, xs[1] - .16, 3):
        with s.place(x, y, .1, size=s.between(.7, 1)):
            ornaments.trophy(s, s.random.choice((GILT, GILT, "#d8e0e8")))


def honors_board(s):
    with s.place(7.3, 1.95, TURN):
        names = ("C. Alder", "W. Penrose", "I. Tansy", "O. Wren", "H. Bramble", "N. Fairlie")
        lettering.honors_board(s, "HONORS", names, 1.4, "#684030")


def under_the_stairs(s):
    s.seed("cups")
    with s.place(5.15, 0, TURN - .4):
        effects.contact_shadow(s, (0, 1.9), (0, .4))
        furniture.drawers(s, 1.9, .75, .4, 3, 2, OAK)
        with s.place(0, .75, .04):
            furniture.shelving(s, 1.9, 3, OAK, trophies, .42, bays=2)
            furniture.glass_doors(s, (0, 1.9), (.04, 1.33), OAK)
    with s.place(5.35, 2.35, TURN):
        lettering.board(s, 1.6, .3, NAVY, GILT)
        lettering.label(s, "MUSIC ROOM", (.68, .09, -.025), .17, "#fff4d8")
        with decal.upon(s, (1.42, .15, -.025)):
            s.path("M-8 6L8-6M0-7L8-6L7 2", stroke="#fff4d8", stroke_width=2.4)
    with s.place(3.85, 0, TURN - .55):
        effects.contact_shadow(s, (0, .9), (0, .5))
        s.tube([(.2, .4, .2), (.08, 1, .2)], "#e85860", .08)
        s.tube(upright(spline([(.08, 1), (.05, 1.16), (.11, 1.21), (.16, 1.14)]), .2), "#583838", .025)
        solids.ball(s, (.62, .58, .2), .14, "#f08838")
        s.box((0, .9), (0, .52), (0, .5), "#d8b080")
        for text, y in (("LOST &", .29), ("FOUND", .11)):
            lettering.label(s, text, (.45, y, 0), .15, "#583838")
    with s.place(7.5, 0, TURN - .6):
        effects.blob_shadow(s, 0, 0, .35)
        plants.pot_plant(s, .75)


def window_glass():
    x, half, sill, spring = WINDOW
    return windows.panes((x - half, x + half), (sill, spring + .7), 4, 4, BACK)


def sunny_treads(s):
    """The window's panes thrown down the lower flight, each tread lit at its front and shaded by the step above."""
    for i in range(STEPS, 0, -1):
        y, z = i * RISE, FOOT + (i - 1) * TREAD

        def steps_above(s, i=i, y=y):
            for j in range(i + 1, STEPS + 1):
                s.flat(quad((0, WIDE), (y, j * RISE), FOOT + (j - 1) * TREAD), s.ink)

        tread = quad((0, WIDE), y, (z - .03, BACK if i == STEPS else z + TREAD))
        effects.sunlight(s, SUN, window_glass(), tread, y, color="#705c40", blockers=steps_above)


def daylight(s):
    x, half, sill, spring = WINDOW

    def stairs(s):
        for j in range(1, STEPS + 1):
            s.flat(quad((0, WIDE), (0, j * RISE), FOOT + (j - 1) * TREAD), s.ink)

    effects.sunlight(s, SUN, window_glass(), quad((-.5, WIDE + 1), 0, (1, FOOT)), color="#3a3630", blockers=stairs)
    with effects.sun_at(s, (-.35, .6, .72)):
        effects.sunbeams(s, [[(u, y, BACK) for y in (sill + .5, 5) for u in (x - half, x + half)]], 6.5)
    s.glow(*s.at((x, 4.3, BACK)), 210, 230, "#ffe8b0", .35)
    effects.dust(s, 330, 250, 170, 200)
    effects.falloff(s, 340, 200, "#b09cb4")


def paint(day):
    s = Stage(day, eye=(3.6, 1.95, -.4), turn=-3, focal=660, horizon=335)
    windows.grounds(s, [(-1.6, 3.4, 20), (1.8, 4.4, 22)])
    shell(s)
    floors.tiles(s, RIGHT, TURN, .475, ("#f0e4c8", "#c08870"))
    for part in (roundel, gallery, notices, paper_larks, upper_flight, honors_board, under_the_stairs, lower_flight,
                 outer_string, banister):
        part(s)
    with s.place(3.5, HEIGHT, 5.6):
        lamps.pendant(s, 3.4, .17)
    daylight(s)
    return s.svg(bloom=.22)
