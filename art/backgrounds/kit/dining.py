"""Crockery, food and kitchenware. Each piece stands at the spot that it is given."""
from . import decal, study
from .canvas import spline, steps
from .color import mix
from .stage import circle, level

CHINA, COPPER, STEEL = "#fffaf0", "#e8844c", "#d0d8e0"


def plate(s, spot, radius=.12, rim="#6888b8"):
    x, y, z = spot
    s.flat(level(circle(x + .01, z - .01, radius), y), "#301828", opacity=.3)
    s.flat(level(circle(x, z, radius), y + .012), s.lit(CHINA, .95), stroke=rim, stroke_width=.7)


def cup(s, spot, color=CHINA):
    plate(s, spot, .075)
    with decal.facing(s, spot):
        s.path("M4-7Q9-7 7-4L3-2.5", stroke=s.lit(color, .7), stroke_width=1)
        decal.shape(s, "M-4.8-8Q-4.5-1.5-2-1H2Q4.5-1.5 4.8-8z", s.lit(color, .85), .3)
        s.ellipse(0, -8, 4.6, 1.1, "#984c24", stroke=color, stroke_width=.6)


def teapot(s, spot, color):
    with decal.facing(s, spot):
        s.path("M7-13Q16-15 14-8Q12-4 7-4", stroke=s.lit(color, .5), stroke_width=1.6)
        decal.shape(s, "M-7-4Q-13-5-16-15L-13.5-15Q-11-9-7-10z", s.lit(color, .8), .3)
        s.path("M-5 0Q-14-8-5-15Q0-19 5-15Q14-8 5 0z", s.gradient((-8, -14), (9, 0), mix(color, CHINA, .4), color,
                                                                  s.lit(color, 0)))
        s.path("M-5-14.5Q0-13 5-14.5", stroke=CHINA, stroke_width=.6)
        s.ellipse(0, -18, 1.5, 1.4, CHINA)
        s.ellipse(-4.5, -10, 1, 2, "#ffffff", opacity=.7)


def bun(s, spot, filling=None, size=1):
    """A glazed bun or, with no filling, a bread roll."""
    with decal.facing(s, spot, size):
        s.path("M-5 0Q-7.5-2-5.5-5Q0-10 5.5-5Q7.5-2 5 0Q0 1.2-5 0", s.gradient((0, -8), (0, 1), "#f0b058",
               "#c87430", "#f4d498"), stroke="#7c4020", stroke_width=.35)
        if filling:
            s.ellipse(0, -5.8, 3, 1.6, filling)
        s.path("M-4.5-4Q-3.5-6-2-6.4", stroke="#fff0c8", stroke_width=.7)


def stack(s, spot, count, radius=.11, color=CHINA):
    """A pile of plates or bowls."""
    with s.place(*spot):
        for y in (i * .028 for i in range(count)):
            study.turned(s, [(y, radius * .7), (y + .024, radius)], color)


def tumbler(s, spot, drink):
    with decal.facing(s, spot):
        s.path("M-3 0L-4-14H4L3 0z", "#f0ffff", stroke="#ffffff", stroke_width=.4, fill_opacity=.45)
        s.path("M-2.6-.8L-3.4-11H3.4L2.6-.8z", drink)
        s.path("M0-2L2-17L5-19", stroke="#e04848", stroke_width=.7)


def stockpot(s, spot, radius, color):
    with s.place(*spot):
        s.tube([(-radius * 1.25, radius * 1.2, 0), (radius * 1.25, radius * 1.2, 0)], "#686070", radius * .14)
        study.turned(s, [(0, radius * .94), (radius * .1, radius), (radius * 1.45, radius),
                         (radius * 1.5, radius * 1.08)], color)


def hanging_pan(s, hook, size, color=COPPER):
    with decal.upon(s, hook, size):
        s.ellipse(5, 76, 31, 31, "#281420", opacity=.25)
        decal.shape(s, "M-4 2Q0-4 4 2L3 42H-3z", "#584048")
        s.ellipse(0, 70, 31, 31, mix(color, "#401820", .4))
        s.ellipse(-1, 69, 26, 26, s.gradient((-20, 48), (20, 92), color, mix(color, "#fff4d8", .7), color,
                                             mix(color, "#501820", .45)))
        s.path("M-26 60A28 28 0 0 1-6 42", stroke="#fff0d8", stroke_width=2)


def ladle(s, hook, size):
    with decal.upon(s, hook, size):
        s.path("M-4 4Q0-4 2 4V78", stroke="#788090", stroke_width=4)
        decal.shape(s, "M4 76H-28Q-26 96-12 96Q2 96 4 76z", STEEL, 2)


def steam(s, spots, height):
    with s.layer(blur=2.2):
        for x, y, z in spots:
            for lean in (-.1, .02, .12):
                wisp = spline([(x + height * (lean * (.5 + t) + s.between(-.09, .09) * t), y + height * t, z)
                               for t in steps(0, 1, 5)])
                s.line(wisp, s.fade(wisp[0], wisp[-1], ("#ffffff", .6), ("#ffffff", .4), ("#ffffff", 0)), height * .08)


def menu_board(s, spot, size, title, dishes, frame):
    """A chalked list of (dish, price), `size` metres wide and hung by the middle of its top."""
    with decal.upon(s, spot, size):
        tall = 27 + 12 * len(dishes)
        s.rect(-49, 1, 104, tall + 4, "#201028", opacity=.25)
        s.rect(-50, 0, 100, tall, s.gradient((-50, 0), (50, tall), "#3c5050", "#243038"), stroke=s.lit(frame, .7),
               stroke_width=4)
        decal.words(s, title, 0, 15, 11, "#ffe090")
        s.path("M-34 19Q-17 17 0 19T34 19", stroke="#f8a8a0", stroke_width=.8)
        for row, (dish, price) in enumerate(dishes):
            decal.words(s, dish, -43, 31 + row * 12, 9, "#f4f4ec", anchor="start")
            decal.words(s, price, 43, 31 + row * 12, 9, "#a8e0d0", anchor="end")


def shade_lamp(s, spot, ceiling, color, radius=.22):
    """A lit bulb under a metal shade, whose rim is at `spot`."""
    x, y, z = spot
    s.line([spot, (x, ceiling, z)], "#382830", .014)
    with decal.facing(s, spot, radius):
        s.path("M-100 0Q-90-70-22-82V-112H22V-82Q90-70 100 0z",
               s.gradient((-100, 0), (100, 0), mix(color, "#301828", .3), mix(color, "#fff8e0", .5), color,
                          mix(color, "#301828", .55)))
        s.ellipse(0, 0, 100, 17, "#ffe4a0", stroke=mix(color, "#301828", .3), stroke_width=5)
        s.ellipse(0, 6, 28, 24, "#fffef4")
        s.glow(0, 30, 300, 260, "#ffc070", .6)
