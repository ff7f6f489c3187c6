"""The pharmacy after eight: the whole street is shuttered, but the green lamp says that Sora is up."""
from dataclasses import replace

from kit import decal, effects, floors, lamps, lettering, light, outdoors, plants, skies, solids, terrace, walls
from kit.canvas import SHEET
from kit.geometry import circle, quad, spline, steps, upright
from kit.palette import GILT, INK, IRON
from kit.stage import Stage
from kit.typeface import SERIF

VARIANTS = {"doorway_night": light.NIGHT}

DOOR, LAMP = 5.2, (6.3, 2.5, -.55)
SHOP_WINDOW = (.65, 3.95), (.85, 2.6)
GREEN, CREAM = "#387868", "#ffe8b0"


def heavens(s):
    skies.backdrop(s)
    skies.cumulus(s, (40, 330, 130, 150))
    skies.moon(s, 44, 96, 17)
    plants.foliage(s, (-44, 2.5, -2), 7, 4.5, s.light.autumn, 22, .35)


def street(s):
    s.flat(quad((-80, 14), 0, (-14, 3)), s.lit("#585068", .4))
    floors.cobbles(s, (-22, 9), (-7, -1.9), "#b8b0b8", .22)
    for x in range(-40, 12):
        for z in (-1, -2):
            s.flat(quad((x, x + .975), 0, (z, z + .975)), s.lit("#c8c0c0", s.between(.5, .9)))
        s.box((x, x + .98), (-.08, .01), (-2.15, -2), "#d8d4d4")
    for i, color in reversed(list(enumerate(("#c8b8d0", "#d8a890", "#a8c0c8", "#e0d0a8", "#c8b8d0", "#d8a890"), 1))):
        with s.place(-5.4 * i, 0, 0):
            terrace.house(s, 5.4, color, "#785060", 1)
    with s.place(-7.5, 0, -1.8):
        lamps.street_lamp(s)


def shopfront(s):
    s.box((.25, 4.35), (0, 2.9), (-.08, 0), GREEN)
    for x in steps(.65, 3.17, 4):
        walls.panel(s, (x, x + .76), (.16, .68), -.08, GREEN)
    terrace.shutter(s, *SHOP_WINDOW, 1, -.08)
    for x in (.25, 4.1):
        s.box((x, x + .26), (0, 2.9), (-.2, -.08), GREEN)
        walls.panel(s, (x + .05, x + .21), (.9, 2.6), -.2, GREEN)
    s.box((.2, 4.4), (2.85, 3.5), (-.3, 0), GREEN)
    border = quad((.3, 4.3), (2.92, 3.42), -.3)
    s.line(border + border[:1], GILT, .018)
    lettering.label(s, "PHARMACY", (2.3, 3.01, -.3), .5, CREAM, SERIF, spacing=.09)
    s.box((.1, 4.5), (3.5, 3.6), (-.42, 0), GREEN)
    s.face(quad((1.55, 3.05), (1.5, 1.95), -.13), terrace.TRIM)
    for y, words in ((1.76, "CLOSED FOR VL"), (1.58, "Open at 8 AM")):
        lettering.label(s, words, (2.3, y, -.13), .15, INK)
    for x, y in ((.95, 2.25), (3.2, 1.15)):
        with decal.upon(s, (x, y, -.13)):
            s.path("M0 0Q22 10 36 46Q18 16 0 0M10-5Q32 5 46 40Q28 11 10-5M21-9Q41 0 54 31Q37 6 21-9", "#384058",
                   stroke="#e0e8f0", stroke_width=.6, transform="translate(0 -18)")


def mortar_sign(s):
    s.tube([(0, 4.5, 0), (1.15, 4.5, 0)], IRON, .04)
    s.tube(upright(spline([(0, 5), (.3, 4.66), (.9, 4.52)])), IRON, .025)
    with decal.upon(s, (.68, 4.05, 0)):
        decal.mark(s, "M-26-44V-10M26-44V-10", IRON, 1.6)
        decal.shape(s, "M-4-8L22-38Q30-40 29-32L8-6z", GILT, 1)
        decal.shape(s, "M-34-12H34V-5H30Q29 18 13 25L19 33H-19L-13 25Q-29 18-30-5H-34z", GILT, 1)


