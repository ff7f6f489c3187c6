"""The science room, seen across the bench by the skeleton, where something has climbed out of its beaker."""
from dataclasses import replace
from math import cos, hypot, pi, radians, sin, tau

from kit import (books, clocks, decal, dining, effects, floors, furniture, lamps, lettering, light, plants, schoolroom,
                 solids, walls, windows)
from kit.color import mix
from kit.geometry import circle, coast, level, quad, rounded, spline, steps, upright
from kit.palette import GILT, INK, PAPER, STEEL
from kit.stage import Stage

VARIANTS = {"scienceroom": replace(light.MORNING, autumn=light.RED_LEAF)}

WIDTH, HEIGHT, DEPTH = 7.6, 3.2, 7.6
BAYS, SILL, HEAD = (.4, 2.6, 4.8), 1.05, 2.85
GLASS = [[(WIDTH, y, DEPTH - x) for x, y, _ in pane] for left in BAYS
         for pane in windows.panes((left, left + 1.9), (SILL, HEAD), 3, 2)]
SUN = (.8, .5, .2)
TOP, SLATE, BEECH, MINT = .88, "#405468", "#e8ac70", "#a0d0c4"
BENCHES = ((5.3, 5.5), (2.3, 5.5), (4.35, 3.3))
SOOT = (4.55, 4.05)
REAGENTS = ("#58a8e8", "#b87030", "#78d090", "#e87898", "#f0d058", "#c8e0e8", "#985828")
BONE, BEHIND, CARTILAGE = "#fff3e0", "#dcccc4", "#e4eef2"
LINE, RIDGE, SOCKET = "#705868", "#c8b0a8", "#4a3848"
RIBS = ((6, 133, 130.8), (9, 131.2, 128.2), (11.2, 128.8, 125.4), (12.6, 126.3, 122.6), (13.5, 123.6, 119.8),
        (14, 120.9, 117.2), (14.2, 118.2, 114.8), (14, 115.4, 112), (13.3, 112.6, 109.4), (12.3, 109.8, 107.2))
SCAPULA = ((11, 134.6), (15.8, 134.4), (15.6, 131), (15, 124), (13.6, 116.2), (12.8, 118.4), (12, 128))
HIP = ((4, 95.5), (6.6, 98.6), (10.4, 98.9), (13.6, 95.2), (13.4, 92.6), (12.4, 91.8), (12.6, 89.2), (11.8, 86.2),
       (10.4, 83.6), (8.8, 79), (6.6, 78.2), (4.6, 80.2), (.8, 80.8), (.8, 84), (4.2, 85.6), (6.2, 88.6), (5.2, 92.6))
PLANETS = ((.17, "#ffc040"), (.035, "#b8a8a0"), (.055, "#f0d098"), (.06, "#58a0e0"), (.045, "#e07048"),
           (.12, "#e0a878"), (.1, "#f0d8a0"), (.07, "#98e0e0"), (.07, "#5878e0"))


def shell(s):
    floors.tiles(s, WIDTH, DEPTH, .45, ("#c8dcd4", "#f0f0e0"))
    s.flat(quad((0, WIDTH), HEIGHT, (0, DEPTH)), s.fade((WIDTH, HEIGHT, 7), (2, HEIGHT, 4), "#e8ece4", "#b0bcc8"))
    for t in steps(0, WIDTH, 13):
        s.line([(t, HEIGHT, 0), (t, HEIGHT, DEPTH)], "#708098", .006, opacity=.45)
        s.line([(0, HEIGHT, t), (WIDTH, HEIGHT, t)], "#708098", .006, opacity=.45)
    soot(s)
    with s.place(0, 0, DEPTH):
        walls.plaster(s, WIDTH, HEIGHT, "#fff8dc", 1.3, MINT, tiled=True)
    with s.place(WIDTH, 0, DEPTH, 90):
        walls.plaster(s, DEPTH, HEIGHT, "#fff8dc", 1, MINT, [quad((x, x + 1.9), (SILL, HEAD), 0) for x in BAYS], True)
    effects.gloom(s, [(0, HEIGHT, DEPTH), (WIDTH, HEIGHT, DEPTH), (WIDTH, 0, DEPTH)])
    for y, color in ((3.08, "#f0c858"), (3, STEEL)):
        s.tube([(0, y, DEPTH - .06), (WIDTH - .1, y, DEPTH - .06), (WIDTH - .1, 1, DEPTH - .06)], color, .04)
    for x, z in ((2.3, 6.2), (5.6, 6.2), (6, 3.8)):
        with s.place(x, HEIGHT, z):
            lamps.ceiling_light(s)


