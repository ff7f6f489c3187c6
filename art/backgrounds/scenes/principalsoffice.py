"""The Principal's office, from the worn place on the carpet, with the blind down over a window he avoids."""
from dataclasses import replace

from kit import (clocks, dining, drapery, effects, floors, furniture, lamps, lettering, light, ornaments, plants,
                 solids, walls, windows)
from kit.geometry import arch, circle, quad, spline, steps, upright
from kit.palette import GILT, INK, PAPER, PLASTER
from kit.stage import Stage
from kit.typeface import SERIF

VARIANTS = {"principalsoffice": replace(light.MORNING, autumn=light.RED_LEAF)}

WIDTH, HEIGHT, DEPTH = 5.6, 3.4, 5.6
WINDOW, SILL, HEAD, HEM = (1.95, 3.65), .95, 2.85, 1.62
SLATS = steps(HEM, HEAD - .07, 15)
GLASS = [quad(WINDOW, (y + .045, y + .085), DEPTH) for y in SLATS] + windows.panes(WINDOW, (SILL, HEM), 4, 1, DEPTH)
SUN = (-.88, .16, .4)
MAHOGANY, LEATHER, PAPERED = "#94583f", "#3c6858", "#a85058"
DESK, TOP = (2.8, 0, 3.85), .8


def shell(s):
    floors.floorboards(s, WIDTH, DEPTH, "#986044")
    floors.carpet(s, (.9, 4.7), (1.4, 4.6), "#38486c", "#983c40")
    floors.medallion(s, 2.8, 3, .85, "#38486c", "#983c40")
    s.glow(*s.at((2.8, 0, 2.95)), 130, 26, "#c8b8a0", .6, None)
    s.flat(quad((0, WIDTH), HEIGHT, (0, DEPTH)), s.lit(MAHOGANY, .4))
    for x in steps(.7, 4.9, 5):
        for z in (3, 4, 5):
            for half, color, amount in ((.43, GILT, .2), (.4, PLASTER, .1), (.33, PLASTER, .45), (.06, GILT, .6)):
                s.flat(quad((x - half, x + half), HEIGHT, (z - half, z + half)), s.lit(color, amount))
    with s.place(0, 0, DEPTH):
        walls.damask(s, WIDTH, HEIGHT, PAPERED, MAHOGANY, [quad(WINDOW, (SILL, HEAD), 0)])
    for spot in ((0, 0, 2, -90), (WIDTH, 0, DEPTH, 90)):
        with s.place(*spot):
            walls.damask(s, DEPTH - 2, HEIGHT, PAPERED, MAHOGANY)
    effects.gloom(s, *([(x, 0, DEPTH), (x, HEIGHT, DEPTH)] for x in (0, WIDTH)))


def window(s):
    windows.sash(s, WINDOW, (SILL, HEAD), PLASTER, 4, 2)
    for y in SLATS:
        s.flat(quad(WINDOW, (y, y + .058), -.07), s.fade((0, y, -.07), (0, y + .058, -.07), "#b88050", "#f8d898"))
    for x in (2.3, 3.3):
        s.line([(x, HEM, -.07), (x, HEAD, -.07)], "#a87850", .025)
    s.box(WINDOW, (HEM - .04, HEM), (-.1, -.05), MAHOGANY)
    for edge, reach in ((1.62, .45), (3.98, -.45)):
        drapery.tied_curtain(s, edge, reach, 3, "#487868")
    s.box((1.55, 4.05), (2.88, 3.08), (-.22, 0), MAHOGANY)
    lettering.label(s, "LARKSPUR ACADEMY", (2.8, 2.935, -.22), .13, GILT, SERIF)


def regulations(s, xs, y, headroom):
    """Matching volumes, numbered from the top shelf down."""
    shelf = 4 - round((y - .12) / .36)
    for i, x in enumerate(steps(xs[0], xs[1] - .115, 10)):
        s.face(quad((x, x + .11), (y, y + headroom * .88), 0), "#34507c" if shelf % 2 else "#487058")
        s.flat(quad((x + .012, x + .098), (y + .13, y + .22), 0), s.lit("#f0dca8", .8))
        lettering.label(s, str(shelf * 10 + i + 1), (x + .055, y + .15, 0), .07, INK, SERIF)
        s.line([(x + .01, y + .04, 0), (x + .1, y + .04, 0)], GILT, .006)


