"""Small flat drawings, made as if on the sheet (y runs down) and then stood in the scene."""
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


def shape(s, d, color, edge=.8):
    """A filled path, outlined in a darker shade of its own colour."""
    s.path(d, color, stroke=mix(color, "#281428", .6), stroke_width=edge)


def words(s, text, x, y, size, color, font="Quicksand", anchor="middle"):
    s.body.append(f'<text x="{x}" y="{y}" font-family="{font}" font-weight="bold" font-size="{size}" '
                  f'text-anchor="{anchor}" fill="{color}">{text}</text>')
