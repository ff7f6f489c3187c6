"""Sora's room over the pharmacy: half a bedroom, half a surgery, with the accounts kept in puddings."""
from contextlib import nullcontext
from dataclasses import replace

from kit import (books, decal, dining, drapery, effects, floors, furniture, lettering, light, ornaments, plants,
                 schoolroom, skies, solids, terrace, walls, windows)
from kit.canvas import SHEET
from kit.geometry import circle, level, quad, scatter, spline, star, steps, upright
from kit.palette import GILT, INK
from kit.stage import Stage

VARIANTS = {"room3_morning": light.MORNING, "room3_night": light.NIGHT}

WIDTH, HEIGHT, DEPTH = 4.6, 2.75, 4.6
WINDOW = (1.75, 3.35), (1, 2.3)
GLASS = windows.panes(*WINDOW, 4, 2, DEPTH)
SUN = (-.5, .55, .67)
MOON = (.18, .52, .84)
NIGHT_SHUTTER = .16  # not far down, while the green lamp says that she is up
MOONLIT = WINDOW[1][1] - (WINDOW[1][1] - WINDOW[1][0]) * NIGHT_SHUTTER  # the height of the glass left open
PAPER, WHITE, SKY, YELLOW, PINE = "#fff4c4", "#fffaf2", "#9cc8e8", "#ffd460", "#e0ac74"
BEDSIDE_LAMP = (1.2, 1.02, 4.2)
DEBTS = (("Glenn", 9), ("Autumn", 5), ("Ruby", 1), ("Mars", 0))


def over_the_road(s):
    skies.backdrop(s)
    if s.light.stars:
        skies.moon(s, 490, 182, 13)
    skies.cumulus(s, (380, 220, 90, 90))
    for x, color in ((17.5, "#98c8d0"), (12.1, "#f8d888"), (6.7, "#f0b8a0"), (1.3, "#fcecd4")):
        with s.place(x, -4.6 - x * .12, 24):
            terrace.house(s, 5.4, color, SKY, 1 if s.light.lamps else .2)
    plants.foliage(s, (3.4, 1, 13), 1.2, 1.4, s.light.autumn, 14, .2)


def ceiling(s):
    """Painted as the sky, for the benefit of patients who must lie still."""
    s.flat(quad((0, WIDTH), HEIGHT, (0, DEPTH)), s.lit(SKY, .75))
    s.seed("ceiling")
    for x, z in ((1.3, 3.9), (2.2, 3.5), (3, 4), (3.7, 3.4), (3.1, 2.9), (4, 2.6)):
        for _ in range(12):
            puff = circle(*scatter(s, x, z, .24, .1), s.between(.06, .12))
            s.flat(level(puff, HEIGHT), s.lit(WHITE, .8))
        s.flat(level(star(x + .42, z - .1, .08, .04), HEIGHT), YELLOW)


def papered_wall(s, width, openings=()):
    walls.plaster(s, width, HEIGHT, PAPER, .9, SKY, openings)
    for row, y in enumerate(steps(1.05, 2.35, 7)):
        for x in steps(.1, width - .25, 16):
            x += row % 2 * .14
            if not openings or not WINDOW[0][0] < x < WINDOW[0][1]:
                s.flat(upright(star(x, y, .032, .016)), "#e0a040", opacity=.55)
    walls.cornice(s, width, HEIGHT, WHITE)


def window(s):
    (left, right), (sill, head) = WINDOW
    windows.sash(s, *WINDOW, WHITE, 4, 2)
    for edge, reach in ((left - .25, .45), (right + .25, -.45)):
        drapery.cloth(s, [[(edge + reach * share * part, y, -.12) for part, y in
                           ((1, head + .14), (.9, 1.9), (.5, 1.4), (.65, .9))] for share in (0, 1)], SKY, 4, .02, 36)
        s.tube([(edge, 1.42, -.16), (edge + reach * .5, 1.38, -.16)], YELLOW, .03)
    s.tube([(left - .35, head + .15, -.15), (right + .35, head + .15, -.15)], PINE, .035)
    with s.keep("sill-plants") if s.light.lamps else nullcontext():  # so that the night can find them
        for x, size in ((2.15, .17), (2.95, .14)):
            with s.place(x, sill, -.1):
                plants.pot_plant(s, size)
    for x, y in zip(steps(2.1, 3, 5), (2.1, 1.92, 2.05, 1.85, 2.08)):
        s.line([(x, head + .15, -.16), (x, y, -.16)], "#887870", .004)
        s.face(upright(star(x, y, .055, .028), -.16), YELLOW)


