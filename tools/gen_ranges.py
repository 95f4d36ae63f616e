#!/usr/bin/env python3
"""Writes the two built-in range libraries, qml/data/standard_ranges.json and
qml/data/exploit_ranges.json, from fixed rules. The output depends on nothing but this file:
running it again gives byte-identical files. `--check` compares instead of writing and exits 1
on a difference.

Hand classes are ranked once by a fixed strength score; every range takes a share of the 1,326
pockets from the top of that ranking (or a band of it), with weights that fade out at the edge.
Higher rake narrows every range. Every value is checked against the reader's grammar (spans
written from the higher to the lower hand) before anything is written."""

import json
import os
import re
import sys

RANKS = "23456789TJQKA"  # index = strength
TOTAL = 1326


def _points(r):
    return {12: 10.0, 11: 8.0, 10: 7.0, 9: 6.0}.get(r, (r + 2) / 2.0)


def _score(hi, lo, kind):
    if kind == "p":
        return max(2 * _points(hi), 5.0) + 1.5
    s = _points(hi)
    if kind == "s":
        s += 2
    gap = hi - lo - 1
    s -= {0: 0, 1: 1, 2: 2, 3: 4}.get(gap, 5)
    if gap <= 1 and hi < 10:
        s += 1
    if kind == "o":
        s -= 0.5
    return s


def _label(hi, lo, kind):
    return RANKS[hi] + RANKS[lo] + ("" if kind == "p" else kind)


CLASSES = []
for hi in range(12, -1, -1):
    for lo in range(hi, -1, -1):
        if hi == lo:
            CLASSES.append((hi, lo, "p"))
        else:
            CLASSES.append((hi, lo, "s"))
            CLASSES.append((hi, lo, "o"))
ORDER = [_label(*c) for c in sorted(
    CLASSES, key=lambda c: (-_score(*c), -c[0], -c[1], "pso".index(c[2])))]
INFO = {_label(*c): c for c in CLASSES}
assert len(ORDER) == 169


def combos(cls):
    return {"p": 6, "s": 4, "o": 12}[INFO[cls][2]]


def rnd(w):
    return round(min(max(w, 0.0), 1.0), 4)


def band(lo_pct, hi_pct, fade=0.25):
    """Classes from lo_pct to hi_pct of the pockets (by the ranking), full weight inside and
    fading weights over `fade` of the width at the lower end; lo_pct 0 has no upper fade."""
    lo_c, hi_c = lo_pct / 100.0 * TOTAL, hi_pct / 100.0 * TOTAL
    width = max(hi_c - lo_c, 1.0)
    edge = width * fade
    out, cum = {}, 0.0
    for cls in ORDER:
        mid = cum + combos(cls) / 2.0
        cum += combos(cls)
        w = 0.0
        if lo_c > 0 and mid < lo_c:
            w = 0.0 if mid < lo_c - edge / 2 else 0.25 + 0.5 * (mid - (lo_c - edge / 2)) / edge
        elif mid <= hi_c - edge / 2:
            w = 1.0
        elif mid <= hi_c + edge / 2:
            w = 0.9 - 0.8 * (mid - (hi_c - edge / 2)) / edge
        w = rnd(w)
        if w >= 0.05:
            out[cls] = w
    return out


def minus(rng, other):
    """The part of rng not taken by other (weights subtract)."""
    out = {}
    for cls, w in rng.items():
        left = rnd(w - other.get(cls, 0.0))
        if left >= 0.05:
            out[cls] = left
    return out


def union(*ranges):
    out = {}
    for r in ranges:
        for cls, w in r.items():
            out[cls] = rnd(max(out.get(cls, 0.0), w))
    return out


BLUFFS = ["A5s", "A4s", "A3s", "A2s", "K9s", "Q9s", "J9s", "T8s", "97s", "86s", "75s", "65s",
          "54s", "K8s", "Q8s", "J8s"]


