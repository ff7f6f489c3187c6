"""The beach at Gull Sands on a summer night: the Milky Way, glowing surf, and two lines of footprints."""
from dataclasses import replace
from math import sin

from kit import effects, lamps, lettering, light, seaside, skies, solids
from kit.canvas import H, W, disc, outline
from kit.color import mix, ramp
from kit.geometry import arch, circle, level, quad, spline, steps, upright
from kit.palette import INK
from kit.stage import Stage

VARIANTS = {"sea_night": replace(light.NIGHT, sun=(-.7, .65, .1), key="#90a0d8", shade="#343c78",
                                 sky=("#060a2c", "#0e1c58", "#1c4488", "#58a0b8"))}

MOON = (205, 205)
SHORE = spline([(150, 420), (52, 150), (19, 62), (6.5, 31), (1.2, 19), (-.8, 13), (-3.4, 9.6), (-4.6, 7), (-7, 5)], 22)
GLOW, TIMBER = "#70f0f0", "#b89878"
HUTS = ((15.2, 46, "#f8d070"), (14.8, 36, "#58d0a0"), (14.2, 28.5, "#f86868"), (13.8, 22.5, "#58a8f0"))


def milky_way(s):
    def along(t, spread):
        return 330 + 470 * t + s.random.gauss(0, spread), 330 - 420 * t + 70 * t * t + s.random.gauss(0, spread)

    s.seed("galaxy")
    with s.layer("screen", filter=s.roughen(.018, 60, 2)):
        for t in steps(.05, 1.1, 46):
            s.glow(*along(t, 24), 120, 90, s.random.choice(("#4858d0", "#8050c0", "#3080c0")), .17, None)
        for t in steps(.1, 1.1, 60):
            s.glow(*along(t, 12), 44, 32, s.random.choice(("#f0c8e0", "#c0d8ff")), .15, None)
    with s.layer(filter=s.roughen(.03, 55, 2.2), opacity=.42):
        for t in steps(.25, 1.1, 34):
            s.ellipse(*along(t, 7), s.between(5, 17), s.between(3, 7), "#1c2060")
    for color, size, count in (("#a8c0ff", .35, 2400), ("#ffffff", .55, 600), ("#ffe8d0", .85, 70)):
        stars = (along(s.between(0, 1.15), s.random.choice((22, 50, 130))) for _ in range(count))
        s.path("".join(disc(x, y, size, size) for x, y in stars if y < s.between(150, 300)), color, opacity=.85)
    for x, y, r in ((92, 70, 7), (420, 88, 9), (668, 182, 6), (872, 96, 8), (300, 36, 5)):
        s.glow(x, y, r * 1.6, r * 1.6, "#b0d0ff", .7)
        s.path(f"M{x} {y - r}Q{x} {y} {x + r} {y}Q{x} {y} {x} {y + r}Q{x} {y} {x - r} {y}Q{x} {y} {x} {y - r}", "#fff")
    s.polygon([(250, 112), (370, 58), (251, 114)], s.gradient((250, 112), (370, 58), "#ffffff", ("#90c0ff", 0)))


def sea(s):
    s.rect(0, s.horizon, W, H, s.gradient((0, s.horizon), (0, 520), "#1c407c", "#10306c", "#145484", "#1c7898"))
    s.seed("swell")
    for t in steps(0, 1, 420):
        s.ellipse(s.between(0, 700), s.horizon + 2 + 170 * t * t, s.between(6, 14 + 40 * t), .3 + t,
                  s.random.choice(("#0c2058", "#4080b8")), opacity=.45)
    s.glow(MOON[0], s.horizon + 36, 90, 110, "#88b8e8", .55)
    seaside.glitter(s, MOON[0], (s.horizon + 1, 470), 26, "#fff8e0", 330)


def headland(s):
    """The lighthouse, and over the hill the glow of a town that now stays up late."""
    y = s.horizon
    s.glow(880, y - 50, 260, 110, "#e08870", .55)
    s.polygon(spline([(600, y + 1), (700, y - 40), (800, y - 62), (900, y - 58), (980, y - 84)]) + [(980, y + 2)],
              "#2c4078")
    cliff = [(548, y + 3), (560, y - 6), (568, y - 8), (574, y - 26), *spline([(584, y - 33), (640, y - 35),
             (720, y - 24), (830, y - 36), (980, y - 30)]), (980, y + 6)]
    s.polygon(cliff, "#182858", filter=s.roughen(.12, 4))
    s.mottle(cliff, "#385488", ".07 .035", .45)
    s.seed("town")
    for _ in range(90):
        x = 960 - 270 * s.between(0, 1) ** 1.3
        s.ellipse(x, y - s.between(2, 26), .9, .7, "#ffd898", opacity=s.between(.4, 1))
    with s.place(97, 28, 500, size=1.4):
        seaside.lighthouse(s)


