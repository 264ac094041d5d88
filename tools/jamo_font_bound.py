#!/usr/bin/python3
"""Bound what the jamo font generator can reach: an integer program over its candidates.

tools/gen_jamo_font.py picks every glyph of the console's jamo font among
candidate bitmaps (Unifont's pieces, the same moved by a pixel, trimmed clear of
a ㅜ-like bar, the pixel edits it took, and the one-pixel changes its polish
step offers). This tool rebuilds that font, takes each glyph's candidates and
one-pixel changes (with polish's limits: distance from the piece, strokes
kept), and answers with an integer program what any choice of them can reach
on font_quality.py's six figures, under the generator's legibility rules
(no initial on a ㅜ-like bar where that is ruled out, no two glyphs of a
syllable touching where Unifont's pieces and the generator's font keep them
apart).

Each syllable's figures are a function of its two or three chosen glyphs. The
model has a binary per glyph and candidate and, per syllable:
  identical   exact: one of the candidate combinations that draw it as Unifont's;
  new blocks  a 2 x 2 block inside one candidate or made by two (blocks that
              only all three glyphs make are left out);
  more parts, merged strokes
              where a pair of candidates gives the syllable more (fewer) ink
              parts than Unifont's whatever the third glyph is;
  differing pixels
              at least the fewest any third glyph leaves beside a pair.
Everything left out only makes the model easier to satisfy, so an infeasible
question or an optimum is a bound for every font of the candidate space; a
font the solver returns is then measured exactly (and may miss a bar that the
model only bounds).

Needs python3-pulp and coinor-cbc (scripts/font-bound-deps.sh); the test suite
does not run it. It takes a few minutes.

Usage: tools/jamo_font_bound.py [--threads N] [--time-limit SECONDS] [--only NAME ...]
"""

import argparse
import collections
import itertools
import math
import multiprocessing
import os
import sys
import time

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import gen_jamo_font as gen  # noqa: E402
from gen_jamo_font import bits, blocks, components4, dilate4, popcount, stub_lost  # noqa: E402

try:
    import pulp
except ImportError:
    sys.exit("jamo_font_bound: needs python3-pulp and coinor-cbc (scripts/font-bound-deps.sh)")

N = 11172
GOALS = {"identical": 8715, "mean": 51391, "plain_misses": 189, "blocks": 111, "merged": 33,
         "more": 446}  # 78 %, 4.6 x 11,172 pixels, 97.5 % of 7,581, 1 %, 0.3 %, 4 %

builder = None   # the generator's font, shared with the worker processes
space = None     # {id(glyph): [current bitmap, other candidates...]}
contexts = None  # the syllables in a fixed order


def build_font(log):
    global builder
    pieces = gen.Pieces(gen.load_syllables(gen.DEFAULT_UNIFONT))
    builder = gen.FontBuilder(pieces)
    quiet = lambda msg: None  # noqa: E731
    builder.optimise(quiet)
    for _ in range(2):
        builder.refine(quiet)
        builder.optimise(quiet)
    builder.polish(quiet)
    builder.pair_polish(quiet)
    log("generator's font rebuilt")


def candidate_space():
    """Each glyph's bitmaps: its current one first, then its candidates and the
    one-pixel changes polish offers, with polish's limits."""
    out = {}
    for g in builder.all_glyphs():
        cur = g.bitmap
        flips = 0
        for ctx in g.contexts:
            flips |= builder.compose(ctx)[0] ^ builder.target[ctx]
        flips &= cur | dilate4(cur)
        offers = list(g.candidates)
        offers += [e for e in (cur ^ px for px in bits(flips))
                   if e and popcount(e ^ g.origin) <= gen.POLISH_MAX_EDITED[g.kind]]
        parts = len(components4(cur))
        kept = [cur]
        for e in offers:
            if e not in kept and len(components4(e)) == parts and not stub_lost(cur, e):
                kept.append(e)
        out[id(g)] = kept
    return out


def glyph_lists(ctx):
    gs = [g for g in builder.glyphs_of(*ctx) if g is not None]
    return gs, [space[id(g)] for g in gs]


def is_plain(ctx):
    return not (ctx[2] and ctx[1] in gen.COMPOUND_VOWELS)