def soot(s):
    """Where the smoke of one of Glenn's experiments hit the ceiling over the far end of his bench, and spread."""
    x, z = SOOT
    s.seed("soot")
    with s.layer("multiply", filter=s.roughen(.12, 6, 1.1)):
        for _ in range(170):
            angle, reach = s.between(0, tau), s.between(.45, 1.5)
            start, width = s.between(.05, .3), s.between(.012, .045)
            u, w = cos(angle), sin(angle)
            streak = [(x + u * start - w * width, z + w * start + u * width), (x + u * reach, z + w * reach),
                      (x + u * start + w * width, z + w * start - u * width)]
            s.flat(level(streak, HEIGHT), "#3c3438", opacity=s.between(.05, .14))
        for radius, opacity in ((.95, .07), (.7, .12), (.48, .2), (.3, .32), (.16, .5)):
            s.flat(level(coast(s, x, z, radius), HEIGHT), "#2c2428", opacity=opacity)
        for _ in range(30):
            angle, reach = s.between(0, tau), s.between(.6, 1.4)
            s.flat(level(circle(x + reach * cos(angle), z + reach * sin(angle), s.between(.004, .011), 6), HEIGHT),
                   "#302828", opacity=s.between(.25, .5))


def whiteboard(s):
    lettering.board(s, 1.75, 1.15, "#ffffff", STEEL)
    for y, size, color, words in ((.95, .14, "#3058a8", "Today: making salt"),
                                  (.7, .108, INK, "HCl + NaOH = NaCl + water"), (.46, .11, INK, "1. Goggles"),
                                  (.29, .11, INK, "2. Add it slowly"), (.1, .12, "#d04048", "3. SLOWLY, Glenn")):
        lettering.label(s, words, (.08, y, -.03), size, color, anchor="start")
    sketch = ((1.42, .56), (1.42, .42), (1.28, .14), (1.66, .14), (1.52, .42), (1.52, .56))
    s.line(upright(sketch, -.03), "#38906c", .014)


def cupboards(s, length, deep):
    """A run of doors under a slate top, with its front at z = 0."""
    effects.contact_shadow(s, (0, length), (0, deep))
    s.box((0, length), (0, TOP - .05), (0, deep), BEECH)
    edges = steps(.03, length - .03, round(length / .5) + 1)
    for left, right in zip(edges, edges[1:]):
        for ys in ((.1, .62), (.65, .8)):
            s.face(quad((left + .015, right - .015), ys, 0), "#f8c88c")
            s.tube([((left + right) / 2 + u, ys[1] - .07, -.02) for u in (-.05, .05)], STEEL, .016)
    s.box((-.05, length + .05), (TOP - .05, TOP), (-.05, deep + .05), SLATE)
    top = quad((-.05, length + .05), TOP, (-.05, deep + .05))
    s.flat(top, s.fade(top[2], top[0], ("#d8f0ff", .45), ("#d8f0ff", .05)))


# The skeleton is drawn flat, in centimetres: x to his left, and heights up from the soles of his feet.

def trace(points, close=True):
    return "M" + "L".join(f"{x:.2f} {-y:.2f}" for x, y in points) + ("z" if close else "")


def curve(points):
    return trace(spline(points, 5), False)


def mirror(points, side=-1):
    return [(side * x, y) for x, y in points]


def lit(s, d, light, dark, color):
    """Bone lit from the windows on his left, with a fine line round it."""
    paint = s.gradient(light, dark, mix(color, "#fffdf6", .6), color, mix(color, "#a08898", .45))
    s.path(d, paint, stroke=mix(color, "#50384a", .66), stroke_width=.45, fill_rule="evenodd")


def bone(s, points, color=BONE, hole=()):
    xs, ys = [x for x, _ in points], [-y for _, y in points]
    lit(s, trace(points) + (trace(hole) if hole else ""), (max(xs), min(ys)), (min(xs), (min(ys) + 2 * max(ys)) / 3),
        color)


