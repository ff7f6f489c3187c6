"""The academy's library: a vaulted hall with a gallery of books on one side and tall windows on the other."""
from dataclasses import replace
from math import cos, pi, sin

from kit import (books, campus, clocks, effects, floors, furniture, lamps, lettering, light, ornaments, plants, solids,
                 walls, windows)
from kit.color import mix
from kit.geometry import arch, circle, level, quad, steps, upright
from kit.palette import GILT, INK, PLASTER
from kit.stage import Stage
from kit.typeface import SERIF

VARIANTS = {"library": replace(light.MORNING, autumn=light.RED_LEAF)}

WIDTH, SPRING, RISE, DEPTH = 8.4, 5.7, 1.9, 15
GALLERY, OVERHANG = 2.95, 1.3
BAYS, PIERS = (12.9, 9.9, 6.9), (14.4, 11.4, 8.4, 5.4)
SIDE_WINDOW, END_WINDOW = (.75, 1.3, 4.3), (3.7, 1.25, 3.3, 5.6)
GLASS = [[(0, y, x) for x, y, _ in pane] for z in BAYS + (3.9,)
         for pane in windows.panes((z - .75, z + .75), (1.3, 4.8), 3, 6)]
SUN = (-.74, .58, .34)
WALNUT, HONEY, GREEN = "#a46c44", "#d8a060", "#2c6458"
TABLES = ((4.1, 11.2), (4.1, 8.2), (4.1, 5.2))
SUBJECTS = ("ATLASES", "HISTORY", "MAGIC")


def vault_point(angle, z, inset=0):
    return WIDTH / 2 - (WIDTH / 2 - inset) * cos(angle), SPRING + (RISE - inset) * sin(angle), z


def vault(s):
    """Painted as a night sky, between plaster ribs."""
    angles = steps(0, pi, 33)
    for a, b in zip(angles, angles[1:]):
        color = s.lit("#48808c", .15 + .7 * a / pi)
        s.flat([vault_point(a, 2), vault_point(a, DEPTH), vault_point(b, DEPTH), vault_point(b, 2)], color,
               stroke=color, stroke_width=.6)
    s.seed("stars")
    for _ in range(420):
        spot = vault_point(s.between(0, pi), s.between(6, DEPTH))
        s.stamp("M0-9L2-2 9 0 2 2 0 9-2 2-9 0-2-2z", *s.at(spot), s.scale(spot) * s.between(.003, .009), "#f4d890")
    for a in steps(0, pi, 7):
        s.line([vault_point(a, 7), vault_point(a, DEPTH)], s.lit(GILT, .5), .05)
    for z in (DEPTH - .1, *PIERS[1:]):
        for (near, far), (high, low), amount in (((z, z + .3), (.24, .24), .1), ((z, z), (0, .24), .6)):
            s.flat([vault_point(a, near, high) for a in angles] + [vault_point(a, far, low) for a in angles[::-1]],
                   s.lit(PLASTER, amount), stroke=s.lit(GILT, .2), stroke_width=.8)


def stained_glass(s):
    """A lark against the sun, in a border of larkspur blue."""
    x, half, sill, spring = END_WINDOW
    s.seed("glass")
    s.flat(upright(arch(*END_WINDOW)), "#fff0c8", opacity=.35)
    outer, inner = (arch(x, r, sill, spring)[1:-1] for r in (half, half - .24))
    pieces = [upright(piece) for piece in zip(outer, outer[1:], inner[1:], inner)]
    for xs in ((x - half, x - half + .24), (x + half - .24, x + half)):
        pieces += [quad(xs, (y, y + .29), 0) for y in steps(sill, spring - .29, 8)]
    for piece in pieces:
        s.flat(piece, s.random.choice(("#5878e0", "#9078e0", "#68b8f0", "#f8c860")), stroke="#484060", stroke_width=.6)
    windows.arched(s, *END_WINDOW, 4, 3)
    for radius, color in ((.74, "#5870d0"), (.62, "#ffd868"), (.42, "#fff4b8")):
        s.flat(upright(circle(x, spring, radius)), color, stroke="#484060", stroke_width=.8)
    s.flat(upright([(x + u * .46, spring + v * .46 - .04) for u, v in campus.LARK]), "#b86838",
           stroke="#484060", stroke_width=.8)


def balustrade(s, length):
    """The edge of the gallery, with its front at z = 0."""
    s.box((0, length), (GALLERY - .28, GALLERY), (0, .06), WALNUT)
    s.line([(0, GALLERY - .2, 0), (length, GALLERY - .2, 0)], s.lit(GILT, .7), .02)
    for x in steps(0, length, int(length / .17)):
        s.tube([(x, GALLERY, 0), (x, GALLERY + .85, 0)], HONEY, .03)
        s.tube([(x, GALLERY + .16, 0), (x, GALLERY + .3, 0)], HONEY, .06)
    s.box((0, length), (GALLERY + .85, GALLERY + .93), (-.04, .06), WALNUT)


