"""Walls and what is built into them. Each stands at z = 0 and faces the viewer."""
from .canvas import outline
from .color import mix
from .geometry import quad, steps
from .palette import BRICK, GILT, PLASTER, STONE

LOZENGE = "M0-10Q2-4 7-3Q3 0 5 5Q1 4 0 11Q-1 4-5 5Q-3 0-7-3Q-2-4 0-10"


def pierced(s, area, openings):
    """A layer that is cut to the area of a wall, so that whatever was painted before shows through its openings."""
    shape = "".join(outline(s.project(points)) for points in (area, *openings))
    return s.layer(clip_path=s.define("clipPath", "", f'<path clip-rule="evenodd" d="{shape}"/>'))


def panel(s, xs, ys, z, color):
    """A sunk panel, shadowed along two edges and catching the light along the others."""
    a, b, c, d = quad(xs, ys, z)
    s.face([a, b, c, d], mix(color, "#40242c", .14))
    s.line([a, d, c], s.lit(mix(color, "#201020", .6), .2), .016, opacity=.7)
    s.line([a, b, c], s.lit(mix(color, "#fff0d0", .4), .8), .012, opacity=.8)
    s.face(quad((xs[0] + .06, xs[1] - .06), (ys[0] + .06, ys[1] - .06), z), mix(color, "#ffe0b0", .08))


def plaster(s, width, height, color, dado, dado_color, openings=(), tiled=False):
    """Plaster over panelling or tiles."""
    area = quad((0, width), (0, height), 0)
    with pierced(s, area, openings):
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
                panel(s, (x + .07, x + .55), (.24, dado - .14), 0, dado_color)
        for ys in ((0, .14), (dado - .03, dado + .03)):
            s.box((0, width), ys, (-.03, 0), mix(dado_color, "#304050", .2))


def damask(s, width, height, paper, wood, openings=()):
    """Damask above panelling, under a toothed cornice."""
    area = quad((0, width), (0, height), 0)
    with pierced(s, area, openings):
        s.flat(area, s.fade((width / 2, height, 0), (width / 2, 1, 0), s.lit(paper, .05), s.lit(paper, .75)))
        for row in range(int(height / .2)):
            for column in range(int(width / .3)):
                spot = ((column + row % 2 / 2) * .3 + .07, row * .2, 0)
                s.stamp(LOZENGE, *s.at(spot), min(s.scale(spot), 200) * .008, s.lit(mix(paper, "#fff0c8", .2), .55))
        s.face(quad((0, width), (0, 1.1), 0), wood)
        for x in steps(0, width - .62, int(width / .62)):
            panel(s, (x + .07, x + .55), (.26, .95), 0, wood)
        s.box((0, width), (0, .16), (-.03, 0), wood)
        s.box((0, width), (1.04, 1.11), (-.04, 0), wood)
    for drop, thick, out, color in ((.4, .04, .03, GILT), (.36, .24, .02, PLASTER), (.12, .12, .16, PLASTER)):
        s.box((0, width), (height - drop, height - drop + thick), (-out, 0), color)
    for x in steps(.1, width - .2, int(width * 6)):
        s.box((x, x + .08), (height - .21, height - .12), (-.09, -.02), PLASTER)


def glazed_tiles(s, xs, ys, size, color, grout):
    """Courses of tiles, `size` being their width and height, each with a glint along its top."""
    s.flat(quad(xs, ys, 0), s.lit(grout, .5))
    rows, glints = steps(*ys, round((ys[1] - ys[0]) / size[1]) + 1), ""
    for row, (foot, head) in enumerate(zip(rows, rows[1:])):
        x = xs[0] - row % 2 * size[0] / 2
        while x < xs[1]:
            left, right = max(x, xs[0]) + .003, min(x + size[0], xs[1]) - .003
            s.flat(quad((left, right), (foot + .003, head - .003), 0), s.lit(color, s.between(.55, .85)))
            glint = s.project(quad((left + .01, right - .01), (head - .016, head - .01), 0))
            glints += outline(glint) if glint else ""
            x += size[0]
    s.path(glints, "#ffffff", opacity=.3)


def brickwork(s, xs, ys, z=0, course=.1, color=BRICK):
    """Odd bricks and mortar over a wall that has already been painted."""
    if s.ink:
        return
    rows, spot = steps(*ys, round((ys[1] - ys[0]) / course) + 1), (xs[0], ys[0], z)
    coats, joints = ["", "", ""], ""
    for row, (foot, head) in enumerate(zip(rows, rows[1:])):
        x = xs[0] - row % 2 * course * 1.3
        while x < xs[1]:
            brick = s.project(quad((max(x, xs[0]), min(x + course * 2.6, xs[1])), (foot, head), z))
            x += course * 2.6
            if brick:
                joints += outline(brick[:3], False)
                coats[s.random.choice((0, 1, 2, 2))] += outline(brick)
    s.path(coats[0], s.lit(mix(color, "#602030", .6), .4, spot), opacity=.22)
    s.path(coats[1], s.lit("#ffe0b0", .8, spot), opacity=.16)
    s.path(joints, stroke=s.lit(STONE, .6, spot), stroke_width=min(.8, course * s.scale(spot) * .1), opacity=.4)


def cornice(s, width, height, color):
    for drop, thick, out in ((.3, .03, .02), (.16, .08, .05), (.08, .08, .13)):
        s.box((0, width), (height - drop, height - drop + thick), (-out, 0), color)


def radiator(s, width):
    for y in (.2, .66):
        s.tube([(0, y, -.1), (width, y, -.1)], "#d8d4cc", .04)
    for x in steps(0, width, int(width / .075)):
        s.tube([(x, .14, -.12), (x, .72, -.12)], "#f4f0e4", .055)
