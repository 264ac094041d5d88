#!/usr/bin/env python3
"""Generate src/console/font_jamo_data.cpp, the built-in Johab jamo font.

The console composes a Hangul syllable by copying one initial-consonant glyph
and OR-ing one medial-vowel glyph and one final-consonant glyph over it, each
taken from a set chosen by the other jamo (8 initial sets x 19, 4 medial sets x
21, 4 final sets x 27 glyphs of 16 x 16). This tool derives those glyphs from
GNU Unifont (/usr/share/unifont/unifont.hex, Debian package unifont), whose
11,172 precomposed syllables U+AC00..U+D7A3 are themselves an exact OR of jamo
pieces:

1. Recover Unifont's own pieces. A syllable's medial and final are what all
   initials other than the two that bend the vowel (the k-like ㄱ and ㅋ)
   have in common; the medial is the part shared by (nearly) every final; the
   initial is what remains. For ㄱ and ㅋ the initial is what the syllable
   keeps across the vowels of one shape group inside the area other initials
   use, and the vowel drawn for them is the rest.
2. Map the pieces onto the console's sets. Where every syllable served by a
   glyph uses the same Unifont piece, that piece is the glyph. Where Unifont
   is finer than the sets (initial set 7 serves ㅘㅙㅚㅢ and ㅝㅞㅟ before a
   final, where Unifont moves the initial; ㄴ under ㅜ ㅠ and the stems it meets;
   ㄱ ㅋ ㅈ above ㅗ-like and ㅜ-like vowels before a final) the glyph is chosen
   among the candidate pieces (Unifont's pieces of every syllable it serves,
   the same pieces moved by one pixel, or trimmed clear of the vowel) by
   minimising, over all the syllables it serves, the pixels that differ from
   Unifont plus penalties for any difference (heavier where the sets can draw
   Unifont exactly) and for what hurts legibility: 2 x 2 blocks Unifont's
   syllable lacks, strokes merged or apart (fewer or more 4-connected parts
   than Unifont's), stray specks. ㄱ ㄲ ㅋ must not touch the
   bar of ㅝ ㅞ ㅟ before a final (Unifont lets their stems run into it; the
   stem loses its last pixel), nor may other initials where Unifont's do not.
   Choices are revised glyph by glyph until none changes.
3. Edit pixels. Glyphs drawn in syllables unlike Unifont's are offered small
   edits of their bitmaps (a pixel all their syllables want, a vowel stroke
   lengthened to meet the initial, a pixel out of a new 2 x 2 block or a
   merged joint, for vowels and finals a pixel most syllables want) and take,
   one at a time, the edit that lowers the same cost most, within a few
   pixels of the chosen piece; step 2 is rerun after each round of edits.
4. Polish on the measured figures themselves (syllables identical, differing
   pixels, identical outside the compound vowels + final, new 2 x 2 blocks,
   merged strokes, more parts): a glyph takes another candidate or one pixel
   more or less when that lowers their weighted sum, none of the six totals
   grows past where it stood before (two may use their slack below the
   font's goals: POLISH_CAPS), no syllable breaks the ㅜ-bar rule, no
   two glyphs come to touch where Unifont's pieces are apart, and the jamo
   keeps its strokes (none dropped, split or joined, the dot of ㅎ kept).
5. Polish pairs: where a syllable comes out as Unifont's only when two of
   its glyphs change together, the pair is measured over both glyphs'
   syllables and taken under the same rules and bounds (the mean kept
   within its goal), the best pair first.

Usage: tools/gen_jamo_font.py [--unifont HEX] [--out CPP]
Standard library only. tools/font_quality.py measures the result.
"""

import argparse
import os
import re
import sys

DEFAULT_UNIFONT = "/usr/share/unifont/unifont.hex"
DEFAULT_OUT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "src", "console",
                           "font_jamo_data.cpp")

INITIALS = "ㄱㄲㄴㄷㄸㄹㅁㅂㅃㅅㅆㅇㅈㅉㅊㅋㅌㅍㅎ"
MEDIALS = "ㅏㅐㅑㅒㅓㅔㅕㅖㅗㅘㅙㅚㅛㅜㅝㅞㅟㅠㅡㅢㅣ"
FINALS = "ㄱㄲㄳㄴㄵㄶㄷㄹㄺㄻㄼㄽㄾㄿㅀㅁㅂㅄㅅㅆㅇㅈㅊㅋㅌㅍㅎ"
N_INITIAL, N_MEDIAL, N_FINAL = 19, 21, 27

# The console's set-selection table, read from the console's own source so
# that the font is drawn for the sets the console picks.
SET_TABLE_CPP = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "src", "console",
                             "jamo_tables.cpp")


def read_set_table(path=SET_TABLE_CPP):
    """BUILTIN_SET_TABLE's six rows of 22 (initial set by medial index, medial
    set by initial index, final set by medial index; each without / with a
    final), 0xFF for the entries marked X."""
    with open(path, encoding="utf-8") as f:
        text = f.read()
    start = text.find("BUILTIN_SET_TABLE{")
    if start < 0:
        sys.exit(f"{path}: no BUILTIN_SET_TABLE")
    body = text[start:text.index("};", start)]
    body = "\n".join(line.split("//")[0] for line in body.splitlines())
    values = [0xFF if v == "X" else int(v) for v in re.findall(r"\b(?:\d+|X)\b", body)]
    if len(values) != 132:
        sys.exit(f"{path}: BUILTIN_SET_TABLE has {len(values)} entries, not 132")
    return [values[k * 22:(k + 1) * 22] for k in range(6)]