def pair_tables(indices):
    """For syllables by index: per pair of glyphs and pair of candidates, whether
    every third candidate gives more / fewer parts than Unifont, and the fewest
    differing pixels any third candidate leaves."""
    out = {}
    for si in indices:
        ctx = contexts[si]
        t = builder.target[ctx]
        want = len(builder.target_parts[ctx])
        gs, C = glyph_lists(ctx)
        if all(len(c) == 1 for c in C):
            continue
        rows = []
        for j1, j2 in itertools.combinations(range(len(gs)), 2):
            rest = [j for j in range(len(gs)) if j not in (j1, j2)]
            third = C[rest[0]] if rest else [0]
            table = []
            for c1 in C[j1]:
                line = []
                for c2 in C[j2]:
                    more = fewer = True
                    fewest = 256
                    for c3 in third:
                        x = c1 | c2 | c3
                        fewest = min(fewest, popcount(x ^ t))
                        if more or fewer:
                            d = len(components4(x)) - want
                            more, fewer = more and d > 0, fewer and d < 0
                    line.append((more, fewer, fewest))
                table.append(line)
            rows.append((j1, j2, table))
        out[si] = rows
    return out


class Model:
    def __init__(self, log, threads):
        t0 = time.time()
        self.log = log
        self.prob = pulp.LpProblem("jamo_font", pulp.LpMinimize)
        self.X = {}
        for gi, g in enumerate(builder.all_glyphs()):
            cs = space[id(g)]
            if len(cs) == 1:
                self.X[id(g)] = [1]
            else:
                v = [pulp.LpVariable(f"x_{gi}_{k}", cat="Binary") for k in range(len(cs))]
                self.prob += pulp.lpSum(v) == 1
                self.X[id(g)] = v
        self.ident, self.block = [], []
        self.more, self.merged, self.diff = [], [], []
        self.plain_ident = []
        # Rows that only matter where their figure is bounded or optimised.
        self.rows = collections.defaultdict(list)
        self.forbidden = set()  # pairs of candidates ruled out together
        chunks = [list(range(i, len(contexts), 64)) for i in range(64)]
        with multiprocessing.Pool(threads) as pool:
            tables = {}
            for part in pool.map(pair_tables, chunks):
                tables.update(part)
        for si, ctx in enumerate(contexts):
            self._syllable(si, ctx, tables.get(si))
        log(f"model: {len(self.forbidden)} pairs of candidates ruled out, "
            f"{sum(len(r) for r in self.rows.values())} rows for the figures "
            f"({time.time() - t0:.0f} s)")

    def _syllable(self, si, ctx, table):
        t, tb = builder.target[ctx], builder.target_blocks[ctx]
        gs, C = glyph_lists(ctx)
        xs = [self.X[id(g)] for g in gs]
        free = [j for j in range(len(gs)) if len(C[j]) > 1]
        if not free:
            bm = [c[0] for c in C] + [0]
            x = bm[0] | bm[1] | bm[2]
            f, _ = builder.figures_of(ctx, x, bm[0], bm[1])
            self.ident.append(1 - f[0])
            self.plain_ident.append((1 - f[0]) if is_plain(ctx) else 0)
            self.diff.append(f[1])
            self.block.append(f[3])
            self.merged.append(f[4])
            self.more.append(f[5])
            return
        prob, rows = self.prob, self.rows
        # Identical: one of the exact combinations is chosen.
        exact = [combo for combo in itertools.product(
            *[[k for k, c in enumerate(cs) if not c & ~t] for cs in C])
            if self._union(C, combo) == t]
        if exact:
            idv = pulp.LpVariable(f"id_{si}", cat="Binary")
            ys = []
            for ti, combo in enumerate(exact):
                y = pulp.LpVariable(f"y_{si}_{ti}", lowBound=0, upBound=1)
                for j in free:
                    rows["identical"].append(y <= xs[j][combo[j]])
                ys.append(y)
            rows["identical"].append(idv <= pulp.lpSum(ys))
            for j in free:  # the same, glyph by glyph: a tighter relaxation
                ks = sorted({combo[j] for combo in exact})
                rows["identical"].append(idv <= pulp.lpSum(xs[j][k] for k in ks))
            self.ident.append(idv)
            if is_plain(ctx):
                self.plain_ident.append(idv)
        # New 2 x 2 blocks made by one candidate or by two.
        single = {(j, k) for j, cs in enumerate(C) for k, c in enumerate(cs) if blocks(c) & ~tb}
        if any(len(C[j]) == 1 for j, _ in single):
            self.block.append(1)
        else:
            bl = pulp.LpVariable(f"bl_{si}", cat="Binary")
            self.block.append(bl)
            for j, k in single:
                rows["blocks"].append(bl >= xs[j][k])
            for j1, j2 in itertools.combinations(range(len(gs)), 2):
                for k1, c1 in enumerate(C[j1]):
                    for k2, c2 in enumerate(C[j2]):
                        if (j1, k1) not in single and (j2, k2) not in single and \
                                blocks(c1 | c2) & ~tb:
                            rows["blocks"].append(
                                bl >= self._term(xs[j1], k1) + self._term(xs[j2], k2) - 1)
        # Legibility: the ㅜ-bar rule and no new joins, pair by pair.
        for j1, j2 in itertools.combinations(range(len(gs)), 2):
            if j1 not in free and j2 not in free:
                continue
            native = dilate4(builder.native(gs[j1], ctx)) & builder.native(gs[j2], ctx)
            now = dilate4(gs[j1].bitmap) & gs[j2].bitmap
            for k1, c1 in enumerate(C[j1]):
                for k2, c2 in enumerate(C[j2]):
                    touch = (j1, j2) == (0, 1) and ctx[2] and ctx[1] in gen.TOUCH_VOWELS and \
                        builder.touches(ctx, c1, c2)
                    join = not native and not now and dilate4(c1) & c2
                    key = (id(gs[j1]), k1, id(gs[j2]), k2)
                    if (touch or join) and key not in self.forbidden:
                        self.forbidden.add(key)
                        prob += self._term(xs[j1], k1) + self._term(xs[j2], k2) <= 1
        # Parts and differing pixels, bounded pair by pair.
        more = pulp.LpVariable(f"more_{si}", cat="Binary")
        merged = pulp.LpVariable(f"merged_{si}", cat="Binary")
        d = pulp.LpVariable(f"d_{si}", lowBound=0)
        self.more.append(more)
        self.merged.append(merged)
        self.diff.append(d)
        for j1, j2, tab in table:
            a, c = xs[j1], xs[j2]
            for k1, line in enumerate(tab):
                for which, var in ((0, more), (1, merged)):
                    hit = [k2 for k2, cell in enumerate(line) if cell[which]]
                    if hit:
                        rows[("more", "merged")[which]].append(var >= self._term(a, k1) + pulp.lpSum(
                            self._term(c, k2) for k2 in hit) - 1)
                fewest = [cell[2] for cell in line]
                top = max(fewest)
                if top:
                    rows["mean"].append(d >= pulp.lpSum(
                        f * self._term(c, k2) for k2, f in enumerate(fewest) if f) -
                        top * (1 - self._term(a, k1)))
            for k2 in range(len(tab[0])):
                fewest = [line[k2][2] for line in tab]
                top = max(fewest)
                if top:
                    rows["mean"].append(d >= pulp.lpSum(
                        f * self._term(a, k1) for k1, f in enumerate(fewest) if f) -
                        top * (1 - self._term(c, k2)))

    @staticmethod
    def _union(C, combo):
        x = 0
        for cs, k in zip(C, combo):
            x |= cs[k]
        return x

    @staticmethod
    def _term(xs, k):
        return xs[k] if len(xs) > 1 else 1

    def figure(self, name):
        if name == "identical":
            return pulp.lpSum(self.ident)
        if name == "plain_misses":
            return 7581 - pulp.lpSum(self.plain_ident)
        return pulp.lpSum({"mean": self.diff, "blocks": self.block, "merged": self.merged,
                           "more": self.more}[name])

    def solve(self, objective, sense, limits, threads, time_limit):
        """Optimise one figure under upper bounds on the others (identical: a
        lower bound); returns the status, the figure's value (a bound only when
        the status is Optimal) and the chosen bitmaps."""
        prob = self.prob.copy()
        used = set(limits) | {objective}
        if "plain_misses" in used:
            used.add("identical")
        for name in used:
            for row in self.rows[name]:
                prob += row
        for name, value in limits.items():
            e = self.figure(name)
            prob += (e >= value) if name == "identical" else (e <= value)
        prob.sense = sense
        prob.setObjective(self.figure(objective))
        prob.solve(pulp.COIN_CMD(path="/usr/bin/cbc", msg=0, threads=threads,
                                 timeLimit=time_limit))
        status = pulp.LpStatus[prob.status]
        # PuLP calls a run that the time limit stopped with a font in hand
        # "Optimal" too: only a proven optimum is a bound.
        if prob.status == pulp.LpStatusOptimal and prob.sol_status != pulp.LpSolutionOptimal:
            status = "Stopped at the time limit (a font found, its figure no bound)"
        if prob.status != pulp.LpStatusOptimal:
            return status, None, None
        chosen = {}
        for g in builder.all_glyphs():
            xs = self.X[id(g)]
            k = 0 if len(xs) == 1 else next(k for k, v in enumerate(xs) if v.value() > 0.5)
            chosen[id(g)] = space[id(g)][k]
        return status, pulp.value(prob.objective), chosen