def doorstep(s):
    terrace.door(s, DOOR, .3, "#5890b8", lamplit=True)
    s.flat(quad((DOOR - .42, DOOR + .42), .3, (-.28, -.02)), s.lit("#b87848", .7))
    with s.place(6.08, 1.42, 0):
        lettering.sign(s, ("HURT?", "Ring twice.", "Wipe your feet."), .72, .082, frame="#885838")
    solids.ball(s, (6.16, 1.22, 0), .06, GILT)
    solids.ball(s, (6.16, 1.22, -.03), .025, "#ffffff")
    s.box((6.2, 6.85), (0, .34), (-.48, -.1), "#c89860")
    lettering.label(s, "PUDDINGS", (6.52, .13, -.48), .11, "#583828")
    for x in (6.32, 6.52, 6.72):
        solids.turned(s, [(.34, .05), (.44, .07)], "#ffe088", x, -.3)
        solids.turned(s, [(.44, .075), (.455, .075)], "#d85850", x, -.3)
    for x, z, size in ((7.3, -.35, .62), (4.2, -.7, .42)):
        with s.place(x, 0, z):
            plants.pot_plant(s, size)
    s.seed("creeper")
    for x, y in spline([(7.6, 1.2), (7.35, 2.4), (7.4, 3.3), (6.9, 3.9), (7.2, 4.8)], 4):
        plants.foliage(s, (x + s.between(-.15, .15), y, -.1), .3, .24, s.light.autumn, 5, .1, .04)


def lantern(s):
    x, y, z = LAMP
    s.tube(spline([(x, y + .3, 0), (x, y + .66, -.15), (x, y + .7, z + .1), (x, y + .45, z)]), "#203038", .035)
    s.tube([(x, y - .1, 0), (x, y + .7, 0)], "#203038", .05)
    with decal.upon(s, LAMP):
        s.path("M-19-20H19L12 22H-12z", s.gradient((0, -20), (0, 22), "#20c070", "#98ffc0", "#30d888"))
        s.glow(0, 2, 14, 20, "#ffffff", 1, None)
        s.path("M-19-20L-12 22M19-20L12 22M-9-20L-6 22M9-20L6 22", stroke="#103830", stroke_width=1.5)
        s.path("M-24-19Q-8-28-4-40L0-47L4-40Q8-28 24-19zM-14 21H14L4 28L0 36L-4 28z", "#143838")


def lamplight(s):
    lamp, fanlight = s.at(LAMP), s.at((DOOR, 2.55, 0))
    with effects.darkness(s, "#5c64a4"):
        s.glow(40, 90, 420, 400, "#e0e8ff", 1, None)
        s.glow(*s.at((2.5, 2.8, 0)), 330, 260, "#90b0c0", .8, None)
        s.glow(*s.at((-7.5, 2, -1.8)), 230, 300, "#ffe0b0", 1, None)
        s.glow(*lamp, 470, 520, "#a0ffc8", 1, None)
        s.glow(*s.at((5.9, 0, -1)), 380, 130, "#90f0b8", .9, None)
        s.glow(*fanlight, 150, 140, "#ffffff", 1, None)
        s.glow(*s.at((DOOR, 4.5, 0)), 260, 200, "#fff4d8", 1, None)
    s.glow(*lamp, 260, 260, "#289858", .7, "color-dodge")
    with s.place(-7.5, 0, -1.8):
        lamps.street_halo(s)
    s.glow(*fanlight, 80, 60, "#ffb050", .6)
    s.glow(*s.at((DOOR, 4.4, 0)), 130, 110, "#ffa850", .4)
    s.glow(*s.at((5.7, 0, -1)), 220, 60, "#30a060", .6, "color-dodge")
    lantern(s)
    s.glow(*lamp, 110, 120, "#40f098", .6)
    for x, y in circle(*lamp, 52, 5):
        s.path(plants.leaf(x + s.between(-14, 14), y + s.between(-14, 14), 2.6, s.between(0, 3)), "#e0ffe0")
    s.polygon(SHEET, s.gradient((0, 250), (0, 640), ("#101838", 0), ("#101838", 0), ("#101838", .35)))


def paint(night):
    s = Stage(night, eye=(8.3, 1.5, -5.7), turn=-47, focal=640, horizon=362, visibility=45)
    heavens(s)
    s.light = replace(light.MORNING, sun=(.5, .5, -.7), key="#ffffff", shade="#8890b8", haze="#5068a8",
                      lamps=1)
    street(s)
    terrace.shell(s, 10, 6.6, "#d09078", brick=True)
    for x, awake in ((1.5, False), (DOOR - .65, True)):
        terrace.window(s, (x, x + 1.3), (3.9, 5.4), .2 if awake else 1, awake)
    terrace.flower_box(s, (DOOR - .65, DOOR + .65), 3.8, "#ffe070")
    with s.place(.1, 0, 0, 90):
        mortar_sign(s)
    shopfront(s)
    doorstep(s)
    with s.place(-.4, 0, -1.8, -55):
        outdoors.curfew_sign(s, 2.7)
    plants.fallen_leaves(s, [(s.between(-2, 8), -s.between(.7, 3)) for _ in range(90)])
    lamplight(s)
    return s.svg(bloom=.3)