def class_photograph(s):
    lettering.board(s, .56, .36, "#e0c8a0", "#503030")
    for row, y in enumerate((.2, .13, .06)):
        for x in steps(.07 + row % 2 * .025, .47 + row % 2 * .025, 8):
            s.flat(upright(arch(x, .024, y - .03, y + .01), -.03), "#685048")
            s.flat(upright(circle(x, y + .048, .016, 8), -.03), "#f8e8c8", stroke="#685048", stroke_width=.4)


def back_wall(s):
    window(s)
    with s.place(.2, 0, -.36):
        furniture.drawers(s, 1.28, .62, .36, 2, 2, MAHOGANY)
        with s.place(0, .6, 0):
            furniture.shelving(s, 1.28, 5, MAHOGANY, regulations)
        with s.place(.14, 2.62, 0):
            lettering.sign(s, ("REGULATIONS",), 1, .11, "#403038", GILT, font=SERIF)
    for x, y in ((4.2, 2.5), (4.88, 2.5), (4.2, 2), (4.88, 2)):
        with s.place(x, y, 0):
            class_photograph(s)
    with s.place(4.1, 0, -.55):
        furniture.drawers(s, 1.38, 1.35, .55, 3, 4, "#88947c")
        for x, word in zip((.04, .49, .94), ("STUDIES", "APPRECIATION", "BALL")):
            with s.place(x, 1.22, -.01):
                lettering.sign(s, (word,), .4, .05)
        for x, size in ((.25, 1.3), (.62, 1)):
            with s.place(x, 1.38, .2, size=size):
                ornaments.trophy(s)
        with s.place(1.1, 1.38, .2):
            plants.pot_plant(s, .22)


def transfer_forms(s):
    """They are kept by the box."""
    effects.contact_shadow(s, (-.25, .25), (-.2, .2))
    for y, turn in ((0, 0), (.32, 9), (.64, -6)):
        with s.place(0, y, 0, turn):
            s.box((-.26, .26), (0, .27), (-.2, .2), "#d8b078")
            s.box((-.27, .27), (.26, .32), (-.21, .21), "#e4c088")
            with s.place(-.19, .04, -.2):
                lettering.sign(s, ("TRANSFERS", "(VL)"), .38, .053)


def hat_stand(s):
    solids.turned(s, [(0, .22), (.06, .04), (.9, .025), (.95, .04), (1, .025), (1.9, .02)], MAHOGANY)
    for side in (-1, 1):
        s.tube(upright(spline([(0, 1.6), (side * .14, 1.62), (side * .2, 1.78)])), MAHOGANY, .025)
    drapery.cloth(s, [[(.14 + u * wide, y, -.08) for wide, y in ((.03, 1.68), (.16, 1.5), (.19, 1.1), (.22, .65))]
                      for u in (-1, 1)], "#787890", 3, .025, 30)
    solids.turned(s, [(1.88, .19), (1.9, .115), (1.98, .11), (2.03, .08), (2.05, .02)], "#585060")


def armchair(s):
    drapery.cushion(s, (-.4, .4), (.4, 1.42), (0, .2), LEATHER, .4, -.06)
    for row, y in enumerate(steps(.9, 1.3, 4)):
        for x in steps(-.24 + row % 2 * .08, .24 - row % 2 * .08, 4 - row % 2):
            solids.ball(s, (x, y, -.01), .013, "#203830")
    for x in (-.48, .34):
        drapery.cushion(s, (x, x + .14), (.5, 1.3), (-.16, .16), LEATHER, .6)


