"""What is underfoot, indoors and out."""
from math import cos, pi, sin

from .color import mix
from .geometry import circle, level, quad, steps
from .palette import GILT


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


def parquet(s, width, depth):
    s.seed("parquet")
    s.flat(quad((0, width), 0, (0, depth)), s.lit("#50302c", .5))
    for column in range(int(width / .4)):
        x, slant = column * .4, .3 if column % 2 else -.3
        for z in steps(0, depth + .3, int(depth / .16)):
            z -= slant / 2
            s.flat(level([(x, z), (x + .395, z + slant), (x + .395, z + slant + .162), (x, z + .162)]),
                   s.lit(mix("#b88050", "#8c5840", s.between(0, .7) + column % 2 * .3), .7))


def tiles(s, width, depth, size, colors):
    s.seed("tiles")
    s.flat(quad((0, width), 0, (0, depth)), s.lit(colors[0], .1))
    for i in range(int(width / size) + 1):
        for j in range(int(depth / size) + 1):
            s.flat(quad((i * size, (i + .985) * size), 0, (j * size, (j + .985) * size)),
                   s.lit(colors[(i + j) % 2], s.between(.55, .7)))


def carpet(s, xs, zs, field, border):
    for inset, color in ((0, "#e8d4a8"), (.05, border), (.32, GILT), (.36, field)):
        s.flat(quad((xs[0] + inset, xs[1] - inset), 0, (zs[0] + inset, zs[1] - inset)), s.lit(color, .6))
    across, along = steps(xs[0] + .19, xs[1] - .19, 15), steps(zs[0] + .19, zs[1] - .19, 11)
    for i, x in enumerate(across):
        for j, z in enumerate(along):
            if i in (0, 14) or j in (0, 10) or (i + j) % 2:
                s.flat(level(circle(x, z, .09, 4)), s.lit(GILT, .6), opacity=.45)
    for radius, color in ((.72, GILT), (.67, border), (.4, "#e8d4a8"), (.28, field)):
        s.flat(level(circle(across[7], along[5], radius, 8)), s.lit(color, .6))


def medallion(s, x, z, radius, field, border):
    """A woven rose of nested petals in the middle of a carpet."""
    for reach, petals, color in ((1.05, 16, GILT), (1, 16, border), (.78, 16, "#e8d4a8"), (.72, 16, field),
                                 (.5, 8, GILT), (.45, 8, border), (.24, 8, "#e8d4a8"), (.12, 8, field)):
        rim = [(radius * reach * (.86 + .14 * abs(cos(a * petals / 2))), a) for a in steps(0, 2 * pi, 129)]
        s.flat(level([(x + r * cos(a), z + r * sin(a)) for r, a in rim]), s.lit(color, .6))
    for reach, count in ((.86, 16), (.57, 16), (.33, 8)):
        for spot in circle(x, z, radius * reach, count):
            s.flat(level(circle(*spot, radius * .035, 8)), s.lit("#f0dcb0", .6))


def paving(s, xs, zs, size, colors):
    """Square flags, each a little different from its neighbours."""
    s.flat(quad(xs, 0, zs), s.lit(mix(colors[0], "#484058", .45), .8))
    across, along = (steps(*span, round((span[1] - span[0]) / size) + 1) for span in (xs, zs))
    for left, right in zip(across, across[1:]):
        for near, far in zip(along, along[1:]):
            s.flat(quad((left + .008, right - .008), 0, (near + .01, far - .01)),
                   s.lit(mix(*colors, s.between(0, 1)), .95))
    s.mottle(s.project(quad(xs, 0, zs)), s.lit(mix(colors[1], "#605060", .4), .8), ".012 .07", .22)


def cobbles(s, xs, zs, color, size=.3, ground=lambda z: 0):
    s.seed("cobbles")
    for row in range(int((zs[1] - zs[0]) / size)):
        z = zs[0] + row * size
        for i in range(int((xs[1] - xs[0]) / size / 1.3 - .5)):
            x = xs[0] + (i + row % 2 / 2) * size * 1.3
            stone = [(x + u * size, ground(z + w * size), z + w * size) for u, w in
                     ((.15, .06), (1.15, .06), (1.25, .5), (1.15, .94), (.15, .94), (.05, .5))]
            s.flat(stone, s.lit(mix(color, "#706890", s.between(0, .35)), s.between(.65, 1)))
