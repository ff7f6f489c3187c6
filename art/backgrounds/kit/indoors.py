"""School furniture and fittings, each drawn about its own origin and facing the viewer."""
from math import cos, sin, tau

from . import nature
from .canvas import spline, steps
from .color import mix, ramp
from .stage import circle, clock_hands, level, quad, rounded, upright

STEEL, WOOD, FRAME = "#b8c0c8", "#dfa468", "#dfe4ea"
BOOKS = ("#c8584c", "#4a78a8", "#e8c060", "#5a9878", "#f0e8d8", "#8868a0")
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


def book_pile(s, count):
    for i in range(count):
        with s.place(0, i * .026, 0, turn=s.between(-14, 14)):
            s.box((-.085, .085), (0, .02), (-.115, .115), "#fffaf0")
            s.box((-.09, .09), (.02, .026), (-.12, .12), s.random.choice(BOOKS))


def bookcase(s, width, shelves):
    s.box((0, width), (0, shelves * .36 + .08), (0, .35), "#c89868")
    for y in (.07 + .36 * i for i in range(shelves)):
        s.flat(quad((.03, width - .03), (y, y + .32), 0), "#54404c")
        x = .04
        while x < width - .08:
            thick = s.between(.025, .055)
            s.face(quad((x, x + thick), (y, y + s.between(.2, .29)), 0), s.random.choice(BOOKS))
            label = y + s.between(.08, .17)
            s.flat(quad((x, x + thick), (label, label + .02), 0), "#f0e8e0", opacity=.6)
            x += thick


def pot_plant(s, size):
    s.lathe(0, 0, [(0, size * .3), (size * .7, size * .42)], "#e0946c")
    (x, y), k = s.at((0, size * .7, 0)), size * s.scale((0, 0, 0))
    for tone in steps(.2, .9, 46):
        lean, reach = s.between(-1.25, 1.25), s.between(.35, 1.35) * k
        tip = (x + reach * sin(lean) * .7, y - reach * cos(lean))
        s.stroke([(x, y), tip], s.light.leaf[2], .4)
        s.path(nature.leaf(*tip, k * .2, lean * 1.5 + tau / 4), ramp(s.light.leaf, tone),
               stroke=s.light.leaf[1], stroke_width=.25)


def writing(s, x, y, length, size, color):
    """A line of looped marks that reads as handwriting from across a room."""
    end = x + length
    while x < end:
        word = []
        for _ in range(s.random.randint(2, 6)):
            tall, loop = s.random.choice(((.45, .02), (.45, .17), (.4, -.1), (.5, .22), (1.05, .2), (-.55, .18)))
            for t in steps(0, .9, 10):
                rise = size * tall * (1 - cos(t * tau)) / 2
                word.append((x + size * (t * .45 + loop * sin(t * tau)) + rise * .25, y + rise))
            x += size * .45
        s.line(upright(word), color, size * .1, opacity=.8)
        x += size * .55


def painting(s, width, height):
    """A framed view of a snow-capped mountain."""
    s.box((-.04, width + .04), (-.04, height + .04), (-.02, 0), "#a87850")
    s.flat(quad((0, width), (0, height), -.02), s.fade((0, height, 0), (0, 0, 0), "#8cb0d4", "#f4d8c8"))
    for color, shape in (("#7c88b4", ((.2, 0), (.47, .5), (.56, .8), (.63, .8), (.73, .48), (1, .1), (1, 0))),
                         ("#f0ecf0", ((.49, .56), (.56, .8), (.63, .8), (.71, .55),
                                      (.63, .62), (.58, .52), (.55, .62))),
                         ("#648c80", ((0, 0), (0, .34), (.2, .28), (.5, .1), (1, .2), (1, 0)))):
        s.flat(upright([(u * width, v * height) for u, v in shape], -.02), color)


def globe(s):
    s.lathe(0, 0, [(0, .08), (.02, .02), (.08, .012)], "#c8a050")
    (x, y), r = s.at((0, .21, 0)), s.scale((0, 0, 0)) * .13
    s.ellipse(x, y, r, r, s.gradient((x - r, y - r), (x + r, y + r), "#b8e4f4", "#4c80b8", "#3c4c88"))
    for _ in range(14):
        s.ellipse(*nature.scatter(s, x, y, r * .7, r * .7), r * .22, r * .15, "#b0c888")
    s.line(upright(circle(0, .21, .15)[:8]), "#b08848", .012)


def notice(s, x, y, width, height, color="#fffdf4"):
    s.flat(quad((x + .012, x + width + .012), (y - .014, y + height - .01), 0), "#40304c", opacity=.25)
    s.flat(quad((x, x + width), (y, y + height), 0), s.lit(color, .6))
    s.flat(quad((x + .03, x + width - .03), (y + height - .08, y + height - .045), 0), s.random.choice(BOOKS[:4]))
    for row in steps(y + .04, y + height - .12, int(height * 18)):
        s.line([(x + .03, row, 0), (x + width * s.between(.55, .9), row, 0)], "#787490", .006, opacity=.7)
    s.flat(upright(circle(x + width / 2, y + height - .018, .01, 8)), "#d84848")


def clock(s, radius):
    s.flat(upright(circle(.025, -.025, radius * 1.12)), "#504868", opacity=.25)
    s.flat(upright(circle(0, 0, radius * 1.12)), "#6c7088")
    s.flat(upright(circle(0, 0, radius)), "#f6f4f4")
    for outer, inner in zip(circle(0, 0, radius * .9, 12), circle(0, 0, radius * .76, 12)):
        s.line(upright([outer, inner]), "#404058", .009)
    s.line(upright(clock_hands(0, 0, radius, s.light.hour)), "#303048", .014)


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


def curtain(s, width, top, bottom, billow=0):
    """Sheer cloth, lit from behind; a breeze lifts its hem by `billow`."""
    def fold(t):
        wave = sin(t * tau * 5 + 2 * sin(t * 9))
        return [(t * width * (1 + billow * d * d * 1.2), top + (bottom - top) * d + billow * t * d ** 3 * .3,
                 -.16 - .04 * wave * (.4 + d) - billow * d * d * (.25 + .6 * t)) for d in steps(0, 1, 10)]

    for t in steps(1, .0125, 80):
        shade = .5 + .5 * cos(t * tau * 5 + 2 * sin(t * 9))
        paint = s.fade((0, top, 0), (0, bottom, 0), mix("#e4d8cc", "#aca0b0", shade),
                       mix("#fff8e0", "#d8c4b4", shade), mix("#fffae8", "#e4d0b8", shade))
        s.flat(fold(t) + fold(t - .016)[::-1], paint)


def ceiling_light(s):
    s.box((-.64, .64), (-.05, 0), (-.11, .11), "#f4f4f8")
    for z in (.05, -.05):
        s.line([(-.58, -.075, z), (.58, -.075, z)], "#9c9cb4", .042)
        s.line([(-.56, -.075, z), (.56, -.075, z)], "#fbfbff", .03)
