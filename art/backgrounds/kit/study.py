"""The furniture of rooms where people read and work, each piece about its own origin and facing the viewer."""
from math import cos, dist, sin, tau

from . import manor
from .canvas import spline, steps
from .color import mix
from .manor import GILT
from .stage import circle, level, quad, rounded, upright

INK, PAPER = "#403850", "#fff8e6"
SERIF = "EB Garamond"
BINDINGS = ("#a84440", "#386490", "#d0a050", "#40806c", "#e8d8b8", "#70507c", "#8c5038", "#c87050", "#304868")


def joinery(s, boxes, color):
    """Boxes of one wood, given as (xs, ys, zs) in any order."""
    for box in sorted(boxes, key=lambda b: -dist(s.world([sum(span) / 2 for span in b]), s.eye)):
        s.box(*box, color)


def scale(s, point):
    """Pixels per unit of the current prop, which may have been placed larger than life."""
    return s.scale(point) * dist(s.world((0, 1, 0)), s.world((0, 0, 0)))


def ball(s, centre, radius, color):
    (x, y), r = s.at(centre), radius * scale(s, centre)
    s.ellipse(x, y, r, r, s.ink or s.gradient((x - r * .6, y - r), (x + r * .6, y + r), mix(color, "#ffffff", .45),
                                              s.lit(color, .8), s.lit(mix(color, "#302040", .4), .2)))


def turned(s, profile, color, x=0, z=0, opacity=1):
    """A smooth round thing from (height, radius) pairs, listed from the bottom up."""
    if s.ink:
        return s.lathe(x, z, profile, color)
    (u, _), k = s.at((x, 0, z)), scale(s, (x, 0, z))
    reach = k * max(r for _, r in profile)
    paint = s.gradient((u - reach, 0), (u + reach, 0), s.lit(color, .6), mix(s.lit(color, 1), "#ffffff", .25),
                       s.lit(color, .8), s.lit(color, .4), s.lit(mix(color, INK, .3), .1))
    rings = [(s.at((x, y, z))[1], r * k) for y, r in profile]
    edge = s.lit(mix(color, INK, .6), .2)

    def rim(v, r, fill):
        s.ellipse(u, v, r, r * abs(v - s.horizon) / s.focal, fill, stroke=edge, stroke_width=.5)

    with s.layer(opacity=opacity):
        rim(*rings[0], paint)
        for side in (-1, 1):
            s.stroke([(u + side * r, v) for v, r in rings], edge, 1)
        rim(*rings[-1], paint)
        s.polygon([(u - r, v) for v, r in rings] + [(u + r, v) for v, r in rings[::-1]], paint)
        v, r = rings[-1] if rings[-1][0] > s.horizon else rings[0]
        if (v > s.horizon) == (v == rings[-1][0]):
            rim(v, r, s.lit(color, .9))


def table(s, half, deep, color, height=.76):
    leg = [(0, .025), (.1, .04), (.14, .025), (height * .66, .048), (height * .71, .03), (height - .1, .05)]
    for x, z in sorted(((x, z) for x in (.1 - half, half - .1) for z in (.1 - deep, deep - .1)),
                       key=lambda p: -dist(s.world((p[0], 0, p[1])), s.eye)):
        turned(s, leg, color, x, z)
    s.box((.05 - half, half - .05), (height - .15, height - .04), (.05 - deep, deep - .05), mix(color, "#302030", .2))
    s.box((-half, half), (height - .04, height), (-deep, deep), color)
    if not s.ink:
        for z in steps(.03 - deep, deep - .03, 14):
            grain = [(x, z + s.between(-.012, .012)) for x in steps(-half * s.between(.4, .98), half * .95, 5)]
            s.line(level(spline(grain, 3), height), "#502820", .002, opacity=.3)


def chair(s, color, seat=None):
    """A spindle-backed chair, which faces the viewer until it is turned."""
    def back():
        for x in steps(-.11, .11, 4):
            s.tube([(x, .46, .19), (x * 1.15, .88, .25)], color, .018)
        for x in (-.19, .19):
            s.tube([(x, .44, .18), (x * 1.1, .96, .26)], color, .036)
        s.box((-.2, .2), (.84, .93), (.235, .26), color)

    def base():
        for x in (-.18, .18):
            s.tube([(x * 1.07, .18, -.19), (x * 1.07, .18, .2)], color, .02)
            for z in (.18, -.17):
                s.tube([(x * 1.15, 0, z * 1.2), (x, .43, z)], color, .036)
        s.loft(*(level(rounded((-.22, .22), (-.22, .21), .06), y) for y in (.42, .455)), color)
        if seat:
            s.loft(*(level(rounded((-.19, .19), (-.19, .16), .07), y) for y in (.455, .49)), seat)

    from_behind = dist(s.world((0, 0, 1)), s.eye) < dist(s.world((0, 0, -1)), s.eye)
    for part in (base, back) if from_behind else (back, base):
        part()


