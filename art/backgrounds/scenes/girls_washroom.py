"""The girls' washroom in the late sun: basins under round mirrors on rosy tiles, mint stalls across the way,
notes to one another, and a feeble hand dryer."""
from dataclasses import replace
from math import atan2, cos, degrees, pi, radians, sin

from kit import books, clocks, effects, floors, lamps, lettering, light, plants, plumbing, solids, walls, windows
from kit.canvas import SHEET
from kit.color import mix, ramp
from kit.geometry import circle, level, quad, rounded, spline, steps, upright
from kit.palette import CHROME, GILT
from kit.plumbing import CHINA, RIM
from kit.stage import Stage

VARIANTS = {"womenswashroom": replace(light.DAY_INDOORS, sun=(-.6, .5, -.62), key="#fff2dc", shade="#b898b4",
                                      hour=16.4, autumn=light.RED_LEAF)}

WIDTH, HEIGHT, LENGTH = 3.5, 3, 6.6
ROSE, CREAM, MINT, NAVY = "#f0a098", "#fff0dc", "#78b8a0", "#486098"
DOORS = "#60b8a8"
STALL, STALLS = 1.3, (2.2, 5.8)   # how far the stalls stand out from the left-hand wall, and where they run
COUNTER = 5.3                     # the far end of the counter, which runs back towards the door
SINKS = (.72, 1.66, 2.6)          # along the counter from that end
GLASS = circle(0, 1.62, .37, 48)
WINDOW = ((1.55, 2.95), (1.1, 2.6))
SUN = (-.5, .4, .77)
TREES = [(1, 1.2, 14), (4.5, 1, 12), (-1, 1.4, 11)]
LAMP_X, LAMPS = WIDTH / 2 + .2, (1.4, 3.4, 5.4)
MIRROR_TURN = 28                  # degrees towards the door, for what the mirrors show


def left_wall(s):
    return s.place(0, 0, 0, turn=-90)


def right_wall(s):
    """The counter's wall, seen from inside, with x running from the counter's far end towards the door."""
    return s.place(WIDTH, 0, COUNTER, turn=90)


def scallops(s, width):
    """Fish-scale tiles, paler as they climb."""
    s.flat(quad((0, width), (.9, 2.2), 0), s.lit(ROSE, .6))
    with s.layer(clip=s.project(quad((0, width), (.9, 2.2), 0))):
        for row, y in enumerate(steps(.9, 2.25, 19)):
            for x in ((i + row % 2 / 2) * .15 for i in range(int(width / .15) + 2)):
                tone = ramp(("#d87880", ROSE, "#fcd0b8"), row / 24 + s.between(0, .3))
                s.flat(upright(circle(x, y, .075, 16)), s.lit(tone, .75), stroke="#f8dcd0", stroke_width=.7)


def wall(s, width, openings=()):
    s.seed("wall")
    walls.plaster(s, width, HEIGHT, CREAM, .9, MINT, openings, tiled=True)
    walls.cornice(s, width, HEIGHT, CREAM)


def shell(s):
    windows.grounds(s, TREES)
    floors.tiles(s, WIDTH, LENGTH, .25, (CREAM, "#d8a090"))
    s.flat(quad((0, WIDTH), HEIGHT, (0, LENGTH)), s.lit(CREAM, .3))
    with left_wall(s):
        wall(s, LENGTH)
    with s.place(0, 0, LENGTH):
        wall(s, WIDTH, [quad(*WINDOW, 0)])
        s.flat(quad(*WINDOW, 0), s.fade((2, 2.6, 0), (2, 1.1, 0), ("#fff6ea", .15), ("#ffeee4", .25)))
        windows.sash(s, *WINDOW, CREAM, 3, 4)
    with right_wall(s):
        with s.place(COUNTER - LENGTH, 0, 0):
            wall(s, LENGTH)
        with s.place(-.12, 0, 0):
            scallops(s, 3.4)
        s.box((-.12, 3.28), (2.2, 2.25), (-.03, 0), MINT)
    effects.gloom(s, *([(x, 0, LENGTH), (x, HEIGHT, LENGTH)] for x in (0, WIDTH)),
                  [(0, HEIGHT, 0), (0, HEIGHT, LENGTH)], [(WIDTH, HEIGHT, 0), (WIDTH, HEIGHT, LENGTH)])


