"""The music room, with a grand piano by the windows and curtains long enough to hide behind."""
from dataclasses import replace

from kit import books, drapery, effects, floors, furniture, lamps, lettering, light, plants, solids, walls, windows
from kit.color import mix
from kit.geometry import circle, level, quad, spline, steps, upright
from kit.palette import GILT, INK, PAPER, PLASTER, STEEL
from kit.stage import Stage

VARIANTS = {"musicroom": replace(light.MORNING, autumn=light.RED_LEAF)}

WIDTH, HEIGHT, DEPTH = 7.5, 3.9, 7.5
BAYS, SILL, HEAD = (1.5, 3.5, 5.5), .75, 3.25
GLASS = [pane for x in BAYS for pane in windows.panes((x - .6, x + .6), (SILL, HEAD), 3, 4, DEPTH)]
SUN = (.3, .5, .8)
PIANO, BENCH = (2.55, 0, 4.75, 26), (0, 0, -.75)
EBONY, BIRCH, CHALK, CURTAIN = "#383450", "#e0b47c", "#f0f4ec", "#8878c0"
CASE = [(-.75, 0), (.75, 0), *spline([(.75, .45), (.62, .8), (.25, 1.15), (.1, 1.7), (-.2, 2), (-.6, 1.95),
                                      (-.75, 1.6)], 5)]
MELODY = (2, 2, 4, 5, 4, 2, 1, 3, 5, 6, 4, 2)
PROFILE = ((-.12, -.2), (-.04, -.1), (-.06, -.05), (-.13, -.06), (-.11, .02), (-.1, .13), (0, .19), (.08, .15),
           (.075, .11), (.08, .07), (.11, .025), (.08, .01), (.085, -.01), (.075, -.05), (.03, -.06), (.04, -.11),
           (.12, -.19), (0, -.23))
CLEF = spline([(-.1, -.25), (.04, -.3), (.08, -.05), (-.02, 1.05), (.12, 1.35), (.16, 1), (-.22, .42), (-.08, .02),
               (.26, .14), (.18, .48), (-.03, .3)])


def shell(s):
    floor = quad((0, WIDTH), 0, (0, DEPTH))
    floors.floorboards(s, WIDTH, DEPTH, "#e8b880")
    effects.sheen(s, GLASS, floor)
    s.flat(quad((0, WIDTH), HEIGHT, (0, DEPTH)), s.lit(PLASTER, .45))
    with s.place(0, 0, DEPTH):
        openings = [quad((x - .6, x + .6), (SILL, HEAD), 0) for x in BAYS]
        walls.plaster(s, WIDTH, HEIGHT, "#f8dcd0", 1, "#f8f4ec", openings)
        walls.cornice(s, WIDTH, HEIGHT, PLASTER)
    with s.place(0, 0, 0, -90):
        walls.plaster(s, DEPTH, HEIGHT, "#ffe4d4", 1, "#f8f4ec")
        walls.cornice(s, DEPTH, HEIGHT, PLASTER)
    for z in (6.4, 5.2, 4):
        s.box((.1, WIDTH), (HEIGHT - .14, HEIGHT), (z, z + .18), PLASTER)
    effects.gloom(s, [(0, 0, DEPTH), (0, HEIGHT, DEPTH)])


def window_wall(s):
    for x in BAYS:
        windows.sash(s, (x - .6, x + .6), (SILL, HEAD), "#ffffff")
        with s.place(x - .45, 0, 0, size=.92):
            walls.radiator(s, 1)
        for side in (-1, 1):
            drapery.tied_curtain(s, x + side * .9, -side * .42, 3.5, CURTAIN)
        s.tube([(x - .95, 3.5, -.15), (x + .95, 3.5, -.15)], GILT, .04)
    with s.place(3.6, SILL, -.12):
        plants.pot_plant(s, .22)


def stave(s, x, y, length, tall, notes, color):
    for row in steps(y, y + tall, 5):
        s.line([(x, row, -.03), (x + length, row, -.03)], color, tall * .02, opacity=.7)
    s.line(upright([(x + tall * (.4 + u), y + tall * v) for u, v in CLEF], -.03), color, tall * .055)
    for u, pitch in zip(steps(x + tall * 1.2, x + length - tall * .3, len(notes)), notes):
        v, r = y + tall * pitch / 8, tall * .12
        s.flat(upright(circle(u, v, r, 10), -.03), color)
        s.line([(u + r, v, -.03), (u + r, v + tall * .75, -.03)], color, tall * .035)


def composer(s, ground, facing):
    """A cameo of somebody in a wig."""
    def oval(radius):
        return [(x * radius, y * radius * 1.25, -.02) for x, y in circle(0, 0, 1, 32)]

    s.flat(oval(.22), s.lit(ground, .8))
    s.flat(upright([(x * facing, y) for x, y in spline(PROFILE, 4)], -.02), s.lit(PAPER, .9))
    s.tube(oval(.23) + oval(.23)[:1], GILT, .045)


