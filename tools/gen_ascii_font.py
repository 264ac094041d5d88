#!/usr/bin/env python3
"""Generate src/console/font_ascii_data.cpp, the built-in 8 x 16 ASCII font.

The glyphs come from console-setup's VGA text-mode font (Debian package
console-setup-linux, /usr/share/consolefonts/Uni2-VGA16.psf.gz), picked by
Unicode code point through the font's own unicode table:

  0x20..0x7E  the ASCII characters;
  0x01..0x1F  the code page 437 symbols of the PC text mode (smiley, card
              suits, arrows, ...) where the font has them, else blank (also
              where the font only stands in another symbol's glyph);
  0x00, 0x7F  blank (0x7F would be the house symbol, which the font lacks).

Usage: tools/gen_ascii_font.py [--font PSF] [--out CPP]
Standard library only.
"""

import argparse
import gzip
import os
import struct
import sys

DEFAULT_FONT = "/usr/share/consolefonts/Uni2-VGA16.psf.gz"
DEFAULT_OUT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "src", "console",
                           "font_ascii_data.cpp")

# Code page 437 pictures of the control codes 0x00..0x1F and of 0x7F.
CP437_CONTROLS = [
    None, 0x263A, 0x263B, 0x2665, 0x2666, 0x2663, 0x2660, 0x2022,
    0x25D8, 0x25CB, 0x25D9, 0x2642, 0x2640, 0x266A, 0x266B, 0x263C,
    0x25BA, 0x25C4, 0x2195, 0x203C, 0x00B6, 0x00A7, 0x25AC, 0x21A8,
    0x2191, 0x2193, 0x2192, 0x2190, 0x221F, 0x2194, 0x25B2, 0x25BC,
]
CP437_DEL = 0x2302

PSF1_MAGIC = b"\x36\x04"
PSF2_MAGIC = b"\x72\xb5\x4a\x86"


class PsfFont:
    """Glyph bitmaps of a PSF1 or PSF2 font and its code point map."""

    def __init__(self, height, width, glyphs, unicode_map):
        self.height = height
        self.width = width
        self.glyphs = glyphs            # list of bytes, one row per byte for width 8
        self.unicode_map = unicode_map  # code point -> glyph index (first one wins)


def read_psf(path):
    with open(path, "rb") as f:
        data = f.read()
    if data[:2] == b"\x1f\x8b":
        data = gzip.decompress(data)
    if data[:2] == PSF1_MAGIC:
        return _read_psf1(data)
    if data[:4] == PSF2_MAGIC:
        return _read_psf2(data)
    sys.exit(f"{path}: not a PSF font")


def _read_psf1(data):
    mode, charsize = data[2], data[3]
    count = 512 if mode & 0x01 else 256
    offset = 4
    glyphs = [data[offset + i * charsize:offset + (i + 1) * charsize] for i in range(count)]
    umap = {}
    if mode & 0x06:
        pos = offset + count * charsize
        for index in range(count):
            while True:
                (value,) = struct.unpack_from("<H", data, pos)
                pos += 2
                if value == 0xFFFF:
                    break
                if value == 0xFFFE:  # start of sequences: skip up to the terminator
                    continue
                umap.setdefault(value, index)
    return PsfFont(charsize, 8, glyphs, umap)


def _read_psf2(data):
    _, _, header_size, flags, count, charsize, height, width = struct.unpack_from("<8I", data, 0)
    glyphs = [data[header_size + i * charsize:header_size + (i + 1) * charsize]
              for i in range(count)]
    umap = {}
    if flags & 0x01:
        pos = header_size + count * charsize
        for index in range(count):
            end = data.index(b"\xff", pos)
            entry = data[pos:end]
            pos = end + 1
            single = entry.split(b"\xfe")[0].decode("utf-8", errors="ignore")
            for ch in single:
                umap.setdefault(ord(ch), index)
    return PsfFont(height, width, glyphs, umap)


def build_table(font):
    """128 glyphs of 16 bytes and the list of codes that came out blank."""
    if font.width != 8 or font.height != 16:
        sys.exit(f"font is {font.width} x {font.height}, need 8 x 16")
    blank = bytes(16)
    table, missing, used = [], [], set()
    for code in range(128):
        if 0x20 <= code <= 0x7E:
            cp = code
        elif code == 0x7F:
            cp = CP437_DEL
        else:
            cp = CP437_CONTROLS[code]
        index = font.unicode_map.get(cp) if cp is not None else None
        if index in used and not 0x20 <= code <= 0x7E:
            index = None  # drawn with another symbol's glyph (▲ as ↑): not the real picture
        if index is None:
            if 0x20 <= code <= 0x7E:
                sys.exit(f"font lacks ASCII character {code:#04x}")
            table.append(blank)
            missing.append(code)
        else:
            table.append(bytes(font.glyphs[index][:16]))
            used.add(index)
    return table, missing


def glyph_comment(code, is_blank):
    if is_blank:
        return "blank"
    if 0x21 <= code <= 0x7E:
        ch = chr(code)
        return "'\\\\'" if ch == "\\" else f"'{ch}'"
    if code == 0x20:
        return "space"
    cp = CP437_DEL if code == 0x7F else CP437_CONTROLS[code]
    return f"U+{cp:04X}"


def write_cpp(path, font_path, table, missing):
    blank_lines = []
    for i in range(0, len(missing), 12):
        blank_lines.append("//   " + ", ".join(f"0x{c:02X}" for c in missing[i:i + 12]))
    lines = [
        "// The built-in 8 x 16 ASCII font, codes 0x00..0x7F.",
        "//",
        f"// Source: {os.path.basename(font_path)} from the Debian package console-setup-linux",
        "// (console-setup's VGA text-mode font, drawn from u_vga16.bdf).",
        "// Licence: u_vga16.bdf is Copyright (c) 2000, 2001 Dmitry Bolkhovityanov and is",
        "// distributed under an MIT/X11-style permission notice (see",
        "// /usr/share/doc/console-setup-linux/copyright.fonts.gz); console-setup states the",
        "// console fonts themselves are public domain. GPL-compatible.",
        "// Codes 0x20..0x7E are ASCII; 0x01..0x1F hold the PC code page 437 symbols the",
        "// font has. Blank:",
    ] + blank_lines + [
        "//",
        "// Generated by tools/gen_ascii_font.py, do not edit.",
        "",
        '#include "console/font_data.h"',
        "",
        "namespace console {",
        "",
        "// clang-format off",
        "const uint8_t BUILTIN_ASCII_FONT[128 * 16] = {",
    ]
    for code, glyph in enumerate(table):
        hexes = ", ".join(f"0x{b:02X}" for b in glyph)
        lines.append(f"    // 0x{code:02X} {glyph_comment(code, code in missing)}")
        lines.append(f"    {hexes},")
    lines += ["};", "// clang-format on", "", "} // namespace console", ""]
    with open(path, "w", encoding="utf-8") as f:
        f.write("\n".join(lines))


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--font", default=DEFAULT_FONT)
    parser.add_argument("--out", default=DEFAULT_OUT)
    args = parser.parse_args()
    font = read_psf(args.font)
    table, missing = build_table(font)
    write_cpp(args.out, args.font, table, missing)
    print(f"wrote {os.path.normpath(args.out)}: 128 glyphs, {len(missing)} blank")


if __name__ == "__main__":
    main()
