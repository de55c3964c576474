#!/usr/bin/env python3
"""Reading files read and written independently of the program, for the end-to-end test.

    reading_file.py sample FILE          writes a large-table reading with dealt cards
    reading_file.py compare FIRST SECOND compares two readings field by field

The comparison allows one difference: the card boxes of positions 1 and up, which the
program computes again from the grid places when it shows a loaded reading. Those must
still be proper boxes on the table.
"""
import struct
import sys

TABLE_W, TABLE_H = 571, 549


class Reader:
    def __init__(self, data):
        self.data, self.at = data, 0

    def take(self, fmt):
        size = struct.calcsize(fmt)
        if self.at + size > len(self.data):
            raise ValueError(f"ends early at byte {self.at}")
        value = struct.unpack_from(fmt, self.data, self.at)
        self.at += size
        return value[0] if len(value) == 1 else value

    def text(self):
        n = self.take("<h")
        if n < 0 or self.at + n > len(self.data):
            raise ValueError(f"bad text length {n} at byte {self.at - 2}")
        raw = self.data[self.at:self.at + n]
        self.at += n
        return raw


def parse(path):
    with open(path, "rb") as f:
        r = Reader(f.read())
    fields = {}
    if r.data[:4] == b"vers":
        r.at = 4
        fields["version"] = r.take("<h")
    fields["record size"] = r.take("<i")
    count = r.take("<h")
    fields["card count"] = count
    for name in ("spread name", "querent", "question", "question categories"):
        fields[name] = r.text()
    fields["spread ID"] = r.take("<i")
    if "version" in fields:
        fields["large table"] = r.take("<h")
    positions = []
    for _ in range(count + 1):
        pos = {"Row": r.take("<f"), "Col": r.take("<f")}
        for name in ("posName", "Comment", "Categories"):
            pos[name] = r.text()
        for name in ("X1", "Y1", "X2", "Y2", "Card", "Extra1", "Extra2", "Extra3"):
            pos[name] = r.take("<h")
        positions.append(pos)
    fields["deck"] = r.text()
    if r.at != len(r.data):
        raise ValueError(f"{len(r.data) - r.at} bytes after the deck")
    return fields, positions


def put_text(out, text):
    raw = text.encode("cp1252")
    out += struct.pack("<h", len(raw)) + raw


def sample(path):
    out = bytearray(b"vers") + struct.pack("<hih", 20, 36, 3)
    put_text(out, "Tree of Life, as dealt")
    put_text(out, "Zoë Hart")
    put_text(out, "Will the move\r\ngo well?")
    put_text(out, "2,5")
    out += struct.pack("<ih", 8, 1)  # a stored spread, on the large table
    places = [  # row, col, label, comment, categories, card, extras
        (2.0, 8.0, "Deck", "", "", 0, (0, 0, 0)),
        (0.0, 3.5, "Kether, the Crown", "Your highest purpose.", "9", 12, (0, 0, 0)),
        (0.5, 5.5, "Chokmah", "The creative spark.", "11", -45, (7, -70, 0)),
        (1.5, 1.5, "Binah", "", "10,12", 0, (0, 0, 0)),
    ]
    for row, col, label, comment, cats, card, extras in places:
        out += struct.pack("<ff", row, col)
        for text in (label, comment, cats):
            put_text(out, text)
        out += struct.pack("<4h", 0, 0, 0, 0) + struct.pack("<4h", card, *extras)
    dealt = {12, 45, 7, 70}
    # Card 32's byte is a blank: on top of the deck it must survive both ways.
    deck = [32] + [c for c in range(1, 79) if c not in dealt and c != 32]
    out += struct.pack("<h", len(deck)) + bytes(deck)
    with open(path, "wb") as f:
        f.write(out)


def compare(first, second):
    f1, p1 = parse(first)
    f2, p2 = parse(second)
    problems = []
    for name in f1.keys() | f2.keys():
        if f1.get(name) != f2.get(name):
            problems.append(f"{name}: {f1.get(name)!r} != {f2.get(name)!r}")
    for i, (a, b) in enumerate(zip(p1, p2)):
        for name in a:
            if i > 0 and name in ("X1", "Y1", "X2", "Y2"):
                continue
            if a[name] != b[name]:
                problems.append(f"position {i} {name}: {a[name]!r} != {b[name]!r}")
        if i > 0:
            x1, y1, x2, y2 = b["X1"], b["Y1"], b["X2"], b["Y2"]
            if not (0 <= x1 < x2 < TABLE_W and 0 <= y1 < y2 < TABLE_H and y2 - y1 > x2 - x1):
                problems.append(f"position {i} has no proper card box: {(x1, y1, x2, y2)}")
    for problem in sorted(problems):
        print(problem)
    return 1 if problems else 0


if __name__ == "__main__":
    if len(sys.argv) == 3 and sys.argv[1] == "sample":
        sample(sys.argv[2])
    elif len(sys.argv) == 4 and sys.argv[1] == "compare":
        sys.exit(compare(sys.argv[2], sys.argv[3]))
    else:
        sys.exit(__doc__)
