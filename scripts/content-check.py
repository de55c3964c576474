#!/usr/bin/env python3
"""Checks the interpretation sources under data/ as a writer works on them.

Reads data/interp/*.txt (category texts) and data/reversed/*.txt (reversed meanings) and
reports: texts outside their word limits, characters outside Windows-1252 or RTF specials,
sentences used in more than one text, repeated (card, category) pairs, the share of texts
that share a five-word run with five or more other cards (the measure of stock phrasing), and
the measures of templating a reader hears when opening several cards:

- within one category, the most cards whose sentences open with the same three words (at most
  OPEN3_LIMIT), and with the same two words where those are a form ("The fear", "Prepare by")
  rather than plain English ("You are", "If you") (at most OPEN2_LIMIT);
- across all texts, the five-word runs holding three or more content words that more than two
  cards share (none allowed); Focus texts' opening description of the picture is left out.

Words that hunspell's en_GB dictionary does not know are listed when hunspell is installed
(tests/data/spelling-words.txt holds the tarot terms and words it lacks).

    scripts/content-check.py [--cards 23-36] [--runs] [--worst N]

--cards limits the per-text report to a range of cards (the corpus-wide checks still see all);
--runs lists the five-word runs that are shared by six or more cards; --worst sets how many of
the worst openings and runs are printed (10).
"""
import argparse
import collections
import pathlib
import re
import shutil
import subprocess
import sys

ROOT = pathlib.Path(__file__).resolve().parent.parent / "data"
WORD = re.compile(r"[A-Za-z0-9']+")
SENTENCE_END = re.compile(r"(?<=[.!?])\s+")
OPEN3_LIMIT = 12
OPEN2_LIMIT = 15
SHARED_RUN_CARDS = 2

# English's function words (tests/data/function-words.txt, shared with the data test).
FUNCTION_WORDS = {line.strip() for line in
                  (ROOT.parent / "tests" / "data" / "function-words.txt").read_text().splitlines()
                  if line.strip() and not line.startswith("#")}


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


def sentence_words(body):
    for s in SENTENCE_END.split(body.replace("\n", " ")):
        words = [w.lower().strip("'") for w in WORD.findall(s)]
        if words:
            yield words


def reading_part(cat, body):
    """The sentences of a text less, for Focus, the opening ones that describe the picture (they
    speak of the card, not to the reader, and court cards share their thrones and crowns)."""
    sentences = list(sentence_words(body))
    if cat == 1:
        while sentences and not {"you", "your", "yourself"} & set(sentences[0]):
            sentences.pop(0)
    return sentences


def templating(texts, worst):
    """Prints the openings and runs that sound like a form being filled in; returns the faults."""
    open3 = collections.defaultdict(set)
    open2 = collections.defaultdict(set)
    runs = collections.defaultdict(set)
    for card, cat, body, _, _ in texts:
        for words in sentence_words(body):
            if len(words) >= 3:
                open3[(cat, " ".join(words[:3]))].add(card)
            if len(words) >= 2 and not all(w in FUNCTION_WORDS for w in words[:2]):
                open2[(cat, " ".join(words[:2]))].add(card)
        words = [w for s in reading_part(cat, body) for w in s]
        for i in range(len(words) - 4):
            run = tuple(words[i:i + 5])
            if sum(w not in FUNCTION_WORDS for w in run) >= 3:
                runs[run].add(card)

    faults = 0
    for title, table, limit in (("three-word openings", open3, OPEN3_LIMIT),
                                ("two-word form openings", open2, OPEN2_LIMIT)):
        ranked = sorted(table.items(), key=lambda kv: -len(kv[1]))
        over = [kv for kv in ranked if len(kv[1]) > limit]
        top = len(ranked[0][1]) if ranked else 0
        print(f"{title} within a category: most cards {top} (at most {limit}); {len(over)} over")
        for (cat, words), cards in ranked[:worst]:
            print(f"  {len(cards):3d} cards, category {cat:2d}: {words} ...")
        faults += len(over)
    shared = sorted(((run, cards) for run, cards in runs.items() if len(cards) > SHARED_RUN_CARDS),
                    key=lambda kv: -len(kv[1]))
    print(f"five-word runs with three content words shared by more than {SHARED_RUN_CARDS} cards: "
          f"{len(shared)} (none allowed)")
    for run, cards in shared[:worst]:
        print(f"  {len(cards):3d} cards: {' '.join(run)}")
    return faults + len(shared)


def spelling(texts):
    """Lists the words hunspell's en_GB dictionary and the tarot word list do not know."""
    if not shutil.which("hunspell"):
        print("hunspell not installed: spelling not checked (scripts/setup-debian.sh installs it)")
        return 0
    words = ROOT.parent / "tests" / "data" / "spelling-words.txt"
    out = subprocess.run(["hunspell", "-d", "en_GB", "-i", "utf-8", "-p", str(words), "-l"],
                         input="\n".join(body for _, _, body, _, _ in texts), capture_output=True,
                         text=True, encoding="utf-8", check=False)
    unknown = sorted(set(out.stdout.split()))
    for w in unknown:
        print(f"spelling: {w}")
    return len(unknown)


def main():
    ap = argparse.ArgumentParser()
    ap.add_argument("--cards", default="1-78")
    ap.add_argument("--runs", action="store_true")
    ap.add_argument("--worst", type=int, default=10)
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
    problems += templating(texts, args.worst)
    problems += spelling(texts)
    print(f"{len(texts)} texts; {shared} ({100.0 * shared / max(1, len(texts)):.1f} %) share a "
          f"five-word run with five or more other cards (keep under 6 %)")
    if args.runs:
        for g in sorted(common, key=lambda g: -len(grams[g])):
            print(f"  {len(grams[g]):3d} cards: {' '.join(g)}")
    print(f"{problems} problem(s)")
    return 1 if problems else 0


if __name__ == "__main__":
    sys.exit(main())