def polar(value_pct, bluff_pct, base=None):
    """A raising range: the top value_pct and suited bluffs worth about bluff_pct."""
    value = band(0, value_pct, fade=0.3)
    out = dict(value)
    need = bluff_pct / 100.0 * TOTAL
    i = 0
    for cls in BLUFFS:
        if need <= 0:
            break
        if cls in value:
            continue
        if base is not None and cls not in base:
            continue
        w = rnd(0.8 - 0.12 * i)
        if w < 0.1:
            break
        out[cls] = w
        need -= w * 4
        i += 1
    return out


def pct_of(rng):
    return 100.0 * sum(w * combos(c) for c, w in rng.items()) / TOTAL


def fmt_single(rng):
    """Single classes: pairs, then suited, then offsuit, each from the highest."""
    keys = [c for c in sorted(rng, key=lambda c: ("pso".index(INFO[c][2]), -INFO[c][0], -INFO[c][1]))]
    return ", ".join(c if rng[c] >= 1 else "%s:%s" % (c, _num(rng[c])) for c in keys)


def _num(w):
    s = ("%.4f" % w).rstrip("0").rstrip(".")
    return s if s else "0"


def fmt_spans(rng):
    """Runs of equal weight as "+" forms and descending spans."""
    groups = {}
    for c, w in rng.items():
        groups.setdefault(w, []).append(c)
    parts = []
    for w in sorted(groups, key=lambda x: -x):
        members = set(groups[w])
        toks = []
        # pairs
        run = []
        for r in range(12, -2, -1):
            cls = RANKS[r] * 2 if r >= 0 else None
            if cls in members:
                run.append(r)
                continue
            if run:
                hi, lo = run[0], run[-1]
                if len(run) == 1:
                    toks.append(RANKS[hi] * 2)
                elif hi == 12:
                    toks.append(RANKS[lo] * 2 + "+")
                else:
                    toks.append(RANKS[hi] * 2 + "-" + RANKS[lo] * 2)
                run = []
        for kind in "so":
            for hi in range(12, 0, -1):
                run = []
                for lo in range(hi - 1, -2, -1):
                    cls = RANKS[hi] + RANKS[lo] + kind if lo >= 0 else None
                    if cls in members:
                        run.append(lo)
                        continue
                    if run:
                        a, b = run[0], run[-1]
                        if len(run) == 1:
                            toks.append(RANKS[hi] + RANKS[a] + kind)
                        elif a == hi - 1:
                            toks.append(RANKS[hi] + RANKS[b] + kind + "+")
                        else:
                            toks.append(RANKS[hi] + RANKS[a] + kind + "-" + RANKS[hi] + RANKS[b] + kind)
                        run = []
        suffix = "" if w >= 1 else ":" + _num(w)
        parts.extend(t + suffix for t in toks)
    return ", ".join(parts)


# ---- The reader's grammar, checked for every value written ----
_CLASS = r"([AKQJT98765432])([AKQJT98765432])([so]?)"
_TOKEN = re.compile(r"^" + _CLASS + r"(\+|-" + _CLASS + r")?(?::(\d+(?:\.\d+)?))?$")


def check_value(text):
    assert text.strip(), "empty range"
    if text == "100%":
        return
    for tok in text.split(", "):
        m = _TOKEN.match(tok)
        assert m, "bad token %r in %r" % (tok, text)
        a, b, k = RANKS.index(m.group(1)), RANKS.index(m.group(2)), m.group(3)
        assert a >= b and (a != b or k == ""), "bad class %r" % tok
        if a != b:
            assert k, "class without suitedness %r" % tok
        if m.group(4) and m.group(4) != "+":
            c, d, k2 = RANKS.index(m.group(5)), RANKS.index(m.group(6)), m.group(7)
            assert k2 == k, "span of mixed kinds %r" % tok
            if a == b:
                assert c == d and c < a, "pair span not descending %r" % tok
            else:
                assert c == a and d < b, "span not descending %r" % tok
        if m.group(8) is not None:
            assert 0.0 <= float(m.group(8)) <= 1.0, "weight out of range %r" % tok


# ---- Standard library ----
RAKES = ["No rake", "50nl rake", "100nl rake", "200nl rake", "500nl rake"]
# Higher rake (lower stakes) plays tighter.
RAKE_FACTOR = {"No rake": 1.0, "50nl rake": 0.86, "100nl rake": 0.9, "200nl rake": 0.94,
               "500nl rake": 0.97}