def reflector(centre):
    """Reflection in the upright plane through a mirror's centre (x, z), facing the room but turned MIRROR_TURN
    towards the door: one function for points and one for directions."""
    nx, nz = -cos(radians(MIRROR_TURN)), -sin(radians(MIRROR_TURN))

    def direction(v):
        k = 2 * (v[0] * nx + v[2] * nz)
        return v[0] - k * nx, v[1], v[2] - k * nz

    def point(p):
        x, y, z = direction((p[0] - centre[0], p[1], p[2] - centre[1]))
        return x + centre[0], y, z + centre[1]

    return point, direction


def reflected(s, mirror, origin, turn, length):
    """Stand the reflection of a prop that reads the same from either end: one that would be placed at `origin`,
    turned by `turn`, and runs `length` along its own x."""
    point, direction = mirror
    c, t = cos(radians(turn)), sin(radians(turn))
    end = point(tuple(o + length * a for o, a in zip(origin, (c, 0, -t))))
    x, _, z = direction((t, 0, c))
    return s.place(*end, turn=degrees(atan2(x, z)))


def reflection(s, centre):
    """The room across the way as a mirror shows it: the stalls, the wall above them and the lamps, each lit as it
    is in the room. Seen from the door so nearly edge on, a mirror flat on the wall would show only the far end;
    these are drawn as if turned a little towards the door, so as to show what they face."""
    mirror = point, direction = reflector(centre)
    room_light, s.light = s.light, replace(s.light, sun=direction(s.light.sun))
    s.flat([point(p) for p in quad((0, WIDTH), HEIGHT, (0, LENGTH))], s.lit(CREAM, .3))
    s.flat([point(p) for p in quad((0, WIDTH), 0, (0, LENGTH))], s.lit("#e8c0b0", .5))
    with reflected(s, mirror, (0, 0, 0), -90, LENGTH):
        wall(s, LENGTH)
    with reflected(s, mirror, (STALL, 0, STALLS[0]), -90, STALLS[1] - STALLS[0]):
        plumbing.cubicles(s, 4, DOORS, CREAM)
    for z in LAMPS:
        with s.place(*point((LAMP_X, HEIGHT, z))):
            lamps.pendant(s, .48, .11)
    s.light = room_light


def mirror(s, x):
    with right_wall(s), s.place(x, 0, 0):
        s.flat(upright([(u + .04, v - .025) for u, v in circle(0, 1.62, .39, 48)]), "#703050", opacity=.3)
        glass = s.project(upright(GLASS))
    with s.layer(clip=glass):
        reflection(s, (WIDTH, COUNTER - x))
        with right_wall(s), s.place(x, 0, 0):
            s.flat(upright(GLASS), s.fade((-.3, 2, 0), (.3, 1.3, 0), ("#fffaf0", .22), ("#b8d8e8", .14)))
            plumbing.glare(s, (-.37, .37), (1.25, 2))
    with right_wall(s), s.place(x, 0, 0):
        s.tube(upright(GLASS + GLASS[:1]), GILT, .03)


def stalls(s):
    """Four stalls along the left-hand wall, the nearest closed in by a panel where lost things are hung."""
    with s.place(STALL, 0, STALLS[0], turn=-90):
        effects.contact_shadow(s, (0, 3.6), (-.3, 0))
        plumbing.cubicles(s, 4, DOORS, CREAM)
        with s.place(1.06, 1.32, -.03):
            lettering.sign(s, ("THIS ONE", "STICKS"), .3, .055, "#fff090", "#a03848")
    with s.place(0, 0, STALLS[0]):
        walls.plaster(s, STALL + .05, 2.12, CREAM, .9, MINT, tiled=True)
        s.box((-.02, STALL + .08), (2.12, 2.2), (-.05, 0), CREAM)
        with s.place(.3, 0, -.01):
            lost_property(s)


def notes(s):
    for x, y, color, rows in ((1.92, 1.78, "#fff090", ("YOU CAN", "DO IT!")),
                              (2.24, 1.3, "#c0e8fc", ("WHO HAS", "MY COMB?")),
                              (.33, 1.38, "#d8f4b0", ("CHOIR", "AT 4"))):
        with s.place(x, y, -.02):
            lettering.sign(s, rows, .21, .04, color)