def long_bone(s, a, b, shaft, ends, swell=.22):
    """A bone from joint a to joint b whose shaft widens into rounded ends, shaded across its length."""
    (ax, ay), (bx, by) = (a[0], -a[1]), (b[0], -b[1])
    length = hypot(bx - ax, by - ay)
    ux, uy = (bx - ax) / length, (by - ay) / length
    rim = []
    for t in steps(0, 1, 15):
        half = (shaft + max(0, 1 - t / swell) ** 2 * (ends[0] - shaft)
                + max(0, 1 - (1 - t) / swell) ** 2 * (ends[1] - shaft)) / 2
        rim.append((ax + (bx - ax) * t, ay + (by - ay) * t, half))
    one = [(x - uy * h, y + ux * h) for x, y, h in rim]
    other = [(x + uy * h, y - ux * h) for x, y, h in rim][::-1]

    def run(points):
        return "L".join(f"{x:.2f} {y:.2f}" for x, y in points)

    d = (f"M{run(one)}A{rim[-1][2]:.2f} {rim[-1][2]:.2f} 0 0 0 {run(other)}"
         f"A{rim[0][2]:.2f} {rim[0][2]:.2f} 0 0 0 {one[0][0]:.2f} {one[0][1]:.2f}z")
    reach, (mx, my) = max(ends) / 2 * (1 if uy > 0 else -1), ((ax + bx) / 2, (ay + by) / 2)
    lit(s, d, (mx + uy * reach, my - ux * reach), (mx - uy * reach, my + ux * reach), BONE)


def rod(s, points, width, color=BONE):
    """A slender bone, such as a rib or a finger."""
    d = curve(points)
    s.path(d, stroke=mix(color, "#50384a", .62), stroke_width=width + .6)
    s.path(d, stroke=color, stroke_width=width)
    s.path(d, stroke=mix(color, "#ffffff", .6), stroke_width=width * .3, transform="translate(.25 -.3)")


def knob(s, x, y, rx, ry=None, color=BONE):
    s.ellipse(x, -y, rx, ry or rx, color, stroke=LINE, stroke_width=.4)


def ridge(s, points, width=.45, color=RIDGE):
    s.path(curve(points), stroke=color, stroke_width=width)


def skull(s):
    with s.layer(transform="translate(0 -153) scale(1.1) translate(0 153)"):
        bone(s, [(-7.6, 157), *((7.8 * cos(a), 158 + 8.2 * sin(a)) for a in steps(pi, 0, 13)), (7.6, 157), (7, 152),
                 (6.6, 148.5), (5.2, 147.3), (4.2, 146), (-4.2, 146), (-5.2, 147.3), (-6.6, 148.5), (-7, 152)])
        s.path(trace([(-5.6, 147.6), (-4.6, 145.4), (-2.2, 143), (2.2, 143), (4.6, 145.4), (5.6, 147.6), (4.4, 146.6),
                      (2, 145.2), (-2, 145.2), (-4.4, 146.6)]), mix(BONE, "#a08898", .3), stroke=LINE, stroke_width=.4)
        bone(s, [(-6.2, 149.5), (-5.2, 144.8), (-2.6, 141.6), (2.6, 141.6), (5.2, 144.8), (6.2, 149.5), (5.2, 149.2),
                 (4.5, 146), (2.3, 144.5), (-2.3, 144.5), (-4.5, 146), (-5.2, 149.2)])
        for root, edge, span in ((146.4, 145.05, 3.9), (143.8, 145.05, 3.3)):
            for x in steps(-span, span, 8):
                s.path(trace([(x - .34, root), (x + .34, root), (x + .3, edge), (x - .3, edge)]), "#fffaf0",
                       stroke="#806870", stroke_width=.25)
        for side in (-1, 1):
            s.path(trace(mirror([(1.2, 155.6), (3.2, 156.9), (5.5, 156.3), (6.1, 153.6), (4.9, 151.3), (2.6, 151.2),
                                 (1.3, 153)], side)), SOCKET)
            ridge(s, mirror([(6.7, 150.3), (5, 149.6), (3.6, 150)], side), .45, "#b09ca0")
        s.path(trace([(0, 151.8), (-1.4, 148.9), (-.9, 148.1), (0, 148.6), (.9, 148.1), (1.4, 148.9)]), SOCKET)
        ridge(s, [(-5.8, 160.2), (-3, 161.6), (0, 161.9), (3, 161.6), (5.8, 160.2)], .35, "#d8c8c0")


