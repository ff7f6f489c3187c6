"""Books: shelved, piled and lying open."""
from .geometry import quad, steps, upright
from .palette import GILT, INK, PAPER

COVERS = ("#c8584c", "#4a78a8", "#e8c060", "#5a9878", "#f0e8d8", "#8868a0")
BINDINGS = ("#a84440", "#386490", "#d0a050", "#40806c", "#e8d8b8", "#70507c", "#8c5038", "#c87050", "#304868")


def spines(s, xs, y, tall, colors=BINDINGS):
    """A shelf of books: matched sets, odd volumes, and here and there one leaning across a gap."""
    x = xs[0]
    while x < xs[1] - .06:
        color, thick, high = s.random.choice(colors), s.between(.03, .06), tall * s.between(.66, .95)
        for _ in range(s.random.choice((1, 1, 1, 2, 3, 6))):
            if x + thick > xs[1]:
                break
            s.flat(quad((x, x + thick * .9), (y, y + high), 0), s.lit(color, s.between(.35, .95), (x, y, 0)))
            for band, reach in ((.12, .03), (.68, .12)):
                s.flat(quad((x + .006, x + thick * .9 - .006), (y + high * band, y + high * (band + reach)), 0),
                       "#f0d898", opacity=.5)
            x += thick
        if s.between(0, 1) < .1 and x < xs[1] - .2:
            s.flat(upright([(x + .08, y), (x + .12, y + .01), (x + .04, y + tall * .7), (x, y + tall * .68)]),
                   s.lit(s.random.choice(colors), .7))
            x += .17


def pile(s, count, size=1):
    """Returns the height of its top."""
    y = 0
    for _ in range(count):
        thick, half, color = s.between(.04, .075), s.between(.12, .16), s.random.choice(COVERS)
        with s.place(s.between(-.02, .02), y, 0, s.between(-22, 22), size):
            s.box((-half, half), (0, thick), (-.11, .11), color, seated=True)
            pages = quad(half, (.008, thick - .008), (-.1, .11))
            s.face(pages[::-1], "#fff4dc", solid=True)
            s.face([(-x, v, z) for x, v, z in pages], "#fff4dc", solid=True)
            for x in (-half * .7, half * .7):
                s.line([(x, .008, -.11), (x, thick - .008, -.11)], s.lit(GILT, .8), .008)
        y += thick * size
    return y


def open_book(s):
    s.box((-.2, .2), (0, .012), (-.14, .14), s.random.choice(BINDINGS))
    for side in (-1, 1):
        arc = [(side * x, y) for x, y in ((0, .018), (.05, .042), (.11, .04), (.19, .02))]
        s.flat([(x, y, -.13) for x, y in arc] + [(x, y, .13) for x, y in arc[::-1]], s.lit(PAPER, .85 + side * .15),
               stroke="#a08878", stroke_width=.4)
        for z in steps(-.1, .1, 7):
            s.line([(side * .03, .037, z), (side * .16, .032, z)], INK, .003, opacity=.45)
