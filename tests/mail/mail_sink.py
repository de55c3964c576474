"""SMTP server for the mail tests: Python's aiosmtpd with a handler that stores what it receives.

Run as:  python3 mail_sink.py --port PORT --folder FOLDER [--tls CERT KEY] [--user NAME PASSWORD]
                              [--no-plain] [--double-greeting]
It says "Server is listening" on its error channel once it accepts connections.

Every accepted message is written to FOLDER as NNN.json (HELO name, envelope, whether the session
was encrypted, the signed-in user, and the data as received, base64) before the server answers
250, so the file is complete once the client has its answer; every QUIT adds a line to
FOLDER/quit.txt. Recipients in the domain rejected.example are refused with 550, moved@ anything
is forwarded with 551 to forwarded@example.com, and silent@ anything gets no answer at all.
With --tls the server offers STARTTLS and refuses mail before it; with --user it offers AUTH
(over TLS only), and --no-plain leaves only AUTH LOGIN. --double-greeting greets with two 220
replies.
"""

import argparse
import asyncio
import base64
import json
import os
import signal
import ssl
import sys
import threading


class Sink:
    def __init__(self, folder):
        self.folder = folder
        self.count = 0

    async def handle_RCPT(self, server, session, envelope, address, rcpt_options):
        if address.endswith("@rejected.example"):
            return "550 No such user here"
        if address.startswith("moved@"):
            return "551 User not local; please try <forwarded@example.com>"
        if address.startswith("silent@"):
            await asyncio.sleep(3600)
        envelope.rcpt_tos.append(address)
        return "250 OK"

    async def handle_DATA(self, server, session, envelope):
        self.count += 1
        auth = getattr(session, "auth_data", None)
        record = {
            "helo": session.host_name,
            "mail_from": envelope.mail_from,
            "rcpt_tos": envelope.rcpt_tos,
            "tls": session.ssl is not None,
            "user": auth.login.decode("utf-8") if session.authenticated and auth is not None else "",
            "data": base64.b64encode(envelope.original_content).decode("ascii"),
        }
        path = os.path.join(self.folder, "%03d.json" % self.count)
        with open(path + ".part", "w", encoding="utf-8") as out:
            json.dump(record, out)
        os.replace(path + ".part", path)
        return "250 Message accepted"

    async def handle_EHLO(self, server, session, envelope, hostname, responses):
        session.host_name = hostname
        self.note("ehlo.txt", "EHLO %s%s" % (hostname, " (TLS)" if session.ssl is not None else ""))
        return responses

    def note(self, name, line):
        with open(os.path.join(self.folder, name), "a", encoding="utf-8") as out:
            out.write(line + "\n")

    async def handle_QUIT(self, server, session, envelope):
        self.note("quit.txt", "QUIT")
        return "221 Bye"


def main():
    from aiosmtpd.controller import Controller
    from aiosmtpd.smtp import AuthResult, LoginPassword

    parser = argparse.ArgumentParser()
    parser.add_argument("--port", type=int, required=True)
    parser.add_argument("--folder", required=True)
    parser.add_argument("--tls", nargs=2, metavar=("CERT", "KEY"))
    parser.add_argument("--user", nargs=2, metavar=("NAME", "PASSWORD"))
    parser.add_argument("--no-plain", action="store_true")
    parser.add_argument("--double-greeting", action="store_true")
    args = parser.parse_args()

    options = {}
    if args.tls:
        context = ssl.create_default_context(ssl.Purpose.CLIENT_AUTH)
        context.load_cert_chain(*args.tls)
        options.update(tls_context=context, require_starttls=True)
    if args.user:
        name, password = (value.encode("utf-8") for value in args.user)

        def authenticator(server, session, envelope, mechanism, data):
            good = isinstance(data, LoginPassword) and data.login == name and data.password == password
            return AuthResult(success=good, handled=False, auth_data=data)

        options.update(authenticator=authenticator, auth_require_tls=True)
        if args.no_plain:
            options["auth_exclude_mechanism"] = ["PLAIN"]
    if args.double_greeting:
        options["ident"] = "ready\r\n220 still ready"

    controller = Controller(Sink(args.folder), hostname="127.0.0.1", port=args.port, **options)
    controller.start()
    print("Server is listening", file=sys.stderr, flush=True)
    stop = threading.Event()
    signal.signal(signal.SIGTERM, lambda *_: stop.set())
    while not stop.wait(0.5):
        pass
    controller.stop()


if __name__ == "__main__":
    main()
