"""python_generate.py INPUT-FOLDER OUTPUT-FOLDER: parses every message (untimed), then writes each with the
email package's generator in the SMTP policy (CR LF lines) and prints the seconds the writing took."""
import email
import email.generator
import email.policy
import os
import sys
import time

source, target = sys.argv[1], sys.argv[2]
names = sorted(os.listdir(source))
messages = []
for name in names:
    with open(os.path.join(source, name), "rb") as f:
        messages.append(email.message_from_binary_file(f, policy=email.policy.compat32))
start = time.perf_counter()
for index, message in enumerate(messages):
    # A hundred files a folder, as the writer benchmark writes them.
    folder = os.path.join(target, str(index // 100))
    if index % 100 == 0:
        os.makedirs(folder, exist_ok=True)
    with open(os.path.join(folder, f"{index}.eml"), "wb") as out:
        email.generator.BytesGenerator(out, policy=email.policy.SMTP).flatten(message)
print(f"seconds {time.perf_counter() - start:.6f}")
