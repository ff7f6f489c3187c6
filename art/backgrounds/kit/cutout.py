"""Freehand shapes that take the light of the scene, and lamplight laid over a finished room."""
from contextlib import contextmanager

from .canvas import SHEET
from .color import mix


def shape(s, d, color, edge=.4):
    """An outlined shape, rounded by light from the upper left."""
    tones = (s.lit(mix(color, "#ffffff", .25), 1), s.lit(color, .85), s.lit(mix(color, "#403050", .2), .35))
    stops = "".join(f'<stop offset="{i / 2}" stop-color="{tone}"/>' for i, tone in enumerate(tones))
    s.path(d, s.define("linearGradient", 'x2="1" y2=".45"', stops),
           stroke=s.lit(mix(color, "#302038", .65), .4), stroke_width=edge)


def mark(s, d, color, width):
    s.path(d, stroke=s.lit(color, .8), stroke_width=width)


@contextmanager
def darkness(s, color):
    """Dim the whole sheet to a colour, except where glows are painted inside."""
    with s.layer("multiply"):
        s.polygon(SHEET, color)
        yield