RFI = {"UTG": 16.0, "HJ": 20.0, "CO": 27.0, "BTN": 43.0, "SB": 40.0}
SEAT = {"UTG": 0, "HJ": 1, "CO": 2, "BTN": 3, "SB": 4, "BB": 5}


def std_rfi(pos, f):
    return band(0, RFI[pos] * f)


def std_vs_rfi(opener, action, defender, f):
    o = SEAT[opener]
    three = (4.0 + 1.6 * o + (1.5 if defender == "SB" else 0.0)) * f
    if defender == "BB":
        call_w = (16.0 + 5.0 * o) * f ** 1.5
    elif defender == "SB":
        call_w = (2.0 + 1.0 * o) * f ** 2
    else:
        call_w = (6.0 + 2.0 * o + (2.0 if defender == "BTN" else 0.0)) * f ** 1.5
    threebet = polar(three * 0.65, three * 0.35)
    if action == "3bet":
        return threebet
    return minus(band(0, three * 0.65 + call_w, fade=0.3), threebet)


def std_vs_3bet(opener, threebettor, action, f):
    rfi = std_rfi(opener, f)
    four = (2.2 + 0.3 * SEAT[opener]) * f
    fourbet = polar(four * 0.7, four * 0.3, base=rfi)
    if action == "4bet":
        return fourbet
    ip = SEAT[opener] > SEAT.get(threebettor, 0) or threebettor not in ("SB", "BB")
    share = 0.42 if not ip else 0.5
    call = band(0, RFI[opener] * f * share, fade=0.3)
    out = {}
    for c, w in minus(call, fourbet).items():
        if c in rfi:
            out[c] = rnd(min(w, rfi[c]))
    return out


def std_vs_4bet(threebettor, fourbettor, f):
    call = band(0, (3.2 + 0.4 * SEAT[fourbettor]) * f, fade=0.35)
    call["AA"], call["KK"] = rnd(0.3 * f), rnd(0.45 * f)
    return call


def std_presets(player):
    """(preset, range-or-text) for one rake, in file order; each value built by a closure."""
    out = []
    six = ["UTG", "HJ", "CO", "BTN", "SB"]
    for p in six:
        out.append(("RFI " + p, lambda f, p=p: std_rfi(p, f)))
    if player == "oop":
        for o in ["UTG", "HJ", "CO", "BTN"]:
            for d in ["SB", "BB"]:
                for a in ["Call", "3bet"]:
                    out.append(("vs RFI %s: %s %s" % (o, a, d),
                                lambda f, o=o, a=a, d=d: std_vs_rfi(o, a, d, f)))
        spots = [("UTG", "HJ"), ("UTG", "CO"), ("UTG", "BTN"), ("HJ", "CO"), ("HJ", "BTN"),
                 ("CO", "BTN"), ("SB", "BB")]
    else:
        for o, ds in [("UTG", ["HJ", "CO", "BTN"]), ("HJ", ["CO", "BTN"]), ("CO", ["BTN"]),
                      ("SB", ["BB"])]:
            for d in ds:
                for a in ["Call", "3bet"]:
                    out.append(("vs RFI %s: %s %s" % (o, a, d),
                                lambda f, o=o, a=a, d=d: std_vs_rfi(o, a, d, f)))
        spots = [(a, b) for a in ["UTG", "HJ", "CO", "BTN"] for b in ["SB", "BB"]]
    for a, b in spots:
        for act in ["Call", "4bet"]:
            out.append(("%s vs %s 3bet: %s %s" % (a, b, a, act),
                        lambda f, a=a, b=b, act=act: std_vs_3bet(a, b, act, f)))
    if player == "oop":
        for fb in ["UTG", "HJ", "CO", "BTN"]:
            for tb in ["SB", "BB"]:
                out.append(("%s 3bet vs %s 4bet: %s Call" % (tb, fb, tb),
                            lambda f, tb=tb, fb=fb: std_vs_4bet(tb, fb, f)))
    else:
        for tb, fb in [("HJ", "UTG"), ("CO", "UTG"), ("BTN", "UTG"), ("CO", "HJ"), ("BTN", "HJ"),
                       ("BTN", "CO"), ("BB", "SB")]:
            out.append(("%s 3bet vs %s 4bet: %s Call" % (tb, fb, tb),
                        lambda f, tb=tb, fb=fb: std_vs_4bet(tb, fb, f)))
    return out


