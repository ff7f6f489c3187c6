"""The Regal from the back of the stalls, with the title card of Three Against the Dark on the screen."""
from dataclasses import replace
from math import cos, pi, sin

from kit import decal, drapery, effects, lettering, light, solids
from kit.color import mix
from kit.geometry import arch, circle, crown, quad, rounded, spline, steps, upright
from kit.palette import GILT
from kit.stage import Stage
from kit.typeface import SERIF

VARIANTS = {"cinema": light.NIGHT}

HALF, HEIGHT, DEPTH = 7.5, 11, 15
SCREEN = (-4, 4), (1.7, 6.1)
VELVET, WALL, PEACOCK = "#c82c40", "#8c3c48", "#206068"
ROWS = steps(11.6, 2.6, 10)


def rake(z):
    return max(0, 12 - z) * .16


def heroes(s):
    """The sword, the bow, the hourglass and the horse, against the dawn."""
    ink = "#1c1838"
    s.path("M-220 120V92Q-130 84-90 70Q-20 58 60 68Q120 84 220 88V120z", ink)
    s.path("M-3 14Q-20 4-36 12L-30 15L-38 21Q-18 14-3 19z", "#e03838")
    for x in (-46, 0, 46):
        s.ellipse(x, 9 + abs(x) * .12, 5.5, 6.5, ink)
    s.path("M-7 6L-9-1L-4 2L-2-4L2 1L7-2L6 6zM-9 17H9L7 38L14 65H8L0 45L-8 65H-14L-6 38z"
           "M-51 10L-40 8L-41 21L-35 46L-40 46L-36 68H-41L-46 50L-53 68H-58L-53 46L-58 45L-52 22z"
           "M41 12Q46 4 52 12L56 26L64 68H35L39 24z", ink)
    s.path("M8 19L17 10L19 0M-8 20L-14 34M-50 26H-70M42 27L31 32M52 26L68 30", stroke=ink, stroke_width=4)
    s.path("M14-1L25 1M69 68V12M-64 6Q-80 26-64 46M-64 6L-52 26L-64 46", stroke=ink, stroke_width=1.6)
    s.path("M18 0L23-26L22 1z", "#ffffff")
    s.path("M64 0H74L64 13H74z", "#fff0a0", stroke=ink, stroke_width=1.2)
    s.path("M112 80L114 60L110 50L107 40L99 44L96 41L105 29L106 24L110 28Q118 32 122 44H142Q156 42 156 68L149 52"
           "L148 86H145L142 62H122L118 81z", ink)


def picture(s):
    with s.layer(clip=s.project(quad(*SCREEN, 0))), decal.upon(s, (0, 3.9, 0), 2):
        s.rect(-220, -120, 440, 240, s.gradient((0, -110), (0, 85), "#303880", "#7868b8", "#f8a890", "#fff0b8"))
        rays = circle(0, 60, 320, 40)
        for a, b in zip(rays[::2], rays[1::2]):
            s.polygon([(0, 60), a, b], "#fff8e0", opacity=.12)
        s.glow(0, 50, 150, 90, "#fffce0", 1, None)
        for side in (-1, 1):
            for y, r in ((-100, 56), (-50, 36), (-5, 28), (35, 34), (70, 40)):
                s.ellipse(side * (205 - r * .3), y, r, r * .8, "#382c68", opacity=.85)
            for x in (172, 186):
                s.ellipse(side * x, -48 + side * 6, 4, 2, "#ffe060")
        heroes(s)
        for drop, color in ((2, "#402050"), (0, "#fff4c0")):
            lettering.words(s, "THREE AGAINST", drop, -62 + drop, 30, color, SERIF)
            lettering.words(s, "THE DARK", drop, -30 + drop, 34, color, SERIF)
    s.flat(quad(*SCREEN, 0), "none", stroke="#180c20", stroke_width=3)


def curtains(s):
    for side in (-1, 1):
        drapery.cloth(s, [[(side * (5.2 - reach * share), y, -.3) for reach, y in
                           ((1.9, 7.3), (1.6, 5.6), (1.2, 3.8), (.85, 2.8), (1.1, 1.8), (1.2, 1))] for share in (0, 1)],
                      VELVET, 5, .1, 40)
        s.tube([(side * 5.2, 3, -.5), (side * 4.35, 2.75, -.5)], GILT, .1)
    for x in (-4, 4, -2, 2, 0):
        for sag in steps(1.15, .15, 6):
            swag = upright(spline([(x - 1.1, 7.3), (x - .75, 7.3 - sag * .8), (x, 7.3 - sag), (x + .75, 7.3 - sag * .8),
                                   (x + 1.1, 7.3)]), -.5)
            if sag > 1:
                s.line(swag, GILT, .16)
            s.flat(swag, s.fade((x, 7.3 - sag, 0), (x, 7.6 - sag, 0), "#d03c48", "#701830"))