_SETS = read_set_table()
# Initial set by medial index (0 = fill), without / with a final.
INITIAL_SET = _SETS[0:2]
# Medial set by initial index (0 = fill, 1..19), without / with a final.
MEDIAL_SET = [row[:20] for row in _SETS[2:4]]
# Final set by medial index (the console reads the row for syllables with a final).
FINAL_SET = _SETS[5]
N_INITIAL_SETS, N_MEDIAL_SETS, N_FINAL_SETS = 8, 4, 4

# Unicode jamo indices (0-based, as in U+AC00 + (L * 21 + V) * 28 + T).
BENT_VOWEL_INITIALS = (INITIALS.index("ㄱ"), INITIALS.index("ㅋ"))
U_BAR_VOWELS = tuple(MEDIALS.index(c) for c in "ㅜㅝㅞㅟㅠ")
TOUCH_VOWELS = tuple(MEDIALS.index(c) for c in "ㅝㅞㅟ")
COMPOUND_VOWELS = tuple(MEDIALS.index(c) for c in "ㅘㅙㅚㅢㅝㅞㅟ")
TOUCH_INITIALS = tuple(INITIALS.index(c) for c in "ㄱㄲㅋ")

# Scoring weights: one unit per pixel differing from Unifont.
PENALTY_BLOB = 30     # a 2 x 2 block of ink where Unifont's syllable has no such block
PENALTY_MERGE = 40    # fewer 4-connected parts than Unifont's syllable: strokes run together
PENALTY_BROKEN = 24   # more parts than Unifont's: a stroke detached or cut short
PENALTY_STRAY = 40    # a speck of at most STRAY_SIZE pixels that Unifont's syllable lacks
STRAY_SIZE = 3
PENALTY_TOUCH = 1000  # an initial touching the bar of ㅝ ㅞ ㅟ before a final where
                      # Unifont's does not, and ㄱ ㄲ ㅋ there in any case: never
PENALTY_INEXACT = 6   # any difference at all
PENALTY_INEXACT_PLAIN = 40  # any difference in a syllable whose pieces the sets can
                      # draw exactly (all but ㅘ ㅙ ㅚ ㅢ ㅝ ㅞ ㅟ + final): those stay
                      # Unifont's, rather than trade for a gain in the others
EDIT_SWEEPS = 6       # sweeps of pixel edits after the choice of pieces
EDITS_PER_VISIT = 8   # pixel edits a glyph may take each time it is visited
# Pixels a glyph may come to differ from the piece it was chosen as: the
# edits mend joints and gaps, they do not redraw a jamo.
MAX_EDITED = {"initial": 1, "medial": 3, "final": 1}
# Polishing: weights of (syllables not identical, differing pixels, not
# identical outside compound + final, new 2 x 2 block, merged, more parts).
POLISH_WEIGHTS = (10, 1, 10, 15, 15, 5)
# How far polishing may let two figures grow: syllables unlike Unifont's
# outside compound + final (a share of those) and syllables with more ink
# parts (a share of all), both kept below the font's quality goals with some
# margin, so that their slack buys syllables identical to Unifont's. New 2 x 2
# blocks and merged strokes, the faults that show most, may never grow.
POLISH_CAPS = (0.022, 0.0, 0.0, 0.03)
POLISH_SWEEPS = 8
# Polishing may take an initial one pixel further from its piece than the
# edits do: the end of a bar, so that ㄸ and ㅎ of initial set 7 sit between
# their ㅘ-like and ㅝ-like places. Its strokes are kept all the same.
POLISH_MAX_EDITED = {"initial": 2, "medial": 3, "final": 1}
MEAN_BAR = 4.6        # the font's goal for mean differing pixels, held by pair polishing
PAIR_ROUNDS = 20      # glyph pairs pair polishing may change, one pair a round
MAX_TRIM = 2          # pixels an initial may lose to keep clear of a ㅜ-like bar:
                      # both stems of ㄲ, or ㄱ's stem drawn for ㅘ shortened to clear ㅝ

# ---------------------------------------------------------------------------
# 16 x 16 bitmaps as 256-bit integers: bit r * 16 + c is row r, column c.

FULL = (1 << 256) - 1
COL_FIRST = sum(1 << (r * 16) for r in range(16))
COL_LAST = COL_FIRST << 15
ROW_LAST = 0xFFFF << 240


def popcount(x):
    return bin(x).count("1")


def bits(x):
    """The set pixels of x, one bitmap each, lowest first."""
    out = []
    while x:
        low = x & -x
        out.append(low)
        x ^= low
    return out


def shift(x, dr, dc):
    """Move a bitmap by dr rows down and dc columns right, clipping at the edges."""
    for _ in range(abs(dc)):
        x = ((x & ~COL_LAST) << 1) if dc > 0 else ((x & ~COL_FIRST) >> 1)
    for _ in range(abs(dr)):
        x = ((x & ~ROW_LAST) << 16) if dr > 0 else (x >> 16)
    return x & FULL


def dilate(x):
    """Grow by one pixel in all eight directions."""
    h = x | shift(x, 0, 1) | shift(x, 0, -1)
    return h | shift(h, 1, 0) | shift(h, -1, 0)


def dilate4(x):
    """Grow by one pixel up, down, left and right."""
    return (x | ((x & ~COL_LAST) << 1) | ((x & ~COL_FIRST) >> 1) | (x << 16) | (x >> 16)) & FULL


def components4(x):
    """The 4-connected parts of a bitmap: strokes that touch only at a corner
    read as apart."""
    parts = []
    while x:
        part = x & -x
        while True:
            grown = dilate4(part) & x
            if grown == part:
                break
            part = grown
        parts.append(part)
        x &= ~part
    return parts


def components(x):
    """The 8-connected parts of a bitmap."""
    parts = []
    while x:
        part = x & -x
        while True:
            grown = dilate(part) & x
            if grown == part:
                break
            part = grown
        parts.append(part)
        x &= ~part
    return parts


