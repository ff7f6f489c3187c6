"""The two typefaces, and the widths of their letters as the font files give them."""
from functools import cache
from pathlib import Path
from struct import unpack_from
from subprocess import check_output

SANS, SERIF = "Quicksand", "EB Garamond"


@cache
def tables(font):
    """The tables of the family's OpenType file, by tag."""
    found, file = check_output(["fc-match", "-f", "%{family}\n%{file}", f"{font}:bold"], text=True).splitlines()
    if font not in found:
        raise LookupError(f"The font {font} is not installed: see art/README.md.")
    data = Path(file).read_bytes()
    count, = unpack_from(">H", data, 4)
    entries = (unpack_from(">4s4xII", data, 12 + 16 * i) for i in range(count))
    return {tag.decode(): data[start:start + length] for tag, start, length in entries}


def glyph(font, letter):
    """A letter's number in the font, from the segments of its 16-bit Unicode map."""
    cmap, code = tables(font)["cmap"], ord(letter)
    count, = unpack_from(">H", cmap, 2)
    maps = (unpack_from(">HHI", cmap, 4 + 8 * i) for i in range(count))
    start = next(start for platform, encoding, start in maps if (platform, encoding) == (3, 1))
    column, = unpack_from(">H", cmap, start + 6)
    for at in range(start + 14, start + 14 + column, 2):
        last, first, shift, jump = (unpack_from(">H", cmap, at + offset)[0]
                                    for offset in (0, column + 2, 2 * column + 2, 3 * column + 2))
        if first <= code <= last:
            number = unpack_from(">H", cmap, at + 3 * column + 2 + jump + 2 * (code - first))[0] if jump else code
            return (number + shift) % 0x10000
    raise LookupError(f"{font} has no '{letter}'.")


@cache
def advance(font, letter):
    """The width of a letter of size 1."""
    table = tables(font)
    units, = unpack_from(">H", table["head"], 18)
    listed, = unpack_from(">H", table["hhea"], 34)
    width, = unpack_from(">H", table["hmtx"], 4 * min(glyph(font, letter), listed - 1))
    return width / units