def spines(s, xs, y, tall, colors=BINDINGS):
    """A shelf of books: matched sets, odd volumes, and here and there one leaning across a gap."""
    x = xs[0]
    while x < xs[1] - .06:
        color, thick, high = s.random.choice(colors), s.between(.03, .06), tall * s.between(.66, .95)
        for _ in range(s.random.choice((1, 1, 1, 2, 3, 6))):
            if x + thick > xs[1]:
                break
            s.flat(quad((x, x + thick * .9), (y, y + high), 0), s.lit(color, s.between(.35, .95), (x, y, 0)))
            for band, reach in ((.12, .03), (.68, .12)):
                s.flat(quad((x + .006, x + thick * .9 - .006), (y + high * band, y + high * (band + reach)), 0),
                       "#f0d898", opacity=.5)
            x += thick
        if s.between(0, 1) < .1 and x < xs[1] - .2:
            s.flat(upright([(x + .08, y), (x + .12, y + .01), (x + .04, y + tall * .7), (x, y + tall * .68)]),
                   s.lit(s.random.choice(colors), .7))
            x += .17


def shelving(s, width, rows, wood, contents=spines, pitch=.36, deep=.32, bays=1):
    """An open case with its front at z = 0; `contents(s, xs, y, headroom)` fills each shelf."""
    top, posts = rows * pitch + .12, steps(0, width, bays + 1)
    s.box((0, width), (0, top), (0, deep), wood)
    for xs in ((left + .04, right - .04) for left, right in zip(posts, posts[1:])):
        for y in (.12 + row * pitch for row in range(rows)):
            hollow = quad(xs, (y, y + pitch - .04), 0)
            s.flat(hollow, s.lit(mix(wood, "#201428", .66), .4, hollow[0]))
            contents(s, xs, y, pitch - .04)
            s.flat(quad(xs, (y + pitch * .7, y + pitch - .04), 0), "#201028", opacity=.22)
            s.line([(xs[0], y - .006, 0), (xs[1], y - .006, 0)], s.lit(mix(wood, "#ffe8c0", .4), .9), .007)
    s.box((-.04, width + .04), (top, top + .07), (-.05, deep), wood)


def drawers(s, width, height, deep, columns, rows, color):
    """A chest with its front at z = 0, and a card and a pull on every drawer."""
    s.box((0, width), (0, height), (0, deep), color)
    across, up = steps(.02, width - .02, columns + 1), steps(.08, height - .02, rows + 1)
    for left, right in zip(across, across[1:]):
        for foot, head in zip(up, up[1:]):
            x, y = (left + right) / 2, (foot + head) / 2
            s.flat(quad((left + .01, right - .01), (foot + .008, head - .008), 0),
                   s.lit(mix(color, "#ffe8c8", s.between(.02, .16)), .5), stroke=s.lit(mix(color, INK, .7), .1),
                   stroke_width=.7)
            s.flat(quad((x - .035, x + .035), (y, y + .032), 0), s.lit(PAPER, .7))
            s.line([(x - .035, y - .022, -.015), (x + .035, y - .022, -.015)], s.lit(GILT, .9), .014)
    s.box((-.02, width + .02), (height, height + .03), (-.03, deep), color)


def board(s, width, height, color, frame=None):
    """A poster, or with a frame a board, hung by its lower left corner."""
    s.flat(quad((0, width + .05), (-.06, height - .02), 0), "#201028", opacity=.2)
    if frame:
        s.box((-.045, width + .045), (-.045, height + .045), (-.025, 0), frame)
    s.flat(quad((0, width), (0, height), -.025 if frame else 0),
           s.fade((0, height, 0), (width, 0, 0), s.lit(color, .9), s.lit(color, .55)))


def sign(s, rows, width, size, color=PAPER, ink=INK, frame=None, font="Quicksand"):
    """A few centred lines of lettering, hung by the lower left corner."""
    board(s, width, size * (len(rows) * 1.2 + .5), color, frame)
    for i, row in enumerate(reversed(rows)):
        manor.label(s, row, (width / 2, size * (.52 + i * 1.2), -.025 if frame else 0), size, ink, font)


def open_book(s):
    s.box((-.2, .2), (0, .012), (-.14, .14), s.random.choice(BINDINGS))
    for side in (-1, 1):
        arc = [(side * x, y) for x, y in ((0, .018), (.05, .042), (.11, .04), (.19, .02))]
        s.flat([(x, y, -.13) for x, y in arc] + [(x, y, .13) for x, y in arc[::-1]], s.lit(PAPER, .85 + side * .15),
               stroke="#a08878", stroke_width=.4)
        for z in steps(-.1, .1, 7):
            s.line([(side * .03, .037, z), (side * .16, .032, z)], INK, .003, opacity=.45)


def green_lamp(s):
    """A brass reading lamp, lit."""
    turned(s, [(0, .085), (.025, .07), (.05, .014), (.17, .02), (.32, .01)], GILT)
    shade = upright(spline([(-.17, .3), (-.14, .38), (0, .43), (.14, .38), (.17, .3)]))
    s.flat(shade, s.fade((0, .43, 0), (0, .3, 0), "#0c5848", "#28a070", "#88e8a0"))
    s.line([(-.165, .3, 0), (.165, .3, 0)], "#fff4c0", .016)
    s.line([(.07, .3, 0), (.07, .2, 0)], GILT, .005)
    k = s.scale((0, 0, 0))
    s.glow(*s.at((0, .24, 0)), k * .5, k * .36, "#ffc868", .5)
    s.glow(*s.at((0, 0, 0)), k * .6, k * .13, "#ffd888", .75)


