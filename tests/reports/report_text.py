"""Reads a report the way an independent program would and prints what it shows, as JSON.

    report_text.py rtf FILE   -- unrtf turns the RTF into HTML, which html5lib then reads
    report_text.py html FILE  -- html5lib reads the page (Windows-1252)

The JSON holds the page title, the visible text (runs of blanks made one blank), the number of
script elements, the src of every img element, and "pictures": for each img, the picture it
leads to ("jpeg" or "png", after its bytes) or "unresolved: ..." when it leads to no readable
picture. A page's relative references are resolved from the page's own folder; data: URIs are
decoded; unrtf writes the RTF's pictures to files in a folder of their own.
"""
import base64
import binascii
import json
import os
import re
import subprocess
import sys
import tempfile
import urllib.parse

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


def picture_format(data):
    """The format of a whole picture's bytes, or None."""
    if data.startswith(b"\xff\xd8\xff") and data.rstrip(b"\0").endswith(b"\xff\xd9"):
        return "jpeg"
    if data.startswith(b"\x89PNG\r\n\x1a\n") and b"IEND" in data[-16:]:
        return "png"
    return None


def resolve(src, base_folder):
    if src is None:
        return "unresolved: no src"
    if src.startswith("data:"):
        header, _, payload = src.partition(",")
        if not header.endswith(";base64"):
            return "unresolved: not base64"
        try:
            data = base64.b64decode(payload, validate=True)
        except (binascii.Error, ValueError) as error:
            return "unresolved: " + str(error)
    else:
        if re.match(r"^[A-Za-z][A-Za-z0-9+.-]*:", src) or src.startswith("/"):
            return "unresolved: not relative: " + src
        target = os.path.join(base_folder, urllib.parse.unquote(src))
        try:
            with open(target, "rb") as f:
                data = f.read()
        except OSError as error:
            return "unresolved: " + str(error)
    return picture_format(data) or "unresolved: not a picture"


def main():
    kind, path = sys.argv[1], sys.argv[2]
    with tempfile.TemporaryDirectory() as pictures_folder:
        if kind == "rtf":
            converted = subprocess.run(["unrtf", "--html", os.path.abspath(path)], check=True, capture_output=True,
                                       cwd=pictures_folder).stdout
            root = html5lib.parse(converted, transport_encoding="utf-8")
            base_folder = pictures_folder
        else:
            with open(path, "rb") as f:
                root = html5lib.parse(f.read(), transport_encoding="windows-1252")
            base_folder = os.path.dirname(os.path.abspath(path))
        pictures = [resolve(img.get("src"), base_folder) for img in root.iter(NS + "img")]
    title = root.find(".//" + NS + "title")
    result = {
        "title": title.text if title is not None and title.text else "",
        "text": visible_text(root),
        "scripts": len(root.findall(".//" + NS + "script")),
        "images": [img.get("src") for img in root.iter(NS + "img")],
        "pictures": pictures,
    }
    json.dump(result, sys.stdout, ensure_ascii=False)


if __name__ == "__main__":
    main()