def specks(x, parts4=None):
    """The 8-connected parts of x of at most STRAY_SIZE pixels, found from its
    small 4-connected parts."""
    out = []
    for p in components4(x) if parts4 is None else parts4:
        if popcount(p) > STRAY_SIZE:
            continue
        part = p
        while part is not None:
            grown = dilate(part) & x
            if grown == part:
                break
            part = grown if popcount(grown) <= STRAY_SIZE else None
        if part is not None and part not in out:
            out.append(part)
    return out


def neighbours4(x, px):
    return popcount(dilate4(px) & x & ~px)


def stub_lost(old, new):
    """Whether new lacks a one-pixel stroke of old: a pixel of old whose one
    neighbour is a joint of three or more (the dot of ㅎ)."""
    for px in bits(old & ~new):
        if neighbours4(old, px) == 1:
            joint = dilate4(px) & old & ~px
            if neighbours4(old, joint) >= 3:
                return True
    return False


def count_parts(x):
    return len(components(x))


def blocks(x):
    """Top-left corners of all 2 x 2 blocks of set pixels."""
    return x & shift(x, 0, -1) & shift(x, -1, 0) & shift(x, -1, -1)


def strict_blobs(x, target):
    """The 2 x 2 blocks of x that are not 2 x 2 blocks of the target at the very
    same place."""
    return blocks(x) & ~blocks(target)


def new_blobs(x, target):
    """The 2 x 2 blocks of x that the target glyph has no 2 x 2 block for within two
    pixels: blobs made by pieces running together, not a piece of the design (the
    hat of ㅎ, say) drawn a pixel or two away from where Unifont has it."""
    return blocks(x) & ~dilate(dilate(blocks(target)))


def from_hex(digits):
    """A Unifont hex glyph of 64 digits as a bitmap."""
    x = 0
    for r in range(16):
        row = int(digits[r * 4:r * 4 + 4], 16)
        for c in range(16):
            if row >> (15 - c) & 1:
                x |= 1 << (r * 16 + c)
    return x


def to_bytes(x):
    """32 bytes, two a row, left half first, most significant bit leftmost."""
    out = bytearray()
    for r in range(16):
        for half in (0, 8):
            b = 0
            for c in range(8):
                if x >> (r * 16 + half + c) & 1:
                    b |= 0x80 >> c
            out.append(b)
    return bytes(out)


def from_bytes(data):
    x = 0
    for r in range(16):
        for half in (0, 1):
            b = data[r * 2 + half]
            for c in range(8):
                if b & (0x80 >> c):
                    x |= 1 << (r * 16 + half * 8 + c)
    return x


def threshold(masks, minimum):
    """Pixels set in at least `minimum` of the masks."""
    out = 0
    for bit in range(256):
        if sum(m >> bit & 1 for m in masks) >= minimum:
            out |= 1 << bit
    return out


def intersect(masks):
    out = FULL
    for m in masks:
        out &= m
    return out


def union(masks):
    out = 0
    for m in masks:
        out |= m
    return out


# ---------------------------------------------------------------------------
# Unifont


def load_syllables(path):
    """Unifont's syllable bitmaps keyed by (initial, medial, final), 0-based, final 0 = none."""
    glyphs = {}
    with open(path, encoding="ascii") as f:
        for line in f:
            code, _, digits = line.strip().partition(":")
            cp = int(code, 16)
            if 0xAC00 <= cp <= 0xD7A3:
                if len(digits) != 64:
                    sys.exit(f"U+{cp:04X} is not 16 x 16")
                glyphs[cp] = from_hex(digits)
    if len(glyphs) != 11172:
        sys.exit(f"{path}: {len(glyphs)} of the 11172 Hangul syllables found")
    table = {}
    for L in range(N_INITIAL):
        for V in range(N_MEDIAL):
            for T in range(N_FINAL + 1):
                table[L, V, T] = glyphs[0xAC00 + (L * N_MEDIAL + V) * (N_FINAL + 1) + T]
    return table


def shape_group(V):
    """The vowels drawn with the same initial shape as V before no final (one
    initial set): vertical, ㅗ-like, ㅜ-like, ㅘ-like, ㅝ-like."""
    return [V2 for V2 in range(N_MEDIAL) if INITIAL_SET[0][V2 + 1] == INITIAL_SET[0][V + 1]]


