"""Reads a report the way an independent program would and prints what it shows, as JSON.

    report_text.py rtf FILE   -- unrtf turns the RTF into HTML, which html5lib then reads
    report_text.py html FILE  -- html5lib reads the page (Windows-1252)

The JSON holds the page title, the visible text (runs of blanks made one blank), the number of
script elements and the src of every img element.
"""
import json
import re
import subprocess
import sys

import html5lib

NS = "{http://www.w3.org/1999/xhtml}"


def visible_text(root):
    body = root.find(NS + "body")
    parts = []
    for node in body.iter() if body is not None else []:
        if node.tag == NS + "script":
            # Script content is not shown; count the element, keep its tail.
            if node.tail:
                parts.append(node.tail)
            continue
        if node.text:
            parts.append(node.text)
        if node.tail and node is not body:
            parts.append(node.tail)
    return re.sub(r"\s+", " ", "".join(parts)).strip()


def main():
    kind, path = sys.argv[1], sys.argv[2]
    if kind == "rtf":
        converted = subprocess.run(["unrtf", "--html", path], check=True, capture_output=True).stdout
        root = html5lib.parse(converted, transport_encoding="utf-8")
    else:
        with open(path, "rb") as f:
            root = html5lib.parse(f.read(), transport_encoding="windows-1252")
    title = root.find(".//" + NS + "title")
    result = {
        "title": title.text if title is not None and title.text else "",
        "text": visible_text(root),
        "scripts": len(root.findall(".//" + NS + "script")),
        "images": [img.get("src") for img in root.iter(NS + "img")],
    }
    json.dump(result, sys.stdout, ensure_ascii=False)


if __name__ == "__main__":
    main()
