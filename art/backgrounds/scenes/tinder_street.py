"""Tinder Street: painted houses step down to the harbor, and the number 4 tram climbs up from it."""
from dataclasses import replace

from kit import floors, lamps, lettering, light, outdoors, plants, seaside, skies, solids, terrace
from kit.canvas import W
from kit.color import mix
from kit.geometry import circle, quad, rounded, scatter, spline, steps, upright
from kit.palette import GILT, IRON
from kit.stage import Stage

VARIANTS = {"residentialarea2_morning": light.MORNING}

FRONTS, KERBS, PARAPET, FOOT = -6.6, (-4.6, 2.6), 4.6, 68
TRACK, WIRE, HOUSE = -1.2, 5.6, 5.4
# Wall, door, how far the shutters are down, brick, window boxes; from the top of the hill.
HOUSES = (("#f0b8a0", "#388078", .3, False, None), ("#f8d888", "#386098", .25, False, "#e83850"),
          ("#98c8d0", "#c84848", 1, False, None), ("#d88064", "#305850", .3, True, "#fff0f0"),
          ("#fcecd4", "#7858a0", .5, False, "#f06090"), ("#b0cc9c", "#c86838", .2, False, None))


def ground(z):
    return -.115 * z


def strip(xs, zs, lift=0):
    return [(x, ground(z) + lift, z) for x, _, z in quad(xs, 0, zs)]


def bay(s):
    skies.backdrop(s)
    skies.cirrus(s, 10, 110, 9)
    skies.cumulus(s, (560, 228, 110, 120), (790, 232, 130, 85))
    s.rect(0, s.horizon, W, 420, s.gradient((0, s.horizon), (0, 330), "#90d0ec", "#3c9cd8", "#2878c0"))
    s.polygon(spline([(420, 256), (450, 212), (540, 222), (610, 240), (676, 247), (660, 254), (560, 256)]), "#84b0c4")
    seaside.far_lighthouse(s, 652, 248)
    s.seed("glitter")
    for _ in range(220):
        s.ellipse(*scatter(s, 780, 275, 230, 36), s.between(1, 6), .4, "#ffffff", opacity=s.between(.2, .9))
    seaside.sails(s, (712, 272, 14), (630, 284, 17), (790, 258, 9), (905, 280, 15))


def lower_town(s):
    s.seed("town")
    for z in (215, 185, 160, 138, 118, 100, 84, 70, 58):
        for x in range(int(z * .55), -26 if z > FOOT else 10, -9):
            with s.place(x + s.between(-2, 2), -15 - z * .07 + s.between(-1, 1.5), z, s.between(-25, 25)):
                s.box((0, 7), (-8, 4), (0, 6), s.random.choice(HOUSES)[0])
                s.loft(quad((-.4, 7.4), 4, (-.4, 6.4)), quad((.6, 6.4), 6, (2.9, 3.1)),
                       s.random.choice(("#d87050", "#c86050", terrace.SLATE)))
                s.box((1, 1.8), (5.2, 7), (2, 2.8), "#e8b090")
                for u, y in ((u, y) for u in (1, 3, 5) for y in (-1, 1.8)):
                    s.flat(quad((u, u + 1), (y, y + 1.3), 0), s.lit("#6880a8", .5, (0, 0, 0)))
                if s.between(0, 1) < .4:
                    plants.foliage(s, (8, 3, -2), 3.6, 3, s.light.autumn, 7, .2)