def tide_line(s, out, wobble):
    """The shore on the sheet, moved `out` metres to sea and scalloped."""
    return s.project(level([(x - out + wobble * (sin(i * .33 + out * 3) + .4 * sin(i * .9 + out)) * z ** .5, z)
                            for i, (x, z) in enumerate(SHORE)]), False)


def beach(s):
    corner = [(-20, H + 20), (W + 20, H + 20), (W + 20, s.horizon + 4)]
    s.polygon(tide_line(s, 0, .05) + corner, s.gradient((0, s.horizon), (0, H), "#5888b8", "#3c5090", "#282c68"))
    dry = tide_line(s, -2, .04) + corner
    s.polygon(dry, s.gradient((0, s.horizon), (0, H), "#7c88b8", "#787cb0", "#54548c", "#383868"),
              filter=s.roughen(".02 .1", 10, 1.2))
    s.mottle(dry, "#383c78", ".014 .13", .3)
    s.mottle(dry, "#d0d0f0", .9, .12)
    s.glow(MOON[0], 470, 60, 42, "#a0c0e8", .5)


def surf(s):
    s.seed("surf")
    with s.layer("screen", blur=7):
        for out, strength in ((.2, .75), (2.6, .55), (6.5, .4)):
            s.stroke(tide_line(s, out, .05)[50:], "#20b8e0", 13, opacity=strength)
    with s.layer(filter=s.roughen(".07 .22", 9)):
        for out, depth in ((14, .5), (6.5, 1), (2.6, .4), (0, .25)):
            front = tide_line(s, out, .05)
            back = [(x - (y - s.horizon) * depth * .16, y - (y - s.horizon) * depth * .1) for x, y in front]
            wash = [(x - (y - s.horizon) * .55, y - (y - s.horizon) * .13) for x, y in front]
            s.path(outline([(x + 2, y + 2) for x, y in front], False), stroke="#0c2860", stroke_width=2, opacity=.5)
            s.mottle(front + wash[::-1], GLOW, ".07 .4", .5 - out * .025)
            s.polygon(front + back[::-1], "#d0fcff", opacity=.9 - out * .045)
    for x, y in tide_line(s, .6, .05)[60:] + tide_line(s, 3, .05)[60:]:
        s.ellipse(x + s.between(-22, 22), y + s.between(-9, 9), .8, .7, GLOW, opacity=s.between(.4, 1))