def end_wall(s):
    walls.plaster(s, WIDTH, SPRING + RISE, "#fff0cc", 1.1, WALNUT, [upright(arch(*END_WINDOW))])
    stained_glass(s)
    for x, y, width, rows in ((.2, GALLERY, 1.9, 6), (5.3, GALLERY, 2.8, 6), (.2, 0, 2.5, 7), (4.7, 0, 3.4, 7)):
        with s.place(x, y, -.32):
            furniture.shelving(s, width, rows, WALNUT, bays=round(width))
    s.box((2.85, 4.55), (0, 2.45), (-.1, 0), WALNUT)
    for x in (2.98, 3.73):
        walls.panel(s, (x, x + .69), (.15, .9), -.1, HONEY)
        s.flat(quad((x, x + .69), (1, 2.3), -.1), "#f8dc9c")
        for pane in windows.panes((x, x + .69), (1, 2.3), 2, 3, -.1):
            s.flat(pane, "#fff0c8", stroke=WALNUT, stroke_width=.8)
    s.flat(quad((0, WIDTH), GALLERY - .2, (-OVERHANG, 0)), s.lit(WALNUT, 0))
    with s.place(0, 0, -OVERHANG):
        balustrade(s, WIDTH - OVERHANG)
        s.flat(upright(circle(3.7, GALLERY, .42), -.08), s.lit(WALNUT, .7))
        with s.place(3.7, 0, 0):
            clocks.dial(s, GALLERY, -.1, .34, 3.85)


def ladder(s):
    for y in steps(.25, 2.3, 8):
        s.box((0, .45), (y, y + .03), (-.75 + y * .28, -.65 + y * .28), HONEY)
    for x in (0, .45):
        s.tube([(x, .03, -.72), (x, 2.55, -.02)], HONEY, .06)


def book_wall(s):
    """The right wall, from its far end: two storeys of shelves."""
    walls.plaster(s, 13, SPRING, "#fff0cc", 1.1, WALNUT)
    for y, rows in ((GALLERY, 7), (0, 7)):
        with s.place(.4, y, -.32):
            furniture.shelving(s, 12, rows, WALNUT, bays=12)
    s.flat(quad((0, 13), GALLERY - .2, (-OVERHANG, 0)), s.lit(mix(WALNUT, "#302030", .3), .1))
    for x in steps(1.4, 12.4, 23):
        s.box((x, x + .1), (GALLERY - .3, GALLERY - .2), (-OVERHANG, -.3), WALNUT)
    with s.place(7.5, 0, -.34):
        ladder(s)
    with s.place(OVERHANG, 0, -OVERHANG):
        balustrade(s, 11.5)
    for x in (DEPTH - z for z in PIERS[1:]):
        effects.blob_shadow(s, x, .08 - OVERHANG, .2)
        solids.turned(s, [(0, .15), (.25, .15), (.3, .09), (2.35, .075), (2.42, .11), (2.5, .08), (GALLERY - .28, .15)],
                      "#447468", x, .08 - OVERHANG)
        s.box((x - .07, x + .07), (GALLERY - .28, GALLERY + 1.02), (-OVERHANG - .06, .08 - OVERHANG), WALNUT)
        solids.ball(s, (x, GALLERY + 1.1, -OVERHANG), .09, GILT)
    with s.place(6.8, 2.3, .3 - OVERHANG, -90):
        lettering.sign(s, ("LEGENDS",), .66, .11, GREEN, "#f8dc90", GILT, SERIF)
        for x in (.08, .58):
            s.line([(x, .22, 0), (x, .4, 0)], GILT, .012)


def pennant(s):
    """The school's colors, hung out from a pier."""
    s.face(upright([(.08, 1.5), (.08, .25), (.38, 0), (.68, .25), (.68, 1.5)]), "#5060b0")
    s.line(upright([(.13, 1.45), (.13, .28), (.38, .07), (.63, .28), (.63, 1.45)]), GILT, .014)
    s.flat(upright([(.38 + u * .2, .9 + v * .2) for u, v in campus.LARK]), GILT)
    s.tube([(0, 1.5, 0), (.76, 1.5, 0)], GILT, .035)


def window_wall(s):
    walls.plaster(s, DEPTH, SPRING, "#fff0cc", 1.1, WALNUT, [upright(arch(z, *SIDE_WINDOW)) for z in BAYS])
    walls.cornice(s, DEPTH, SPRING, PLASTER)
    for z in BAYS:
        windows.arched(s, z, *SIDE_WINDOW, 3, 5)
        with s.place(z - .5, 0, 0):
            walls.radiator(s, 1)
    for z in PIERS[1:]:
        s.box((z - .1, z + .35), (0, SPRING), (-.16, 0), PLASTER)
        for drop, out, color in ((.36, .03, GILT), (.24, .06, PLASTER), (.12, .11, PLASTER)):
            s.box((z - .1 - out, z + .35 + out), (SPRING - drop, SPRING - drop + .12), (-.16 - out, 0), color)
        with s.place(z + .1, 3.3, -.16, 90):
            pennant(s)


