"""The cast in a painting: three friends seen from behind, and the monsters' own portraits.

A figure is a list of (path, fill) from back to front, about the middle of its head, which is 46 units tall.
A part with a third item is a line of that width.
"""
from base64 import b64encode
from pathlib import Path

from .color import mix

PORTRAITS = Path(__file__).resolve().parents[2] / "portraits"
SKIN, GOLD, LINEN = "#e0a898", "#d8a850", "#c8bce0"

REX = (
    ("M-30 150L-33 215L-32 290H-9L-5 220L0 182L8 220L15 290H38L35 215L29 150z", "#30304c"),
    ("M0 165V182M-22 175Q-17 200-22 235M20 178Q24 200 22 228", "#1c1c34", 1.2),
    ("M-48 156Q-52 168-47 177Q-41 181-37 174L-35 165L-37 156z", SKIN),
    ("M-28 40Q-39 42-41 58L-50 108L-51 158L-34 159L-32 112L-24 80z", "#283470"),
    ("M61-20L59-31L52-39Q52-43 56-41L61-37L60-52Q62-55 64-52L66-41L68-55Q71-57 72-54L71-41L76-52Q79-53 79-50"
     "L75-39L81-44Q84-44 83-41L75-30L72-19z", "#ffd8c0"),
    ("M59-22L74-20L74-14L58-16z", LINEN),
    ("M18 38L33 30L52 14L57-17L76-14L72 20Q70 28 62 35L32 68z", "#304084"),
    ("M58-11L74-8M-50 152L-35 153", GOLD, 1.3),
    ("M-8 14H8L9 34H-9z", "#b88080"),
    ("M-11 27Q0 24 11 27L12 34H-12z", LINEN),
    ("M-12 32L-32 41Q-33 70-27 112Q-32 138-41 160Q-22 170-4 168L0 144L3 168Q20 168 33 162Q30 135 26 112"
     "Q30 84 35 60L30 35L12 32z", "#304084"),
    ("M-32 43Q-33 70-27 112Q-32 138-41 160Q-22 170-4 168L0 144Q-14 140-12 122L10 100L-14 110Q-8 90 14 72"
     "Q-14 84-20 70z", "#232c64"),
    ("M0 44Q2 90 0 144M30 38Q27 50 33 64M52 14L61 21M24 112L12 120M24 74L14 88", "#1a2050", 1),
    ("M-13 30Q0 28 13 30L17 40Q0 45-17 40z", "#3c4c94"),
    ("M-17 40Q0 45 17 40M-40 159Q-22 168-4 166M3 166Q20 166 32 160", GOLD, 1),
    ("M-24 37L-17 35Q6 76 30 130L24 134Q0 82-24 37z", "#78442c"),
    ("M8 132L44 126Q48 126 48 131L51 166Q51 171 46 172L14 176Q9 176 9 171z", "#683824"),
    ("M8 132L44 126Q48 126 48 131L49 150Q30 160 9 155z", "#8c5030"),
    ("M26 150L33 149L34 160L27 161z", GOLD),
    ("M17 0Q26-4 23 6Q21 13 16 13zM-17 0Q-26-4-23 6Q-21 13-16 13z", SKIN),
    ("M0 26L-4 20L-11 26L-11 18L-21 20L-18 11L-29 10L-23 2L-33-3L-24-8Q-27-14-33-15L-22-19Q-20-25-24-29L-11-27"
     "Q-5-31 0-29Q-3-38-13-39Q2-41 5-29Q15-32 23-26L18-24Q26-20 31-11L24-12Q26-4 31 1L22 0L25 11L18 8L18 19"
     "L11 16L9 25L4 20z", "#dca848"),
    ("M0 26L-4 20L-11 26L-11 18L-21 20L-18 11L-29 10L-23 2L-33-3L-24-8L-19-12L-18 0L-12-8L-10 7L-3-4L1 9L7-3"
     "L12 7L17-3L18 19L11 16L9 25L4 20z", "#a06c3c"),
    ("M-19-16L-12-23L-10-19L-4-25L0-20L6-25L9-20L14-22L20-14L13-17L11-13L6-19L1-14L-4-19L-10-13L-12-18z", "#ffe498"),
)

MARISA = (
    ("M-27 130L-40 170L-60 216L-40 218L-36 226L-14 224L-8 229L12 225L18 228L36 220L32 170L25 130z", "#283064"),
    ("M-20 150L-40 218M-9 152L-14 224M6 152L12 225M18 152L28 222", "#181c44", 1.4),
    ("M-24 224L-21 290H-6L-4 227zM5 226L9 290H24L25 224z", "#201c38"),
    ("M22 62L48 54L54 92L28 100z", "#683830"),
    ("M46 58L50 90", "#e8d0a8", 2.4),
    ("M-8 28L-27 38Q-35 44-37 62L-42 100Q-39 112-26 108L-30 146Q0 156 28 146L25 108Q40 112 43 100L36 60"
     "Q34 42 26 38L8 28z", "#54805c"),
    ("M-27 62L-26 108L-30 146Q0 156 28 146L25 108L27 62z", "#3c604c"),
    ("M-29 139Q0 149 27 139M31 92L38 97M-31 92L-38 97", "#2c483c", 1),
    ("M0-27Q24-26 24 2Q22 30 22 52Q21 92 4 124L4 110Q-4 128-20 138L-15 122Q-28 132-46 132L-34 120Q-48 120-62 110"
     "Q-42 108-33 88L-48 92Q-27 68-25 30Q-25 14-25 2Q-24-26 0-27z", "#783850"),
    ("M-25 6L-18 22L-14 10L-8 34L-2 14L4 40L12 14L15 36L23 10L22 52Q21 92 4 124L4 110Q-4 128-20 138L-15 122"
     "Q-28 132-46 132L-34 120Q-12 96-12 60Q-20 90-33 88Q-24 60-25 6z", "#50243c"),
    ("M-4 40Q-2 90-24 118M10 46Q10 84-2 110M-19 34Q-20 66-36 84", "#904860", 1.1),
    ("M-21-5L-15-12L-13-7L-7-13L-3-8L2-13L6-8L12-12L14-7L18-10L21-3L16-5L14 0L10-6L6-1L2-7L-3-1L-7-7L-13 0L-15-6z",
     "#c8788c"),
    ("M-23-8Q-16-25 0-25Q16-25 23-8", "#e8d4b0", 3.4),
    ("M23-6Q24-22 35-19Q40-9 23-6Q41-6 37 4Q28 8 23-6L31 22L26 19L24 24z", "#e8d4b0"),
)

