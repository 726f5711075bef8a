"""What the tests that run MAPISP.EXE share: a user whose profile fetches from 127.0.0.1 through a reception
module (POP3.DLL or POP2.DLL), a spooler run in a temporary folder of its own, and the store as MAPIDUMP.EXE
shows it."""
import json
import os
import subprocess

import fixture_support

SUBJECT, BODY, MIME_TYPE = "0x0037001E", "0x1000001E", "0x8182001E"


def windows(path):
    return "Z:" + path.replace("/", "\\")  # Wine's drive Z: is the Linux root


class SpoolerUser:
    """A program folder and a user LOGIN in WORK, made by MAKEUSER.EXE, fetching through MODULE ("POP3" or
    "POP2"); mail is deleted on the server unless leave_mail. Every program runs with TMP and TEMP naming
    WORK/temp, so that what a run leaves there is its own."""

    def __init__(self, source, build, work, login, leave_mail=False, module="POP3"):
        self.source, self.build, self.work, self.module = source, build, work, module
        self.temp = os.path.join(work, "temp")
        os.makedirs(self.temp, exist_ok=True)
        made = subprocess.run([source + "/scripts/lib/pop3-user", build, work, login] + [module] * (module != "POP3"),
                              capture_output=True, text=True)
        assert made.returncode == 0, made.stderr
        self.profile = made.stdout.strip()
        if leave_mail:
            self.set_key("LeaveMail", "1")

    def set_key(self, key, value):
        """A key of the module's section of the profile."""
        subprocess.run([self.source + "/scripts/lib/profile-keys", self.work + "/user/user.prf", self.module,
                        f"{key}={value}"], check=True)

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


def fill_mailbox(source, module, server_dir, login, files):
    """LOGIN's mailbox on the module's server (Dovecot for POP3, the tests' POP2 server) holding FILES alone, so
    that a test that empties it runs again the same when repeated."""
    server = {"POP3": "reception/pop3/tests/dovecot/dovecot-fixture",
              "POP2": "reception/pop2/tests/server/pop2-server"}[module]
    subprocess.run([os.path.join(source, server), "fill", server_dir, login + "=", *files], check=True)


def subject(message):
    return message["properties"].get(SUBJECT)


def point_service_at(services, port):
    """Names the port as "pop-3" in the Wine prefix's services file; gives back the file's old text."""
    return fixture_support.point_service_at(services, "pop-3", port)
