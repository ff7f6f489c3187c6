"""The fencing hall of Mars's family, nine years ago: all wood and long curtains, ten minutes before the class."""
from dataclasses import replace

from kit import clocks, decal, drapery, effects, floors, furniture, lettering, light, ornaments, solids, walls, windows
from kit.geometry import circle, level, quad, spline, steps, upright
from kit.palette import GILT
from kit.stage import Stage
from kit.typeface import SERIF

VARIANTS = {"room5": light.MORNING}

WIDTH, HEIGHT, DEPTH = 9, 5.2, 12
BAYS = (1.6, 4.4, 7.2, 10)  # the middle of each window, measured from the far corner
HALF, SILL, HEAD = .75, 1.1, 4.2
SUN = (.8, .5, .25)
OAK, DARK, WINE, CANVAS, STEEL = "#c08850", "#785038", "#a83848", "#fff8ec", "#d8e0e8"


def piste(s, z):
    s.flat(quad((.6, 8), 0, (z - .7, z + .7)), s.lit("#688078", .7))
    s.mottle(s.project(quad((.6, 8), 0, (z - .7, z + .7))), "#d0d0b0", ".02 .2", .2)
    for x in (.7, 1.7, 3.3, 4.3, 5.3, 6.9, 7.9):
        s.flat(quad((x - .025, x + .025), 0, (z - .7, z + .7)), s.lit(CANVAS, .7))
    for w in (z - .7, z + .7):
        s.flat(quad((.6, 8), 0, (w - .025, w + .025)), s.lit(CANVAS, .7))


def boarded_wall(s, width, openings=()):
    walls.plaster(s, width, HEIGHT, "#f4dcb4", 1.05, OAK, openings)
    s.box((0, width), (4.55, 4.72), (-.08, 0), DARK)


def roof(s):
    s.flat(quad((0, WIDTH), HEIGHT, (0, DEPTH)), s.lit(OAK, .25))
    for x in steps(0, WIDTH, 40):
        s.line([(x, HEIGHT, 5), (x, HEIGHT, DEPTH)], s.lit(DARK, .2), .014)


def trusses(s):
    for z in (DEPTH - .2, DEPTH - 3, DEPTH - 5.8, DEPTH - 8.6):
        s.box((WIDTH - .14, WIDTH), (0, HEIGHT), (z - .1, z + .1), DARK)
        curve = spline([(WIDTH - .1, 3.5), (WIDTH - .5, 4.35), (WIDTH - 1.6, 4.9)])
        for w in (z + .07, z, z - .07):
            s.tube(upright(curve, w), DARK, .14)
        s.box((0, WIDTH), (4.88, HEIGHT), (z - .1, z + .1), DARK)


def foil(s, length=88):
    """Drawn in centimetres, with its guard at the origin and its point down."""
    decal.mark(s, f"M0 0V{length}", "#585868", 1.9)
    decal.mark(s, f"M0 0V{length}", "#ffffff", .8)
    decal.mark(s, "M0 0V-15", WINE, 3)
    decal.mark(s, "M0-16v-2", GILT, 3.6)
    decal.shape(s, "M-7 0H7Q6 6 0 6Q-6 6-7 0", STEEL, .7)


def mask(s):
    decal.shape(s, "M-11 8Q-14 24 0 26Q14 24 11 8z", CANVAS, .8)
    decal.shape(s, "M0-17Q13-16 12 0Q11 15 0 17Q-11 15-12 0Q-13-16 0-17", "#585c70", 1.2)
    decal.mark(s, "M-4-15Q-9 0-4 15M4-15Q9 0 4 15M0-16V16M-10-7H10M-11 0H11M-9 7H9", "#b8c0d0", .4)


def armoury(s):
    """A mask and a foil for each pupil; the smallest foil is out."""
    s.box((0, 2.5), (1.15, 2.95), (-.04, 0), DARK)
    s.flat(quad((.06, 2.44), (1.21, 2.89), -.04), s.lit("#487068", .6))
    for x in steps(.28, 2.22, 6):
        with decal.upon(s, (x, 2.66, -.1)):
            mask(s)
    s.box((.06, 2.44), (2.02, 2.07), (-.1, -.04), OAK)
    for x in steps(.2, 2.3, 12)[:-1]:
        with decal.upon(s, (x, 2.13, -.12)):
            foil(s)