def cello(s):
    half = spline([(0, .14), (.17, .18), (.23, .36), (.15, .52), (.12, .6), (.17, .7), (.16, .84), (0, .92)])
    body = half + [(-x, y) for x, y in half[::-1]]
    for x in (-.24, .24):
        s.tube([(x, 0, -.08), (x * .6, .15, -.03), (0, .6, .14), (0, 0, .35)], INK, .025)
    s.line([(0, 1.2, 0), (0, 1.36, 0)], "#904828", .05)
    for z in steps(.12, 0, 8):
        s.flat(upright(body, z), "#70342c")
    s.flat(upright(body), s.fade((-.2, .6, 0), (.23, .5, 0), "#a04828", "#f09c48", "#b85428"), stroke="#582828")
    for x in (-.08, .08):
        s.line(upright(spline([(x * 1.4, .4), (x, .43), (x * .9, .54), (x * .6, .57)])), INK, .012)
    s.flat(upright([(-.036, .6), (.036, .6), (.02, 1.3), (-.02, 1.3)]), INK)
    s.flat(upright([(0, .17), (.045, .38), (-.045, .38)]), INK)
    s.line([(-.045, .47, 0), (.045, .47, 0)], PAPER, .014)
    for x in (-.016, 0, .016):
        s.line([(x * 1.5, .38, 0), (x * .6, 1.3, 0)], PAPER, .002)
    for y in (1.25, 1.3):
        s.line([(-.055, y, 0), (.055, y, 0)], INK, .014)
    solids.ball(s, (0, 1.36, 0), .036, "#b85c30")


def drum(s):
    solids.turned(s, [(0, .25), (.04, .25), (.04, .235), (.4, .235)], "#d85058")
    s.line([(x, .05 + i % 2 * .33, z) for i, (x, z) in enumerate(circle(0, 0, .24, 16)[9:] + [(.24, 0)])], PAPER, .01)
    solids.turned(s, [(.38, .25), (.43, .25)], PAPER)


def teaching_wall(s):
    with s.place(3.75, 1.15, 0):
        lettering.board(s, 2.9, 1.3, "#386860", BIRCH)
        s.mottle(s.project(quad((0, 2.9), (0, 1.3), 0)), CHALK, ".02 .05", .1)
        lettering.label(s, "Sing it, then write it", (1.45, 1.07, -.03), .18, "#ffe8a0")
        stave(s, .15, .64, 2.6, .24, MELODY, CHALK)
        stave(s, .15, .16, 2.6, .24, MELODY[6:] + (3, 2, 1, 0), CHALK)
    for x, ground, facing in zip(steps(4.2, 6.3, 4), ("#a85060", "#5070a8", "#58887c", CURTAIN), (1, 1, -1, -1)):
        with s.place(x, 3, 0):
            composer(s, ground, facing)
    with s.place(6.8, 1.6, 0):
        lettering.sign(s, ("CHOIR", "needs", "altos!"), .5, .115, "#ffe8a0")
    with s.place(3.6, 0, -.4):
        effects.contact_shadow(s, (0, 2.1), (0, .4))
        furniture.shelving(s, 2.1, 2, BIRCH, deep=.4, bays=3)
        with s.place(1.7, .91, .15):
            s.loft(quad((-.07, .07), 0, (-.07, .07)), quad((-.02, .02), .26, (-.02, .02)), "#a05838")
            s.line([(0, .04, -.07), (.07, .27, -.05)], GILT, .01)
        with s.place(.9, .91, .15):
            books.pile(s, 6, size=.65)


def lid(s):
    """The raised lid, hinged along the bass side, with the gold of the frame caught in its polish."""
    raised = [(-.75 + (x + .75) * .82, 1 + (x + .75) * .58, max(z, .3)) for x, z in CASE]
    s.flat([(x, y + .025, z) for x, y, z in raised], "#b8b8e0")
    s.flat(raised, s.fade((-.75, 1, 1), (.5, 1.9, .6), "#886850", "#403850", "#282640", "#484870"), stroke="#1c1830")
    s.line([(.66, .98, .62), (.36, 1.78, .62)], "#282438", .03)


def keyboard(s):
    s.box((-.75, .75), (.62, .72), (-.26, 0), EBONY)
    s.box((-.75, -.68), (.72, .8), (-.26, 0), EBONY)
    s.box((-.68, .68), (.72, .745), (-.24, 0), "#ffffff")
    for i, x in enumerate(steps(-.66, .66, 36)):
        s.line(level([(x, -.24), (x, 0)], .745), INK, .002)
        if i % 7 not in (2, 6):
            s.line(level([(x, -.13), (x, 0)], .755), "#201c30", .016)
    s.box((.68, .75), (.72, .8), (-.26, 0), EBONY)