def pendant(s, drop, radius=.17):
    """A milk-glass globe on a brass rod, hung from the origin."""
    s.tube([(0, 0, 0), (0, -drop, 0)], GILT, .018)
    (x, y), r = s.at((0, -drop - radius, 0)), radius * s.scale((0, -drop, 0))
    s.ellipse(x, y, r, r, s.gradient((x, y - r), (x, y + r), "#f8cc80", "#fff4d0", "#fffcf0"))
    turned(s, [(-drop - radius * .25, radius * .62), (.06 - drop, .025)], GILT)
    s.glow(x, y, r * 3.6, r * 3.6, "#ffd088", .7)


def globe(s, radius):
    """A globe on a turned stand, with its centre three radii up."""
    r, y = radius, radius * 3
    turned(s, [(0, r * .75), (r * .15, r * .6), (r * .3, r * .1), (r, r * .22), (r * 1.9, r * .08)], manor.OAK)
    ball(s, (0, y, 0), r, "#70b8c0")
    (u, v), k = s.at((0, y, 0)), s.scale((0, y, 0)) * r
    with s.layer(clip=circle(u, v, k)):
        for dx, dy, size in ((-.5, -.4, .45), (-.2, .4, .33), (.6, -.1, .42)):
            s.polygon(coast(s, u + dx * k, v + dy * k, size * k), s.lit("#ecd090", .7))
        for rx in (.35, .75):
            s.ellipse(u, v, k * rx, k, "none", stroke=INK, stroke_width=.4, opacity=.4)
        s.glow(u + k * .7, v + k * .8, k * 1.5, k * 1.5, "#484070", .7, "multiply")
    s.stroke([(u + k * 1.12 * sin(a), v - k * 1.12 * cos(a)) for a in steps(.4, 3.6, 16)], s.lit(GILT, .8), k * .09)


def coast(s, x, y, radius):
    """The ragged outline of an island."""
    waves = [(n, s.between(0, tau)) for n in (2, 3, 5, 8, 13, 23)]
    reach = [(a, radius * (1 + sum(.42 / n ** .9 * sin(n * a + phase) for n, phase in waves)))
             for a in steps(0, tau, 90)]
    return [(x + r * cos(a), y + r * sin(a) * .8) for a, r in reach]


def bottle(s, tall, color):
    """A stoppered bottle with a paper label."""
    r = tall * .24
    shape = [(-r, 0), (-r, tall * .62), (-r * .4, tall * .78), (-r * .4, tall * .9)]
    s.flat(upright(shape + [(-x, y) for x, y in shape[::-1]]),
           s.fade((-r, 0, 0), (r, 0, 0), mix(color, "#ffffff", .4), color, mix(color, INK, .4)))
    s.flat(quad((-r * .55, r * .55), (tall * .88, tall), 0), s.lit("#e8e0d8", .6))
    s.flat(quad((-r * .7, r * .7), (tall * .18, tall * .45), 0), s.lit(PAPER, .8))


def bottles(colors):
    """Contents for `shelving`."""
    def fill(s, xs, y, headroom):
        x = xs[0]
        while (tall := headroom * s.between(.42, .82)) * .5 + x < xs[1]:
            with s.place(x + tall * .25, y, 0):
                bottle(s, tall, s.random.choice(colors))
            x += tall * .5 + s.between(.008, .04)
    return fill


def glass_doors(s, xs, ys, color, leaves=2):
    edges = steps(*xs, leaves + 1)
    for left, right in zip(edges, edges[1:]):
        door = quad((left + .02, right - .02), ys, -.01)
        s.flat(door, s.fade(door[3], door[1], *(("#e8ffff", a) for a in (.1, .4, .05, .25, .05, .1))))
        s.line(door + door[:1], s.lit(color, .6), .04)


def radiator(s, width):
    for y in (.2, .66):
        s.tube([(0, y, -.1), (width, y, -.1)], "#d8d4cc", .04)
    for x in steps(0, width, int(width / .075)):
        s.tube([(x, .14, -.12), (x, .72, -.12)], "#f4f0e4", .055)


def stool(s, height, color):
    for x, z in ((-1, 1), (1, 1), (-1, -1), (1, -1)):
        s.tube([(x * .17, 0, z * .17), (x * .1, height - .03, z * .1)], "#a8b0bc", .026)
    ring = level(circle(0, 0, .205), height * .35)
    s.tube(ring + ring[:1], "#a8b0bc", .014)
    turned(s, [(height - .045, .17), (height, .175)], color)


def blob_shadow(s, x, z, radius):
    for spread in steps(.6, 1.4, 6):
        s.flat(level(circle(x, z, radius * spread)), "#201028", opacity=.07)