def hand_dryer(s):
    s.flat(upright(rounded((-.17, .29), (1.16, 1.52), .08)), "#703050", opacity=.3)
    case = rounded((-.2, .2), (1.22, 1.56), .07)
    s.box((-.07, .07), (1.15, 1.24), (-.17, -.05), CHROME)
    for z in steps(0, -.18, 24):
        s.flat(upright(case, z), s.lit(CHINA, .3 - z * 2))
    s.flat(upright(case, -.18), s.fade((-.2, 1.56, -.18), (.2, 1.22, -.18), "#ffffff", "#f4e8e0", "#c8b4c0"),
           stroke="#907080", stroke_width=.6)
    for y in steps(1.27, 1.37, 5):
        s.line([(-.14, y, -.18), (.02, y, -.18)], "#806c84", .008)
    solids.ball(s, (.11, 1.32, -.19), .045, "#b8c0d0")
    lettering.label(s, "HAND DRYER", (0, 1.45, -.18), .052, "#486878")
    s.tube([(.16, 1.56, -.02), (.16, 2.2, -.02)], CREAM, .018)
    with s.place(-.23, 1.68, 0):
        lettering.sign(s, ("HANDS ONLY", "No socks", "No homework"), .38, .05, ink="#a03848")


def waste_bin(s):
    effects.blob_shadow(s, .06, 0, .22)
    solids.turned(s, [(0, .16), (.5, .18)], CREAM)
    solids.turned(s, [(.5, .19), (.54, .19)], CHROME)
    s.flat(level(circle(0, 0, .165), .54), "#584860")
    for x, z, size in ((.06, .05, .055), (-.07, .02, .05), (0, -.06, .06)):
        solids.ball(s, (x, .55, z), size, "#f8f4f0")


def counter(s):
    effects.contact_shadow(s, (.1, 3.15), (-.5, 0))
    s.box((0, 3.08), (0, .08), (-.43, 0), "#486860")
    s.box((0, 3.12), (.08, .8), (-.48, 0), MINT)
    for x in steps(.06, 2.62, 6):
        walls.panel(s, (x, x + .44), (.16, .72), -.48, MINT)
        solids.ball(s, (x + .22, .64, -.5), .018, GILT)
    s.flat(quad((0, 3.12), (.73, .8), -.48), "#203840", opacity=.25)
    s.box((0, 3.16), (.8, RIM), (-.54, 0), CREAM)
    s.box((0, 3.16), (RIM, RIM + .07), (-.02, 0), CREAM)
    for _ in range(260):
        s.flat(level(circle(s.between(.02, 3.14), s.between(-.52, -.04), s.between(.005, .014), 5), RIM),
               s.random.choice((ROSE, MINT, GILT)), opacity=.7)
    for x in SINKS:
        with s.place(x, 0, 0):
            plumbing.bowl(s)
            plumbing.tap(s, -.1, GILT, plumbing.HOT)
            plumbing.tap(s, .1, GILT, plumbing.COLD)


def soap(s, color):
    solids.turned(s, [(0, .04), (.1, .042), (.125, .015), (.15, .012)], color)
    s.tube([(0, .15, 0), (0, .175, 0), (-.04, .17, 0)], CHINA, .012)


def asters(s):
    """In a jam jar."""
    for _ in range(13):
        tip = (s.between(-.11, .11), s.between(.2, .36), 0)
        s.line([(0, .04, 0), tip], s.light.leaf[2], .005)
        s.path(plants.leaf(*s.at((tip[0] * .8, tip[1] * .65, 0)), 4, s.between(0, pi)), s.light.leaf[3])
        plants.flowers(s, tip, .01, .01, s.random.choice(("#9860d8", "#fff0a0")), 1, .04)
    solids.turned(s, [(0, .045), (.1, .048), (.115, .036), (.135, .04)], "#c8ecf0", opacity=.75)


def hair_bow(s):
    for side in (-1, 1):
        s.face([(0, .03, 0), (side * .05, 0, -.11), (side * .1, 0, -.07)], "#c03048")
        s.face(upright(spline([(0, .03), (side * .075, .075), (side * .085, .005), (0, .025)])), "#e84058")
    solids.ball(s, (0, .03, -.01), .016, "#e84058")