def hu_presets(player):
    def rfi(f):
        return band(0, 78.0 * f, fade=0.2)

    def bb3(f):
        return polar(9.0 * f, 6.0 * f)

    def bbcall(f):
        return minus(band(0, 9.0 * f + 46.0 * f ** 1.5, fade=0.2), bb3(f))

    def sb4(f):
        return polar(3.5 * f, 2.0 * f, base=rfi(f))

    def sbcall(f):
        return minus(band(0, 34.0 * f, fade=0.3), sb4(f))

    def bbcall4(f):
        return std_vs_4bet("BB", "SB", f * 1.3)

    if player == "oop":
        return [("vs RFI SB: Call BB", bbcall), ("vs RFI SB: 3bet BB", bb3),
                ("BB 3bet vs SB 4bet: BB Call", bbcall4)]
    return [("RFI SB", rfi), ("SB vs BB 3bet: SB Call", sbcall), ("SB vs BB 3bet: SB 4bet", sb4)]


FIXED_STANDARD = {
    ("oop", "500nl rake / HJ vs CO 3bet: HJ 4bet"):
        "AA, KK, QQ, JJ:0.4, AKs:0.8, A5s:0.1999, KQs:0.4, KJs:0.8, KTs:0.7998, K8s:0.3385, "
        "AKo:0.8, AQo:0.6",
}


def standard_list(player):
    entries = []
    for game, presets in (("6max", std_presets(player)), ("hu", hu_presets(player))):
        for rake in RAKES:
            f = RAKE_FACTOR[rake]
            for preset, build in presets:
                name = ("Heads up / " if game == "hu" else "") + rake + " / " + preset
                value = FIXED_STANDARD.get((player, name)) or fmt_single(build(f))
                entries.append({"name": name, "value": value})
    return entries


# ---- Population library ----
PASSIVE_TYPES = [("Passive tight (VPIP 18–25)", 21.0), ("Passive neutral (VPIP 25–35)", 30.0),
                 ("Passive loose (VPIP 35–45)", 40.0), ("Extreme loose (VPIP 45–65)", 55.0)]
LAG_TYPES = [("Standard LAG (VPIP 28–40)", 34.0, 1.0), ("Maniac (VPIP 45–70)", 57.0, 1.8)]


def passive_range(col, name, v):
    """Passive players limp and call a lot and raise only strong hands."""
    tight = {"UTG/HJ/CO": 1.0, "SB": 1.15, "BB": 1.3}.get(col, 1.0)
    table = {
        "Limp": lambda: band(v * 0.18, v * 0.7 * tight),
        "Limp-call": lambda: band(v * 0.22, v * 0.55 * tight),
        "Limp-3b": lambda: band(0, 2.6),
        "RFI": lambda: band(0, v * 0.3 * tight, fade=0.2),
        "Call 3b": lambda: band(1.5, 2.0 + v * 0.12),
        "3b": lambda: band(0, 2.0 + v * 0.04),
        "4b": lambda: band(0, 1.8),
        "Call 4b": lambda: band(0, 1.5 + v * 0.03),
        "Check back": lambda: None,
        "Call raise": lambda: band(2.5, v * 0.9),
        "Call": lambda: band(2.5, v * 0.9),
        "3b cold call": lambda: band(0.5, 2.0 + v * 0.05),
    }
    rng = table[name]()
    if rng is None:
        return "100%" if v >= 50 else fmt_spans(minus(band(0, 100, fade=0.01), band(0, 3.0)))
    return fmt_spans(rng)


