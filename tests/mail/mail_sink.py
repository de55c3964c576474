"""Message handler for the mail tests' SMTP server.

Run as:  python3 -m aiosmtpd -n -d -c mail_sink.Sink -l 127.0.0.1:PORT FOLDER
with this folder on PYTHONPATH. Every accepted message is written to FOLDER as NNN.json
(HELO name, envelope, and the data as received, base64) before the server answers 250, so the
file is complete once the client has its answer. Recipients in the domain rejected.example
are refused with 550, and moved@ anything is forwarded with 551 to forwarded@example.com.
"""

import base64
import json
import os


class Sink:
    def __init__(self, folder):
        self.folder = folder
        self.count = 0

    @classmethod
    def from_cli(cls, parser, *args):
        if len(args) != 1:
            parser.error("Sink needs the folder to write messages into")
        return cls(args[0])

    async def handle_RCPT(self, server, session, envelope, address, rcpt_options):
        if address.endswith("@rejected.example"):
            return "550 No such user here"
        if address.startswith("moved@"):
            return "551 User not local; please try <forwarded@example.com>"
        envelope.rcpt_tos.append(address)
        return "250 OK"

    async def handle_DATA(self, server, session, envelope):
        self.count += 1
        record = {
            "helo": session.host_name,
            "mail_from": envelope.mail_from,
            "rcpt_tos": envelope.rcpt_tos,
            "data": base64.b64encode(envelope.original_content).decode("ascii"),
        }
        path = os.path.join(self.folder, "%03d.json" % self.count)
        with open(path + ".part", "w", encoding="utf-8") as out:
            json.dump(record, out)
        os.replace(path + ".part", path)
        return "250 Message accepted"
