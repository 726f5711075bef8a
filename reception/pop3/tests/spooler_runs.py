"""What the tests that run MAPISP.EXE share: a user whose profile fetches from 127.0.0.1 through POP3.DLL, a
spooler run in a temporary folder of its own, and the store as MAPIDUMP.EXE shows it."""
import json
import os
import subprocess

SUBJECT, BODY, MIME_TYPE = "0x0037001E", "0x1000001E", "0x8182001E"


def windows(path):
    return "Z:" + path.replace("/", "\\")  # Wine's drive Z: is the Linux root


class SpoolerUser:
    """A program folder and a user LOGIN in WORK, made by MAKEUSER.EXE; mail is deleted on the server unless
    leave_mail. Every program runs with TMP and TEMP naming WORK/temp, so that what a run leaves there is its own."""

    def __init__(self, source, build, work, login, leave_mail=False):
        self.build, self.work = build, work
        self.temp = os.path.join(work, "temp")
        os.makedirs(self.temp, exist_ok=True)
        made = subprocess.run([source + "/scripts/lib/pop3-user", build, work, login], capture_output=True, text=True)
        assert made.returncode == 0, made.stderr
        self.profile = made.stdout.strip()
        if leave_mail:
            subprocess.run([source + "/scripts/lib/profile-keys", work + "/user/user.prf", "POP3", "LeaveMail=1"],
                           check=True)

    def run(self, program, *arguments, **options):
        command = "set TMP=%s&& set TEMP=%s&& %s %s" % (windows(self.temp), windows(self.temp),
                                                      windows(self.work + "/programs/" + program),
                                                      " ".join(arguments))  # no blank in them
        return subprocess.Popen([os.path.join(self.build, "wine-run"), "cmd", "/c", command], stdout=subprocess.PIPE,
                                stderr=subprocess.PIPE, **options)

    def spool(self, *options, timeout=600):
        """One MAPISP.EXE run: (exit status, output, errors)."""
        process = self.run("MAPISP.EXE", self.profile, *options)
        out, err = process.communicate(timeout=timeout)
        return process.returncode, out.decode("cp1252"), err.decode("cp1252")

    def store(self):
        """IN-TRAY's messages as MAPIDUMP.EXE shows them."""
        process = self.run("MAPIDUMP.EXE", self.profile)
        out, err = process.communicate(timeout=600)
        assert process.returncode == 0, err
        folders = json.loads(out.decode("cp1252"))["folders"]
        return [entry["message"] for entry in next(f for f in folders if f["path"] == "\\IN-TRAY")["messages"]]

    def leftovers(self):
        """The files that the runs left in their temporary folder."""
        return sorted(os.listdir(self.temp))


def subject(message):
    return message["properties"].get(SUBJECT)


def point_service_at(services, port):
    """Names the port as "pop-3" in the Wine prefix's services file (CR LF lines, where only a line's first name
    is matched); gives back the file's old text."""
    try:
        with open(services, "rb") as f:
            old = f.read()
    except FileNotFoundError:
        old = b""
    lines = [line for line in old.split(b"\r\n") if line and not line.startswith(b"pop-3 ")]
    with open(services, "wb") as f:
        f.write(b"\r\n".join(lines + [b"pop-3 %d/tcp" % port]) + b"\r\n")
    return old
