"""Reads a batch report the way an independent program would and checks its outline against the
spread as the database stores it.

    check_report.py rtf|html REPORT DATABASE SPREAD NAME QUESTION CATEGORIES

The RTF report is turned into text by unrtf, the HTML page is read by Python's html.parser.
Checked: the title "Tarot Reading for" and the name, the question, a heading "<n> <label>:" for
every position in order, and under each heading the names of its categories in order (the
position's own list, or category 1 when it has none, with the question's categories added,
each number once). Prints the outline found as JSON and any faults on standard error; the
exit status is 1 when there is a fault.
"""
import html.parser
import os
import json
import re
import sqlite3
import subprocess
import tempfile
import sys


def numbers(text):
    found = []
    for token in re.split(r"[,/ ]+", (text or "").strip()):
        if not token:
            continue
        match = re.match(r"\d+", token)
        found.append(int(match.group()) if match else 0)
    return found


def expected_outline(database, spread, categories):
    con = sqlite3.connect(database)
    names = {ix: (nm or "").strip() for ix, nm in con.execute('SELECT "CategoryIx", "CategoryNm" FROM "Category"')}
    names[0] = "None"
    count = con.execute('SELECT "Card_Count" FROM "Layouts" WHERE "ID" = ?', (spread,)).fetchone()[0]
    positions = []
    for number, label, own in con.execute(
            'SELECT "Card_Nmbr", "posName", "Categories" FROM "Cards" WHERE "ID" = ? AND "Card_Nmbr" >= 1 '
            'AND "Card_Nmbr" <= ? ORDER BY "Card_Nmbr"', (spread, count)):
        wanted = []
        for n in numbers(own if (own or "").strip() else "1") + numbers(categories):
            if 0 <= n <= 32 and n not in wanted:
                wanted.append(n)
        positions.append({"heading": "%d %s:" % (number, (label or "").strip()),
                          "categories": [names.get(n, "") for n in wanted]})
    return positions, set(names.values())


def rtf_lines(path):
    # unrtf writes the report's pictures as files into its working folder: a throwaway one.
    with tempfile.TemporaryDirectory() as pictures:
        text = subprocess.run(["unrtf", "--text", os.path.abspath(path)], check=True, capture_output=True,
                              cwd=pictures).stdout.decode("utf-8")
    body = text.split("-----------------", 1)[-1]
    return [line.strip() for line in body.splitlines() if line.strip()]


class Page(html.parser.HTMLParser):
    """Keeps the page's text in document order, each piece marked bold and underlined or not."""

    def __init__(self):
        super().__init__(convert_charrefs=True)
        self.bold = 0
        self.underline = 0
        self.in_title = False
        self.title = ""
        self.pieces = []
        self.images = []

    def handle_starttag(self, tag, attrs):
        if tag == "b":
            self.bold += 1
        elif tag == "u":
            self.underline += 1
        elif tag == "title":
            self.in_title = True
        elif tag == "img":
            self.images.append(dict(attrs).get("src", ""))

    def handle_endtag(self, tag):
        if tag == "b":
            self.bold = max(0, self.bold - 1)
        elif tag == "u":
            self.underline = max(0, self.underline - 1)
        elif tag == "title":
            self.in_title = False

    def handle_data(self, data):
        if self.in_title:
            self.title += data
        elif data.strip():
            self.pieces.append((" ".join(data.split()), self.bold > 0, self.underline > 0))


def main():
    kind, report, database, spread, name, question, categories = sys.argv[1:8]
    positions, category_names = expected_outline(database, int(spread), categories)
    faults = []
    found = {"title": "", "question_found": False, "positions": [], "images": []}

    if kind == "rtf":
        lines = rtf_lines(report)
        found["title"] = " ".join(lines[:2]) if name else lines[0]
        found["question_found"] = question in lines[:4]
        at = 0
        headings = []
        for position in positions:
            while at < len(lines) and not lines[at].startswith(position["heading"]):
                at += 1
            headings.append(at)
            at += 1
        for i, position in enumerate(positions):
            start = headings[i]
            end = headings[i + 1] if i + 1 < len(headings) else len(lines)
            if start >= len(lines):
                found["positions"].append({"heading": None, "categories": []})
                continue
            found["positions"].append({"heading": lines[start],
                                       "categories": [l for l in lines[start + 1:end] if l in category_names]})
    else:
        with open(report, "rb") as f:
            page = Page()
            page.feed(f.read().decode("windows-1252"))
        found["images"] = page.images
        underlined = [i for i, piece in enumerate(page.pieces) if piece[1] and piece[2]]
        found["title"] = page.pieces[underlined[0]][0] if underlined else ""
        if page.title.strip() != ("Tarot Reading for " + name).strip():
            faults.append("page title %r" % page.title)
        first_heading = underlined[1] if len(underlined) > 1 else len(page.pieces)
        found["question_found"] = any(piece[0] == question for piece in page.pieces[:first_heading])
        for n, at in enumerate(underlined[1:]):
            end = underlined[n + 2] if n + 2 < len(underlined) else len(page.pieces)
            found["positions"].append({"heading": page.pieces[at][0],
                                       "categories": [p[0] for p in page.pieces[at + 1:end] if p[1] and not p[2]]})

    if found["title"] != ("Tarot Reading for " + name).strip():
        faults.append("title %r" % found["title"])
    if question and not found["question_found"]:
        faults.append("question %r not under the title" % question)
    if len(found["positions"]) != len(positions):
        faults.append("%d positions, %d expected" % (len(found["positions"]), len(positions)))
    for want, got in zip(positions, found["positions"]):
        if not got["heading"] or not got["heading"].startswith(want["heading"]):
            faults.append("heading %r, expected %r" % (got["heading"], want["heading"]))
        elif got["categories"] != want["categories"]:
            faults.append("%s categories %r, expected %r" % (want["heading"], got["categories"], want["categories"]))

    json.dump(found, sys.stdout)
    for fault in faults:
        print(fault, file=sys.stderr)
    sys.exit(1 if faults else 0)


if __name__ == "__main__":
    main()
