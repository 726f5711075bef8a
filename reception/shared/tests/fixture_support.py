"""What the tests' private mail servers share: a free port, the mailboxes named on a command line, the Wine
prefix's services file pointed at a port, and stopping a server by its pid file."""
import fcntl
import os
import signal
import socket
import time


def free_port():
    with socket.socket() as s:
        s.bind(("127.0.0.1", 0))
        return s.getsockname()[1]


def mailboxes(arguments, first):
    """{login: [message files]}: "LOGIN=" names a mailbox, the files after it fill it; files before any
    "LOGIN=" go to `first`."""
    boxes = {first: []}
    current = first
    for argument in arguments:
        if argument.endswith("="):
            current = argument[:-1]
            boxes.setdefault(current, [])
        else:
            boxes[current].append(argument)
    return boxes


def point_service_at(services, name, port):
    """The line "NAME PORT/tcp" replaces any earlier NAME line of the services file (CR LF lines, where only a
    line's first name is matched); gives back the file's old text. Servers started side by side take turns
    through a lock beside the file."""
    with open(services + ".lock", "w") as lock:
        fcntl.flock(lock, fcntl.LOCK_EX)
        try:
            with open(services, "rb") as f:
                old = f.read()
        except FileNotFoundError:
            old = b""
        prefix = name.encode() + b" "
        lines = [line for line in old.split(b"\r\n") if line and not line.startswith(prefix)]
        lines.append(b"%s %d/tcp" % (name.encode(), port))
        with open(services, "wb") as f:
            f.write(b"\r\n".join(lines) + b"\r\n")
        return old


def stop(pid_file):
    """Ends the process whose pid the file holds (TERM, then KILL after 5 s) and removes the file."""
    try:
        with open(pid_file) as f:
            pid = int(f.read())
    except (OSError, ValueError):
        return
    try:
        os.kill(pid, signal.SIGTERM)
        for _ in range(100):
            os.kill(pid, 0)
            time.sleep(0.05)
        os.kill(pid, signal.SIGKILL)
    except ProcessLookupError:
        pass
    os.remove(pid_file)