def piano(s):
    for x, z in ((-.35, 1.75), (-.66, .02), (.66, .02)):
        solids.turned(s, [(0, .03), (.06, .035)], GILT, x, z)
        solids.turned(s, [(.06, .035), (.5, .06), (.54, .045), (.66, .08)], EBONY, x, z)
    for x in (-.06, .06):
        s.tube([(x, .64, .05), (x, .08, .05)], EBONY, .035)
        s.tube([(x, .07, .05), (x, .06, -.1)], GILT, .03)
    if s.ink:
        return s.loft(level(CASE, .64), level(CASE, 1), EBONY)
    edges = sorted(zip(CASE, CASE[1:] + CASE[:1]), key=lambda e: s.scale((e[0][0], .8, e[0][1])))
    for (ax, az), (bx, bz) in edges:
        gleam = mix("#242038", "#7878a8", max(0, 1 - abs(az - 1) * 3.4))
        side = [(ax, .64, az), (bx, .64, bz), (bx, 1, bz), (ax, 1, az)]
        s.flat(side, s.fade(side[3], side[0], gleam, "#242038", "#54404c"), stroke=gleam, stroke_width=.3)
    s.flat(level(CASE, 1), "#d8a858", stroke="#585880", stroke_width=2)
    for x in steps(-.65, .6, 24):
        s.line(level([(x, .3), (x * .7 - .15, 1.3 - x * .85)], 1), "#805830", .003)
    lid(s)
    keyboard(s)
    with s.place(-.4, 1, .1):
        s.face(quad((0, .8), (0, .24), 0), EBONY)
        for x in (.14, .41):
            s.flat(quad((x, x + .26), (.02, .35), -.03), PAPER, stroke="#b0a0a0", stroke_width=.4)
            for y in (.06, .16, .26):
                stave(s, x + .015, y, .23, .045, MELODY[:5], INK)


def piano_and_bench(s):
    with s.place(*PIANO):
        piano(s)
        with s.place(*BENCH):
            furniture.table(s, .42, .19, EBONY, .46)
            drapery.cushion(s, (-.42, .42), (.45, .54), (-.19, .19), "#b84058", .25)


def music_stand(s):
    for x, z in circle(0, 0, .24, 3):
        s.tube([(x, 0, z), (0, .25, 0)], STEEL, .014)
    s.tube([(0, .2, 0), (0, 1.05, 0)], STEEL, .02)
    s.face(quad((-.25, .25), (1, 1.28), -.02), "#585870")
    for x in (-.22, 0):
        s.flat(quad((x, x + .22), (1.02, 1.32), -.03), s.lit(PAPER, .9), stroke="#b0a0a0", stroke_width=.4)
        for y in (1.06, 1.15, 1.24):
            stave(s, x + .015, y, .19, .04, MELODY[3:8], INK)


def sketchbook(s):
    s.box((-.17, .17), (0, .02), (-.12, .12), "#e8c060")
    s.line([(-.17, .02, .12), (.17, .02, .12)], INK, .014, stroke_dasharray=".5 3")
    s.line([(-.1, .03, -.05), (.07, .03, .02)], "#d04048", .012)


def players_places(s):
    for spot, prop in (((5.85, 0, 6.3, -10, 1.2), cello), ((4.3, 0, 6.85), drum), ((5.2, 0, 6.5, -15), music_stand)):
        with s.place(*spot):
            effects.blob_shadow(s, 0, 0, .22)
            prop(s)
    with s.place(*PIANO):
        effects.contact_shadow(s, (-.6, .4), (0, 1.6))
    piano_and_bench(s)
    with s.place(*PIANO), s.place(*BENCH), s.place(.15, .54, 0, 20):
        sketchbook(s)
    with s.place(4.85, 0, 5.35, 20):
        effects.blob_shadow(s, 0, 0, .24)
        furniture.chair(s, BIRCH, CURTAIN)


def paint(daylight):
    s = Stage(daylight, eye=(5.3, 1.45, 1.2), turn=-27, focal=620, horizon=318)
    windows.grounds(s, [(x, y, 24) for x, y in zip(steps(-14, 9, 8), (1.4, .2, 1, 1.8, .3, 1.2, .1, 1.5))])
    s.light = replace(daylight, sun=(.5, .6, -.25), key="#fffaf0", shade="#c4bcd4")
    shell(s)
    effects.sunlight(s, SUN, GLASS, quad((0, WIDTH), 0, (0, DEPTH)), color="#684c38", blockers=piano_and_bench)
    with s.place(0, 0, DEPTH):
        window_wall(s)
    with s.place(0, 0, 0, -90):
        teaching_wall(s)
    effects.sunlight(s, SUN, GLASS, quad(0, (1, 3.4), (3, 7.2)), 0, "x", "#504020")
    players_places(s)
    for x in (2, 4.6):
        with s.place(x, HEIGHT - .14, 5.3):
            lamps.pendant(s, .55, .15)
    effects.falloff(s, 620, 260, "#8880b0", "#fff0e8")
    with effects.sun_at(s, SUN):
        effects.sunbeams(s, [[(x + u, 3.1, DEPTH) for u in (-.5, -.2, 0, .45)] for x in BAYS], 4.5)
    for x in BAYS:
        s.glow(*s.at((x, 2.1, DEPTH)), 130, 220, "#ffe8c8", .25)
    effects.dust(s, 560, 250, 300, 140)
    return s.svg(bloom=.2)
