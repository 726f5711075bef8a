"""Makes the converter benchmark's input: Python's test_email messages repeated and varied.

Every second message is a test_email message with its own subject; the others are new multipart messages
(as a POP3 download leaves them, CRLF lines) with a text, one to three attachments of real bytes (base64,
quoted-printable text) and now and then a forwarded test_email message.
    make_corpus.py TEST-EMAIL-DATA OUTPUT-FOLDER [COUNT]
"""
import base64
import glob
import os
import quopri
import random
import sys

# Messages whose faults the converter reports in a box: a box would wait for a user.
SHOWS_A_BOX = {"msg_15.txt", "msg_25.txt", "msg_33.txt", "msg_38.txt", "msg_39.txt", "msg_41.txt"}


def binary_material():
    """Real binary bytes: shared libraries and the test suite's pictures and sounds."""
    names = sorted(glob.glob("/usr/lib/x86_64-linux-gnu/lib*.so.*"))[:200]
    names += sorted(glob.glob(os.path.join(sys.argv[1], "python.*")))
    names += sorted(glob.glob(os.path.join(sys.argv[1], "sndhdr.*")))
    return [open(n, "rb").read() for n in names if os.path.isfile(n) and os.path.getsize(n) > 4096]


def text_material():
    names = sorted(glob.glob("/usr/lib/python3.11/email/*.py"))
    return [open(n, "rb").read() for n in names]


def with_subject(message, subject):
    lines = message.split(b"\n")
    for i, line in enumerate(lines):
        if line.strip() == b"":
            break
        if line.lower().startswith(b"subject:"):
            lines[i] = b"Subject: " + subject
            return b"\n".join(lines)
    return b"Subject: " + subject + b"\n" + message


def attachment_size(rng):
    roll = rng.random()
    if roll < 0.75:
        return rng.randint(2000, 18000)
    if roll < 0.97:
        return rng.randint(16000, 48000)
    return rng.randint(48000, 200000)


def crlf(text):
    return text.replace(b"\r\n", b"\n").replace(b"\n", b"\r\n")


def multipart(number, rng, sources, binaries, texts):
    boundary = b"=_bench_%d" % number
    out = [b"From: Sender %d <sender%d@example.com>" % (number % 97, number % 97),
           b"To: Reader <reader@example.org>, Other %d <other%d@example.net>" % (number % 13, number % 13),
           b"Subject: Attachments, message %d" % number,
           b"Date: Mon, 21 Dec 2026 10:%02d:%02d +0100" % (number // 60 % 60, number % 60),
           b"Message-ID: <bench-%d@example.com>" % number,
           b"MIME-Version: 1.0",
           b"Content-Type: multipart/mixed; boundary=\"" + boundary + b"\"",
           b"", b"This is a multi-part message in MIME format.",
           b"--" + boundary, b"Content-Type: text/plain; charset=us-ascii", b"",
           b"Here are the files of message %d.\r\n" % number * rng.randint(1, 20)]
    for k in range(rng.randint(1, 3)):
        out.append(b"--" + boundary)
        if k == 1 and number % 3 == 0:
            text = rng.choice(texts)[: attachment_size(rng)]
            out += [b"Content-Type: text/plain; charset=iso-8859-1; name=\"notes%d.txt\"" % k,
                    b"Content-Transfer-Encoding: quoted-printable", b"", crlf(quopri.encodestring(text))]
            continue
        source = rng.choice(binaries)
        size = min(attachment_size(rng), len(source))
        start = rng.randint(0, len(source) - size)
        data = source[start:start + size]
        out += [b"Content-Type: application/octet-stream; name=\"file%d_%d.bin\"" % (number, k),
                b"Content-Transfer-Encoding: base64",
                b"Content-Disposition: attachment; filename=\"file%d_%d.bin\"" % (number, k), b"",
                crlf(base64.encodebytes(data))]
    if number % 10 == 1:
        message = rng.choice(sources)[1]
        out += [b"--" + boundary, b"Content-Type: message/rfc822", b"", crlf(message)]
    out.append(b"--" + boundary + b"--")
    out.append(b"")
    return b"\r\n".join(out)


def main():
    data, folder = sys.argv[1], sys.argv[2]
    count = int(sys.argv[3]) if len(sys.argv) > 3 else 5000
    rng = random.Random(8)
    sources = [(os.path.basename(n), open(n, "rb").read())
               for n in sorted(glob.glob(os.path.join(data, "msg_*.txt")))
               if os.path.basename(n) not in SHOWS_A_BOX]
    binaries, texts = binary_material(), text_material()
    os.makedirs(folder, exist_ok=True)
    total = 0
    for number in range(count):
        if number % 2 == 0:
            name, message = sources[number // 2 % len(sources)]
            subject = b"%s, copy %d" % (name.encode(), number)
            message = with_subject(message, subject)
        else:
            message = multipart(number, rng, sources, binaries, texts)
        # 8.3 names, as the spooler's own files.
        with open(os.path.join(folder, "M%07d.TXT" % number), "wb") as f:
            f.write(message)
        total += len(message)
    print("%d messages, %.1f MB" % (count, total / 1048576))


main()