class Pieces:
    """Unifont's own jamo pieces, as fine-grained as its syllables need:
    initial[L, V, has_final], medial[V, has_final, after ㄱ/ㅋ], final[T, V]."""

    # A medial pixel is in the syllables of all finals but the odd one that
    # moves the vowel (ㄴ under ㅜ-like vowels); no final pixel is shared by
    # more than 24 of the 27 finals.
    MOST_FINALS = N_FINAL - 2

    def __init__(self, syl):
        self.syl = syl
        self.rest = [L for L in range(N_INITIAL) if L not in BENT_VOWEL_INITIALS]
        self.finals = range(1, N_FINAL + 1)
        self.medial, self.initial, self.final = {}, {}, {}
        self._split_vowels_and_finals()
        for hf in (0, 1):
            for V in range(N_MEDIAL):
                self._split_initials(V, hf)
        self._restore_overlaps()

    def initial_and_medial(self, L, V, hf):
        """What a syllable keeps whatever its final (with hf) or its whole self."""
        if not hf:
            return self.syl[L, V, 0]
        return threshold([self.syl[L, V, T] for T in self.finals], self.MOST_FINALS)

    def _split_vowels_and_finals(self):
        # Medial + final: what all ordinary initials' syllables share.
        self.vowel_final = {(V, T): intersect(self.syl[L, V, T] for L in self.rest)
                            for V in range(N_MEDIAL) for T in range(N_FINAL + 1)}
        for V in range(N_MEDIAL):
            self.medial[V, 0, False] = self.vowel_final[V, 0]
            self.medial[V, 1, False] = threshold(
                [self.vowel_final[V, T] for T in self.finals], self.MOST_FINALS)
            for T in self.finals:
                self.final[T, V] = self.vowel_final[V, T] & ~self.medial[V, 1, False]

    def _split_initials(self, V, hf):
        vowel = self.medial[V, hf, False]
        for L in self.rest:
            self.initial[L, V, hf] = self.initial_and_medial(L, V, hf) & ~vowel
        # ㄱ and ㅋ bend the vowel. Their initial lies where the other initials
        # are drawn and stays the same beside every vowel of the shape group.
        area = dilate(union(self.initial[L, V, hf] for L in self.rest))
        bent = []
        for L in BENT_VOWEL_INITIALS:
            both = self.initial_and_medial(L, V, hf)
            kept = intersect(self.initial_and_medial(L, V2, hf) for V2 in shape_group(V))
            self.initial[L, V, hf] = both & area & kept & ~vowel
            bent.append(both & ~self.initial[L, V, hf])
        # One vowel glyph serves both: what both show.
        self.medial[V, hf, True] = bent[0] & bent[1]

    def _restore_overlaps(self):
        """Where a piece overlaps the vowel its pixels were credited to the vowel.
        The same piece beside another vowel shows them: take them from there, as
        long as every syllable stays exactly as it was."""
        for hf in (0, 1):
            for L in range(N_INITIAL):
                for V in range(N_MEDIAL):
                    full = union(self.initial[L, V2, hf] for V2 in shape_group(V))
                    if not full & ~self.initial_and_medial(L, V, hf):
                        self.initial[L, V, hf] = full
        restored = {}
        for T in self.finals:
            for V in range(N_MEDIAL):
                hidden = self.medial[V, 1, False]
                everywhere = intersect(self.syl[L, V, T] for L in range(N_INITIAL))
                extra = 0
                for V2 in range(N_MEDIAL):
                    other = self.final[T, V2]
                    if other & ~hidden == self.final[T, V] & ~self.medial[V2, 1, False]:
                        extra |= other & hidden & everywhere
                restored[T, V] = self.final[T, V] | extra
        self.final.update(restored)

    def compose(self, L, V, T):
        hf = 1 if T else 0
        x = self.initial[L, V, hf] | self.medial[V, hf, L in BENT_VOWEL_INITIALS]
        if T:
            x |= self.final[T, V]
        return x

    def misfits(self):
        """Syllables that Unifont's pieces do not reproduce exactly."""
        return [(L, V, T) for (L, V, T), s in self.syl.items() if self.compose(L, V, T) != s]


# ---------------------------------------------------------------------------
# Mapping the pieces onto the console's sets


class Glyph:
    """One glyph of the console's font and the syllables it is drawn in."""

    def __init__(self, kind, font_set, jamo):
        self.kind = kind          # "initial", "medial" or "final"
        self.font_set = font_set
        self.jamo = jamo          # 0-based Unicode jamo index (final: 1-based)
        self.contexts = []        # syllables (L, V, T)
        self.candidates = []
        self.choice = 0

    @property
    def bitmap(self):
        return self.candidates[self.choice]


