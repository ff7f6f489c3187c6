"""School furniture and teaching aids, each about its own origin and facing the viewer."""
from . import books, decal, effects, lettering, solids
from .canvas import disc
from .color import mix
from .geometry import circle, level, quad, rounded, spline, steps, upright
from .palette import INK, STEEL

WOOD, FRAME, BONE = "#dfa468", "#dfe4ea", "#fff6e4"
DESK_HEIGHT = .72
DESK_TOP = level(rounded((-.32, .32), (-.22, .22), .04), DESK_HEIGHT)


def desk(s):
    for z in (.18, -.18):
        for x in (-.28, .28):
            s.tube([(x * 1.04, 0, z * 1.1), (x, .68, z)], STEEL, .026)
            s.line([(x * 1.04, 0, z * 1.1), (x * 1.04, .025, z * 1.1)], "#484458", .03)
        if z > 0:
            s.tube(level([(-.29, -.19), (-.29, z), (.29, z), (.29, -.19)], .16), STEEL, .02)
    s.box((-.26, .26), (.59, .7), (-.18, .19), "#9098a4")
    s.flat(quad((-.245, .245), (.602, .69), -.18), "#3c3850")
    s.flat([(x, y - .024, z) for x, y, z in DESK_TOP], s.lit("#8c5838", .3), stroke=s.ink or "#583c38", stroke_width=.5)
    s.face(DESK_TOP, WOOD)
    if not s.ink:
        s.flat(DESK_TOP, s.fade((-.3, .72, .22), (.1, .72, -.22), ("#f4f4ff", .5), ("#f4f4ff", 0)))
        for z in steps(-.18, .18, 9):
            grain = [(x, z + s.between(-.012, .012)) for x in steps(s.between(-.3, -.1), s.between(.1, .3), 4)]
            s.line(level(spline(grain, 3), DESK_HEIGHT), "#a06838", .002, opacity=.35)
        s.line(DESK_TOP[3:9], "#fff0d0", .005, opacity=.8)


def chair(s):
    for x in (-.17, .17):
        s.tube([(x * 1.1, 0, .19), (x, .38, .15), (x, .4, .1), (x, .4, -.16)], STEEL, .022)
        s.tube([(x * 1.08, .15, .17), (x * 1.08, .15, -.21)], STEEL, .016)
    seat = rounded((-.19, .19), (-.17, .19), .06)
    s.flat(level(seat, .405), s.lit("#8c5838", .3))
    s.face(level(seat, .425), WOOD)
    s.flat(upright(rounded((-.207, .2), (.61, .8), .04), -.204), "#ffe2b0")
    back = upright(rounded((-.2, .205), (.605, .795), .04), -.212)
    s.face(back, "#d8985c")
    for y in steps(.63, .77, 7):
        grain = [(x, y + s.between(-.006, .006)) for x in steps(s.between(-.19, -.05), s.between(.05, .19), 4)]
        s.line(upright(spline(grain, 3), -.212), "#905830", .002, opacity=.25)
    s.flat(back, s.fade((-.2, .8, -.2), (0, .6, -.2), ("#ffe0b0", .4), ("#c08058", 0), ("#583048", .25)))
    for x in (-.16, .16):
        s.tube([(x * 1.15, 0, -.25), (x, .4, -.18), (x, .76, -.225)], STEEL, .022)
        for y in (.65, .73):
            s.flat(upright(circle(x, y, .005, 6), -.23), "#505068")
        s.line([(x * 1.15, 0, -.25), (x * 1.15, .025, -.25)], "#484458", .026)


def satchel(s, color):
    s.tube(spline([(0, .5, -.06), (0, .6, -.03), (0, .6, .03), (0, .5, .06)]), color, .014)
    with s.place(0, 0, 0, turn=-90):
        for depth in steps(.03, -.04, 20):
            s.flat(upright(rounded((-.18, .18), (.24, .51), .04), depth), s.lit(color, .75))
        s.face(upright(rounded((-.18, .18), (.24, .5), .04), -.045), color)
        s.face(upright(rounded((-.18, .18), (.36, .51), .035), -.052), color)
        for x in (-.1, .1):
            s.line([(x, .5, -.055), (x, .3, -.055)], s.lit(mix(color, "#000000", .3), .2), .014)
            s.face(quad((x - .015, x + .015), (.345, .375), -.058), "#ffe8a0")