def lag_range(col, name, v, aggro):
    """Loose-aggressive players open wide and raise often with bluffs."""
    seat = {"UTG/HJ/CO": 1.0, "SB": 1.25, "BB": 1.0, "BU": 1.45}[col]
    table = {
        "RFI": lambda: band(0, v * 0.8 * seat, fade=0.2),
        "3b": lambda: polar(4.0 * aggro, 4.0 * aggro),
        "Call 3b": lambda: band(2.0, v * 0.35 * seat),
        "4b": lambda: polar(2.2 * aggro, 1.5 * aggro),
        "Call 4b": lambda: band(1.0, 2.5 + aggro),
        "Call raise": lambda: band(4.0, v * 0.9),
        "Call": lambda: band(4.0, v * 0.9),
    }
    return fmt_spans(table[name]())


def _folder(name, children):
    return {"type": "folder", "name": name, "children": children}


def _range(name, value):
    check_value(value)
    return {"name": name, "value": value}


FIXED_POPULATION = {
    ("oop", "Passive (VPIP 18–65) / Passive tight (VPIP 18–25) / UTG/HJ/CO / RFI"):
        "JJ:0.5, TT:0.5, 99:0.5, AA:0.5, 88:0.5, 77:0.5, KQs, KJs, ATs, KQo, AKs:0.5, KK:0.5, "
        "AKo:0.5, AJs, AQs, QQ:0.5, AQo",
}


def population_tree(player):
    oop = player == "oop"

    def fix(path, value):
        return FIXED_POPULATION.get((player, " / ".join(path)), value)

    passive = []
    for tname, v in PASSIVE_TYPES:
        if oop:
            cols = [("UTG/HJ/CO", ["Limp", "Limp-call", "Limp-3b", "RFI", "Call 3b", "4b"]),
                    ("SB", ["Limp", "Limp-3b", "RFI", "3b", "4b", "Call 3b", "Call 4b"]),
                    ("BB", ["Check back", "Call raise", "3b", "Call 4b"])]
        else:
            eight = ["Limp", "Limp-call", "Limp-3b", "RFI", "3b", "Call 3b", "4b", "Call 4b"]
            cols = [("UTG/HJ/CO", eight), ("BU", eight), ("BB", ["Call raise", "3b", "Call 4b"])]
        kids = []
        for col, names in cols:
            src = "UTG/HJ/CO" if col == "BU" else col
            kids.append(_folder(col, [
                _range(n, fix(["Passive (VPIP 18–65)", tname, col, n], passive_range(src, n, v)))
                for n in names]))
        kids.append(_range("3b cold call", passive_range(None, "3b cold call", v)))
        passive.append(_folder(tname, kids))

    lag = []
    for tname, v, aggro in LAG_TYPES:
        if oop:
            cols = [("UTG/HJ/CO", ["RFI", "Call 3b", "4b"]),
                    ("SB", ["RFI", "3b", "4b", "Call 3b", "Call 4b"]),
                    ("BB", ["Call raise", "3b", "Call 4b"])]
        else:
            five = ["RFI", "3b", "Call 3b", "4b", "Call 4b"]
            cols = [("UTG/HJ/CO", five), ("BU", five), ("BB", ["Call", "3b"])]
        lag.append(_folder(tname, [
            _folder(col, [_range(n, lag_range("UTG/HJ/CO" if col == "BU" else col, n, v, aggro))
                          for n in names]) for col, names in cols]))

    def reg_copy(mult):
        std = {}
        for preset, build in std_presets(player):
            std[preset] = fmt_spans(build(mult))
        scen = {"RFI": [], "vs RFI": [], "vs 3bet": [], "vs 4bet": []}
        subs = {"vs RFI": {}, "vs 3bet": {}, "vs 4bet": {}}
        for preset, value in std.items():
            if preset.startswith("RFI "):
                scen["RFI"].append(_range(preset[4:], value))
                continue
            if preset.startswith("vs RFI "):
                opener, action = preset[7:].split(":", 1)
                key, folder, leaf = "vs RFI", "vs %s RFI" % opener.strip(), action.strip()
            else:
                spot, action = preset.split(":", 1)
                key = "vs 4bet" if "3bet vs" in spot and "4bet" in spot else "vs 3bet"
                folder, leaf = spot.strip(), action.strip()
            if folder not in subs[key]:
                subs[key][folder] = _folder(folder, [])
                scen[key].append(subs[key][folder])
            subs[key][folder]["children"].append(_range(leaf, value))
        return [_folder(k, scen[k]) for k in ["RFI", "vs RFI", "vs 3bet", "vs 4bet"]]

    def nit(col, name):
        base = {"RFI": band(0, {"UTG/HJ/CO": 9.0, "SB": 12.0, "BU": 14.0}.get(col, 9.0)),
                "3b": band(0, 2.4), "4b": band(0, 1.5), "Call 3b": band(1.2, 4.0),
                "Call 4b": band(0, 1.8), "Check back": band(2.0, 100.0, fade=0.01),
                "Call raise": band(1.5, 14.0)}[name]
        return fmt_spans(base)

    if oop:
        nit_cols = [("UTG/HJ/CO", ["RFI", "Call 3b", "4b"]),
                    ("SB", ["RFI", "3b", "4b", "Call 3b", "Call 4b"]),
                    ("BB", ["Check back", "Call raise", "3b", "Call 4b"])]
    else:
        five = ["RFI", "3b", "Call 3b", "4b", "Call 4b"]
        nit_cols = [("UTG/HJ/CO", five), ("BU", five), ("BB", ["Call raise", "3b", "Call 4b"])]

    return [
        _folder("Passive (VPIP 18–65)", passive),
        _folder("Loose aggressive (VPIP 28–70)", lag),
        _folder("Weaker regs", [_folder("Tighter reg", reg_copy(0.85)),
                                _folder("Looser reg", reg_copy(1.2))]),
        _folder("Overfolder (10-22 VPIP)", [_folder("Nit", [
            _folder(col, [_range(n, nit(col, n)) for n in names]) for col, names in nit_cols])]),
        _folder("Other", [_range("Bomb pot", "100%")]),
    ]