class FontBuilder:
    """The console's glyphs, each chosen among candidate bitmaps."""

    def __init__(self, pieces):
        self.pieces = pieces
        syl = pieces.syl
        self.target = syl
        self.target_parts = {k: components4(v) for k, v in syl.items()}
        self.target_blocks = {k: blocks(v) for k, v in syl.items()}
        self.target_specks = {k: specks(v, self.target_parts[k]) for k, v in syl.items()}
        self.memo = {}
        self.initials = {(s, L): Glyph("initial", s, L)
                         for s in range(N_INITIAL_SETS) for L in range(N_INITIAL)}
        self.medials = {(s, V): Glyph("medial", s, V)
                        for s in range(N_MEDIAL_SETS) for V in range(N_MEDIAL)}
        self.finals = {(s, T): Glyph("final", s, T)
                       for s in range(N_FINAL_SETS) for T in range(1, N_FINAL + 1)}
        for (L, V, T) in syl:
            for g in self.glyphs_of(L, V, T):
                if g is not None:
                    g.contexts.append((L, V, T))
        for g in self.all_glyphs():
            self.add_candidates(g)

    def all_glyphs(self):
        return list(self.initials.values()) + list(self.medials.values()) + \
            list(self.finals.values())

    def glyphs_of(self, L, V, T):
        hf = 1 if T else 0
        i, m = L + 1, V + 1
        ini = self.initials[INITIAL_SET[hf][m], L]
        med = self.medials[MEDIAL_SET[hf][i], V]
        fin = self.finals[FINAL_SET[m], T] if T else None
        return ini, med, fin

    def native(self, g, ctx):
        """Unifont's piece for glyph g in syllable ctx."""
        L, V, T = ctx
        hf = 1 if T else 0
        p = self.pieces
        if g.kind == "initial":
            return p.initial[L, V, hf]
        if g.kind == "medial":
            return p.medial[V, hf, L in BENT_VOWEL_INITIALS]
        return p.final[T, V]

    def add_candidates(self, g):
        natives = {}
        for ctx in g.contexts:
            n = self.native(g, ctx)
            natives[n] = natives.get(n, 0) + 1
        # Most used first: that is the starting choice.
        ordered = sorted(natives, key=lambda n: -natives[n])
        cands = list(ordered)
        if len(ordered) > 1 or g.kind == "initial":
            extra = []
            for n in ordered:
                if len(ordered) > 1:
                    extra += [shift(n, dr, dc) for dr in (-1, 0, 1) for dc in (-1, 0, 1)
                              if (dr, dc) != (0, 0)]
                if g.kind == "initial":
                    # Trimmed clear of a ㅜ-like bar, when that costs at most MAX_TRIM pixels.
                    for V in U_BAR_VOWELS:
                        for hf in (0, 1):
                            for bent in (False, True):
                                trimmed = n & ~dilate(self.pieces.medial[V, hf, bent])
                                if 0 < popcount(n & ~trimmed) <= MAX_TRIM:
                                    extra.append(trimmed)
            for e in extra:
                if e and e not in cands:
                    cands.append(e)
        g.candidates = cands
        g.choice = 0

    def compose(self, ctx, override=None):
        """The syllable as the console draws it, and its initial and medial glyph;
        override = (glyph, bitmap) tries another bitmap for one glyph."""
        bitmaps = []
        for g in self.glyphs_of(*ctx):
            if g is None:
                bitmaps.append(0)
            elif override and override[0] is g:
                bitmaps.append(override[1])
            else:
                bitmaps.append(g.bitmap)
        return bitmaps[0] | bitmaps[1] | bitmaps[2], bitmaps[0], bitmaps[1]

    def touches(self, ctx, ini, med):
        """Whether the initial touches a ㅜ-like bar of ㅝ ㅞ ㅟ before a final
        where that is ruled out: always for ㄱ ㄲ ㅋ, for the others where
        Unifont keeps them apart."""
        L, V, T = ctx
        if not T or V not in TOUCH_VOWELS or not dilate(ini) & med:
            return False
        if L in TOUCH_INITIALS:
            return True
        p = self.pieces
        return not dilate(p.initial[L, V, 1]) & p.medial[V, 1, L in BENT_VOWEL_INITIALS]

    def quality(self, ctx, x):
        """Differing pixels plus the legibility penalties of syllable ctx drawn as x."""
        key = (ctx, x)
        c = self.memo.get(key)
        if c is not None:
            return c
        target = self.target[ctx]
        c = popcount(x ^ target)
        if c:
            c += PENALTY_INEXACT if ctx[2] and ctx[1] in COMPOUND_VOWELS else PENALTY_INEXACT_PLAIN
            if blocks(x) & ~self.target_blocks[ctx]:
                c += PENALTY_BLOB
            parts, target_parts = components4(x), self.target_parts[ctx]
            if len(parts) < len(target_parts):
                c += PENALTY_MERGE
            elif len(parts) > len(target_parts):
                c += PENALTY_BROKEN
            if any(s not in self.target_specks[ctx] for s in specks(x, parts)):
                c += PENALTY_STRAY
        self.memo[key] = c
        return c

    def cost(self, ctx, override=None):
        """Differing pixels plus the legibility penalties for one syllable."""
        x, ini, med = self.compose(ctx, override)
        c = self.quality(ctx, x)
        if ctx[1] in TOUCH_VOWELS and ctx[2] and self.touches(ctx, ini, med):
            c += PENALTY_TOUCH
        return c

    def edits(self, g):
        """Small edits of glyph g's current bitmap, measured against the syllables
        it is drawn in: pixels every one of them has in Unifont but some lack
        here; a vowel stroke lengthened by a pixel or two towards the initial
        (to meet it where Unifont's pieces meet); one pixel taken out of a 2 x 2
        block that Unifont's syllable does not have."""
        b = g.bitmap
        missing, common, strict, joints = 0, FULL, [], 0
        votes = [0] * 256
        for ctx in g.contexts:
            x = self.compose(ctx)[0]
            t = self.target[ctx]
            missing |= t & ~x
            common &= t
            bad = blocks(x) & ~self.target_blocks[ctx]
            if bad:
                strict.append(bad)
            if len(components4(x)) < len(self.target_parts[ctx]):
                joints |= b & dilate(x & ~b)
            for px in bits(x ^ t):
                votes[px.bit_length() - 1] += 1
        out = []
        # Single pixels of a vowel or final that most of its syllables would
        # rather have otherwise (an initial keeps its drawing).
        half = len(g.contexts) // 2
        for k in range(256):
            if g.kind != "initial" and votes[k] > half and (1 << k) & (b | dilate4(b)):
                out.append(b ^ (1 << k))
        for px in bits(joints):
            out.append(b & ~px)
        if common & missing:
            out.append(b | (common & missing))
        if g.kind == "medial" and g.contexts and g.contexts[0][2]:
            area = dilate(union(self.pieces.initial[L, V, 1] for (L, V, T) in g.contexts))
            lone = ~shift(b, 0, 1) & ~shift(b, 0, -1)
            tops = b & ~shift(b, 1, 0) & shift(b, -1, 0) & lone & shift(area, 1, 0)
            for top in bits(tops):
                out.append(b | shift(top, -1, 0))
                out.append(b | shift(top, -1, 0) | shift(top, -2, 0))
        seen = set()
        for bad in strict:
            for corner in bits(bad):
                for px in bits((corner | shift(corner, 0, 1) | shift(corner, 1, 0) |
                                shift(corner, 1, 1)) & b):
                    if px not in seen:
                        seen.add(px)
                        out.append(b & ~px)
        limit = MAX_EDITED[g.kind]
        return [e for e in out if e and e != b and popcount(e ^ g.origin) <= limit]

    def glyph_cost(self, g, bitmap, limit=None):
        """The cost of all syllables glyph g is drawn in, with g drawn as bitmap;
        counting stops at limit."""
        total = 0
        for ctx in g.contexts:
            total += self.cost(ctx, (g, bitmap))
            if limit is not None and total >= limit:
                break
        return total

    def refine(self, log):
        """Edit the glyphs pixel by pixel: each glyph drawn in a syllable unlike
        Unifont's takes the best of its edits as long as one lowers the cost of
        its syllables; sweeps repeat until none does."""
        for g in self.all_glyphs():
            g.origin = g.bitmap
        for sweep in range(1, EDIT_SWEEPS + 1):
            changed = 0
            for g in self.all_glyphs():
                if all(self.compose(ctx)[0] == self.target[ctx] for ctx in g.contexts):
                    continue
                current = self.glyph_cost(g, g.bitmap)
                for _ in range(EDITS_PER_VISIT):
                    best, best_cost = None, current
                    for e in self.edits(g):
                        c = self.glyph_cost(g, e, best_cost)
                        if c < best_cost:
                            best, best_cost = e, c
                    if best is None:
                        break
                    g.candidates.append(best)
                    g.choice = len(g.candidates) - 1
                    current = best_cost
                    changed += 1
            log(f"edit sweep {sweep}: {changed} pixel edits")
            if not changed:
                break

    def optimise(self, log):
        """Give each glyph in turn its cheapest candidate, the others fixed, until
        a sweep changes nothing (the total cost only falls, so this ends)."""
        glyphs = [g for g in self.all_glyphs() if len(g.candidates) > 1]
        for sweep in range(1, 20):
            changed = 0
            for g in glyphs:
                best, best_cost = g.choice, None
                for k, cand in enumerate(g.candidates):
                    total = 0
                    for ctx in g.contexts:
                        total += self.cost(ctx, (g, cand))
                        if best_cost is not None and total >= best_cost:
                            break
                    if best_cost is None or total < best_cost:
                        best, best_cost = k, total
                if best != g.choice:
                    g.choice = best
                    changed += 1
            log(f"sweep {sweep}: {changed} glyphs changed")
            if not changed:
                break

    def figures_of(self, ctx, x, ini, med):
        """What syllable ctx drawn as x adds to the font's six figures: (not
        identical, differing pixels, not identical outside compound + final,
        new 2 x 2 block, merged strokes, more parts), and whether it breaks the
        ㅜ-bar rule."""
        key = ("fig", ctx, x)
        f = self.memo.get(key)
        if f is None:
            target = self.target[ctx]
            diff = popcount(x ^ target)
            if diff:
                plain = not (ctx[2] and ctx[1] in COMPOUND_VOWELS)
                delta = len(components4(x)) - len(self.target_parts[ctx])
                f = (1, diff, 1 if plain else 0,
                     1 if blocks(x) & ~self.target_blocks[ctx] else 0,
                     1 if delta < 0 else 0, 1 if delta > 0 else 0)
            else:
                f = (0, 0, 0, 0, 0, 0)
            self.memo[key] = f
        touch = ctx[1] in TOUCH_VOWELS and ctx[2] and self.touches(ctx, ini, med)
        return f, touch

    def joins(self, ctx, override=None):
        """How many pairs of the syllable's glyphs touch (4-connected) where
        Unifont's pieces of the syllable keep apart: a vowel run into the final,
        say."""
        return self.joins_changed(ctx, {id(override[0]): override[1]} if override else {})

    def glyph_figures(self, g, bitmap):
        """The six figures summed over glyph g's syllables with g drawn as
        bitmap, then the count of glyphs joined where Unifont's are apart; None
        where that breaks the ㅜ-bar rule."""
        total = [0] * 7
        for ctx in g.contexts:
            x, ini, med = self.compose(ctx, (g, bitmap))
            f, touch = self.figures_of(ctx, x, ini, med)
            if touch:
                return None
            for k in range(6):
                total[k] += f[k]
            total[6] += self.joins(ctx, (g, bitmap))
        return total

    def polish(self, log):
        """Last, trade on the figures themselves: a glyph takes another of its
        candidates or one pixel more or less (within POLISH_MAX_EDITED) when that
        lowers their weighted sum while none of the six totals grows beyond
        where it was when polishing began, or beyond its cap (POLISH_CAPS)."""
        weights = POLISH_WEIGHTS
        totals = [0] * 6
        for ctx in self.target:
            x, ini, med = self.compose(ctx)
            f, _ = self.figures_of(ctx, x, ini, med)
            for k in range(6):
                totals[k] += f[k]
        n_plain = sum(1 for ctx in self.target if not (ctx[2] and ctx[1] in COMPOUND_VOWELS))
        caps = [None, None, round(POLISH_CAPS[0] * n_plain)] + \
            [round(share * len(self.target)) for share in POLISH_CAPS[1:]]
        bound = [t if cap is None else max(t, cap) for t, cap in zip(totals, caps)]
        log(f"polish: start {totals}, bounds {bound}")
        visit = self.all_glyphs()
        for sweep in range(1, POLISH_SWEEPS + 1):
            changed = []
            for g in visit:
                if all(self.compose(ctx)[0] == self.target[ctx] for ctx in g.contexts):
                    continue
                current = self.glyph_figures(g, g.bitmap)
                b = g.bitmap
                flips = 0
                for ctx in g.contexts:
                    flips |= self.compose(ctx)[0] ^ self.target[ctx]
                flips &= b | dilate4(b)
                limit = POLISH_MAX_EDITED[g.kind]
                offers = [c for c in g.candidates if c != b]
                offers += [e for e in (b ^ px for px in bits(flips))
                           if e and popcount(e ^ g.origin) <= limit]
                # The jamo keeps its strokes: none dropped, split or joined.
                parts = len(components4(b))
                offers = [e for e in offers if len(components4(e)) == parts and
                          not stub_lost(b, e)]
                best, best_gain, best_fig = None, 0, None
                for e in offers:
                    fig = self.glyph_figures(g, e)
                    if fig is None:
                        continue
                    d = [fig[k] - current[k] for k in range(6)]
                    if fig[6] > current[6] or \
                            any(totals[k] + d[k] > bound[k] for k in range(6)):
                        continue
                    gain = -sum(w * dk for w, dk in zip(weights, d))
                    if gain > best_gain:
                        best, best_gain, best_fig = e, gain, d
                if best is not None:
                    if best in g.candidates:
                        g.choice = g.candidates.index(best)
                    else:
                        g.candidates.append(best)
                        g.choice = len(g.candidates) - 1
                    for k in range(6):
                        totals[k] += best_fig[k]
                    changed.append(g)
            log(f"polish sweep {sweep}: {len(changed)} glyphs changed, {totals}")
            # Only the glyphs drawn beside a changed one can have a new best move.
            near = set()
            for g in changed:
                for ctx in g.contexts:
                    near.update(id(h) for h in self.glyphs_of(*ctx) if h is not None)
            visit = [g for g in self.all_glyphs() if id(g) in near]
            if not visit:
                break

    def compose_changed(self, ctx, changes):
        """The syllable, its initial and its medial with the glyphs in changes
        ({id(glyph): bitmap}) drawn as given."""
        drawn = [0 if g is None else changes.get(id(g), g.bitmap) for g in self.glyphs_of(*ctx)]
        return drawn[0] | drawn[1] | drawn[2], drawn[0], drawn[1]

    def joins_changed(self, ctx, changes):
        """joins() with the glyphs in changes drawn as given."""
        glyphs = [g for g in self.glyphs_of(*ctx) if g is not None]
        drawn = [changes.get(id(g), g.bitmap) for g in glyphs]
        n = 0
        for a in range(len(glyphs)):
            for b in range(a + 1, len(glyphs)):
                if dilate4(drawn[a]) & drawn[b] and \
                        not dilate4(self.native(glyphs[a], ctx)) & self.native(glyphs[b], ctx):
                    n += 1
        return n

    def change_delta(self, moves, now):
        """How the six figures and the count of wrongly joined glyphs change over
        the syllables of the glyphs in moves ([(glyph, bitmap)]), against now
        ({ctx: (figures, joins)} of the font as it stands); None where a syllable
        breaks the ㅜ-bar rule."""
        changes = {id(g): e for g, e in moves}
        ctxs = set()
        for g, _ in moves:
            ctxs.update(g.contexts)
        d = [0] * 7
        for ctx in ctxs:
            x, ini, med = self.compose_changed(ctx, changes)
            f, touch = self.figures_of(ctx, x, ini, med)
            if touch:
                return None
            f0, j0 = now[ctx]
            for k in range(6):
                d[k] += f[k] - f0[k]
            d[6] += self.joins_changed(ctx, changes) - j0
        return d

    def pair_polish(self, log):
        """Polish two glyphs at once, for the syllables that only a change of
        both draws as Unifont's (exact_pairs): take the pair that lowers the
        weighted figures most while every total stays within polishing's
        bounds and the mean within MEAN_BAR, no syllable breaks the ㅜ-bar
        rule and no more glyphs touch where Unifont's pieces keep apart; one
        pair a round, until none does."""
        n = len(self.target)
        now = {}
        totals = [0] * 6
        for ctx in self.target:
            x, ini, med = self.compose(ctx)
            f, _ = self.figures_of(ctx, x, ini, med)
            now[ctx] = (f, self.joins(ctx))
            for k in range(6):
                totals[k] += f[k]
        n_plain = sum(1 for ctx in self.target if not (ctx[2] and ctx[1] in COMPOUND_VOWELS))
        bound = [totals[0], int(MEAN_BAR * n), max(totals[2], round(POLISH_CAPS[0] * n_plain)),
                 totals[3], totals[4], max(totals[5], round(POLISH_CAPS[3] * n))]
        log(f"pair polish: start {totals}, bounds {bound}")
        for rnd in range(1, PAIR_ROUNDS + 1):
            pairs = self.exact_pairs(now)
            best, best_gain, best_d = None, 0, None
            for (ga, ea, gb, eb), count in sorted(pairs.items(), key=lambda kv: -kv[1]):
                d = self.change_delta([(ga, ea), (gb, eb)], now)
                if d is None or d[6] > 0 or any(totals[k] + d[k] > bound[k] for k in range(6)):
                    continue
                gain = -sum(w * dk for w, dk in zip(POLISH_WEIGHTS, d))
                if gain > best_gain:
                    best, best_gain, best_d = (ga, ea, gb, eb), gain, d
            log(f"pair round {rnd}: {len(pairs)} pairs, best {best_d}")
            if best is None:
                break
            ga, ea, gb, eb = best
            for g, e in ((ga, ea), (gb, eb)):
                if e in g.candidates:
                    g.choice = g.candidates.index(e)
                else:
                    g.candidates.append(e)
                    g.choice = len(g.candidates) - 1
            for ctx in set(ga.contexts) | set(gb.contexts):
                x, ini, med = self.compose(ctx)
                now[ctx] = (self.figures_of(ctx, x, ini, med)[0], self.joins(ctx))
            for k in range(6):
                totals[k] += best_d[k]
            log(f"pair polish: {totals}")

    def exact_pairs(self, now):
        """Moves of two glyphs of one syllable that together draw it exactly as
        Unifont's, and in how many syllables: {(glyph, bitmap, glyph, bitmap):
        count}. The first glyph takes one of its candidates or one pixel
        flipped where the syllable differs; the second a bitmap that then
        completes the syllable: a candidate, its bitmap one pixel off, or its
        bitmap cut to the syllable with the missing pixels added. Both keep
        polishing's limits (distance from the piece, strokes kept)."""
        found = {}
        allowed = {}

        def ok(g, e):
            key = (id(g), e)
            r = allowed.get(key)
            if r is None:
                b = g.bitmap
                r = e != b and e != 0 and (e in g.candidates or (
                    popcount(e ^ g.origin) <= POLISH_MAX_EDITED[g.kind] and
                    len(components4(e)) == len(components4(b)) and not stub_lost(b, e)))
                allowed[key] = r
            return r

        for ctx, (f, _) in now.items():
            if not f[0]:
                continue
            t = self.target[ctx]
            glyphs = [g for g in self.glyphs_of(*ctx) if g is not None]
            x = self.compose(ctx)[0]
            for ga in glyphs:
                a = ga.bitmap
                offers_a = [c for c in ga.candidates if c != a]
                offers_a += [a ^ px for px in bits((x ^ t) & (a | dilate4(a)))]
                for gb in glyphs:
                    if gb is ga:
                        continue
                    rest = 0
                    for g in glyphs:
                        if g is not ga and g is not gb:
                            rest |= g.bitmap
                    b = gb.bitmap
                    for ea in offers_a:
                        fixed = ea | rest
                        if fixed & ~t:
                            continue
                        need = t & ~fixed
                        wanted = [c for c in gb.candidates if c != b and not c & ~t and
                                  c & need == need]
                        wrong = (b & ~t) | (need & ~b)
                        if wrong and not wrong & (wrong - 1):
                            wanted.append(b ^ wrong)
                        elif wrong:
                            wanted.append((b & t) | need)
                        for eb in wanted:
                            if not ok(ga, ea) or not ok(gb, eb):
                                continue
                            key = (ga, ea, gb, eb) if glyphs.index(ga) < glyphs.index(gb) \
                                else (gb, eb, ga, ea)
                            found[key] = found.get(key, 0) + 1
        return found

    def table(self, kind):
        if kind == "initial":
            return [self.initials[s, j].bitmap for s in range(N_INITIAL_SETS)
                    for j in range(N_INITIAL)]
        if kind == "medial":
            return [self.medials[s, j].bitmap for s in range(N_MEDIAL_SETS)
                    for j in range(N_MEDIAL)]
        return [self.finals[s, j].bitmap for s in range(N_FINAL_SETS)
                for j in range(1, N_FINAL + 1)]