def roadway(s):
    s.flat(strip((FRONTS, PARAPET), (1, FOOT)), s.fade((0, 0, 4), (0, ground(FOOT), FOOT), "#8c8090", "#d0c4c0"))
    floors.cobbles(s, (KERBS[0] - .3, KERBS[1] + .5), (3, 34), "#e0ccbc", .26, ground)
    for x in (TRACK - .6, TRACK + .6):
        s.flat(strip((x - .09, x + .09), (1, FOOT)), "#605870")
        s.flat(strip((x - .02, x + .04), (1, FOOT)), "#f0f4fc")
    for xs, kerb in (((FRONTS, KERBS[0]), KERBS[0]), ((KERBS[1], PARAPET), KERBS[1])):
        s.flat(strip((xs[0], xs[1] + .12), (1, FOOT)), "#787088")
        for z in range(1, FOOT):
            for x in (xs[0], xs[0] + 1):
                s.flat(strip((x, x + .98), (z, z + .97), .08), s.lit("#f0dcc4", s.between(.8, 1)))
            s.flat(strip((kerb - .1, kerb + .1), (z, z + .97), .08), s.lit("#f0ece8", s.between(.7, 1)))
    s.flat(strip((1.95, 2.45), (7, 7.7)), "#403c54")
    for z in steps(7.05, 7.6, 6):
        s.flat(strip((1.98, 2.42), (z, z + .05)), "#9898ac")
    with s.layer("multiply", blur=1.1, opacity=.75):
        s.flat(strip((TRACK - 2.4, TRACK + 1), (17.4, 26)), s.light.cast)
        for x, z, reach in ((3.75, 7, 3.2), (3, 11.5, 7.5), (3, 24, 7.5)):
            s.line([(x - t, ground(z + t * .42), z + t * .42) for t in (0, reach)], s.light.cast, .035)
        s.flat(strip((0, .8), (8, 8.7)), s.light.cast)
        for x, z, radius in ((3, 4.6, 1.7), (-1.5, 3.4, 1.5)):
            for u, w in (scatter(s, x, z, radius, radius * .8) for _ in range(420)):
                s.flat([(a, ground(b), b) for a, b in circle(u, w, s.between(.025, .12), 8)], s.light.cast)
    for _ in range(260):
        z = s.between(4, 24)
        with s.place(0, ground(z) + .05, 0):
            plants.fallen_leaves(s, [(s.random.choice(KERBS) + s.random.gauss(0, .55), z)], .065)


def houses(s):
    for i in range(11, -1, -1):
        z = 3.2 + i * HOUSE
        s.seed(i)
        with s.place(FRONTS, ground(z + .6), z, -90):
            s.face(upright([(0, .1), (HOUSE, ground(HOUSE - .6)), (HOUSE, .1)], -.04), terrace.FOOTING)
            for y in (-.15, -.33):
                s.line([(y / ground(1) + .6, y, -.04), (HOUSE, y, -.04)], "#706078", .015, opacity=.6)
            terrace.house(s, HOUSE, *HOUSES[i % len(HOUSES)])
            solids.turned(s, [(-.15, .16), (.3, .23)], "#d88058", 2.5, -.4)
            plants.foliage(s, (2.5, .7, -.4), .4, .5, s.light.autumn if i % 2 else None, 8, .15, .04)


def tram(s):
    s.tube([(0, 3, 3), (0, WIRE - .7, 6)], IRON, .06)
    s.box((-.85, .85), (0, .5), (.4, 6), "#383848")
    for ys, color in (((.4, 1.45), "#d04840"), ((1.45, 2.75), "#fff0d0")):
        s.loft(*([(x, y + ground(z), z) for x, _, z in quad((-1.05, 1.05), 0, (0, 7))] for y in ys), color)
    for z in steps(.3, 5.9, 6):
        s.flat([(x, y + ground(w), w) for x, y, w in quad(1.05, (1.6, 2.5), (z, z + .85))], "#5078a8")
    s.face(upright(spline([(-1.15, 2.72), (-.9, 3), (0, 3.14), (.9, 3), (1.15, 2.72)]), -.1), "#8890a0")
    for xs in ((-.94, -.48), (-.4, .4), (.48, .94)):
        s.flat(upright(rounded(xs, (1.56, 2.52), .08)), s.fade((0, 2.5, 0), (.2, 1.5, 0), "#a8dcf4", "#304068"))
    s.flat(quad((-.75, .75), (2.62, 2.95), -.12), "#282838")
    lettering.label(s, "4 HILLTOP", (0, 2.69, -.12), .25, "#ffe090")
    for y in (.56, 1.36):
        s.line([(-1, y, 0), (1, y, 0)], GILT, .04)
    solids.ball(s, (0, .96, 0), .2, GILT)
    solids.ball(s, (0, .96, -.05), .14, "#ffffff")
    s.box((-1.1, 1.1), (.28, .42), (-.2, 0), IRON)


