#!/usr/bin/env python3
"""Checks the interpretation sources under data/ as a writer works on them.

Reads data/interp/*.txt (category texts) and data/reversed/*.txt (reversed meanings) and
reports: texts outside their word limits, characters outside Windows-1252 or RTF specials,
sentences used in more than one text, repeated (card, category) pairs, and the share of texts
that share a five-word run with five or more other cards (the measure of stock phrasing).

    scripts/content-check.py [--cards 23-36] [--runs]

--cards limits the per-text report to a range of cards (the corpus-wide checks still see all);
--runs lists the five-word runs that are shared by six or more cards.
"""
import argparse
import collections
import pathlib
import re
import sys

ROOT = pathlib.Path(__file__).resolve().parent.parent / "data"
WORD = re.compile(r"[A-Za-z0-9']+")
SENTENCE_END = re.compile(r"(?<=[.!?])\s+")


def parse(path, reversed_file):
    texts = []  # (card, category, text, path, line)
    card = category = None
    lines = []
    start = 0

    def flush():
        if card is not None and (category is not None or reversed_file):
            body = "\n".join(l.rstrip() for l in lines).strip()
            texts.append((card, 0 if reversed_file else category, body, path.name, start))

    for number, raw in enumerate(path.read_text(encoding="utf-8").splitlines(), 1):
        if raw.startswith("#") and card is None:
            continue
        m = re.match(r"^@card (\d+) .+$", raw)
        if m:
            flush()
            card, category, lines, start = int(m.group(1)), None, [], number
            continue
        m = re.match(r"^@cat (\d+) .+$", raw)
        if m:
            if reversed_file:
                print(f"{path.name}:{number}: @cat in a reversed-meanings file")
            flush()
            category, lines, start = int(m.group(1)), [], number
            continue
        lines.append(raw)
    flush()
    return texts


def main():
    ap = argparse.ArgumentParser()
    ap.add_argument("--cards", default="1-78")
    ap.add_argument("--runs", action="store_true")
    args = ap.parse_args()
    lo, hi = (int(x) for x in args.cards.split("-"))

    texts = []
    for p in sorted((ROOT / "interp").glob("*.txt")):
        texts += parse(p, False)
    for p in sorted((ROOT / "reversed").glob("*.txt")):
        texts += parse(p, True)

    problems = 0
    seen = {}
    sentences = collections.defaultdict(set)
    grams = collections.defaultdict(set)
    for card, cat, body, name, line in texts:
        key = (card, cat)
        mine = lo <= card <= hi
        if key in seen:
            print(f"{name}:{line}: card {card} category {cat} given twice")
            problems += 1
        seen[key] = (name, line)
        words = WORD.findall(body)
        low, high = (50, 120) if cat == 0 else (40, 120)
        if mine and not low <= len(words) <= high:
            print(f"{name}:{line}: card {card} category {cat}: {len(words)} words ({low}-{high})")
            problems += 1
        try:
            body.encode("cp1252")
        except UnicodeEncodeError as e:
            if mine:
                print(f"{name}:{line}: not Windows-1252: {body[e.start:e.end]!r}")
                problems += 1
        if mine and any(c in body for c in "\\{}"):
            print(f"{name}:{line}: backslash or brace")
            problems += 1
        for s in SENTENCE_END.split(body.replace("\n", " ")):
            s = s.strip()
            if len(WORD.findall(s)) >= 4:
                sentences[s.lower()].add((card, cat, name, line))
        lw = [w.lower() for w in words]
        for i in range(len(lw) - 4):
            grams[tuple(lw[i:i + 5])].add(card)

    for s, where in sentences.items():
        if len(where) > 1 and any(lo <= c <= hi for c, _, _, _ in where):
            places = ", ".join(f"{n}:{l}" for _, _, n, l in sorted(where, key=lambda w: (w[2], w[3])))
            print(f"repeated sentence ({places}): {s[:90]}")
            problems += 1

    common = {g for g, cards in grams.items() if len(cards) >= 6}
    shared = 0
    for card, cat, body, name, line in texts:
        lw = [w.lower() for w in WORD.findall(body)]
        if any(tuple(lw[i:i + 5]) in common for i in range(len(lw) - 4)):
            shared += 1
    print(f"{len(texts)} texts; {shared} ({100.0 * shared / max(1, len(texts)):.1f} %) share a "
          f"five-word run with five or more other cards (keep under 6 %)")
    if args.runs:
        for g in sorted(common, key=lambda g: -len(grams[g])):
            print(f"  {len(grams[g]):3d} cards: {' '.join(g)}")
    print(f"{problems} problem(s)")
    return 1 if problems else 0


if __name__ == "__main__":
    sys.exit(main())
