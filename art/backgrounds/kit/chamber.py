"""The shell of a room in the academy's old building, and the daylight that falls into it."""
from contextlib import contextmanager
from dataclasses import replace

from . import manor, nature
from .canvas import SHEET, W, outline, steps
from .color import mix
from .stage import level, quad


def grounds(s, trees):
    """Sky, hills and the crowns of trees at each (x, y, z), to be seen through the windows."""
    nature.sky(s)
    nature.cumulus(s, *((x, s.horizon - 30, 120, tall) for x, tall in ((90, 150), (430, 110), (790, 140))))
    nature.ridge(s, 40, mix(s.light.haze, s.light.sky[1], .3))
    s.rect(0, s.horizon, W, 320, s.gradient((0, s.horizon), (0, s.horizon + 110), s.light.sky[-1], s.light.grass[2]))
    for i, spot in enumerate(trees):
        s.seed(i)
        nature.foliage(s, spot, 2.6, 2.2, s.light.autumn if i % 3 < 2 else None, 18, .2)


def floorboards(s, width, depth, color):
    s.seed("boards")
    s.flat(quad((0, width), 0, (0, depth)), s.lit(mix(color, "#281820", .6), .4))
    for x in (i * .16 for i in range(int(width / .16) + 1)):
        z = -s.between(0, 1.8)
        while z < depth:
            end = min(depth, z + 1.8)
            s.flat(quad((x, x + .154), 0, (z, end - .01)), s.lit(mix(color, "#583430", s.between(0, .3)), .65))
            for u in (x + s.between(.02, .13) for _ in range(2)):
                s.line(level([(u, z + .2), (u + .01, end - .2)]), "#402020", .002, opacity=.2)
            z = end


def tiles(s, width, depth, size, colors):
    s.seed("tiles")
    s.flat(quad((0, width), 0, (0, depth)), s.lit(colors[0], .1))
    for i in range(int(width / size) + 1):
        for j in range(int(depth / size) + 1):
            s.flat(quad((i * size, (i + .985) * size), 0, (j * size, (j + .985) * size)),
                   s.lit(colors[(i + j) % 2], s.between(.55, .7)))


def wall(s, width, height, color, dado, dado_color, openings=(), tiled=False):
    """Plaster over panelling or tiles; whatever was painted before shows through the openings."""
    area = quad((0, width), (0, height), 0)
    shape = "".join(outline(s.project(points)) for points in (area, *openings))
    with s.layer(clip_path=s.define("clipPath", "", f'<path clip-rule="evenodd" d="{shape}"/>')):
        s.flat(area, s.fade((width / 2, height, 0), (width / 2, dado, 0), s.lit(color, .2), s.lit(color, .75)))
        s.mottle(s.project(area), s.lit(color, 0), .012, .16)
        s.face(quad((0, width), (0, dado), 0), dado_color)
        if tiled:
            for x in steps(0, width, int(width / .16)):
                s.line([(x, 0, 0), (x, dado, 0)], "#ffffff", .007, opacity=.45)
            for y in steps(0, dado, int(dado / .14)):
                s.line([(0, y, 0), (width, y, 0)], "#ffffff", .006, opacity=.45)
        else:
            for x in steps(0, width - .62, int(width / .62)):
                manor.panel(s, (x + .07, x + .55), (.24, dado - .14), 0, dado_color)
        for ys in ((0, .14), (dado - .03, dado + .03)):
            s.box((0, width), ys, (-.03, 0), mix(dado_color, "#304050", .2))


def cornice(s, width, height, color):
    for drop, thick, out in ((.3, .03, .02), (.16, .08, .05), (.08, .08, .13)):
        s.box((0, width), (height - drop, height - drop + thick), (-out, 0), color)


def panes(xs, ys, columns, rows, z=0):
    across, up = steps(*xs, columns + 1), steps(*ys, rows + 1)
    return [quad((left + .025, right - .025), (foot + .025, head - .025), z)
            for left, right in zip(across, across[1:]) for foot, head in zip(up, up[1:])]


def sash(s, xs, ys, color, columns=3, rows=4):
    """The bars, surround and sill of a square-headed window."""
    s.flat(quad(xs, ys, 0), "#fff8e8", opacity=.16)
    for x in steps(*xs, columns + 1):
        s.line([(x, ys[0], 0), (x, ys[1], 0)], s.lit(color, .45), .028)
    for i, y in enumerate(steps(*ys, rows + 1)):
        s.line([(xs[0], y, 0), (xs[1], y, 0)], s.lit(color, .45), .06 if 2 * i == rows else .024)
    for x in xs:
        s.box((x - .06, x + .06), ys, (-.05, 0), color)
    s.box((xs[0] - .1, xs[1] + .1), (ys[1], ys[1] + .12), (-.07, 0), color)
    s.box((xs[0] - .14, xs[1] + .14), (ys[0] - .06, ys[0]), (-.2, 0), color)


def gloom(s, *edges):
    """The dimness that gathers along the corners of a room."""
    with s.layer("multiply", blur=11, opacity=.45):
        for edge in edges:
            s.line(edge, "#605080", .3)


def sheen(s, openings, floor, opacity=.25):
    """Windows reflected in a polished floor."""
    clip = s.project(floor)
    with s.layer("screen", blur="3 9", opacity=opacity, clip=clip), s.mirrored():
        for points in openings:
            s.flat(points, "#e8f0f0")


@contextmanager
def sun_at(s, sun):
    """Swap the light that shades the room for the true sun."""
    fill, s.light = s.light, replace(s.light, sun=sun)
    yield
    s.light = fill


def sunlight(s, sun, glass, surface, onto=0, axis="y", color="#80683c", blockers=lambda s: None):
    """The panes that the sun throws on a surface in the plane `axis = onto`, less the shadows of blockers."""
    def patches():
        with sun_at(s, sun):
            with s.cast("#ffffff", onto, axis):
                for pane in glass:
                    s.flat(pane, s.ink)
            with s.cast("#000000", onto, axis):
                blockers(s)

    clip = s.project(surface)
    with s.layer("color-dodge", blur=.8, clip=clip):
        s.polygon(SHEET, color, mask=s.mask(patches))


def dust(s, x, y, rx, ry):
    s.seed("dust")
    for _ in range(80):
        r = s.between(.4, 1.2)
        s.ellipse(*nature.scatter(s, x, y, rx, ry), r, r, "#fff8e0", opacity=s.between(.25, .8))


def falloff(s, x, y, dim, bright="#ffffff"):
    """Dim the whole sheet with distance from where the light comes in."""
    with s.layer("multiply"):
        s.polygon(SHEET, dim)
        s.glow(x, y, 1700, 1150, bright, 1, None)
        s.glow(x, y, 1000, 640, "#ffffff", 1, None)