# ---------------------------------------------------------------------------
# Output

HEADER = """\
// The built-in Johab jamo font: 8 initial sets x 19, 4 medial sets x 21 and
// 4 final sets x 27 glyphs of 16 x 16 pixels, drawn to be OR-ed into one
// syllable square.
//
// Derived from the Hangul syllables of GNU Unifont ({source},
// Debian package unifont {version}); method and measured quality in
// docs/fonts.md. GNU Unifont glyphs: Copyright (C) 1998-? Jungshik Shin,
// 1998-2014 Roman Czyborra, 2004-2013 Qianqian Fang, 2005 Luis Alejandro
// Gonzalez Miranda, 2007-2019 Paul Hardy, 2013-2014 Andrew Miller, 2017-2019
// David Corbett, 2018 Johnnie Weaver.
//
// This table is free software; you can redistribute it and/or modify it under
// the terms of the GNU General Public License as published by the Free Software
// Foundation; either version 2 of the License, or (at your option) any later
// version (GPL-2+). Its source is tools/gen_jamo_font.py with unifont.hex.
//
// Generated by tools/gen_jamo_font.py, do not edit.
// Over 400 lines: a table of data (344 glyphs), written by its generator.
"""


def unifont_version():
    try:
        with open("/var/lib/dpkg/status", encoding="utf-8") as f:
            block = f.read().split("\n\n")
        for b in block:
            if b.startswith("Package: unifont\n"):
                for line in b.splitlines():
                    if line.startswith("Version: "):
                        return line[len("Version: "):]
    except OSError:
        pass
    return "(unknown version)"


