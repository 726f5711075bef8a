#!/usr/bin/env python3
"""Writes what Python's email package reads from each test_email message: the decoded subject, the number
of To/Cc/Bcc addresses, and the decoded bytes of every base64 part that has a file name (one file each)."""
import email
import email.header
import email.utils
import glob
import os
import re
import sys

data, out = sys.argv[1], sys.argv[2]
os.makedirs(out, exist_ok=True)
with open(os.path.join(out, "expected.txt"), "w", encoding="latin-1", newline="\n") as listing:
    for path in sorted(glob.glob(os.path.join(data, "msg_*.txt"))):
        name = os.path.basename(path)
        with open(path, "rb") as f:
            message = email.message_from_binary_file(f)
        subject = message["subject"]
        try:
            subject = str(email.header.make_header(email.header.decode_header(subject))) if subject else ""
            subject = re.sub(r"\r?\n[ \t]*", " ", subject)
            subject.encode("latin-1")
        except Exception:
            subject = "?"
        fields = message.get_all("to", []) + message.get_all("cc", []) + message.get_all("bcc", [])
        recipients = len([a for a in email.utils.getaddresses(fields) if a[1]])
        listing.write(f"{name}\t{subject}\t{recipients}\n")
        for number, part in enumerate(message.walk()):
            encoding = (part.get("content-transfer-encoding") or "").lower()
            if part.is_multipart() or encoding != "base64" or not part.get_param("name"):
                continue
            payload = part.get_payload(decode=True)
            stored = f"{name}.{number}.bin"
            with open(os.path.join(out, stored), "wb") as f:
                f.write(payload)
            listing.write(f"\tattachment\t{part.get_param('name')}\t{stored}\n")