def desk(s):
    effects.contact_shadow(s, (-1.05, 1.05), (-.45, .45))
    s.box((-.5, .5), (.15, TOP - .06), (-.38, .4), MAHOGANY)
    walls.panel(s, (-.42, .42), (.22, .67), -.38, MAHOGANY)
    for x in (-1.08, .48):
        s.box((x, x + .6), (0, TOP - .06), (-.45, .45), MAHOGANY)
        walls.panel(s, (x + .07, x + .53), (.14, .67), -.45, MAHOGANY)
    s.box((-1.16, 1.16), (TOP - .06, TOP), (-.52, .5), "#a86044")
    s.flat(quad((-.6, .6), TOP, (-.3, .42)), s.lit(LEATHER, .8), stroke=GILT, stroke_width=.8)
    s.flat(quad((-.7, .7), TOP, (-.52, .5)), s.fade((0, TOP, .5), (0, TOP, -.52), ("#ffe0a8", .4), ("#ffe0a8", 0)))


def paperwork(s):
    s.seed("papers")
    for x, count in ((.92, 22), (.66, 9)):
        for y in (i * .014 for i in range(count)):
            with s.place(x, y, .1, s.between(-9, 9)):
                s.box((-.11, .11), (0, .012), (-.15, .15), s.random.choice((PAPER, PAPER, "#e8c888")))
    with s.place(-.82, 0, .15, size=1.15):
        lamps.green_lamp(s)
    with s.place(.05, .002, -.05, 12):
        s.flat(quad((-.12, .12), 0, (-.17, .17)), PAPER)
        s.tube([(.16, .01, -.1), (.22, .01, .08)], INK, .012)
    solids.turned(s, [(0, .04), (.05, .04), (.06, .018), (.08, .02)], "#384878", -.35, .1)
    solids.turned(s, [(0, .045), (.025, .045), (.03, .012), (.08, .014), (.11, .03), (.13, .01)], "#c84840", .42, -.25)
    solids.turned(s, [(0, .09), (.012, .09)], "#ffffff", -.62, -.25)
    with s.place(-.62, .012, -.25, size=.85):
        dining.mug(s, "#ffffff")
    s.box((-.3, .16), (0, .1), (-.44, -.4), GILT)
    lettering.label(s, "PRINCIPAL", (-.07, .03, -.44), .062, "#483028", SERIF)


def paint(daylight):
    s = Stage(daylight, eye=(2.45, 1.42, .1), turn=3, focal=640, horizon=300)
    windows.grounds(s, [(x, .4, 22) for x in (-1, 6.5, 3)])
    s.light = replace(daylight, sun=(-.4, .65, -.35), key="#fff4dc", shade="#bcacc0")
    shell(s)
    with s.place(0, 0, 2, -90):
        ornaments.seascape(s, (1.35, 1.95), (1.8, 2.4), "#7898b8", "#586858")
    with s.place(WIDTH, 0, DEPTH, 90):
        ornaments.seascape(s, (1.15, 1.7), (2.2, 2.65), "#b88898", "#585068")
    effects.sunlight(s, SUN, GLASS, quad(WIDTH, (0, 3), (2, DEPTH)), WIDTH, "x", "#806840")
    with s.place(0, 0, DEPTH):
        back_wall(s)
    for spot, prop in (((.14, 0, 4.4, -68), clocks.long_case), ((5.25, 0, 4.6), hat_stand),
                       ((2.8, 0, 4.85), armchair), (DESK, desk), ((2.8, TOP, DESK[2]), paperwork),
                       ((4.75, 0, 3.95, 18), transfer_forms)):
        with s.place(*spot):
            prop(s)
    with s.place(1.4, 0, 2.95, -140):
        effects.blob_shadow(s, 0, 0, .26)
        furniture.chair(s, MAHOGANY, LEATHER)
    effects.falloff(s, 480, 280, "#605078", "#ffe8d8")
    with effects.sun_at(s, (-.4, .42, .8)):
        effects.sunbeams(s, [[(3.1, y + rise, DEPTH) for y in SLATS[::2] for rise in (0, .08)]], 3.4)
    s.glow(*s.at((2.8, 1.8, DEPTH)), 260, 220, "#ffc880", .35)
    effects.dust(s, 560, 270, 220, 130)
    return s.svg(bloom=.25)