def wires(s):
    poles = (52, 38, 24, 11.5)
    for z in poles:
        with s.place(0, ground(z), z):
            s.lathe(3, 0, [(0, .14), (1, .12), (1.1, .075), (7, .05), (7.1, .1), (7.4, .01)], IRON, 8)
            s.tube(upright([(3, 6), (TRACK - .3, 6)]), IRON, .06)
            s.tube(upright(spline([(3, 5), (2.6, 5.65), (1.6, 5.98)])), IRON, .035)
            s.tube(upright(circle(2.76, 5.78, .17) * 2), IRON, .025)
            s.line(upright([(3, 6.9), (TRACK, 6), (TRACK, WIRE)]), "#384058", .018)
            s.line(upright(spline([(TRACK, 6), (-4, 5.85), (FRONTS, 6)])), "#384058", .014)
    for x, y in ((TRACK, WIRE), (3, 6.7)):
        s.stroke(s.project([(x, y + ground(z), z) for z in (1, poles[0])], False), "#384058", .9)


def hillside(s):
    for z in (56, 44):
        s.seed(z)
        plants.foliage(s, (6.8, ground(z) + 1.2, z), 2.6, 2.4, s.light.autumn, 14, .15)
    for z in (27, 21, 16, 12.5, 9, 7):
        plants.foliage(s, (6.3, ground(z) - .3, z), 1.5, 1, s.light.autumn if z % 3 else None, 12, .15, .06)


def parapet(s):
    for z in range(FOOT - 2, 2, -2):
        s.loft(strip((PARAPET, PARAPET + .3), (z, z + 2)), strip((PARAPET, PARAPET + .3), (z, z + 2), .35), "#e8d4bc")
        for w in steps(z + 2, z, 9):
            s.tube([(PARAPET, ground(w) + y, w) for y in (.35, 1.15)], IRON, .025)
        s.tube([(PARAPET, ground(w) + 1.15, w) for w in (z + 2, z)], IRON, .05)
    with s.place(3.9, ground(13.5), 13.5, 75):
        outdoors.bench(s)


def corner(s):
    with s.place(-4.9, ground(12.4), 12.4):
        lamps.street_lamp(s)
    s.seed("bough")
    plants.foliage(s, (5.9, 4.9, 9), 2.3, 1.3, s.light.autumn, 34, .2, .06)
    s.light = replace(s.light, sun=(.3, .4, -.85))
    with s.place(3.75, ground(7), 7, 8):
        outdoors.curfew_sign(s, 2.85)
        with s.place(-.62, 3.28, 0):
            s.face(quad((0, 1.24), (0, .26), 0), "#286058")
            lettering.label(s, "TINDER STREET", (.62, .08, 0), .135, terrace.TRIM)


def paint(daylight):
    s = Stage(replace(daylight, sun=(.72, .62, -.3)), eye=(1.2, 1.8, 0), turn=-9, focal=640, horizon=238)
    bay(s)
    lower_town(s)
    hillside(s)
    roadway(s)
    houses(s)
    parapet(s)
    with s.place(TRACK, ground(18), 18):
        tram(s)
    wires(s)
    corner(s)
    plants.falling_leaves(s, 22)
    s.glow(900, 60, 620, 420, mix(daylight.key, "#ffc880", .5), .22)
    return s.svg(bloom=.18)
