"""Clock faces, and the tower that carries the biggest."""
from . import decal, effects, solids, walls
from .color import mix
from .geometry import arch, circle, clock_hands, quad, upright
from .palette import GILT, IRON, LAMPLIGHT


def dial(s, y, z, radius, hour, face=None):
    """Centred over the origin. It takes the light of the scene, unless it is given a `face` colour to shine with."""
    s.flat(upright(circle(0, y, radius), z), face or s.lit("#fffcf0", 1), stroke=s.lit(GILT, .3), stroke_width=.7)
    k = solids.scale(s, (0, y, z)) * radius
    for tick in zip(circle(0, y, radius * .9, 12), circle(0, y, radius * .75, 12)):
        s.stroke(s.project(upright(tick, z), False), "#403848", k * .06)
    s.stroke(s.project(upright(clock_hands(0, y, radius, hour), z), False), "#302838", k * .1)


def tower_dial(s, y, z, radius):
    """Lit from within after dark."""
    dial(s, y, z, radius, s.light.hour, mix("#fffdf4", "#ffe6a8", s.light.lamps))


def wall_clock(s, radius):
    s.flat(upright(circle(.025, -.025, radius * 1.12)), "#504868", opacity=.25)
    s.flat(upright(circle(0, 0, radius * 1.12)), "#6c7088")
    dial(s, 0, 0, radius, s.light.hour, "#f6f4f4")


def long_case(s, hour=4.6):
    """A grandfather clock with its back at z = 0."""
    wood = "#985434"
    effects.contact_shadow(s, (-.25, .25), (-.3, 0))
    solids.joinery(s, [((-.27, .27), (0, .55), (-.3, 0)), ((-.21, .21), (.55, 1.75), (-.26, 0)),
                       ((-.28, .28), (1.75, 2.32), (-.3, 0))], wood)
    walls.panel(s, (-.2, .2), (.08, .46), -.3, wood)
    s.flat(upright(arch(0, .13, .66, 1.52), -.26), "#281420", stroke=GILT, stroke_width=.8)
    s.line([(0, 1.62, -.26), (.03, .85, -.26)], GILT, .014)
    solids.ball(s, (.03, .83, -.26), .075, GILT)
    with decal.upon(s, (0, 2.05, -.3), .6):
        decal.shape(s, "M-52-42V-52Q-26-54-14-76L-6-70V-56H6V-70L14-76Q26-54 52-52V-42z", "#b06c3c", 1.5)
        s.ellipse(0, -68, 4, 9, GILT)
        decal.mark(s, "M-43-38V46M43-38V46M-48 50H48", GILT, 4)
    dial(s, 2.03, -.3, .21, hour)


def tower(s):
    s.box((-16, 14), (0, 14), (2, 12), "#e0a888")
    s.loft(quad((-17, 15), 14, (1, 13)), quad((-13, 11), 19, (6.9, 7)), "#386098", seated=True)
    s.box((-3, 3), (0, 30), (-3, 3), "#eab894")
    for y in (16, 23, 29.6):
        s.box((-3.4, 3.4), (y, y + .6), (-3.4, 3.4), "#fff6e8", seated=True)
    s.loft(quad((-3.6, 3.6), 30.2, (-3.6, 3.6)), quad((-.1, .1), 40, (-.1, .1)), "#386098", seated=True)
    s.tube([(0, 40, 0), (0, 43, 0)], IRON, .25)
    dark = s.lit("#30405c", .2, (0, 0, 0))
    for x in (*range(-15, -4, 2), *range(4, 13, 2)):
        s.flat(quad((x, x + 1), (10.4, 12.8), 2), mix(dark, LAMPLIGHT, s.light.lamps * s.between(0, 1)))
    for x in (3, -3):
        s.lathe(x, -3, [(10, .45), (31.4, .45), (34, .02)], "#fff6e8", 4)
    for x in (-1.7, .7):
        s.flat(quad((x, x + 1), (18, 21.5), -3), mix(dark, LAMPLIGHT, s.light.lamps * .8))
    tower_dial(s, 26.6, -3, 2.1)
