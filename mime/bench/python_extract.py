"""Python's email package on the converter benchmark's input: parse every file of a folder and decode every
part to a file.
    python_extract.py INPUT-FOLDER OUTPUT-FOLDER
"""
import email
import os
import sys

source, target = sys.argv[1], sys.argv[2]
parts = 0
for name in sorted(os.listdir(source)):
    with open(os.path.join(source, name), "rb") as f:
        message = email.message_from_binary_file(f)
    for number, part in enumerate(message.walk()):
        if part.is_multipart():
            continue
        with open(os.path.join(target, "%s-%d" % (name, number)), "wb") as out:
            out.write(part.get_payload(decode=True) or b"")
        parts += 1
print("%d parts" % parts)
