#!/usr/bin/env python3
"""Writes the hard messages of the tests into a folder: deep and wide structures, long header lines, many
recipients, broken and empty parts, large attachments, and one message that cannot be converted.

  hard_messages.py FOLDER

Each file is one message with CR LF lines. Names say what the message is; "unconvertible-*" ones cannot become
a message of the store, every other one can. FOLDER/kill holds the plain messages that the kill test fetches.
"""
import base64
import os
import sys

HEAD = "From: Hard Sender <hard@example.com>\r\nTo: Reader <reader@example.com>\r\n" \
       "Date: Thu, 1 Jan 2026 00:00:00 +0000\r\nMIME-Version: 1.0\r\n"


def nested(levels, subtype):
    """multipart/<subtype> groups nested `levels` deep, each with a text part of its own, the innermost a text."""
    inner = "Content-Type: text/plain\r\n\r\ninnermost text\r\n"
    for level in range(levels, 0, -1):
        b = "level%d" % level
        inner = ('Content-Type: multipart/%s; boundary="%s"\r\n\r\n--%s\r\nContent-Type: text/plain\r\n\r\n'
                 "text of level %d\r\n--%s\r\n%s\r\n--%s--\r\n" % (subtype, b, b, level, b, inner, b))
    return HEAD + "Subject: %s nested %d deep\r\n" % (subtype, levels) + inner


def enclosed(levels):
    """Messages enclosed in message/rfc822 parts `levels` deep."""
    inner = "Subject: innermost\r\n\r\ninnermost text\r\n"
    for level in range(levels, 0, -1):
        inner = "Subject: enclosing %d\r\nMIME-Version: 1.0\r\nContent-Type: message/rfc822\r\n\r\n%s" % (level,
                                                                                                         inner)
    return HEAD + "Subject: messages enclosed %d deep\r\nContent-Type: message/rfc822\r\n\r\n" % levels + inner


def wide(parts):
    body = "".join('--wide\r\nContent-Type: application/octet-stream; name="p%05d.bin"\r\n\r\npart %d\r\n' % (n, n)
                   for n in range(parts))
    return (HEAD + "Subject: %d parts\r\nContent-Type: multipart/mixed; boundary=wide\r\n\r\n"
            "--wide\r\nContent-Type: text/plain\r\n\r\nthe text\r\n%s--wide--\r\n" % (parts, body))


def long_lines():
    folded = "\r\n ".join("word%d" % n for n in range(50000))
    return (HEAD + "Subject: long " + "s" * 100000 + "\r\nX-Long-Line: " + "x" * 1000000 + "\r\nX-Folded: " +
            folded + "\r\n\r\nthe text\r\n")


def many_recipients(count):
    to = ",\r\n ".join("Recipient %d <r%d@example.com>" % (n, n) for n in range(count))
    return ("From: Hard Sender <hard@example.com>\r\nTo: " + to + "\r\nCc: " + to +
            "\r\nSubject: %d recipients\r\n\r\nthe text\r\n" % (2 * count))


def empty_parts():
    """A message part with nothing in it, of each kind the converter makes an embedded message or a text of."""
    parts = "".join("--e\r\nContent-Type: %s\r\n\r\n" % kind for kind in
                    ("message/rfc822", "message/external-body; access-type=anon-ftp", "message/foo"))
    return (HEAD + "Subject: empty message parts\r\nContent-Type: multipart/mixed; boundary=e\r\n\r\n"
            "--e\r\nContent-Type: text/plain\r\n\r\nthe text\r\n%s--e--\r\n" % parts)


def empty_message():
    return HEAD + "Subject: an empty message part\r\nContent-Type: message/rfc822\r\n\r\n"


def null_in_header():
    return ("From: Before <before@example.com>\r\nSubject: a null\x00 in the subject\r\nTo: After "
            "<after@example.com>\r\nX-After: still here\r\n\r\nthe text\r\n")


def large_attachments():
    parts = ""
    for size in (0x8001, 100000, 1000000):
        data = base64.encodebytes(bytes((n * 7 + size) % 256 for n in range(size))).decode().replace("\n", "\r\n")
        parts += ('--big\r\nContent-Type: application/octet-stream; name="big%d.bin"\r\n'
                  "Content-Transfer-Encoding: base64\r\n\r\n%s" % (size, data))
    return (HEAD + "Subject: large attachments\r\nContent-Type: multipart/mixed; boundary=big\r\n\r\n"
            "--big\r\nContent-Type: text/plain\r\n\r\nthe text\r\n%s--big--\r\n" % parts)


def empty():
    return ""


MESSAGES = {
    "nested-mixed-1": lambda: nested(1, "mixed"),
    "nested-mixed-17": lambda: nested(17, "mixed"),
    "nested-mixed-31": lambda: nested(31, "mixed"),
    "nested-mixed-32": lambda: nested(32, "mixed"),
    "nested-mixed-33": lambda: nested(33, "mixed"),
    "nested-mixed-1000": lambda: nested(1000, "mixed"),
    "nested-alternative-1000": lambda: nested(1000, "alternative"),
    "nested-message-1000": lambda: enclosed(1000),
    "wide-10000": lambda: wide(10000),
    "long-header-lines": long_lines,
    "many-recipients": lambda: many_recipients(1000),
    "empty-message-parts": empty_parts,
    "empty-message": empty_message,
    "null-in-header": null_in_header,
    "large-attachments": large_attachments,
    "unconvertible-empty": empty,
}


KILL_MESSAGES = 200


def kill_message(n):
    """Message n of the kill test: its subject and text name it, so that each can be found and compared."""
    text = "".join("line %d of message %d\r\n" % (line, n) for line in range(1 + n % 37 * 20))
    return ("From: Sender %d <s%d@example.com>\r\nTo: reader@example.com\r\nSubject: kill test message %03d\r\n"
            "Message-ID: <kill.%d@example.com>\r\n\r\n%s" % (n, n, n, n, text))


def main():
    if len(sys.argv) != 2:
        sys.exit(__doc__)
    folder = sys.argv[1]
    os.makedirs(os.path.join(folder, "kill"), exist_ok=True)
    for name, make in MESSAGES.items():
        with open(os.path.join(folder, name + ".txt"), "wb") as f:
            f.write(make().encode("latin-1"))
    for n in range(1, KILL_MESSAGES + 1):
        with open(os.path.join(folder, "kill", "kill-%03d.txt" % n), "wb") as f:
            f.write(kill_message(n).encode("latin-1"))


main()