def stacks(s):
    """The presses that stand out between the windows."""
    for z, subject in zip(PIERS[1:], SUBJECTS):
        with s.place(.1, 0, z - .1):
            effects.contact_shadow(s, (0, 1.6), (0, .5))
            with s.place(.35, 2.35, .1):
                plants.pot_plant(s, .26)
            furniture.shelving(s, 1.6, 6, WALNUT, deep=.55, bays=2)
            with s.place(1.6, 0, 0, -90):
                for ys in ((.2, 1), (1.1, 2.15)):
                    walls.panel(s, (.07, .48), ys, 0, WALNUT)
            with s.place(.75, 2.38, 0):
                lettering.sign(s, (subject,), .8, .13, GREEN, "#f8dc90", GILT, SERIF)


def reading_table(s, x, z, spread=lambda s, x, z: None):
    with s.place(x, 0, z):
        for u in (-.6, .6):
            with s.place(u, 0, .6, u * 14):
                furniture.chair(s, WALNUT, GREEN)
        furniture.table(s, 1.25, .5, HONEY)
    spread(s, x, z)
    with s.place(x, 0, z):
        for u, w, turn in ((.65, -.62, 172), (-.6, -.8, 205)):
            with s.place(u, 0, w, turn):
                furniture.chair(s, WALNUT, GREEN)


def homework(s, x, z):
    s.seed(z)
    s.flat(quad((x - 1.1, x + 1.1), .76, (z - .36, z + .36)), s.lit("#487c68", .7), stroke=GILT, stroke_width=.5)
    effects.sunlight(s, SUN, GLASS, quad((x - 1.25, x + 1.25), .76, (z - .5, z + .5)), .76)
    with s.place(x, .76, z):
        for u in (-.62, .62):
            with s.place(u, 0, .15):
                lamps.green_lamp(s)
        for u, count in ((-1.05, s.random.randint(2, 4)), (1.02, s.random.randint(3, 7))):
            with s.place(u, 0, s.between(-.2, .2)):
                books.pile(s, count)
        for u in (.3, -.25):
            with s.place(u, 0, s.between(-.25, 0), s.between(-20, 20)):
                books.open_book(s)


def trolley(s):
    effects.contact_shadow(s, (0, .85), (0, .35))
    for x in (.08, .77):
        s.flat(upright(circle(x, .06, .06)), INK)
    with s.place(0, .1, 0):
        furniture.shelving(s, .85, 2, "#b86850", pitch=.34)
    with s.place(0, 0, .05):
        books.spines(s, (.04, .55), .97, .3)
    with s.place(.17, .86, -.06):
        lettering.sign(s, ("RETURNS",), .5, .075)


def floor(s):
    area = quad((0, WIDTH), 0, (0, DEPTH))
    with s.layer(clip=s.project(area)):
        floors.parquet(s, WIDTH, DEPTH)
    effects.sheen(s, GLASS, area, .16)
    for inset, color in ((0, GREEN), (.14, GILT), (.18, "#3c7468")):
        s.flat(quad((2.45 + inset, 5.75 - inset), 0, (1, 13 - inset)), s.lit(color, .6))
    for x in steps(2.95, 5.25, 6):
        for z in steps(2, 12.4, 24):
            s.flat(level(circle(x, z, .08, 4)), s.lit(GILT, .6), opacity=.35)
    for x, z in TABLES:
        effects.contact_shadow(s, (x - 1, x + 1), (z - .5, z + .4))
    effects.sunlight(s, SUN, GLASS, area, color="#987840", blockers=lambda s: [
        reading_table(s, *spot) for spot in TABLES])


def paint(daylight):
    s = Stage(daylight, eye=(4.7, 1.65, .6), turn=-5, focal=590, horizon=350, visibility=70)
    windows.grounds(s, [(-9, 4.4, z) for z in (40, 33, 27, 22, 17)])
    s.light = replace(daylight, sun=(-.5, .62, -.3), key="#fff6e0", shade="#bcb0bc", haze="#e8dcc0")
    floor(s)
    with s.place(0, 0, DEPTH):
        end_wall(s)
    vault(s)
    for spot, side in (((0, 0, 0, -90), window_wall), ((WIDTH, 0, DEPTH, 90), book_wall)):
        with s.place(*spot):
            side(s)
    stacks(s)
    for x, z in TABLES:
        for side in (-1.5, 1.5):
            with s.place(x + side, 7.45, z + 1.5):
                lamps.pendant(s, 2.9, .19)
    with s.place(6.3, 0, 9.6):
        ornaments.globe(s, .36)
    for spot in TABLES:
        reading_table(s, *spot, homework)
    with s.place(6.15, 0, 4.75, 28):
        trolley(s)
    effects.falloff(s, 380, 270, "#687090", "#f8e8d0")
    with effects.sun_at(s, SUN):
        effects.sunbeams(s, [[(0, y, z) for y in (4.8, 4.2, 3.9, 3.3, 3, 2.6)] for z in BAYS], 7)
    for spot in (*((0, 3.3, z) for z in BAYS), (3.7, 5, DEPTH)):
        s.glow(*s.at(spot), 130, 190, "#ffe8b8", .28)
    effects.dust(s, 330, 260, 280, 150)
    return s.svg(bloom=.25)