def goggles(s):
    s.path(trace(rounded((-8.6, 8.6), (150.4, 158.4), 2.6)), "#a0e0f0", fill_opacity=.5, stroke="#e87838",
           stroke_width=1.3)
    s.path(curve([(-8.6, 154.8), (-7.9, 158.6), (0, 162.4), (7.9, 158.6), (8.6, 154.8)]), stroke="#e87838",
           stroke_width=.8)
    s.path(curve([(-1, 152.6), (0, 153.4), (1, 152.6)]), stroke="#e87838", stroke_width=1)


def spine(s):
    """Neck, chest and lower back, each vertebra with its wings; the chest is seen through the ribs."""
    for count, top, bottom, width, wings, color in ((7, 142, 134, 2.6, 1.1, BONE), (12, 134, 105, 3.4, 1.8, BEHIND),
                                                   (5, 105, 92.5, 4.4, 2.6, BONE)):
        pitch, half = (top - bottom) / count, width / 2
        for y in steps(top - pitch / 2, bottom + pitch / 2, count):
            bone(s, [(-half - wings, y + .1), (-half, y + .5), (half, y + .5), (half + wings, y + .1),
                     (half + wings * .8, y - .4), (-half - wings * .8, y - .4)], mix(color, "#a08898", .2))
            bone(s, rounded((-half, half), (y - pitch * .38, y + pitch * .38), pitch * .18), color)


def rib_cage(s):
    """Ribs on the sternum, with the backs of them and the shoulder blades seen between."""
    for side in (-1, 1):
        bone(s, mirror(SCAPULA, side), BEHIND)
        for width, top, _ in RIBS + ((10.5, 107.5, 0), (8.5, 105.5, 0)):
            rod(s, mirror([(1.6, top + 1.4), (width * .55, top + 1), (width * .97, top - .3)], side), .75, BEHIND)
    for side in (-1, 1):
        for i, (width, top, front) in enumerate(RIBS):
            end = 2.6 + i * .55 if i < 7 else 4.8 + (i - 7) * 1.6
            rod(s, mirror([(width * .97, top - .3), (width, top - 1.4), (width * .86, front - 1.6),
                           (end + (width - end) * .4, front - 1.8), (end, front - .6)], side), 1.05)
            joint = (1.7, front + .3) if i < 7 else (end - 2.2, front + 2.4)
            bend = ((end + joint[0]) / 2, (front - .6 + joint[1]) / 2 - .3)
            cartilage = mirror([(end, front - .6), bend, joint], side)
            ridge(s, cartilage, 1.3, "#a8b0b8")
            ridge(s, cartilage, .7, CARTILAGE)
    bone(s, [(-2.6, 133.4), (-1, 132.6), (1, 132.6), (2.6, 133.4), (2.3, 130), (1.4, 128.6), (1.7, 120), (1.3, 115.2),
             (.4, 114.6), (0, 112.6), (-.4, 114.6), (-1.3, 115.2), (-1.7, 120), (-1.4, 128.6), (-2.3, 130)])
    ridge(s, [(-1.3, 128.8), (1.3, 128.8)], .3, "#a89098")


def pelvis(s):
    bone(s, [(-4.6, 95.6), (4.6, 95.6), (3.4, 90), (1.8, 86), (0, 83.4), (-1.8, 86), (-3.4, 90)], BEHIND)
    for y in (93.6, 91.2, 88.8):
        for side in (-1, 1):
            s.ellipse(side * (1.9 - (93.6 - y) * .1), -y, .5, .42, "#6a5868")
    for side in (-1, 1):
        opening = [(6.6 + 2 * cos(a), 82.4 + 2.5 * sin(a)) for a in steps(0, tau, 16)]
        bone(s, mirror(HIP, side), hole=mirror(opening, side))
        ridge(s, mirror([(5.4, 96.2), (8.5, 95.4), (11.8, 93.8)], side), .5)
        ridge(s, mirror([(5.8, 91.5), (8.4, 90.2), (9.5, 87.6)], side), .4)


