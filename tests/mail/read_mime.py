"""Reads a received mail with Python's email package, as today's mail programs read it.

Run as:  python3 read_mime.py MESSAGE_FILE
Prints JSON: the header values as decoded, the Date as parsed by
email.utils.parsedate_to_datetime (ISO form), the text part (its charset, transfer encoding
and text with "\n" line ends), every attachment (file name, type, transfer encoding and bytes in base64) and every
defect the parser found.
"""

import base64
import email
import email.policy
import email.utils
import json
import sys


def main():
    with open(sys.argv[1], "rb") as source:
        message = email.message_from_bytes(source.read(), policy=email.policy.default)

    defects = [repr(d) for d in message.defects]
    for part in message.walk():
        defects += [repr(d) for d in part.defects]

    def mailbox(name):
        header = message[name]
        addresses = header.addresses if header is not None else ()
        return [{"name": a.display_name, "address": a.addr_spec} for a in addresses]

    body = message.get_body(preferencelist=("plain",))
    attachments = []
    for part in message.iter_attachments():
        attachments.append({
            "filename": part.get_filename(),
            "type": part.get_content_type(),
            "encoding": part.get("Content-Transfer-Encoding", ""),
            "data": base64.b64encode(part.get_payload(decode=True) or b"").decode("ascii"),
        })

    print(json.dumps({
        "mime_version": message.get("MIME-Version", ""),
        "date_header": str(message.get("Date", "")),
        "date": email.utils.parsedate_to_datetime(str(message["Date"])).isoformat(),
        "message_id": str(message.get("Message-ID", "")),
        "subject": str(message.get("Subject", "")),
        "from": mailbox("From"),
        "to": mailbox("To"),
        "content_type": message.get_content_type(),
        "text_charset": body.get_content_charset() if body is not None else None,
        "text_encoding": body.get("Content-Transfer-Encoding", "") if body is not None else None,
        # Line ends as a reader shows them: the CR LF of the wire become one line break.
        "text": body.get_content().replace("\r\n", "\n") if body is not None else None,
        "attachments": attachments,
        "defects": defects,
    }))


if __name__ == "__main__":
    main()