def footprints(s):
    """One walker went straight to the water, and the other by way of everywhere else."""
    for route in ([(.2, 4.2), (.4, 7), (.4, 10.5), (.3, 14)],
                  [(1, 4.2), (1.2, 6), (2.6, 8), (1.4, 9.5), (2.4, 12), (1, 14)]):
        for i, (x, z) in enumerate(spline(route, 21 // (len(route) - 1) + 1)):
            for drop, color in ((-.035, "#a0a8d8"), (0, "#343870")):
                s.flat(level([(x + i % 2 * .16 + u * .055, z + drop + w * .13) for u, w in circle(0, 0, 1, 10)]),
                       color, opacity=.75)


def hut(s, color):
    effects.contact_shadow(s, (-1.1, 1.8), (-.5, 2.4))
    s.box((-1.25, 1.25), (.1, .3), (-.6, 2.4), TIMBER)
    s.box((-1.1, 1.1), (.3, 2.3), (0, 2.4), color)
    s.face([(-1.3, 2.15, -.2), (0, 3.2, -.2), (0, 3.2, 2.6), (-1.3, 2.15, 2.6)], "#687098")
    s.face(upright([(-1.1, 2.3), (1.1, 2.3), (0, 3.15)]), color)
    for x in steps(-.94, .94, 6):
        s.flat(quad((x - .09, x + .09), (.3, 3.05 - abs(x) * .78), 0), s.lit("#ffffff", .6))
    for y in steps(.5, 2.1, 8):
        s.line([(-1.1, y, 0), (-1.1, y, 2.4)], s.lit(color, .1), .02)
    s.face(quad((-.42, .42), (.3, 2.1), 0), mix(color, INK, .25))
    s.flat(upright(circle(0, 1.65, .2)), "#ffd890", stroke=s.lit("#ffffff", .8), stroke_width=1)
    s.line(upright([(-1.3, 2.15), (0, 3.2), (1.3, 2.15)], -.2), s.lit("#ffffff", 1), .11)
    with s.place(.75, 1.7, -.2):
        lamps.lantern(s)
    lamps.halo(s, (.75, 1.85, -.2), 3)


def marram(s, x, z, height):
    (u, v), k = s.at((x, 0, z)), s.scale((x, 0, z)) * height
    s.glow(u + k * .15, v, k * .8, k * .2, "#1c1c48", .8, None)
    for tone in steps(.1, .95, 44):
        lean, tall = s.between(-.9, .6) * k, s.between(.45, 1.1) * k
        root = f"{u + s.between(-.2, .2) * k:.1f} {v + s.between(-.04, .04) * k:.1f}"
        s.path(f"M{root}q0 {-tall * .8:.1f} {lean:.1f} {-tall:.1f}"
               f"q{-lean * .94:.1f} {tall * .22:.1f} {k * .008 - lean:.1f} {tall:.1f}", ramp(s.light.leaf, tone))


def signpost(s):
    s.flat(level([(-.1, 0), (.1, 0), (2.4, -.5), (2.2, -.9)]), "#282858", opacity=.3)
    s.box((-.07, .07), (0, 2.55), (0, .12), TIMBER)
    board = upright([(-1.35, 2.15), (-1.12, 1.95), (.32, 1.95), (.28, 2.1), (.33, 2.35), (-1.12, 2.35)], -.03)
    s.flat(board, s.fade(board[0], board[4], "#b0b8e0", "#7880b8"), stroke="#282858", stroke_width=.8)
    for y in (1.98, 2.3, 2.33):
        s.line([(s.between(-1.1, -.5), y, -.03), (s.between(-.2, .28), y, -.03)], "#484880", .008, opacity=.5)
    lettering.label(s, "GULL SANDS", (-.45, 2.07, -.03), .215, "#1c2858")
    ring = circle(0, 1.05, .25, 32)
    for i in range(8):
        s.line(upright((ring * 2)[i * 4:i * 4 + 5], -.08), s.lit(("#ff5848", "#ffffff")[i % 2], .9), .12,
               stroke_linecap="butt")
    seaside.gull(s, (0, 2.55, 0), -1)


def groyne(s):
    for i, x in enumerate(steps(-13, -4.4, 7)):
        z, height = 18.5 - i * 1.45, .35 + i * .11 + s.between(-.1, .15)
        s.line([(x, 0, z), (x, -height * .7, z)], "#0c1848", .22, opacity=.4)
        s.line(level(circle(x, z, .26)[11:]), GLOW, .025, opacity=.7)
        solids.turned(s, [(0, .14), (height, .12)], "#605060", x, z)
        if i in (2, 5, 6):
            seaside.gull(s, (x, height, z), 1 if i < 6 else -1)


def sandcastle(s):
    effects.blob_shadow(s, .2, 0, .6)
    solids.turned(s, [(0, .55), (.14, .42)], "#e8d0b8")
    for x, z, top in ((0, .1, .62), (-.28, -.1, .38), (.28, -.12, .4)):
        solids.turned(s, [(.1, .15), (top, .11)], "#f8e0c0", x, z)
        s.flat(upright(arch(x, .03, top - .18, top - .12), z - .13), "#282858")
    s.line([(0, .62, .1), (0, .92, .1)], "#c8d0f0", .012)
    s.flat(upright([(0, .92), (.2, .86), (0, .79)], .1), "#e07888")
    solids.turned(s, [(0, .09), (.22, .12)], "#ff6050", .8, -.1)


def rowboat(s):
    """Hauled up above the tide."""
    effects.contact_shadow(s, (-1.2, 1.6), (-.4, .4))
    gunwale = spline([(-1.7, .8, .3), (-.8, .58, -.25), (.4, .52, -.35), (1.5, .6, -.15)])
    s.face(gunwale + spline([(1.5, .74, .7), (0, .8, .9), (-1.7, .8, .3)]), "#785850")
    s.tube([(.9, .5, .1), (-.6, 1.15, .6)], TIMBER, .06)
    for depth, color in ((1, "#c84848"), (.7, "#e8e0d8"), (.45, "#ffffff"), (.2, "#4888c0")):
        keel = [(x * (1 - .16 * depth), y * (1 - depth), z) for x, y, z in gunwale[::-1]]
        s.face(gunwale + keel, color)
    s.line(gunwale, s.lit("#ffe8c8", 1), .05)


def paint(night):
    s = Stage(night, eye=(0, 2, 0), focal=620, horizon=318, visibility=900)
    skies.backdrop(s)
    milky_way(s)
    skies.crescent(s, *MOON, 19)
    skies.cirrus(s, 250, 305, 12)
    for part in (sea, headland, beach, surf, footprints, groyne):
        part(s)
    s.seed("dunes")
    for z in steps(60, 20, 60):
        marram(s, 17 + s.between(0, z * .5), z, 1.3)
    for x, z, color in HUTS:
        with s.place(x, 0, z, turn=24):
            hut(s, color)
    with s.place(5.9, 0, 21, turn=10):
        rowboat(s)
    with s.place(4.4, 0, 10.6, size=1.1):
        sandcastle(s)
    with s.place(6.15, 0, 9.3, turn=8, size=1.4):
        signpost(s)
    for z in steps(11, 4.2, 34):
        marram(s, z * .77 - s.between(-.2, 1.1), z, s.between(.5, .95))
    return s.svg(bloom=.35)