def proscenium(s):
    s.flat(quad((-HALF, HALF), (0, HEIGHT), 0), s.fade((0, HEIGHT, 0), (0, 0, 0), "#401c38", WALL))
    for a in steps(0, pi, 41):
        s.line([(0, 5, 0), (7.4 * cos(a), 5 + 5 * sin(a), 0)], GILT, .04, opacity=.45)
    s.flat(quad((-5.2, 5.2), (1, 7.3), 0), "#180c20")
    picture(s)
    curtains(s)
    for grow, width, color in ((.4, .85, "#683828"), (.4, .7, "#c88c48"), (.4, .36, PEACOCK), (.05, .08, "#ffe0a0"),
                               (.74, .06, "#ffe0a0")):
        frame = rounded((-5.1 - grow, 5.1 + grow), (-2, 7.2 + grow), .5 + grow)
        s.line(upright(frame[12:] + frame[:12], -.6), color, width)
    for x, y in [(x, 7.6) for x in steps(-4.6, 4.6, 21)] + [(x, y) for x in (-5.5, 5.5) for y in steps(1.2, 6.7, 13)]:
        s.glow(*s.at((x, y, -.6)), 10, 10, "#ffc060", .8, None)
        s.ellipse(*s.at((x, y, -.6)), 2.4, 2.4, "#fff8d8")
    with decal.upon(s, (0, 7.65, -.7)):
        s.polygon([(x, -y) for x, y in crown(0, 35, 52)], GILT, stroke="#784020", stroke_width=3)
        s.polygon(rounded((-150, 150), (-40, 44), 30), "#581830", stroke=GILT, stroke_width=8)
        lettering.words(s, "REGAL", 0, 24, 68, "#ffe4a0", SERIF)
    s.box((-6, 6), (0, 1), (-1.4, 0), "#784038")
    for x in steps(-5.9, 4.9, 10):
        s.flat(quad((x, x + 1), (.2, .75), -1.4), "#481c28", stroke="#a86c40", stroke_width=1)
    for x in steps(-5, 5, 13):
        s.glow(*s.at((x, 1.15, -1.2)), 26, 20, "#ffb868", .8, None)
        s.flat(upright(arch(x, .13, 1, 1), -1.35), "#583020")


def fan_lamp(s, x, y):
    with decal.upon(s, (x, y, -.15)):
        s.glow(0, -70, 150, 210, "#ffa858", .85, None)
        for lean in (-50, 50, -25, 25, 0):
            s.path("M0 0L-13-58Q0-76 13-58z", "#fff0c0", stroke="#c88040", stroke_width=2, transform=f"rotate({lean})")
        s.path("M-16-8H16L0 30z", GILT)


def box_seat(s, x):
    """A curtained box with a gilded bow front."""
    s.flat(upright(arch(x, 1.05, 4, 6.2)), s.fade((x, 7, 0), (x, 4, 0), "#301028", "#d88048"), stroke=GILT,
           stroke_width=3)
    for side in (-1, 1):
        s.flat(upright(spline([(x, 7.2), (x + side * .35, 6), (x + side * .85, 5.2), (x + side * .75, 4)])
                       + [(x + side * 1.03, 4), (x + side * 1.03, 6.3), (x + side * .7, 6.95)]),
               s.fade((x, 0, 0), (x + side, 0, 0), *("#b82c40", "#681830") * 3))
    solids.turned(s, [(2.9, .1), (3.2, .3), (3.5, .85), (3.6, 1)], "#c08848", x, -.1)
    s.lathe(x, -.1, [(3.6, 1), (3.7, 1.05), (4.4, 1.05)], "#e0b070", 20)
    bow = circle(x, -.1, 1.06, 20)[10:] + [(x + 1.06, -.1)]
    for u, w in bow:
        s.line([(u, 3.82, w), (u, 4.25, w)], PEACOCK, .12)
    s.tube([(u, 4.42, w) for u, w in bow], VELVET, .14)