def window(s, width, sill, head):
    """Four sliding panes under a row of transom lights."""
    transom = head - .48
    s.flat(quad((0, width), (sill, head), 0), "#ffffff", opacity=.12)
    for x in steps(width, 0, 5):
        s.box((x - .02, x + .02), (sill, head), (-.02, .02), FRAME)
        s.line([(x - .02, sill, .012), (x - .02, head, .012)], "#fff8e0", .012)
    for y, half in ((sill, .03), (transom, .035), (head, .03)):
        s.box((0, width), (y - half, y + half), (-.035, .02), FRAME)
    s.tube([(0, sill + .3, -.08), (width, sill + .3, -.08)], FRAME, .025)


def notice(s, x, y, width, height, color="#fffdf4"):
    s.flat(quad((x + .012, x + width + .012), (y - .014, y + height - .01), 0), "#40304c", opacity=.25)
    s.flat(quad((x, x + width), (y, y + height), 0), s.lit(color, .6))
    s.flat(quad((x + .03, x + width - .03), (y + height - .08, y + height - .045), 0),
           s.random.choice(books.COVERS[:4]))
    for row in steps(y + .04, y + height - .12, int(height * 18)):
        s.line([(x + .03, row, 0), (x + width * s.between(.55, .9), row, 0)], "#787490", .006, opacity=.7)
    s.flat(upright(circle(x + width / 2, y + height - .018, .01, 8)), "#d84848")


def skeleton(s):
    """On a stand and waving, with its eyes 1.54 up."""
    effects.blob_shadow(s, 0, 0, .24)
    solids.turned(s, [(0, .2), (.04, .18), (.06, .015), (1.4, .012)], STEEL)
    ribs = "".join(f"M0 {y}q{side * w} -3 {side * w} 5" for side in (-1, 1)
                   for y, w in ((-132, 10), (-127, 12), (-122, 13), (-117, 12.5), (-112, 11)))
    limbs = ("M0-140V-92M-16-135H16M-16-134L-20-109M-20-106L-19-84M16-134L23-112M24-113L33-131"
             "M-8-86L-8-52M8-86L8-52M-8-48L-7-16L-13-13M8-48L7-16L13-13")
    fingers = "M33-131l-2-8M33-131l1-9M33-131l4-8M33-131l6-5M-19-84l-3 8M-19-84v9M-19-84l3 7"
    with decal.upon(s, (0, 0, -.03)):
        for d, width in ((limbs, 2.8), (ribs, 2), (fingers, 1.1)):
            decal.mark(s, d, "#887068", width + 1)
            decal.mark(s, d, BONE, width)
        decal.shape(s, "M0-94Q-15-104-12-91L-4-82H4L12-91Q15-104 0-94", BONE)
        decal.shape(s, "M-6-143V-147Q-11-149-10-157Q-9-166 0-166Q9-166 10-157Q11-149 6-147V-143Q0-139-6-143", BONE)
        s.path(disc(-4, -154, 2.5, 2.8) + disc(4, -154, 2.5, 2.8) + "M0-151l1.3 2.4h-2.6z", "#685868")
        decal.mark(s, "M-4.5-146Q0-143 4.5-146", "#685868", .6)


def periodic_table(s):
    """A wall chart 1.95 wide, hung by its lower left corner."""
    lettering.board(s, 1.95, 1.2, "#ffffff")
    lettering.label(s, "THE ELEMENTS", (.82, 1.02, 0), .11, INK)
    for row, (left, right) in enumerate(((1, 1), (2, 6), (2, 6), *((9, 9),) * 4)):
        for column in (*range(left), *range(18 - right, 18)):
            color = ("#f08880" if column < 2 else "#f8d078" if column < 12 else "#b098e0" if column == 17
                     else "#80c8e8" if column - row > 11 else "#98d098")
            x, y = .075 + column * .1, 1 - row * .11
            s.flat(quad((x, x + .09), (y, y + .1), 0), s.lit(color, .85))
            s.line([(x + .03, y + .055, 0), (x + .06, y + .055, 0)], INK, .018, opacity=.45)
    for x in steps(.3, 1.65, 14):
        for y, color in ((.17, "#f0a8c8"), (.06, "#90d8c8")):
            s.flat(quad((x, x + .09), (y, y + .09), 0), s.lit(color, .85))