def measure(chosen):
    """The six figures of a font, exactly: not identical, differing pixels,
    not identical outside compound + final, blocks, merged, more parts."""
    f = [0] * 6
    for ctx in contexts:
        drawn = [0 if g is None else chosen[id(g)] for g in builder.glyphs_of(*ctx)]
        x = drawn[0] | drawn[1] | drawn[2]
        ff, _ = builder.figures_of(ctx, x, drawn[0], drawn[1])
        f = [a + c for a, c in zip(f, ff)]
    return f


def describe(f):
    return (f"identical {N - f[0]}, mean {f[1] / N:.2f}, outside {100 * (1 - f[2] / 7581):.2f} %, "
            f"blocks {f[3]}, merged {f[4]}, more parts {f[5]}")


def main():
    global space, contexts
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--threads", type=int, default=4)
    parser.add_argument("--time-limit", type=int, default=900)
    parser.add_argument("--only", nargs="*")
    args = parser.parse_args()
    log = lambda msg: print(msg, flush=True)  # noqa: E731
    build_font(log)
    space = candidate_space()
    contexts = list(builder.target)
    sizes = collections.Counter(len(v) for v in space.values())
    log(f"candidate space: {sum(len(v) for v in space.values())} bitmaps for "
        f"{len(space)} glyphs ({sizes[1]} with one), "
        f"{sum(math.prod(len(c) for c in glyph_lists(ctx)[1]) for ctx in contexts)} "
        "glyph combinations over the syllables")
    now = measure({id(g): g.bitmap for g in builder.all_glyphs()})
    log(f"generator's font: {describe(now)}")
    model = Model(log, args.threads)
    goals = dict(GOALS)
    now_limits = {"mean": now[1], "plain_misses": now[2], "blocks": now[3], "merged": now[4],
                  "more": now[5]}
    questions = [
        ("all-six", "identical", pulp.LpMaximize,
         {k: v for k, v in goals.items() if k != "identical"}, "all six goals"),
        ("blocks-outside", "blocks", pulp.LpMinimize, {"plain_misses": goals["plain_misses"]},
         "fewest blocks with outside >= 97.5 %"),
        ("identical-blocks", "identical", pulp.LpMaximize, {"blocks": goals["blocks"]},
         "most identical with blocks <= 1 %"),
        ("blocks-identical", "blocks", pulp.LpMinimize, {"identical": goals["identical"]},
         "fewest blocks with identical >= 78 %"),
        ("identical-five", "identical", pulp.LpMaximize,
         {k: v for k, v in goals.items() if k not in ("identical", "blocks")},
         "most identical under the other goals but blocks"),
        ("identical-blocks-now", "identical", pulp.LpMaximize,
         {"plain_misses": goals["plain_misses"], "blocks": now[3], "merged": goals["merged"],
          "more": goals["more"]},
         "most identical under the goals, blocks no more than now (the mean left out)"),
        ("identical-none-worse", "identical", pulp.LpMaximize, now_limits,
         "most identical with no other figure worse than the generator's"),
    ]
    # Each other figure at its best with none worse than the generator's font
    # (the mean left out where it is not the one optimised: the solver's
    # font is measured).
    for fig in ("blocks", "merged", "more", "plain_misses"):
        limits = {k: v for k, v in now_limits.items() if k not in (fig, "mean")}
        limits["identical"] = N - now[0]
        questions.append((f"{fig}-none-worse", fig, pulp.LpMinimize, limits,
                          f"fewest {fig} with no other figure worse (but the mean)"))
    for name, objective, sense, limits, text in questions:
        if args.only and name not in args.only:
            continue
        t0 = time.time()
        status, value, chosen = model.solve(objective, sense, limits, args.threads,
                                            args.time_limit)
        found = f"; its font: {describe(measure(chosen))}" if chosen else ""
        log(f"{text}: {status}, {objective} {value}{found} ({time.time() - t0:.0f} s)")


if __name__ == "__main__":
    main()