def leg(s, x):
    """The leg on the side x, from the ball of the hip to the toes."""
    knob(s, x * 9.3, 86.4, 2.3)
    long_bone(s, (x * 9.6, 86.3), (x * 13.2, 84.6), 2.4, (3.4, 3.6), .5)
    long_bone(s, (x * 12.9, 84.8), (x * 6.3, 48), 2.3, (4.6, 6.4))
    ridge(s, [(x * 11.4, 81.4), (x * 10.5, 80.2)], .6)
    long_bone(s, (x * 8.6, 45.2), (x * 8.2, 10.5), .9, (2, 1.8))
    long_bone(s, (x * 5.9, 46.4), (x * 5.3, 11.5), 2, (6, 3))
    ridge(s, [(x * 3.2, 47.2), (x * 8.7, 47.2)], .35)
    bone(s, [(x * 5.9 + 1.6 * cos(a), 48.8 + 2.1 * sin(a)) for a in steps(0, tau, 14)][:-1])
    bone(s, mirror([(4.2, 11.6), (8.6, 11.8), (9.8, 8.6), (9.4, 6.6), (4.6, 6.2), (3.6, 8.4)], x))
    for i in range(5):
        knuckle = (x * (4.4 + i * 1.5), 4.4 - abs(i - 1) * .15)
        rod(s, [(x * (4.6 + i * 1.15), 6.6), knuckle], 1.05 if i else 1.4)
        rod(s, [knuckle, (x * (4.3 + i * 1.65), 3.2 - abs(i - 1) * .1)], .8 if i else 1.1)


def hand(s, wrist, fingers, thumb):
    """Wrist bones, then four fingers given as (root, knuckle, tip), and the thumb's joints."""
    bone(s, wrist)
    for root, knuckle, tip in fingers:
        rod(s, [root, knuckle], .85)
        rod(s, [knuckle, ((knuckle[0] + tip[0]) / 2 + .2, (knuckle[1] + tip[1]) / 2), tip], .7)
        knob(s, *knuckle, .55, color="#fffaf0")
    rod(s, thumb, .85)


def hanging_arm(s):
    """His right, palm forward, so that the thumb is on the outside."""
    long_bone(s, (-16.8, 133.5), (-19.6, 104.2), 2.1, (5.2, 5.4))
    long_bone(s, (-18.7, 104.4), (-19, 80.6), 1.2, (2.6, 1.6))
    long_bone(s, (-21, 102.8), (-21.8, 80.4), 1.1, (1.8, 2.8))
    hand(s, [(-23.4, 80.2), (-18.2, 80.4), (-18, 77.6), (-19.4, 76.4), (-22.6, 76.2), (-23.8, 78)],
         [((-18.9 - i * 1.3, 76.6), knuckle, tip) for i, (knuckle, tip) in enumerate(
             (((-18.2, 71.4), (-18, 65.2)), ((-19.6, 70.8), (-19.7, 63.4)), ((-21, 70.8), (-21.2, 63)),
              ((-22.4, 71.2), (-22.8, 64.4))))],
         [(-23.2, 77.4), (-25.2, 73.6), (-26.2, 70.8), (-26.4, 68.4)])


def waving_arm(s):
    long_bone(s, (16.8, 133.5), (27.2, 107.6), 2.1, (5.2, 5.2))
    long_bone(s, (26.2, 107), (33.4, 128.6), 1.2, (2.6, 1.8))
    long_bone(s, (28.4, 108.4), (35.8, 128), 1.1, (1.8, 2.8))
    hand(s, [(32.2, 128.2), (37.4, 127.2), (38.2, 130.4), (37.2, 132.4), (33.6, 132.8), (32, 130.8)],
         [((33.4 + i * 1.45, 132.4), knuckle, tip) for i, (knuckle, tip) in enumerate(
             (((34.2, 138.4), (33.6, 145.6)), ((35.8, 139), (36.2, 147.4)), ((37.4, 138.4), (38.8, 146.2)),
              ((38.8, 137.2), (41.2, 143.2))))],
         [(32.4, 130), (30.2, 133.6), (29.4, 136.4), (29.6, 138.6)])


def skeleton(s):
    """A life-size model on a stand, who wears his goggles as an example to the class."""
    effects.blob_shadow(s, 0, 0, .26)
    for angle in steps(20, 308, 5):
        foot = (.28 * cos(radians(angle)), .05, .28 * sin(radians(angle)))
        s.tube([(0, .07, 0), foot], STEEL, .028)
        solids.ball(s, (foot[0], .025, foot[2]), .025, INK)
    solids.turned(s, [(.04, .05), (.1, .04), (.12, .016), (.9, .013)], STEEL)
    with decal.upon(s, (0, 0, -.03)):
        s.path(trace([(-1.2, 96), (1.2, 96), (1.2, 89), (-1.2, 89)]), STEEL, stroke="#586070", stroke_width=.4)
        spine(s)
        rib_cage(s)
        pelvis(s)
        for side in (-1, 1):
            leg(s, side)
        hanging_arm(s)
        waving_arm(s)
        for side in (-1, 1):
            knob(s, side * 16.6, 133.4, 2.7)
            rod(s, mirror([(2.2, 133.4), (6, 132.8), (10.5, 134.4), (15.8, 135)], side), 1.4)
        skull(s)
        goggles(s)