def banner(s):
    s.flat(upright([(-.66, 4.45), (.8, 4.45), (.8, 2.7), (.06, 2.25), (-.66, 2.7)]), "#402030", opacity=.25)
    with decal.upon(s, (0, 3.6, -.05)):
        decal.shape(s, "M-72-88H72V84L0 128L-72 84z", WINE, 1)
        decal.mark(s, "M-63-78H63V79L0 117L-63 79z", GILT, 2)
        decal.mark(s, "M-82-88H82", GILT, 5)
        for angle in (145, -145):
            with s.layer(transform=f"translate(0 -12) rotate({angle}) translate(0 -38) scale(1.25)"):
                foil(s, 78)
    for y, words in ((2.95, "TEMPER"), (2.77, "BEFORE STEEL")):
        lettering.label(s, words, (0, y, -.05), .15, "#ffe0a0", SERIF)


def trophies(s):
    furniture.drawers(s, 1.7, 1.1, .4, 3, 3, DARK)
    for x, size in ((.22, .9), (.55, 1.2), (.9, 1.7), (1.25, 1.1), (1.52, .8)):
        with s.place(x, 1.13, .1, size=size):
            ornaments.trophy(s, "#ffd060")


def mother(s):
    """The founder's portrait, in her whites."""
    lettering.board(s, .8, 1.05, "#587068", GILT)
    with decal.upon(s, (.4, 0, -.03)):
        decal.shape(s, "M-30 0Q-32-38-8-42V-48H8V-42Q32-38 30 0z", CANVAS)
        decal.shape(s, "M0-86Q19-85 17-62L14-50H-14L-17-62Q-19-85 0-86M-8-85Q0-101 8-85", "#b85068")
        decal.shape(s, "M-12-68Q-2-70 3-78Q7-70 12-68Q12-49 0-47Q-12-49-12-68", "#ffdcc0")
        decal.mark(s, "M-8-63h4M4-63h4M-3-54Q0-52 3-54", "#683840", 1.1)
        decal.mark(s, "M-8-41L22 0", WINE, 5)


def drill_board(s):
    lettering.board(s, 1.15, .95, "#384848", OAK)
    for y, words in zip(steps(.76, .1, 5), ("DRILL", "Advance 50", "Retreat 50", "Lunge 50", "Mars: breathe")):
        lettering.label(s, words, (.575, y, -.03), .135, "#f0ecd8")


def dummy(s):
    solids.turned(s, [(0, .3), (.07, .28), (.1, .04), (1, .04)], DARK)
    if s.ink:
        return solids.turned(s, [(.9, .17), (1.45, .24), (1.5, .07), (1.65, .12), (1.8, .06)], CANVAS)
    with decal.upon(s, (0, 1.2, 0)):
        decal.shape(s, "M-7-34L-24-27Q-30-20-22-6L-17 16L-19 32Q0 40 19 32L17 16L22-6Q30-20 24-27L7-34z", CANVAS, .6)
        decal.mark(s, "M-21-14Q0-10 21-14M-19 0Q0 4 19 0M-17 14Q0 18 17 14M-18 26Q0 31 18 26", "#c8b8a8", .6)
        decal.shape(s, "M6-2Q-4-10-1-15Q3-18 6-13Q9-18 13-15Q16-10 6-2", "#e04850")
        with s.layer(transform="translate(0 -53)"):
            mask(s)


def bench(s):
    effects.contact_shadow(s, (0, 2.4), (-.4, -.05))
    solids.joinery(s, [((x, x + .07), (0, .42), (-.38, -.08)) for x in (.15, 1.15, 2.18)], DARK)
    s.box((0, 2.4), (.42, .47), (-.42, -.04), OAK)
    for y in (.47, .54):
        drapery.cushion(s, (.3, .75), (y, y + .08), (-.38, -.1), CANVAS)
    with decal.upon(s, (1.6, .72, -.25)):
        mask(s)


def ice_bucket(s):
    effects.blob_shadow(s, 0, 0, .25)
    furniture.stool(s, .5, OAK)
    solids.turned(s, [(.5, .14), (.8, .19), (.82, .2)], "#b0bcc8")
    s.flat(level(circle(0, 0, .175), .82), "#70a8c8")
    for x, z in ((-.05, .08), (.07, .05), (-.1, -.02), (.01, -.06)):
        with s.place(x, .82, z, s.between(0, 90)):
            s.box((-.035, .035), (0, s.between(.03, .07)), (-.035, .035), "#e8fcff")
    s.tube(spline([(-.2, .79, 0), (-.12, .66, -.17), (.12, .66, -.17), (.2, .79, 0)]), "#707888", .012)