def pudding_ledger(s):
    lettering.board(s, 1, .74, "#486c68", PINE)
    lettering.label(s, "PUDDINGS OWED", (.5, .61, -.03), .084, "#ffe898")
    for y, (name, count) in zip(steps(.46, .08, 4), DEBTS):
        lettering.label(s, name, (.05, y, -.03), .08, WHITE, anchor="start")
        for i in range(count):
            with decal.upon(s, (.41 + i * .064, y, -.03)):
                s.path("M-2.7 0L-1.8-5H1.8L2.7 0z", "#ffe088")
                s.path("M-2.1-3.6L-1.8-5.4H1.8L2.1-3.6z", "#c07038")


def crayon_drawings(s):
    """Thank-yous from the Watch orphanage: Sora with wings, a house, the sun and a cat."""
    pictures = (("M-4 9L0-2L4 9zM0-2a3 3 0 1 1 .1 0M-2 1Q-11-6-8 3zM2 1Q11-6 8 3z", "#4890d8"),
                ("M-6 9V0L0-7L6 0V9zM-2 9V3H2V9M-8 1H8", "#e05850"),
                ("M0 4a4 4 0 1 1 .1 0M0-7V-10M0 7V10M-7 0H-9M7 0H9M5-5L7-7M-5 5L-7 7M5 5L7 7M-5-5L-7-7", "#f0a020"),
                ("M-6-7L-2-3H2L6-7Q9 7 0 7Q-9 7-6-7M-3 0v1M3 0v1M-9 4H-4M9 4H4", "#58a060"))
    s.line(upright(spline([(0, .06), (.6, -.02), (1.2, .06)])), "#987860", .006)
    for x, y, (d, color) in zip(steps(.17, 1.03, 4), (-.1, -.14, -.14, -.1), pictures):
        with decal.upon(s, (x, y, 0)), s.layer(transform=f"rotate({s.between(-7, 7):.0f})"):
            decal.shape(s, "M-11.5-13h23v27h-23z", WHITE, .3)
            decal.mark(s, d, color, 1.1)
            decal.mark(s, "M0-15v4", PINE, 1.6)


def heart_chart(s):
    lettering.board(s, .56, .72, WHITE, "#a87850")
    lettering.label(s, "THE HEART", (.275, .62, -.03), .07, INK)
    with decal.upon(s, (.28, .3, -.03)):
        decal.mark(s, "M-9-6V-22M-9-15H-15", "#5888d0", 5)
        decal.mark(s, "M-2-6Q-4-21 4-20Q10-19 9-10M1-20V-25M6-20L8-24", "#e05860", 4)
        decal.shape(s, "M-2-9Q-16-14-15 2Q-12 17 7 22Q18 12 14-3Q10-14-2-9z", "#f08088")
        decal.mark(s, "M2-8Q-2 6 6 19M0 3L-7 8M2 9L10 7", "#a83850", .9)
        decal.mark(s, "M11-14H24M12 10H24M-11 5H-24M-4 15H-22", INK, .4)


def skeleton(s):
    """The study skeleton, who has been lent a scarf."""
    schoolroom.skeleton(s)
    with decal.upon(s, (0, 0, -.03)):
        decal.shape(s, "M-9-141Q0-137 9-141L10-135L-2-133L-3-108H-10L-9-134z", "#e86860")
        decal.mark(s, "M-9-113h5M-9-118h5", YELLOW, 1.5)


def medicine_chest(s):
    effects.contact_shadow(s, (0, 1), (0, .36))
    with s.place(.03, .98, .12):
        with s.place(.25, .97, .06):
            plants.pot_plant(s, .24)
        s.box((.5, .88), (.97, 1.2), (0, .2), "#48a878")
        ornaments.first_aid_cross(s, (.69, 1.085, 0), .07, WHITE)
        furniture.shelving(s, .94, 3, WHITE, dining.bottles(("#c87838", "#58a8d0", "#68b888", "#e8a0a8")), .26, .24)
    furniture.drawers(s, 1, .95, .36, 4, 5, PINE)


def bedstead(s, x, top):
    for z in steps(4.4, 3.65, 6):
        s.tube([(x, .3, z), (x, top - (z - 4.02) ** 2 * .6, z)], WHITE, .018)
    s.tube([(x, top - (z - 4.02) ** 2 * .6, z) for z in steps(4.52, 3.52, 12)], WHITE, .03)
    for z in (4.52, 3.52):
        s.tube([(x, 0, z), (x, top - .05, z)], WHITE, .04)
        solids.ball(s, (x, top - .03, z), .038, GILT)


