"""Daisy's sewing room under the eaves, seen from a child's stool, with Sir Miguel on guard by the button jar."""
from dataclasses import replace
from math import cos, radians, sin

from kit import (books, decal, drapery, effects, floors, furniture, lettering, light, ornaments, plants, skies, solids,
                 walls)
from kit.canvas import disc
from kit.color import mix
from kit.geometry import circle, level, quad, scatter, spline, steps, swag, upright
from kit.palette import GILT
from kit.stage import Stage

VARIANTS = {"room2": light.MORNING}

LEFT, RIGHT, DEPTH, KNEE, PITCH, TABLE = -2.3, 2.8, 3.4, 1.2, .68, .76
WINDOW = (.1, 1.5, .52)
SUN = (-.15, .36, .92)
WHITEWASH, MINT, PINE, ROSE, LINEN = "#fff0e8", "#b8dcc8", "#dca874", "#f090a8", "#fff8ec"
THREADS = ("#d84858", ROSE, "#f0a048", "#f8d868", "#78b878", "#58a8b8", "#5878c0", "#a080c8", LINEN)


def roof_height(x):
    return KNEE + (x - LEFT) * PITCH


def view(s):
    skies.backdrop(s)
    skies.cumulus(s, (470, 270, 90, 90))
    for x, y in ((-1.4, .7), (2, 1.2)):
        plants.foliage(s, (x, y, 14), 1.6, 1.3, s.light.autumn, 16, .3)


def gable(s):
    area, (x, y, radius) = quad((LEFT, RIGHT), (0, 4), 0), WINDOW
    rim = upright(circle(*WINDOW, 48))
    with walls.pierced(s, area, [rim]):
        for u in steps(LEFT, RIGHT, 31):
            s.flat(quad((u, u + .17), (0, 4), 0), s.lit(MINT, s.between(.5, .7)), stroke=s.lit("#789890", .4),
                   stroke_width=.8)
        s.mottle(s.project(area), LINEN, ".08 .008", .18)
    s.flat(rim, LINEN, opacity=.2)
    inner = circle(x, y, radius * .4, 32)
    for a, b in zip(inner[::4], circle(*WINDOW, 8)):
        s.line(upright([a, b]), s.lit(WHITEWASH, .5), .02)
    s.line(upright(inner * 2), s.lit(WHITEWASH, .5), .02)
    for reach, width, color in ((.05, .13, "#988090"), (.05, .115, WHITEWASH), (0, .02, "#d0b8b8")):
        s.line(upright(circle(x, y, radius + reach, 48) * 2), s.lit(color, .7), width)


def eaves(s):
    def slope(xs, zs, drop=0):
        return [(x, roof_height(x) - drop, z) for x, _, z in quad(xs, 0, zs)]

    s.face(quad(LEFT, (0, KNEE), (0, DEPTH)), MINT)
    for x in steps(LEFT, 1, 22):
        s.flat(slope((x, x + .16), (.5, DEPTH)), s.lit(WHITEWASH, s.between(.3, .5)), stroke="#a890a0", stroke_width=.6)
    effects.gloom(s, slope((LEFT, 1), (DEPTH, DEPTH))[:2])
    for z in (3.32, 2.75, 2.2):
        s.loft(slope((LEFT, 1), (z, z + .07), .12), slope((LEFT, 1), (z, z + .07)), "#e0c0a8")


def spool(s, color):
    """Drawn in centimetres, standing on the origin."""
    decal.shape(s, "M-2.6 0h5.2v-1h-5.2zM-2.6-7h5.2v-1h-5.2z", PINE, .2)
    decal.shape(s, "M-2.1-1h4.2v-6h-4.2z", color, .2)


