"""Shadow, sunlight and air: the coats that go under the props or over the finished picture."""
from contextlib import contextmanager
from dataclasses import replace

from . import plants, skies
from .canvas import SHEET
from .geometry import circle, level, quad, scatter, spline, steps


def contact_shadow(s, xs, zs):
    for spread in steps(-.08, .24, 8):
        s.flat(quad((xs[0] - spread, xs[1] + spread), 0, (zs[0] - spread, zs[1] + spread)), "#201028", opacity=.09)


def blob_shadow(s, x, z, radius):
    for spread in steps(.6, 1.4, 6):
        s.flat(level(circle(x, z, radius * spread)), "#201028", opacity=.07)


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


def sunbeams(s, openings, reach):
    """Dusty shafts of sun from the outlines of windows, fading out after `reach` metres."""
    with s.layer("screen", blur=3):
        for points in openings:
            for start, end in zip(points[::2], points[1::2]):
                far = [tuple(c - d * reach for c, d in zip(p, s.light.sun)) for p in (end, start)]
                s.flat([start, end, *far], s.fade(start, far[1], *(("#ffdc9c", a) for a in (.03, .26, .14, 0))))


def dust(s, x, y, rx, ry):
    s.seed("dust")
    for _ in range(80):
        r = s.between(.4, 1.2)
        s.ellipse(*scatter(s, x, y, rx, ry), r, r, "#fff8e0", opacity=s.between(.25, .8))


def steam(s, spots, height):
    with s.layer(blur=2.2):
        for x, y, z in spots:
            for lean in (-.1, .02, .12):
                wisp = spline([(x + height * (lean * (.5 + t) + s.between(-.09, .09) * t), y + height * t, z)
                               for t in steps(0, 1, 5)])
                s.line(wisp, s.fade(wisp[0], wisp[-1], ("#ffffff", .6), ("#ffffff", .4), ("#ffffff", 0)), height * .08)


@contextmanager
def darkness(s, color):
    """Dim the whole sheet to a colour, except where glows are painted inside."""
    with s.layer("multiply"):
        s.polygon(SHEET, color)
        yield


def falloff(s, x, y, dim, bright="#ffffff"):
    """Dim the whole sheet with distance from where the light comes in."""
    with darkness(s, dim):
        s.glow(x, y, 1700, 1150, bright, 1, None)
        s.glow(x, y, 1000, 640, "#ffffff", 1, None)


def air(s, sun, leaves):
    """The last coat out of doors: glare from the sun at a spot on the sheet, drifting leaves, a dim foreground."""
    s.seed("air")
    if not s.light.stars:
        s.glow(*sun, 540, 340, "#ff8a48" if skies.setting(s) else "#fff2c0", .34)
    plants.falling_leaves(s, leaves)
    s.polygon(SHEET, s.gradient((0, 420), (0, 640), (s.light.cast, 0), (s.light.cast, .5)),
              style="mix-blend-mode:multiply")
