"""Words, on decals and on walls, and the boards that carry them.

Lines are measured here, because rsvg misplaces a `text-anchor` under any transform that squeezes it.
"""
from html import escape

from . import decal
from .canvas import attributes
from .geometry import quad, steps
from .palette import GILT, INK, PAPER
from .typeface import SANS, SERIF, advance

ANCHORS = {"start": 0, "middle": .5, "end": 1}


def words(s, text, x, y, size, color, font=SANS, anchor="middle"):
    """A line of lettering on the sheet or on a decal, with its baseline at y."""
    x -= ANCHORS[anchor] * size * sum(advance(font, letter) for letter in text)
    style = attributes(dict(x=x, y=y, font_family=font, font_weight="bold", font_size=size, fill=color))
    s.body.append(f"<text{style}>{escape(text)}</text>")


def label(s, text, spot, size, color, font=SANS, anchor="middle", spacing=0):
    """A line of lettering on an upright surface, set letter by letter so that it recedes with the wall."""
    x, y, z = spot
    widths = [size * advance(font, letter) + spacing for letter in text]
    x -= ANCHORS[anchor] * sum(widths)
    for letter, width in zip(text, widths):
        if letter != " ":
            with decal.upon(s, (x + width / 2, y, z), size):
                words(s, letter, 0, 0, 100, color, font)
        x += width


def board(s, width, height, color, frame=None):
    """A poster, or with a frame a board, hung by its lower left corner."""
    drop = min(.05, height * .08)
    s.flat(quad((drop, width + drop), (-drop, height - drop), 0), "#201028", opacity=.2)
    if frame:
        s.box((-.045, width + .045), (-.045, height + .045), (-.025, 0), frame)
    s.flat(quad((0, width), (0, height), -.025 if frame else 0),
           s.fade((0, height, 0), (width, 0, 0), s.lit(color, .9), s.lit(color, .55)))


def sign(s, rows, width, size, color=PAPER, ink=INK, frame=None, font=SANS):
    """A few centred lines of lettering, hung by the lower left corner."""
    board(s, width, size * (len(rows) * 1.2 + .5), color, frame)
    for i, row in enumerate(reversed(rows)):
        label(s, row, (width / 2, size * (.52 + i * 1.2), -.025 if frame else 0), size, ink, font)


def honors_board(s, title, names, height, wood):
    """Gilt names under a heading, hung by the lower left corner."""
    board(s, 1.05, height, wood, GILT)
    label(s, title, (.525, height - .23, -.025), .14, "#f8d880", SERIF)
    for name, y in zip(names, steps(height - .45, .13, len(names))):
        label(s, name, (.525, y, -.025), .115, GILT, SERIF)