def spool_rack(s):
    lettering.board(s, .92, .62, "#c89878", PINE)
    for row, y in enumerate(steps(.03, .48, 4)):
        for i, x in enumerate(steps(.06, .86, 11)):
            if s.between(0, 1) < .9:
                with decal.upon(s, (x, y, -.05), 1.3):
                    spool(s, mix(THREADS[i * 9 // 11], LINEN, row * .16))
        s.box((0, .92), (y - .02, y), (-.08, -.02), PINE)


def folded_cloth(s, xs, y, headroom):
    for x in steps(xs[0] + .01, xs[1] - .27, 2):
        for i in range(s.random.randint(3, 5)):
            with decal.upon(s, (x + s.between(0, .015), y + i * headroom / 5.6, 0)):
                decal.shape(s, "M2 0H23Q27-2.6 23-5.3H2Q-2-2.6 2 0", mix(s.random.choice(THREADS), LINEN, .25), .3)
                decal.mark(s, "M1-2.6H19", "#806878", .25)


def ribbons(s):
    s.tube([(0, 0, -.05), (.62, 0, -.05)], PINE, .02)
    for x, color in zip(steps(.06, .56, 7), THREADS):
        drop = s.between(18, 40)
        with decal.upon(s, (x, 0, -.06)):
            decal.mark(s, f"M0 0q3 {drop / 2:.0f} 0 {drop:.0f}t1 10", color, 2.6)
            decal.shape(s, "M-3-5h6v10h-6z", color)


def hoops(s):
    for x, y, radius, color in ((0, 0, 15, "#f8d868"), (-.3, -.13, 8, ROSE)):
        with decal.upon(s, (x, y, 0), radius / 15):
            decal.shape(s, disc(0, 0, 15, 15), PINE)
            decal.shape(s, disc(0, 0, 13.2, 13.2), LINEN)
            decal.mark(s, "M0 0Q-1 6 1 11M0 8L5 5", "#68a868", 1)
            for u, v in circle(0, -3, 6, 9):
                decal.mark(s, f"M0-3L{u:.1f} {v:.1f}", color, 2)
            s.ellipse(0, -3, 2, 2, "#c87838")


def dress_form(s):
    """A poppy-red frock, half pinned together, with the tape measure left round its neck."""
    effects.blob_shadow(s, 0, 0, .35)
    solids.turned(s, [(0, .2), (.05, .03), (.6, .025)], "#885838")
    drapery.surface(s, [[((.125 + .24 * t ** .7) * (1 + .12 * t * sin(a * 11)) * cos(a), 1.1 - .66 * t,
                          (.1 + .2 * t ** .7) * (1 + .2 * t * sin(a * 11)) * sin(a)) for a in steps(0, 6.284, 111)]
                        for t in steps(0, 1, 15)], lambda row, column: LINEN if row in (11, 13) else "#f06058")
    with decal.upon(s, (0, 1.1, 0)):
        decal.shape(s, "M-4-40V-49H-2Q-5-56 0-56Q5-56 2-49H4V-40z", PINE)
        decal.shape(s, "M-5-42L-18-36Q-19-18-12 0H12Q19-18 18-36L5-42z", "#f06058")
        decal.shape(s, "M-17-37Q-29-34-26-21L-17-19z", "#f06058")
        decal.shape(s, "M0-38Q-6-29-11-39L-5-43zM0-38Q6-29 11-39L5-43zM-13-3H13V3H-13z", LINEN)
        decal.mark(s, "M0-30v.1M0-22v.1M0-14v.1", LINEN, 1.8)
        decal.mark(s, "M-6-42Q-12-20-8 16M6-42Q12-24 9-2", "#f8d868", 2.2)
        s.path("M-6-42Q-12-20-8 16M6-42Q12-24 9-2", stroke="#685038", stroke_width=1, stroke_dasharray=".3 1.6",
               stroke_linecap="butt")


def trunk(s):
    """Left unlocked, with the frocks that Daisy has outgrown hanging out of it."""
    effects.contact_shadow(s, (0, .8), (0, .45))
    s.box((0, .8), (0, .36), (0, .45), "#7888b8")
    for x, color in ((.12, ROSE), (.42, "#f8d868")):
        drapery.cloth(s, [[(u, .38, .1), (u, .36, -.03), (u, .1 + x / 4, -.04)] for u in (x, x + .22)],
                      color, 2, .012, 60)
    s.box((-.01, .81), (.39, .48), (-.01, .45), "#8898c8")
    for x in (.05, .75):
        s.line([(x, .01, -.01), (x, .48, -.01), (x, .48, .45)], s.lit(GILT, .6), .025)


def bolts(s):
    s.seed("bolts")
    for x, color in zip(steps(0, .55, 6), THREADS[2:]):
        with decal.upon(s, (x, 0, 0)), s.layer(transform=f"rotate({x * 14 - 2:.0f})"):
            tall = 104 + x * 30 + s.between(-6, 6)
            decal.shape(s, f"M-6 0V-{tall:.0f}q6-3 12 0V0z", color)
            for y in range(8, int(tall), 6):
                decal.mark(s, f"M{y % 12 / 3 - 3.5:.1f}-{y}h.01m5 0h.01", LINEN, 1.5)


def pattern_pieces(s):
    with decal.upon(s, (0, 0, 0)):
        for d in ("M0 0L7-3Q12 5 17-3L24 0Q20 9 25 13L23 32H1L-1 13Q4 9 0 0", "M32 6Q42-6 52 6L49 28H35z"):
            decal.shape(s, d, "#f8e8c8", .3)
        decal.mark(s, "M12 8V28M10 26l2 2 2-2M42 6V24M4 29H20M37 25H47", "#6878b0", .4)
        decal.mark(s, "M4 2h.01M20 2h.01M42 3h.01", "#d84858", 1.6)


def sewing_machine(s):
    s.box((-.24, .24), (0, .03), (-.08, .1), "#a86c48")
    drapery.cloth(s, [[(x, .035, .08), (x, .04, -.08), (x - .02, .01, -.16), (x - .03, .01, -.3), (x - .03, -.2, -.35)]
                      for x in (-.27, -.04)], drapery.tartan(LINEN, "#78a8d8", ROSE), 3, .008, 48)
    with decal.upon(s, (0, .03, 0)):
        decal.mark(s, "M-16-24V-1M-18-1h4M-13.5-9V-2", "#9098a8", .6)
        decal.shape(s, "M-19-8V-20Q-19-23-15-23Q-2-20 8-23Q18-24 18-17V-4L20 0H6Q10-4 9-12Q7-16-2-15Q-11-16-12-8z",
                    "#383848")
        decal.mark(s, "M-16-21Q-2-18 9-21", "#b8c0d8", .5)
        decal.mark(s, "M-9-18q2-2 4 0t4 0t4 0t4 0M11-3q2-3 5 0M-17-10v-7M13.5-7a2 2.5 0 1 1 .1 0", GILT, .5)
        decal.mark(s, "M18-17h2", "#383848", 3)
        decal.shape(s, disc(20.5, -17, 2, 7.5), "#c8d0dc", .3)
        decal.mark(s, "M22-17h2v5h4", "#885838", 1.2)
        with s.layer(transform="translate(8 -23) scale(.65)"):
            spool(s, ROSE)
        decal.mark(s, "M7-26L-16-24L-14-12", ROSE, .2)


def button_jar(s):
    s.seed("buttons")
    with decal.upon(s, (0, 0, 0)):
        for _ in range(120):
            x, y = s.between(-4.4, 4.4), -s.between(1.3, 10)
            s.ellipse(x, y, 1.1, s.between(.6, 1.1), s.random.choice(THREADS), stroke="#685060", stroke_width=.1)
            decal.mark(s, f"M{x - .3:.1f} {y:.1f}h.01m.6 0h.01", "#584050", .25)
        s.path("M-4 0Q-6 0-6-2V-11Q-6-13-4-14H4Q6-13 6-11V-2Q6 0 4 0z", "#d8f4f8", fill_opacity=.25, stroke="#7898a8",
               stroke_width=.25)
        s.path("M-4.6-3V-11", stroke="#ffffff", stroke_width=.8, opacity=.7)
        decal.shape(s, "M-4.6-14h9.2v-2h-9.2z", GILT, .2)


def miguel(s):
    """A striped sock, with a thimble for a helmet, a button for a shield and a darning needle for a lance."""
    with decal.upon(s, (0, 0, 0), 1.25):
        for side in (-1, 1):
            for angle, color in zip((24, 44, 66), THREADS[side + 1::3]):
                x, y = side * (4 + 6 * sin(radians(angle))), -11 - 6 * cos(radians(angle))
                decal.mark(s, f"M{side * 4}-11L{x:.1f} {y:.1f}", "#687080", .22)
                decal.shape(s, disc(x, y, .6, .6), color, .1)
        decal.shape(s, "M-4-12Q-9-6-9 0H9Q9-6 4-12z", "#c84050", .2)
        decal.shape(s, "M-3-13Q-6.5-12-6.2-6Q-7 0-3 0H3Q7 0 6.2-6Q6.5-12 3-13z", "#b0a0d0", .2)
        decal.mark(s, "M-5.3-9.5Q0-8 5.3-9.5M-5.7-6.5Q0-5 5.7-6.5M-5.8-3.5Q0-2 5.8-3.5", LINEN, .8)
        decal.shape(s, disc(-3, -.6, 2.4, 1.3) + disc(3, -.6, 2.4, 1.3), "#8878b0", .2)
        decal.shape(s, disc(0, -15.6, 4.1, 3.7), "#f0e4dc", .2)
        decal.shape(s, "M-3-18L-2.3-22.5Q0-24.2 2.3-22.5L3-18zM-3.5-18.6h7v1.1h-7z", "#c8d0dc", .2)
        decal.mark(s, "".join(f"M{x} {y}h.01" for x in (-1.5, -.5, .5, 1.5) for y in (-19.6, -20.7, -21.8)),
                   "#687080", .4)
        decal.mark(s, "M-1.6-15.8h.01M1.6-15.8h.01", "#302838", 1.1)
        decal.mark(s, "M-1.1-14.2Q0-13.3 1.1-14.2", "#a04858", .28)
        decal.mark(s, "M-2.7-14.5h.01M2.7-14.5h.01", "#f8b8b8", 1.2)
        decal.mark(s, "M7.5 0L8.6-23a.4 1.2 0 1 1 .1 0", "#788090", .45)
        decal.shape(s, disc(7, -7, 1.7, 1.4), "#b0a0d0", .2)
        decal.shape(s, disc(-5, -5.5, 3.3, 3.3), "#f0c050", .2)
        decal.mark(s, disc(-5, -5.5, 2.5, 2.5) + "M-5.8-6.3l1.6 1.6m0-1.6l-1.6 1.6", "#a06830", .3)


def worktable(s):
    furniture.table(s, .98, .36, PINE, TABLE)
    with s.place(0, TABLE, 0):
        s.flat(quad((-.98, .98), 0, (-.36, .36)), s.fade((0, 0, .36), (0, 0, -.36), ("#fff4d8", .7), ("#fff4d8", 0)))
        with s.place(.42, .002, -.14, -12):
            s.face(quad((-.24, .24), 0, (-.15, .15)), "#f8ecd0")
            s.line(level(spline([(-.2, -.1), (-.15, .1), (0, .04), (.15, .1), (.2, -.1), (-.2, -.1)])), "#6878b0", .003,
                   stroke_dasharray="4 3")
            for side in (-1, 1):
                s.tube(level([(-.1, side * .03), (.06, -side * .025)], .004), "#b8c0d0", .009)
                s.tube(level(circle(.085, -side * .035, .026, 12) * 2, .004), "#c84050", .007)
        for x, z, radius, prop in ((-.62, .02, .2, sewing_machine), (.25, .04, .06, button_jar),
                                   (.01, -.03, .1, miguel)):
            with s.place(x, 0, z):
                with s.layer("multiply", blur=3):
                    s.flat(level([(-radius, .02), (radius, .02), (radius * .9, -.24), (-radius * .5, -.24)]), "#c8a8b8")
                prop(s)
        with s.place(.72, 0, .1, size=.7):
            books.pile(s, 3)
        for x, z in (scatter(s, .2, -.16, .08, .1) for _ in range(9)):
            s.face(level(circle(x, z, .013, 10), .003), s.random.choice(THREADS))
        for x, z, color in ((.42, .2, THREADS[5]), (.5, .14, THREADS[3]), (-.2, -.14, ROSE)):
            with decal.upon(s, (x, 0, z), .8):
                spool(s, color)
        s.line(level(spline([(-.2, -.14), (-.1, -.26), (.02, -.2), (-.04, -.17), (-.02, -.3), (.1, -.32)])), ROSE, .01)


def bunting(s):
    cord = swag((-1.08, 1.98, 2.7), (2, 2.4, 2.7), .04, 19)
    ornaments.bunting(s, cord, [mix(color, LINEN, .3) for color in THREADS[::2] + THREADS[1::2]], .15)


def paint(daylight):
    s = Stage(daylight, eye=(0, 1.12, 0), focal=660, horizon=262)
    view(s)
    s.light = replace(light.DAY_INDOORS, sun=(-.4, .7, -.55), shade="#a89cb8")
    with s.place(LEFT, 0, 0):
        floors.floorboards(s, RIGHT - LEFT, DEPTH, "#c89878")
    with s.place(0, 0, DEPTH):
        gable(s)
        for x, y, prop in ((-1.5, .98, spool_rack), (.78, 1.85, ribbons), (-.68, 1.87, hoops),
                           (.72, 1.15, pattern_pieces)):
            with s.place(x, y, 0):
                prop(s)
    eaves(s)
    with s.place(1.62, 0, 3.05):
        furniture.shelving(s, 1.2, 6, WHITEWASH, folded_cloth, bays=2)
    bunting(s)
    with s.place(-2.15, 0, 3):
        bolts(s)
    with s.place(-.7, 0, 1.75, -6):
        trunk(s)
    with s.place(1.3, 0, 2.4):
        dress_form(s)
    with s.place(-.08, 0, 1.55):
        worktable(s)
    effects.falloff(s, 490, 250, "#806898", "#ffe8d8")
    s.glow(500, 290, 460, 340, "#ffd890", .55, "soft-light")
    with effects.sun_at(s, SUN):
        effects.sunbeams(s, [upright(circle(*WINDOW, 12), DEPTH)], 2)
    s.glow(500, 200, 300, 260, "#ffd8a0", .3)
    effects.dust(s, 500, 250, 220, 150)
    return s.svg(bloom=.22)
