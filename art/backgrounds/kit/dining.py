"""Crockery, bottles, food and kitchenware."""
from . import decal, lettering, solids
from .color import mix
from .geometry import circle, level, quad, upright
from .palette import COPPER, INK, PAPER

CHINA, STEEL = "#fffaf0", "#d0d8e0"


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


def mug(s, color):
    s.tube(upright(circle(.05, .05, .028, 9)), color, .012)
    s.lathe(0, 0, [(0, .038), (.1, .044)], color)
    s.flat(level(circle(0, 0, .036), .1), "#58342c")


def teapot(s, spot, color):
    with decal.facing(s, spot):
        s.path("M7-13Q16-15 14-8Q12-4 7-4", stroke=s.lit(color, .5), stroke_width=1.6)
        decal.shape(s, "M-7-4Q-13-5-16-15L-13.5-15Q-11-9-7-10z", s.lit(color, .8), .3)
        s.path("M-5 0Q-14-8-5-15Q0-19 5-15Q14-8 5 0z", s.gradient((-8, -14), (9, 0), mix(color, CHINA, .4), color,
                                                                  s.lit(color, 0)))
        s.path("M-5-14.5Q0-13 5-14.5", stroke=CHINA, stroke_width=.6)
        s.ellipse(0, -18, 1.5, 1.4, CHINA)
        s.ellipse(-4.5, -10, 1, 2, "#ffffff", opacity=.7)


def stack(s, spot, count, radius=.11, color=CHINA):
    """A pile of plates or bowls."""
    with s.place(*spot):
        for y in (i * .028 for i in range(count)):
            solids.turned(s, [(y, radius * .7), (y + .024, radius)], color)


def tumbler(s, spot, drink):
    with decal.facing(s, spot):
        s.path("M-3 0L-4-14H4L3 0z", "#f0ffff", stroke="#ffffff", stroke_width=.4, fill_opacity=.45)
        s.path("M-2.6-.8L-3.4-11H3.4L2.6-.8z", drink)
        s.path("M0-2L2-17L5-19", stroke="#e04848", stroke_width=.7)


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


def bun(s, spot, filling=None, size=1):
    """A glazed bun or, with no filling, a bread roll."""
    with decal.facing(s, spot, size):
        s.path("M-5 0Q-7.5-2-5.5-5Q0-10 5.5-5Q7.5-2 5 0Q0 1.2-5 0", s.gradient((0, -8), (0, 1), "#f0b058",
               "#c87430", "#f4d498"), stroke="#7c4020", stroke_width=.35)
        if filling:
            s.ellipse(0, -5.8, 3, 1.6, filling)
        s.path("M-4.5-4Q-3.5-6-2-6.4", stroke="#fff0c8", stroke_width=.7)


def pudding(s, spot):
    with s.place(*spot):
        solids.turned(s, [(0, .053), (.054, .041)], "#ffe088")
        solids.turned(s, [(.054, .041), (.07, .038)], "#a05828")


def stockpot(s, spot, radius, color):
    with s.place(*spot):
        s.tube([(-radius * 1.25, radius * 1.2, 0), (radius * 1.25, radius * 1.2, 0)], "#686070", radius * .14)
        solids.turned(s, [(0, radius * .94), (radius * .1, radius), (radius * 1.45, radius),
                          (radius * 1.5, radius * 1.08)], color)


def hanging_pan(s, hook, size, color=COPPER):
    with decal.upon(s, hook, size):
        s.ellipse(5, 76, 31, 31, "#281420", opacity=.25)
        decal.shape(s, "M-4 2Q0-4 4 2L3 42H-3z", "#584048", .8)
        s.ellipse(0, 70, 31, 31, mix(color, "#401820", .4))
        s.ellipse(-1, 69, 26, 26, s.gradient((-20, 48), (20, 92), color, mix(color, "#fff4d8", .7), color,
                                             mix(color, "#501820", .45)))
        s.path("M-26 60A28 28 0 0 1-6 42", stroke="#fff0d8", stroke_width=2)


def ladle(s, hook, size):
    with decal.upon(s, hook, size):
        s.path("M-4 4Q0-4 2 4V78", stroke="#788090", stroke_width=4)
        decal.shape(s, "M4 76H-28Q-26 96-12 96Q2 96 4 76z", STEEL, 2)


def menu_board(s, spot, size, title, dishes, frame):
    """A chalked list of (dish, price), `size` metres wide and hung by the middle of its top."""
    with decal.upon(s, spot, size):
        tall = 27 + 12 * len(dishes)
        s.rect(-49, 1, 104, tall + 4, "#201028", opacity=.25)
        s.rect(-50, 0, 100, tall, s.gradient((-50, 0), (50, tall), "#3c5050", "#243038"), stroke=s.lit(frame, .7),
               stroke_width=4)
        lettering.words(s, title, 0, 15, 11, "#ffe090")
        s.path("M-34 19Q-17 17 0 19T34 19", stroke="#f8a8a0", stroke_width=.8)
        for row, (dish, price) in enumerate(dishes):
            lettering.words(s, dish, -43, 31 + row * 12, 9, "#f4f4ec", anchor="start")
            lettering.words(s, price, 43, 31 + row * 12, 9, "#a8e0d0", anchor="end")