def bed(s):
    def patchwork(row, column):
        return (SKY, WHITE, YELLOW, "#78a8dc", "#f8c0b8")[(row // 6 * 2 + column // 6) % 5]

    effects.contact_shadow(s, (1.55, 3.65), (3.5, 4.5))
    bedstead(s, 3.65, 1.15)
    drapery.cushion(s, (1.58, 3.62), (.3, .56), (3.52, 4.5), WHITE, .18)
    drapery.cushion(s, (3.2, 3.6), (.53, .78), (3.65, 4.35), WHITE, .6)
    drapery.cloth(s, [[(x, .58, 4.48), (x, .62, 4), (x, .59, 3.56), (x, .42, 3.46), (x, .14, 3.45)]
                      for x in (1.6, 2.4, 3.12)], patchwork, 4, .012, 60)
    with decal.upon(s, (2.95, .6, 4.25)):
        decal.shape(s, "M-22 0Q-21-14-16-29Q0-35 16-29Q21-14 22 0Q0 6-22 0", "#ffe090")
        decal.shape(s, "M-16-29Q0-36 16-29L18-22Q14-17 10-22Q5-16 0-22Q-6-17-10-22Q-15-17-18-22z", "#b87040")
        decal.mark(s, "M-8-12v1M8-12v1M-3-8Q0-5 3-8", "#684030", 1.6)
    bedstead(s, 1.55, .88)


def night_table(s):
    with s.place(1.2, 0, 4.25):
        effects.blob_shadow(s, 0, 0, .26)
        furniture.table(s, .25, .22, WHITE, .62)
        solids.turned(s, [(.62, .06), (.7, .09), (.8, .03), (.92, .012)], SKY)
        solids.turned(s, [(.9, .18), (1.14, .1)], "#fff4c0")


def pudding(s):
    solids.turned(s, [(0, .05), (.012, .085)], WHITE)
    dining.pudding(s, (0, .012, 0))
    solids.ball(s, (0, .092, 0), .012, "#e03848")


def tea_table(s):
    """Homework by day; bandages and a basin by night."""
    for radius, color in zip(steps(1.25, .25, 11), (SKY, WHITE, "#78a8dc", SKY, YELLOW, WHITE) * 2):
        s.flat(level(circle(0, 0, radius, 48)), s.lit(color, .6))
    s.mottle(s.project(level(circle(0, 0, 1.25, 48))), "#6878a8", ".3 .8", .25)
    drapery.cushion(s, (.6, 1.05), (0, .13), (-.3, .15), "#f8b0a8", .5)
    drapery.cushion(s, (-1.1, -.65), (0, .13), (-.1, .35), YELLOW, .5)
    effects.blob_shadow(s, 0, 0, .5)
    for x, z in ((-.3, .3), (.3, .3), (-.3, -.3), (.3, -.3)):
        s.tube([(x * 1.2, 0, z * 1.2), (x, .38, z)], PINE, .05)
    s.loft(*(level(circle(0, 0, .56, 40), y) for y in (.37, .41)), PINE)
    with s.place(0, .41, 0):
        with s.place(.3, 0, .2):
            dining.mug(s, SKY)
        if s.light.lamps:
            solids.turned(s, [(0, .1), (.08, .17), (.09, .19)], WHITE, -.12, .15)
            s.flat(level(circle(-.12, .15, .155), .09), "#90c0d8")
            for x, z in ((.14, -.1), (.26, -.16), (-.3, -.12)):
                solids.turned(s, [(0, .04), (.08, .04)], WHITE, x, z)
            dining.bottle(s, .17, "#c87838")
        else:
            with s.place(-.15, 0, .28):
                books.pile(s, 4, size=.65)
            with s.place(-.18, 0, -.15, 25):
                books.open_book(s)
            for i, color in enumerate(books.COVERS[:4]):
                s.tube(level([(.22 + i * .035, -.3), (.27 + i * .035, -.12)], .005), color, .01)
            with s.place(.1, 0, .08):
                pudding(s)


def right_wall(s):
    papered_wall(s, DEPTH)
    with s.place(.22, 1.22, 0):
        pudding_ledger(s)
    with s.place(.15, 2.32, 0):
        crayon_drawings(s)
    with s.place(1.45, 0, -.38):
        medicine_chest(s)


def back_wall(s):
    terrace.shutter(s, *WINDOW, NIGHT_SHUTTER if s.light.lamps else .08, .1)
    papered_wall(s, WIDTH, [quad(*WINDOW, 0)])
    window(s)
    with s.place(.72, 1.42, 0):
        heart_chart(s)
    for y in (1.55, 1.95):
        s.box((3.75, 4.5), (y - .03, y), (-.16, 0), PINE)
        with s.place(0, 0, -.1):
            books.spines(s, (3.78, 4.48), y, .27)
    with s.place(-.3, 0, -.33):
        furniture.shelving(s, .95, 3, WHITE, pitch=.33)
        with s.place(.7, 1.19, .1):
            plants.pot_plant(s, .22)


def moonlit_panes(s, ink, onto, surface):
    """The panes under the shutter, laid by the moon on a level surface."""
    with s.layer(blur=1.5, clip=s.project(surface)), effects.sun_at(s, MOON), s.cast(ink, onto):
        for pane in GLASS:
            s.flat([(x, min(y, MOONLIT), z) for x, y, z in pane], ink)


def sill_plants(s, color, blur):
    """The plants on the sill as one silhouette, for lighting them apart from the glass behind."""
    s.repeat("sill-plants", filter=s.effect(f'<feFlood flood-color="{color}"/>'
                                            '<feComposite in2="SourceAlpha" operator="in"/>'
                                            f'<feGaussianBlur stdDeviation="{blur}"/>'))


def behind_the_plants(s):
    """Whatever shines in the street is seen round the plants, not over them."""
    s.polygon(SHEET, "#ffffff")
    sill_plants(s, "#000000", .5)


def lamplight(s):
    """A dark room: the bedside lamp, the moon through the window, and Sora's green lamp down in the street."""
    lamp, sill = s.at(BEDSIDE_LAMP), s.at((2.55, 1.1, DEPTH))
    blanket = quad((1.6, 3.6), .6, (3.4, 4.5))
    with effects.darkness(s, "#3a3872"):
        s.glow(sill[0], sill[1] + 30, 330, 250, "#6068a8", 1, None)
        with s.layer(blur=5):
            s.flat(quad(WINDOW[0], WINDOW[1], DEPTH), "#c8d0f0")
        sill_plants(s, "#3a3872", .8)  # back in the dark of the room, with the moon round their edges
        moonlit_panes(s, "#d4dcff", .6, blanket)
        s.glow(lamp[0] + 30, lamp[1] + 40, 470, 420, "#f8c890", 1, None)
        s.glow(*lamp, 190, 180, "#fff0d4", 1, None)
    with s.layer("screen", opacity=.5):
        moonlit_panes(s, "#5870c0", .6, blanket)
    moonbeams(s)
    s.glow(*lamp, 150, 150, "#a06828", .7, "color-dodge")
    s.glow(*lamp, 70, 64, "#ffd890", .8)
    with s.layer(clip=s.project(quad(*WINDOW, DEPTH)), mask=s.mask(lambda: behind_the_plants(s))):
        s.glow(*s.at((2.6, .95, DEPTH)), 130, 90, "#30e888", .7)


def moonbeams(s):
    """A cold shaft from the open part of the window down across the bed, seen almost end on."""
    opening = quad(WINDOW[0], (WINDOW[1][0], MOONLIT), DEPTH)
    far = [tuple(c - d * 1.5 for c, d in zip(p, MOON)) for p in opening]
    with s.layer("screen", blur=9):
        s.polygon(hull(s.project(opening, False) + s.project(far, False)),
                  s.fade((2.55, MOONLIT, DEPTH), far[0], *(("#8098e0", a) for a in (.15, .09, 0))))


def hull(points):
    """The convex outline around points on the sheet."""
    points, outline = sorted(points), []
    for sweep in (points, points[::-1]):
        chain = []
        for p in sweep:
            while len(chain) > 1 and ((chain[-1][0] - chain[-2][0]) * (p[1] - chain[-2][1])
                                      - (chain[-1][1] - chain[-2][1]) * (p[0] - chain[-2][0])) <= 0:
                chain.pop()
            chain.append(p)
        outline += chain[:-1]
    return outline


def sunshine(s):
    effects.sunlight(s, SUN, GLASS, quad((1.6, 3.1), .6, (3.55, 4.4)), .6, color="#504020")
    effects.falloff(s, 400, 220, "#9890c0")
    with effects.sun_at(s, SUN):
        effects.sunbeams(s, [[(x, y, DEPTH) for y in steps(2.2, 1.2, 6)] for x in (2.1, 2.9)], 2.6)
    s.glow(*s.at((2.5, 1.7, DEPTH)), 260, 220, "#fff0c8", .2)
    effects.dust(s, 500, 280, 170, 120)


def paint(time_of_day):
    s = Stage(replace(time_of_day, sun=(-.5, .6, -.5)), eye=(1.25, 1.3, .55), turn=24, focal=620, horizon=278)
    over_the_road(s)
    s.light = replace(light.DAY_INDOORS, sun=(-.55, .65, -.5), shade="#c4b8d0", lamps=time_of_day.lamps)
    floors.floorboards(s, WIDTH, DEPTH, "#d8a878")
    if not s.light.lamps:
        effects.sunlight(s, SUN, GLASS, quad((0, WIDTH), 0, (1, 3.3)), color="#605038")
    ceiling(s)
    with s.place(0, 0, DEPTH):
        back_wall(s)
    with s.place(WIDTH, 0, DEPTH, 90):
        right_wall(s)
    with s.place(4.05, 0, 4.05, 30, .92):
        skeleton(s)
    bed(s)
    night_table(s)
    with s.place(2.35, 0, 2.45, size=.82):
        tea_table(s)
    (lamplight if s.light.lamps else sunshine)(s)
    return s.svg(bloom=.14)