MARS = (
    ("M-19 214L-19 290H-6L-2 216zM5 216L11 290H24L22 214z", "#241c38"),
    ("M-58 192Q-60 206-46 207Q-40 217-27 213Q-18 222-6 217Q4 223 14 216Q26 220 32 211Q44 211 44 198z", LINEN),
    ("M-8 28L-24 36Q-38 38-37 58L-41 94L-47 128L-36 130L-28 96L-22 72L-18 106H18L22 72L36 88L18 102L23 111"
     "L49 94Q52 88 48 82L36 58Q37 38 24 36L8 28z", LINEN),
    ("M-36 60L-24 66L-28 96L-36 130L-41 129L-34 92zM24 66L35 61L42 86L36 88L22 72z", "#9488b8"),
    ("M-8 16H8L9 33H-9z", LINEN),
    ("M-21 35L-13 32L-10 62H10L13 32L21 35L22 72L17 106Q38 140 46 198Q-4 222-62 192Q-40 146-18 106L-22 72z", "#8c2848"),
    ("M-12 110Q-26 160-42 200L-26 205Q-14 160-12 110M0 110L-8 208L10 208zM12 110L26 205L38 201Q28 150 12 110z",
     "#601c3c"),
    ("M0 104Q-22 86-25 102Q-22 118 0 104Q22 86 25 102Q22 118 0 104Q-4 134-22 156L-23 147L-31 148Q-10 128 0 104"
     "Q10 130 4 154L0 147L-6 151z", "#281830"),
    ("M-43 147L-38 146L-8 236L-7 248L-14 238z", "#c8e0ff"),
    ("M-48 128Q-51 140-44 145Q-35 144-36 130z", SKIN),
    ("M-52 150Q-42 144-30 145M-46 124L-47 121", GOLD, 3),
    ("M0-26Q23-25 23 0Q24 14 18 24L15 17L9 24L5 19L-1 25L-5 19L-12 24L-14 17L-20 22Q-24 12-23 0Q-23-25 0-26z",
     "#dc7ca0"),
    ("M22 4Q22 16 18 24L15 17L9 24L5 19L-1 25L-5 19L-12 24L-14 17L-20 22Q-24 12-22-8Q-14 8 0 12L-6 3Q8 12 22 4z",
     "#a85084"),
    ("M-10-19Q6-24 17-11Q5-18-10-19M-12-14Q4-14 19-2Q4-9-12-14", "#ffc0d4"),
    ("M-17-16Q-36-28-43-6Q-46 16-44 32Q-46 46-58 54Q-46 55-40 46Q-42 60-50 70Q-30 62-27 34L-24 42Q-20 18-24 0z",
     "#dc7ca0"),
    ("M-29-10Q-36 8-33 26Q-33 48-44 62Q-30 54-27 34Q-22 12-24 0z", "#a85084"),
    ("M-20-15Q-34-34-22-36Q-14-32-20-15Q-8-28-3-18Q-5-8-20-15L-14 6L-19 3L-22 7z", "#281830"),
)


def backlit(s, figure, x, y, size, rim):
    """A figure with its head at (x, y) on the sheet, edged with light from the upper right."""
    with s.layer(transform=f"translate({x} {y}) scale({size})"):
        silhouette = [part[0] for part in figure if len(part) == 2]
        for shape in silhouette:
            s.path(shape, rim, stroke=rim, stroke_width=2, transform="translate(.9 -.7)")
        for shape, color, *width in figure:
            if width:
                s.path(shape, stroke=color, stroke_width=width[0])
            else:
                s.path(shape, color, stroke=mix(color, "#180c28", .35), stroke_width=.5)


def monster(s, number, x, y, size, tint):
    """A monster's portrait, fitted into a square centred on (x, y) and dimmed by (red, green, blue) powers."""
    source = (PORTRAITS / f"spr_monster{number}.svg").read_text()
    # An embedded picture is rasterized at its own size, so it is wrapped in a larger one to stay sharp.
    enlarged = f'<svg xmlns="http://www.w3.org/2000/svg" width="{size * 3}" height="{size * 3}">{source}</svg>'
    portrait = b64encode(enlarged.encode()).decode()
    curves = "".join(f'<feFunc{c} type="gamma" exponent="{power}"/>' for c, power in zip("RGB", tint))
    with s.layer(filter=s.effect(f"<feComponentTransfer>{curves}</feComponentTransfer>")):
        s.body.append(f'<image x="{x - size / 2}" y="{y - size / 2}" width="{size}" height="{size}" '
                      f'href="data:image/svg+xml;base64,{portrait}"/>')