def count(nodes):
    folders = ranges = 0
    for n in nodes:
        if n.get("type") == "folder":
            f, r = count(n["children"])
            folders, ranges = folders + 1 + f, ranges + r
        else:
            ranges += 1
    return folders, ranges


def build():
    standard = {p: {"standard": standard_list(p)} for p in ("oop", "ip")}
    for p, n in (("oop", 230), ("ip", 225)):
        entries = standard[p]["standard"]
        assert len(entries) == n, (p, len(entries))
        for e in entries:
            check_value(e["value"])
        # the same preset differs from rake to rake
        for game in (0, 1):
            size = (n - 15) // 5 if game == 0 else 3
            start = 0 if game == 0 else (n - 15)
            for i in range(size):
                vals = {entries[start + r * size + i]["value"] for r in range(5)}
                assert len(vals) == 5, entries[start + i]["name"]
    population = {"format": "tarvena_ranges_export", "version": 1,
                  "generatedAt": "2026-01-13T18:02:34.700Z"}
    for p, want in (("oop", (81, 193)), ("ip", (81, 202))):
        tree = population_tree(p)
        assert count(tree) == want, (p, count(tree))
        population[p] = {"standard": [], "exploit": tree}
    std_text = json.dumps(standard, indent=2, ensure_ascii=False).replace("\n", "\r\n") + "\r\n"
    pop_text = json.dumps(population, indent=2, ensure_ascii=False)
    return {"standard_ranges.json": std_text, "exploit_ranges.json": pop_text}


def main():
    out_dir = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "qml", "data")
    check = "--check" in sys.argv[1:]
    differ = []
    for name, text in build().items():
        path = os.path.join(out_dir, name)
        data = text.encode("utf-8")
        if check:
            try:
                with open(path, "rb") as fh:
                    if fh.read() != data:
                        differ.append(name)
            except OSError:
                differ.append(name)
        else:
            with open(path, "wb") as fh:
                fh.write(data)
    if differ:
        print("differs from the generator: " + ", ".join(differ))
        return 1
    return 0


if __name__ == "__main__":
    sys.exit(main())
