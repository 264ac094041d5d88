#!/usr/bin/env python3
"""Writes src/platform/bgi/bgi_font8x8_data.cpp, the 8 x 8 bitmap font of our BGI
library: 256 glyphs of 8 rows in code page 437 order, most significant bit
leftmost.

Usage: gen_bgi_font8x8.py [OUTPUT [FONT.psf[.gz] ...]]

The glyphs come from console fonts in PSF1 or PSF2 format (gzip or plain)
with 8 x 8 glyphs. When a font has a unicode table each code page 437
character is looked up through it (with a few stand-in characters); the
first font that has a glyph for it wins, exact characters before
stand-ins. A font without a table is taken
to be in code page 437 order already. Characters no font has stay blank and
are listed in the generated file.
"""

import gzip
import os
import struct
import sys

DEFAULT_FONTS = ["/usr/share/consolefonts/Uni2-VGA8.psf.gz",
                 "/usr/share/consolefonts/FullGreek-VGA8.psf.gz"]
DEFAULT_OUTPUT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "src",
                              "platform", "bgi_font8x8_data.cpp")

# Code page 437: the graphic characters of the control codes, then ASCII,
# then the upper half.
CP437_LOW = ("\u0000\u263a\u263b\u2665\u2666\u2663\u2660\u2022\u25d8\u25cb\u25d9\u2642\u2640"
             "\u266a\u266b\u263c\u25ba\u25c4\u2195\u203c\u00b6\u00a7\u25ac\u21a8\u2191\u2193"
             "\u2192\u2190\u221f\u2194\u25b2\u25bc")
CP437 = CP437_LOW + "".join(chr(c) for c in range(0x20, 0x7F)) + "\u2302" + \
    bytes(range(0x80, 0x100)).decode("cp437")
assert len(CP437) == 256

# Look-alikes to try when a font lacks the exact character.
STAND_INS = {
    "\u25ba": "\u25b6\u25b8",  # black right-pointing pointer
    "\u25c4": "\u25c0\u25c2",  # black left-pointing pointer
    "\u2229": "\u22c2",        # intersection
    "\u00a0": " ",             # no-break space
    "\u2302": "\u25b3",        # house
}


def read_psf(path):
    """Returns (glyphs, table): a list of 8-byte glyphs and a dict from
    character to glyph index, or None when the font has no unicode table."""
    with open(path, "rb") as f:
        data = f.read()
    if data[:2] == b"\x1f\x8b":
        data = gzip.decompress(data)
    if data[:2] == b"\x36\x04":
        mode, charsize = data[2], data[3]
        count = 512 if mode & 0x01 else 256
        height, width, offset = charsize, 8, 4
        has_table = bool(mode & 0x06)
    elif data[:4] == b"\x72\xb5\x4a\x86":
        _, header, flags, count, charsize, height, width = struct.unpack_from("<7I", data, 4)
        offset = header
        has_table = bool(flags & 0x01)
    else:
        raise SystemExit(f"{path}: not a PSF font")
    if width != 8 or height != 8 or charsize != 8:
        raise SystemExit(f"{path}: glyphs are {width} x {height}, not 8 x 8")
    end = offset + count * charsize
    if len(data) < end:
        raise SystemExit(f"{path}: truncated glyph data")
    glyphs = [data[offset + i * 8: offset + i * 8 + 8] for i in range(count)]
    if not has_table:
        return glyphs, None
    table = {}
    rest = data[end:]
    if data[:2] == b"\x36\x04":
        parse_psf1_table(rest, count, table)
    else:
        parse_psf2_table(rest, count, table)
    return glyphs, table


def parse_psf1_table(rest, count, table):
    glyph, i, in_sequence = 0, 0, False
    while glyph < count and i + 1 < len(rest):
        (u,) = struct.unpack_from("<H", rest, i)
        i += 2
        if u == 0xFFFF:
            glyph, in_sequence = glyph + 1, False
        elif u == 0xFFFE:
            in_sequence = True  # combining sequences follow; single characters only
        elif not in_sequence:
            table.setdefault(chr(u), glyph)


def parse_psf2_table(rest, count, table):
    glyph, i = 0, 0
    while glyph < count and i < len(rest):
        j = i
        while j < len(rest) and rest[j] not in (0xFE, 0xFF):
            j += 1
        for ch in rest[i:j].decode("utf-8", "replace"):
            table.setdefault(ch, glyph)
        while j < len(rest) and rest[j] != 0xFF:  # skip sequences
            j += 1
        i, glyph = j + 1, glyph + 1


def exact_glyph(fonts, code):
    ch = CP437[code]
    for _, glyphs, table in fonts:
        if table is None:
            if code < len(glyphs):
                return glyphs[code]
        elif ch in table:
            return glyphs[table[ch]]
    return None


def stand_in_glyph(fonts, code, taken):
    """A look-alike's glyph, unless it is already the glyph of another code
    (fonts often draw the pointers as the arrows)."""
    for candidate in STAND_INS.get(CP437[code], ""):
        for _, glyphs, table in fonts:
            if table is not None and candidate in table:
                glyph = glyphs[table[candidate]]
                if glyph not in taken:
                    return glyph
    return None


def main(argv):
    output = argv[1] if len(argv) > 1 else DEFAULT_OUTPUT
    paths = argv[2:] if len(argv) > 2 else DEFAULT_FONTS
    fonts = [(p, *read_psf(p)) for p in paths]
    rows = [bytes(8) if code == 0 else exact_glyph(fonts, code) for code in range(256)]
    taken = {g for g in rows if g is not None}
    for code in range(256):
        if rows[code] is None:
            rows[code] = stand_in_glyph(fonts, code, taken)
    missing = [code for code in range(256) if rows[code] is None]
    rows = [bytes(8) if g is None else g for g in rows]
    if rows[0xDB] != b"\xff" * 8:
        raise SystemExit("code 0xDB is not the full block")
    for code in range(0x21, 0x7F):
        if code in missing or rows[code] == bytes(8):
            raise SystemExit(f"printable character 0x{code:02X} has no glyph")

    names = " and ".join(os.path.basename(p) for p in paths)
    out = [
        "// Generated by tools/gen_bgi_font8x8.py; do not edit.",
        "// The 8 x 8 bitmap font of our BGI library: 256 glyphs in code page 437",
        "// order, 8 rows each, most significant bit leftmost.",
        f"// Source: {names},",
        "// the VGA console fonts of the Debian package console-setup-linux. Its",
        "// copyright file: \"All console fonts are public domain by nature\"; the",
        "// terms of the source BDF fonts (an MIT/X11-style permission notice for",
        "// the VGA font) are in its copyright.fonts.",
    ]
    if missing:
        out.append("// Left blank, no glyph in the source: " +
                   " ".join(f"0x{c:02X}" for c in missing) + ".")
    out += ["", '#include "platform/bgi/bgi.h"', "", "namespace bgi {", "",
            "const uint8_t FONT_8X8[256][8] = {"]
    for code, glyph in enumerate(rows):
        cells = ", ".join(f"0x{b:02X}" for b in glyph)
        out.append(f"    {{{cells}}}, // 0x{code:02X}")
    out += ["};", "", "} // namespace bgi", ""]
    with open(output, "w", encoding="ascii") as f:
        f.write("\n".join(out))
    if missing:
        print("blank:", " ".join(f"0x{c:02X}" for c in missing), file=sys.stderr)


if __name__ == "__main__":
    main(sys.argv)