def side_wall(s, side):
    """Splayed out from the proscenium, which is at x = 0."""
    s.flat(quad((0, side * 9), (0, HEIGHT), 0), s.fade((0, HEIGHT, 0), (0, 0, 0), "#301830", WALL, "#582438"))
    for x in steps(0, side * 9, 46):
        s.line([(x, 0, 0), (x, HEIGHT, 0)], "#280c20", .05, opacity=.25)
    for y in (2.7, 8, 8.3):
        s.line([(0, y, 0), (side * 9, y, 0)], s.lit(GILT, .6), .09)
    for x in (side * .3, side * 3.4, side * 6.5):
        s.box((x - .3, x + .3), (0, 8), (-.12, 0), PEACOCK)
        for u in (x - .28, x - .1, x + .1, x + .28):
            s.line([(u, 0, -.12), (u, 8, -.12)], s.lit(GILT, .6), .03)
        fan_lamp(s, x, 5.4)
        box_seat(s, x + side * 1.55)
    for x in (side * 1.2, side * 1.85):
        s.flat(quad((x, x + side * .65), (0, 2.05), 0), "#884830", stroke="#c88c48", stroke_width=1.2)
        s.flat(upright(circle(x + side * .325, 1.55, .17)), "#ffd890")
    with s.place(side * 1.85 - .4, 2.15, -.05):
        lettering.sign(s, ("EXIT",), .8, .27, "#30c080", "#f0fff0")
    s.glow(*s.at((side * 1.85, 2.35, 0)), 34, 26, "#40f0a0", .5)


def seat(s, x, z):
    """Seen from behind, with the screen's light along its top."""
    with decal.upon(s, (x, rake(z), z)):
        s.path("M-33-58H33V0H-33z", "#1c0c1c")
        s.path("M-31-57H-27M27-57H31", stroke="#b87848", stroke_width=6)
        back = "M-26-20V-80Q-26-100 0-100Q26-100 26-80V-20z"
        s.path(back, "#ffa890", transform="translate(0 -1.3)")
        s.path(back, s.gradient((0, -100), (0, -20), "#d03c48", "#881c38", "#48142c", "#280c20"))
        s.path("M-21-20V-76Q-21-90 0-90Q21-90 21-76V-20z", s.gradient((0, -90), (0, -20), "#782c30", "#381424",
               "#200c1c"), stroke="#a05838", stroke_width=.7)
        s.path("M-13-98L-11-91M0-100V-91M13-98L11-91", stroke="#781830", stroke_width=.8)
        s.ellipse(0, -81, 4, 2.4, "#d8a058")


def popcorn(s, spot):
    with decal.facing(s, spot):
        for _ in range(60):
            x = s.between(-9, 9)
            s.ellipse(x, -21 - s.between(0, 8 - abs(x) * .6), 1.7, 1.5, mix("#fff8dc", "#e8b058", s.between(0, .8)))
        for i, x in enumerate(steps(-1, .72, 7)):
            s.polygon([(x * 7, 0), (x * 10, -21), (x * 10 + 2.9, -21), (x * 7 + 2, 0)], ("#e04048", "#f8e4d8")[i % 2])


def stalls(s):
    s.flat([(-12, 0, DEPTH - 1.3), (12, 0, DEPTH - 1.3), (12, rake(0), 0), (-12, rake(0), 0)], "#281020")
    for z in ROWS:
        s.flat(quad((-.7, .7), rake(z), (z - 1, z)), s.fade((0, rake(z), z), (0, rake(z), z - 1), "#388088", "#183848"))
        s.line([(-.7, rake(z), z), (.7, rake(z), z)], GILT, .02)
        for x in (-.35, 0, .35):
            s.flat([(u, rake(z), w) for u, w in circle(x, z - .4, .12, 4)], GILT, opacity=.5)
        for side in (-1, 1):
            for x in steps(8, 1, 13):
                seat(s, side * x, z - x * x * .012)
            lamp = s.at((side * .67, rake(z) + .25, z))
            s.glow(*lamp, 260 / z, 200 / z, "#ffb050", .7, None)
            s.ellipse(*lamp, 12 / z, 18 / z, "#fff0c0")
        if z == ROWS[-3]:
            popcorn(s, (-.68, rake(z) + .6, z))


def paint(night):
    s = Stage(replace(night, sun=(0, .2, -.95), key="#ffd8b0", shade="#805070"), eye=(.9, 3.75, 0), turn=-3.5,
              focal=640, horizon=262, visibility=900)
    with s.place(0, 0, DEPTH):
        proscenium(s)
    for side in (-1, 1):
        with s.place(side * 6.5, 0, DEPTH, side * 66):
            side_wall(s, side)
    s.seed("stalls")
    stalls(s)
    effects.falloff(s, 480, 240, "#584078", "#ffe8e0")
    with s.layer("screen", blur=4):
        for x in steps(-3.8, 3, 7):
            s.polygon([(560, -60), s.at((x, 4.6, DEPTH)), s.at((x + s.between(.5, 1), 4.6, DEPTH))],
                      s.gradient((0, -40), (0, 230), ("#c8d8ff", .3), ("#c8d8ff", .14), ("#c8d8ff", 0)))
    s.glow(480, 330, 420, 190, "#d8a0c0", .22)
    effects.dust(s, 510, 90, 150, 90)
    return s.svg(bloom=.3)
