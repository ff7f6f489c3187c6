"""Small flat drawings, made as if on the sheet (y runs down) and then stood in the scene."""
from .canvas import gradient_stops
from .color import mix


def upon(s, spot, size=1):
    """A layer that lies on an upright surface, with its origin at `spot` and 100 units to `size` metres."""
    x, y, z = spot
    (u, v), right, down = s.at(spot), s.at((x + size / 100, y, z)), s.at((x, y - size / 100, z))
    matrix = " ".join(f"{n:.4f}" for n in (right[0] - u, right[1] - v, down[0] - u, down[1] - v, u, v))
    return s.layer(transform=f"matrix({matrix})")


def facing(s, spot, size=1):
    """The same for round things, which look alike from every side."""
    u, v = s.at(spot)
    return s.layer(transform=f"translate({u:.1f} {v:.1f}) scale({s.scale(spot) * size / 100:.4f})")


def shape(s, d, color, edge=.4):
    """A filled path, rounded by light from the upper left and outlined in a darker shade of its own colour."""
    fill = s.define("linearGradient", 'x2="1" y2=".45"',
                    gradient_stops((mix(color, "#ffffff", .15), color, mix(color, "#403050", .28))))
    s.path(d, fill, stroke=mix(color, "#281428", .6), stroke_width=edge)


def mark(s, d, color, width):
    s.path(d, stroke=color, stroke_width=width)