def emit_array(lines, name, glyphs, count, names):
    lines.append(f"const uint8_t {name}[{len(glyphs) // count} * {count} * 32] = {{")
    for k, x in enumerate(glyphs):
        s, j = divmod(k, count)
        data = to_bytes(x)
        lines.append(f"    // set {s}, {names[j]}")
        for half in (0, 16):
            lines.append("    " + ", ".join(f"0x{b:02X}" for b in data[half:half + 16]) + ",")
    lines.append("};")


def write_cpp(path, source, builder):
    lines = HEADER.format(source=source, version=unifont_version()).splitlines()
    lines += ["", '#include "console/font_data.h"', "", "namespace console {", "",
              "// clang-format off"]
    emit_array(lines, "BUILTIN_INITIAL_GLYPHS", builder.table("initial"), N_INITIAL, INITIALS)
    lines.append("")
    emit_array(lines, "BUILTIN_MEDIAL_GLYPHS", builder.table("medial"), N_MEDIAL, MEDIALS)
    lines.append("")
    emit_array(lines, "BUILTIN_FINAL_GLYPHS", builder.table("final"), N_FINAL, FINALS)
    lines += ["// clang-format on", "", "} // namespace console", ""]
    with open(path, "w", encoding="utf-8") as f:
        f.write("\n".join(lines))


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--unifont", default=DEFAULT_UNIFONT)
    parser.add_argument("--out", default=DEFAULT_OUT)
    parser.add_argument("--quiet", action="store_true")
    args = parser.parse_args()

    def log(msg):
        if not args.quiet:
            print(msg, file=sys.stderr)

    pieces = Pieces(load_syllables(args.unifont))
    misfits = pieces.misfits()
    log(f"Unifont pieces reproduce {11172 - len(misfits)} of 11172 syllables")
    builder = FontBuilder(pieces)
    builder.optimise(log)
    for _ in range(2):  # the edits change what the other glyphs' best pieces are
        builder.refine(log)
        builder.optimise(log)
    builder.polish(log)
    builder.pair_polish(log)
    write_cpp(args.out, args.unifont, builder)
    print(f"wrote {os.path.normpath(args.out)}")


if __name__ == "__main__":
    main()