def belongings(s):
    s.seed("belongings")
    with s.place(1.19, RIM, -.14):
        asters(s)
    for x, color in ((.36, "#f8c050"), (2.02, "#b898e8")):
        with s.place(x, RIM, -.14):
            soap(s, color)
    with s.place(2.98, RIM, -.3):
        books.pile(s, 4, size=.65)
    with s.place(2.17, RIM, -.4):
        hair_bow(s)


def trailing_plant(s):
    with s.place(0, 0, -.1):
        plants.pot_plant(s, .17)
    s.box((-.17, .17), (-.025, 0), (-.2, 0), CREAM)
    for x in steps(-.13, .13, 5):
        vine = spline([(x * .3, .13), (x, .08), (x * 1.15, -.1), (x, -s.between(.2, .5))], 4)
        s.line(upright(vine, -.2), s.light.leaf[1], .004)
        for u, v in vine:
            s.path(plants.leaf(*s.at((u + s.between(-.015, .015), v, -.2)), 4, s.between(.5, 2.6)),
                   ramp(s.light.leaf, s.between(.35, .8)))


def lost_property(s):
    """Pegs on the end of the stalls, and what has been left on them."""
    with s.place(.14, 1.78, 0):
        lettering.sign(s, ("LOST &", "FOUND"), .66, .08, CREAM, "#406860", MINT)
    s.box((.1, .98), (1.58, 1.66), (-.025, 0), "#c89060")
    for x, foot in ((.27, .85), (.35, .98)):
        for i, y in enumerate(steps(1.54, foot, 9)):
            s.face(quad((x - .06, x + .06), (y, y + .1), -.04), ("#d04848", CREAM)[i % 2])
    s.line(upright([(.58, 1.25), (.68, 1.62), (.8, 1.25)], -.05), NAVY, .012)
    s.face(upright(spline([(.56, 1.28), (.5, 1), (.56, .86), (.84, .86), (.88, 1), (.82, 1.28)]), -.06), NAVY)
    lettering.label(s, "GYM", (.69, 1.02, -.06), .11, CREAM)
    for x in (.31, .68, .95):
        solids.ball(s, (x, 1.63, -.06), .022, GILT)


def sunshine(s):
    """The window shining in the floor, and its panes thrown across the far end of the tiles over the counter."""
    effects.sheen(s, [quad(*WINDOW, LENGTH)], quad((STALL, WIDTH), 0, (0, LENGTH)), .35)
    effects.sunlight(s, SUN, windows.panes(*WINDOW, 3, 4, LENGTH), quad(WIDTH - .005, (0, HEIGHT), (0, LENGTH)),
                     WIDTH - .005, "x", "#886038")


def glare_beside_the_window(s):
    """The low sun glows on the wall round the window, and less on the glass, so that the trees keep their red."""
    s.polygon(SHEET, "#ffffff")
    s.flat(quad(*WINDOW, LENGTH), "#303030")


def paint(day):
    s = Stage(day, eye=(2.2, 1.55, -.1), turn=2, focal=560, horizon=270)
    shell(s)
    sunshine(s)
    with s.place(WINDOW[0][1] - .25, WINDOW[1][0], LENGTH - .12):
        plants.pot_plant(s, .2)
    with s.place(sum(WINDOW[0]) / 2, 2.82, LENGTH):
        clocks.wall_clock(s, .13)
    with right_wall(s):
        with s.place(-.42, 2.25, 0):
            trailing_plant(s)
    for x in SINKS:
        mirror(s, x)
    with right_wall(s):
        for part in (notes, counter, belongings):
            part(s)
        with s.place(3.55, 0, 0):
            hand_dryer(s)
        with s.place(3.8, 0, -.3):
            waste_bin(s)
    stalls(s)
    for z in LAMPS:
        with s.place(LAMP_X, HEIGHT, z):
            lamps.pendant(s, .48, .11)
    with effects.sun_at(s, SUN):
        effects.sunbeams(s, [quad((x, x + .3), WINDOW[1], LENGTH) for x in (1.65, 2.1, 2.55)], 3)
    with s.layer(mask=s.mask(lambda: glare_beside_the_window(s))):
        s.glow(*s.at((sum(WINDOW[0]) / 2, 1.9, LENGTH)), 300, 260, mix(GILT, "#ffb060", .6), .5)
    effects.dust(s, 450, 220, 200, 140)
    effects.falloff(s, 450, 230, "#b898b8")
    return s.svg(bloom=.15)