def front_wall(s):
    s.seed("reagents")
    with s.place(2.95, 1.42, 0):
        whiteboard(s)
    with s.place(4.95, 1.5, 0):
        schoolroom.periodic_table(s)
    with s.place(7, 1.75, 0):
        lettering.sign(s, ("NEVER", "TASTE", "IT"), .45, .1, "#ffd848")
    with s.place(3.8, 2.8, 0):
        clocks.wall_clock(s, .13)
    with s.place(1.15, 0, -.42):
        with s.place(0, TOP, .05):
            furniture.shelving(s, 1.55, 4, BEECH, dining.bottles(REAGENTS), .38, .37)
            furniture.glass_doors(s, (0, 1.55), (.1, 1.62), BEECH, 3)
        cupboards(s, 1.55, .37)


def microscope(s):
    s.box((-.08, .08), (0, .03), (-.06, .06), "#f0f0f0")
    s.tube(upright(spline([(.05, .03), (.1, .14), (.06, .25), (0, .27)])), "#ffffff", .04)
    s.line([(-.07, .12, 0), (.06, .12, 0)], INK, .016)
    s.tube([(-.03, .17, 0), (.02, .36, 0)], "#585870", .036)
    solids.ball(s, (.085, .13, -.02), .022, INK)


def window_wall(s):
    for x in BAYS:
        windows.sash(s, (x, x + 1.9), (SILL, HEAD), "#ffffff", 3, 2)
        s.face(quad((x, x + 1.9), (HEAD - .25, HEAD + .05), -.08), "#f8ecc0")
    with s.place(.1, 0, -.6):
        cupboards(s, 6, .55)
    for x in steps(.7, 4.3, 7):
        with s.place(x, TOP, -.3, -70):
            if 1.5 < x < 3.5:
                microscope(s)
            else:
                plants.pot_plant(s, .2)


def glassware(s, profile, filled, color):
    """A vessel that holds liquid up to the `filled`th ring of its profile."""
    solids.turned(s, profile, "#e0f4ff", opacity=.55)
    solids.turned(s, [(y, r * .92) for y, r in profile[:filled]], color, opacity=.9)
    s.line([(-r * .6, y, -r * .6) for y, r in profile], "#ffffff", .006, opacity=.8)


def flask(s, color):
    glassware(s, [(0, .075), (.015, .08), (.08, .054), (.16, .02), (.23, .02), (.24, .026)], 3, color)


def tube_rack(s):
    for x, color in zip(steps(-.1, .1, 5), REAGENTS):
        s.line([(x, .03, 0), (x, .19, 0)], "#e0f4ff", .026, opacity=.7)
        s.line([(x, .03, 0), (x, s.between(.08, .15), 0)], color, .02)
    solids.joinery(s, [((-.14, .14), (y, y + .014), (-.03, .03)) for y in (0, .11)]
                   + [((x, x + .012), (0, .11), (-.03, .03)) for x in (-.14, .128)], BEECH)


def retort(s):
    s.box((-.1, .16), (0, .015), (-.07, .07), "#687890")
    s.tube([(.13, 0, 0), (.13, .62, 0)], STEEL, .012)
    s.tube([(.15, .46, 0), (0, .46, 0)], STEEL, .012)
    s.line(spline([(0, .03, 0), (-.12, .02, -.1), (-.25, .01, 0), (-.3, .04, .15)]), "#e88048", .014)
    solids.turned(s, [(.015, .04), (.035, .012), (.15, .012)], GILT)
    s.flat(upright(spline([(-.01, .15), (-.016, .19), (0, .26), (.016, .19), (.01, .15)])), "#70b8ff")
    with s.place(0, .27, 0):
        bulb = [(0, .02), (.02, .055), (.05, .072), (.08, .075), (.12, .058), (.15, .02), (.26, .02)]
        glassware(s, bulb, 4, "#f078a8")