def end_wall(s):
    boarded_wall(s, WIDTH)
    for x, y, z, prop in ((2.1, 0, 0, armoury), (5.45, 0, 0, banner), (6.75, 2.1, 0, mother), (6.3, 0, -.42, trophies),
                          (4.85, 1.2, 0, drill_board), (2.1, 0, 0, bench), (.8, 1.25, 0, champions)):
        with s.place(x, y, z):
            prop(s)
    with s.place(3.35, 3.75, 0):
        clocks.wall_clock(s, .32)
    for x, color in ((1.8, WINE), (7.3, "#487068")):
        crossed_foils(s, x, color)


def crossed_foils(s, x, color):
    with decal.upon(s, (x, 3.85, -.03), 1.2):
        for angle in (125, -125):
            with s.layer(transform=f"rotate({angle}) translate(0 -34)"):
                foil(s)
        decal.shape(s, "M-17-19H17Q19 12 0 23Q-19 12-17-19", color, 1)
        decal.mark(s, "M-12 6L0-7L12 6", GILT, 4)


def champions(s):
    names = ("A. Thorne", "E. Marlowe", "J. Sallow", "J. Sallow", "R. Quill", "T. Harrow", "L. Finch")
    lettering.honors_board(s, "CHAMPIONS", names, 1.65, DARK)


def window_wall(s):
    spans = [(x - HALF, x + HALF) for x in BAYS]
    boarded_wall(s, DEPTH, [quad(xs, (SILL, HEAD), 0) for xs in spans])
    for xs in spans:
        windows.sash(s, xs, (SILL, HEAD), CANVAS, 3, 6)
        drapery.tied_curtain(s, xs[0] - .4, .7, 4.42, "#f0d8a8")
        drapery.tied_curtain(s, xs[1] + .4, -.7, 4.42, "#f0d8a8")
        s.tube([(xs[0] - .45, 4.43, -.15), (xs[1] + .45, 4.43, -.15)], GILT, .05)


def pennants(s):
    for z in (9, 6.2):
        for i, x in enumerate(steps(1, 7.2, 14)):
            s.face(upright([(x - .17, 4.88), (x + .17, 4.88), (x, 4.42)], z - .11), (WINE, CANVAS, "#487068")[i % 3])


def dummies(s):
    for x, z in ((7.7, 9.6), (7.6, 7)):
        with s.place(x, 0, z, 30):
            dummy(s)


def paint(daylight):
    s = Stage(replace(daylight, sky=("#88b8e8", "#c8dcf0", "#fff0d0", "#fff4d8")), eye=(2.9, 1.25, 3.3), turn=24,
              focal=560, horizon=345)
    windows.grounds(s, [(20, 1.5, z) for z in (24, 19, 15, 11, 7)])
    s.light = replace(light.DAY_INDOORS, sun=(.2, .6, -.7), key="#fff0d8", shade="#a890a0", hour=8.83)
    floors.floorboards(s, WIDTH, DEPTH, "#d89c60")
    for z in (9.6, 7):
        piste(s, z)
    glass = [[(WIDTH, y, DEPTH - u) for u, y, _ in pane]
             for x in BAYS for pane in windows.panes((x - .6, x + .6), (SILL, HEAD), 3, 6)]
    floor = quad((0, WIDTH), 0, (0, DEPTH))
    effects.sheen(s, glass, floor)
    effects.sunlight(s, SUN, glass, floor, color="#987440", blockers=dummies)
    roof(s)
    with s.place(0, 0, DEPTH):
        end_wall(s)
    with s.place(WIDTH, 0, DEPTH, 90):
        window_wall(s)
    trusses(s)
    pennants(s)
    dummies(s)
    with s.place(6.9, 0, 5.9):
        ice_bucket(s)
    effects.falloff(s, 640, 280, "#987088", "#ffe0b8")
    with effects.sun_at(s, SUN):
        effects.sunbeams(s, [[(WIDTH, y, DEPTH - x) for y in steps(4.1, 1.6, 6)] for x in BAYS], 7)
    s.glow(760, 240, 480, 380, "#ffc878", .25)
    effects.dust(s, 560, 280, 300, 180)
    return s.svg(bloom=.3)