def runaway_beaker(s):
    glassware(s, [(0, .075), (.18, .075), (.2, .082)], 2, "#48a8f0")
    s.seed("foam")
    s.flat(level(coast(s, .2, -.14, .12)), "#78c8f8", opacity=.8)
    for x, y, z in spline([(.02, .3, 0), (-.03, .22, 0), (.05, .22, -.05), (.1, .12, -.08), (.13, .02, -.1),
                           (.2, .01, -.18), (.22, 0, -.29), (.22, -.08, -.31)], 34):
        solids.ball(s, (x + s.between(-.06, .06), y + s.between(-.01, .03), z), s.between(.006, .026), "#c8ecff")


def sink(s):
    s.flat(level(rounded((-.2, .2), (-.18, .18), .04)), "#8898b0", stroke="#f0f4f8", stroke_width=2)
    s.tube(spline([(0, 0, .24), (0, .28, .24), (0, .37, .15), (0, .28, .05)]), "#e0e8f0", .022)
    s.tube([(-.06, .07, .24), (.06, .07, .24)], "#e0e8f0", .022)


def bench(s, x, z, apparatus):
    with s.place(x - 1.1, 0, z):
        cupboards(s, 2.2, .75)
    effects.sunlight(s, SUN, GLASS, quad((x - 1.15, x + 1.15), TOP, (z - .05, z + .8)), TOP, color="#604828")
    for u, w, prop in apparatus:
        with s.place(x + u, TOP, z + w, size=1.15):
            prop(s)
    for u in (.65, -.55):
        with s.place(x + u, 0, z - .45):
            effects.blob_shadow(s, 0, 0, .22)
            furniture.stool(s, .6, BEECH)


def scorched_stool(s):
    """The one that Glenn has been saving."""
    x, z = BENCHES[2]
    for radius in steps(.04, .11, 4):
        s.flat(level(coast(s, x + .68, z - .45, radius), .6), "#402420", opacity=.25)


def planets(s):
    for x, (radius, color) in zip(steps(3.1, 6.3, 9), PLANETS):
        centre = (x, 2.72 + s.between(-.05, .12), 5.3)
        s.line([centre, (x, HEIGHT, 5.3)], INK, .003)
        solids.ball(s, centre, radius, color)
        if radius == .1:
            ring = circle(0, 0, 1)
            s.line([(x + .18 * u, centre[1] + .04 * v + .05 * u, 5.3) for u, v in ring[9:] + ring[:4]], PAPER, .016)


def paint(daylight):
    s = Stage(daylight, eye=(2.9, 1.6, 1), turn=22, focal=660, horizon=285)
    windows.grounds(s, [(22, y, z) for z, y in zip(steps(28, 8, 7), (1, 0, 1.4, .3, .9, -.2, .8))])
    s.light = replace(daylight, sun=(.45, .62, -.45), key="#fffcf0", shade="#bcc0d4", hour=11.3)
    shell(s)
    effects.sunlight(s, SUN, GLASS, quad((0, WIDTH), 0, (0, DEPTH)), color="#484028")
    for spot, side in (((0, 0, DEPTH), front_wall), ((WIDTH, 0, DEPTH, 90), window_wall)):
        with s.place(*spot):
            side(s)
    flasks = [lambda s, color=color: flask(s, color) for color in REAGENTS]
    bench(s, *BENCHES[0], ((.8, .4, sink), (.2, .4, flasks[2]), (-.3, .3, tube_rack), (-.8, .4, flasks[4])))
    bench(s, *BENCHES[1], ((.8, .4, flasks[3]), (.3, .3, microscope), (-.2, .4, tube_rack), (-.7, .4, sink)))
    planets(s)
    with s.place(6.5, 0, 3.85, 50, 1.1):
        skeleton(s)
    bench(s, *BENCHES[2], ((.8, .4, sink), (.25, .5, retort), (-.12, .62, flasks[2]), (-.85, .45, tube_rack),
                           (-.45, .28, runaway_beaker), (.4, .16, books.open_book)))
    scorched_stool(s)
    effects.falloff(s, 600, 260, "#8898b8", "#fffcf4")
    with effects.sun_at(s, SUN):
        effects.sunbeams(s, [[(WIDTH, y, DEPTH - x - 1) for y in (2.6, 2.2, 2, 1.6)] for x in BAYS], 3.6)
    s.glow(820, 220, 260, 220, "#ffe8c0", .1)
    s.glow(620, 300, 600, 380, "#ffd090", .5, "soft-light")
    return s.svg(bloom=.14)
