#!/usr/bin/env python3
"""The administrators' MSI under Wine's msiexec, in a Wine prefix of its own: a silent install
with MENUFILE and AUTOSTART, an upgrade from an older package, the refusal of the same and of
an older version, removal, and a MENUFILE that names no file.

The packages are the ones the build made (the default target builds both MSIs, --target
package the zip whose files the MSI must install); this test does not build them. The time of
every msiexec step goes to the artifacts (Msi/steps.txt) and to the output."""

import os
import shutil
import struct
import time
import unittest
import zipfile

from qlharness import wine
from qlharness.constants import CLOSE, ENTRY_LABELS, LAUNCHER_TITLE, NOTEPAD
from qlharness.session import Environment, Session, control
from qlharness.shelllink import read_shortcut
from qlharness.testing import entry_block, main, started
from qlharness.waiting import wait_until

KEY = r"HKLM\Software\QLauncher"
ERROR_TITLE = "Configuration File Error"
MESSAGE_TEXT_ID = 0xFFFF  # the text static of a message box
INSTALL_FAILURE = 1603 & 0xFF  # Wine hands msiexec's exit code to Linux cut to 8 bits
# The administrator's own menu, in a folder whose name has a blank: the shortcut must quote it.
KIOSK_FOLDER = "Kiosk Menus"
KIOSK_MENU = ['-q "Leave"'] + entry_block(NOTEPAD, "Kiosk notes")
KIOSK_MENU_PATH = f"C:\\{KIOSK_FOLDER}\\menu.txt"


def built(variable, newer_than=()):
    path = os.environ.get(variable, "")
    if not os.path.isfile(path):
        raise AssertionError(f"no package at {path!r} ({variable}): build the default target first")
    for other in newer_than:
        if os.path.getmtime(path) < os.path.getmtime(other):
            raise AssertionError(f"{path} is older than {other}: build again")
    return path


def exe_version(path):
    """The file version of a Windows program's version block, as "a.b.c.d"."""
    with open(path, "rb") as f:
        data = f.read()
    fixed = data.find(struct.pack("<I", 0xFEEF04BD))  # VS_FIXEDFILEINFO's signature
    most, least = struct.unpack_from("<II", data, fixed + 8)
    return f"{most >> 16}.{most & 0xFFFF}.{least >> 16}.{least & 0xFFFF}"


def version_of_package(path):
    return os.path.basename(path).split("-")[1]


def tree(root):
    """{relative path with /: bytes} of every file under root."""
    files = {}
    for folder, _, names in os.walk(root):
        for name in names:
            path = os.path.join(folder, name)
            with open(path, "rb") as f:
                files[os.path.relpath(path, root).replace(os.sep, "/")] = f.read()
    return files


class Msi(unittest.TestCase):
    steps = []  # (what, seconds) of every msiexec run

    @classmethod
    def setUpClass(cls):
        environment = Environment()
        cls.msi = built("QL_E2E_MSI", [environment.exe])
        cls.previous = built("QL_E2E_MSI_PREVIOUS")
        cls.zip_path = built("QL_E2E_PACKAGE", [environment.exe])
        environment.prefix = wine.WinePrefix(os.environ["QL_E2E_MSI_PREFIX"])
        environment.prefix.kill_server()  # an earlier run's programs must not outlive their prefix
        started = time.monotonic()
        environment.prefix.create()
        cls.steps.append(("create the prefix", time.monotonic() - started))
        cls.environment = environment
        cls.prefix = environment.prefix
        # A 32-bit package goes to "Program Files (x86)" on 64-bit Windows.
        x86 = cls.prefix.drive_c("Program Files (x86)")
        cls.program_files = "Program Files (x86)" if os.path.isdir(x86) else "Program Files"
        cls.install_dir = cls.prefix.drive_c(cls.program_files, "QLauncher")
        cls.artifacts = os.path.join(environment.artifacts, "Msi")
        os.makedirs(cls.artifacts, exist_ok=True)
        kiosk = cls.prefix.drive_c(KIOSK_FOLDER)
        os.makedirs(kiosk, exist_ok=True)
        with open(os.path.join(kiosk, "menu.txt"), "wb") as f:
            f.write("".join(line + "\r\n" for line in KIOSK_MENU).encode("cp1252"))

    @classmethod
    def tearDownClass(cls):
        lines = [f"{what}: {seconds:.1f} s" for what, seconds in cls.steps]
        lines.append(f"package size: {os.path.getsize(cls.msi)} bytes")
        with open(os.path.join(cls.artifacts, "steps.txt"), "w") as f:
            f.write("\n".join(lines) + "\n")
        print("\n" + "\n".join(lines))
        cls.prefix.kill_server()

    def setUp(self):
        # The administrator's files of an earlier case outlive its removal, by design.
        shutil.rmtree(self.install_dir, ignore_errors=True)
        self.addCleanup(self.remove_everything)

    # -- msiexec ---------------------------------------------------------------------------------

    def run_wine(self, program, *args):
        # No Linux menu entries for the shortcuts: they would land in the home folder.
        overrides = self.prefix.env()["WINEDLLOVERRIDES"] + ";winemenubuilder.exe=d"
        return self.prefix.run(program, *args, timeout=900, env={"WINEDLLOVERRIDES": overrides})

    def msiexec(self, what, *args):
        """Runs msiexec silently with a verbose log in the artifacts, from a batch file that
        holds its command line as an administrator types it (a property's value in quotes,
        which Wine cannot pass from a Linux argument list); returns its exit status."""
        name = f"{len(self.steps):02d}-{what.replace(' ', '-')}"
        log = wine.windows_path(os.path.join(self.artifacts, name + ".log"))
        with open(os.path.join(self.artifacts, name + ".bat"), "w", newline="\r\n") as f:
            f.write(f'msiexec {" ".join(args)} /qn /l*v "{log}"\nexit %ERRORLEVEL%\n')
        started = time.monotonic()
        done = self.run_wine("cmd", "/c", wine.windows_path(os.path.join(self.artifacts, name + ".bat")))
        self.steps.append((what, time.monotonic() - started))
        return done.returncode

    def install(self, what, package, *properties, expect=0):
        """Installs package with properties given as NAME=value."""
        quoted = [f'{name}="{value}"' for name, value in (p.split("=", 1) for p in properties)]
        self.assertEqual(expect, self.msiexec(what, "/i", f'"{wine.windows_path(package)}"', *quoted), what)

    def remove(self, what, package=None):
        return self.msiexec(what, "/x", f'"{wine.windows_path(package or self.msi)}"')

    def remove_everything(self):
        for package in (self.msi, self.previous):
            self.remove(f"clean up {version_of_package(package)}", package)

    # -- what the package left ------------------------------------------------------------------

    def remembered(self):
        """The values under KEY (the 32-bit registry view, as a 32-bit package writes them)."""
        values = {}
        for line in self.run_wine("reg", "query", KEY, "/reg:32").stdout.decode("utf-8", errors="replace").splitlines():
            parts = line.strip().split(None, 2)
            if len(parts) >= 2 and parts[1].startswith("REG_"):
                values[parts[0]] = parts[2] if len(parts) == 3 else ""
        return values

    def shortcuts(self, folder=""):
        """The QLauncher shortcuts in the Start menu's Programs folder (or its subfolder).
        Windows puts a per-machine package's shortcuts into the all-users menu; Wine's msi puts
        them into the installing user's, so both are looked at."""
        menus = [self.prefix.drive_c("ProgramData", "Microsoft", "Windows", "Start Menu", "Programs")]
        users = self.prefix.drive_c("users")
        menus += [
            os.path.join(users, user, "AppData", "Roaming", "Microsoft", "Windows", "Start Menu", "Programs")
            for user in os.listdir(users)
        ]
        found = [os.path.join(menu, folder, "QLauncher.lnk") for menu in menus]
        return [path for path in found if os.path.isfile(path)]

    def the_shortcut(self, folder=""):
        found = self.shortcuts(folder)
        self.assertEqual(1, len(found), f"QLauncher.lnk in Programs\\{folder}: {found}")
        return found[0]

    def windows_path(self, path):
        return "C:\\" + os.path.relpath(path, self.prefix.drive_c()).replace(os.sep, "\\")

    def installed(self, *parts):
        return "\\".join(["C:", self.program_files, "QLauncher", *parts])

    def assert_starts_launcher(self, shortcut, menu):
        shortcut = read_shortcut(shortcut)
        self.assertEqual(self.installed("QLauncher.exe"), shortcut["target"])
        self.assertEqual(f'-f "{menu}"', shortcut["arguments"])
        self.assertEqual(self.installed("examples"), shortcut["working_dir"].rstrip("\\"))

    # -- the launcher ---------------------------------------------------------------------------

    def session(self, name):
        return started(self, Session(name, self.environment))

    def start_from_shortcut(self, s, shortcut):
        """Starts what the shortcut names, with its arguments, in its folder: from a batch
        file, whose cmd waits for the launcher (Wine's start opens a shortcut but does not wait
        for its program); s.wait_launcher_exit() then waits for the launcher."""
        link = read_shortcut(shortcut)
        with open(os.path.join(s.work, "shortcut.bat"), "w", newline="\r\n") as f:
            f.write(f'cd /d "{link["working_dir"]}"\n"{link["target"]}" {link["arguments"]}\n')
        s.launcher_process = s.run("cmd", "/c", s.windows_path("shortcut.bat"))

    def assert_ended(self, s):
        """The launcher has ended and left no window (a window spy run while it ends can hang
        under Wine, so the process is waited for first)."""
        s.wait_launcher_exit(60)
        self.assertEqual([], s.windows_titled(ERROR_TITLE) + s.windows_titled(LAUNCHER_TITLE))

    # -- the cases ------------------------------------------------------------------------------

    def test_silent_install_with_menu_and_autostart_then_removal(self):
        self.install("install with both properties", self.msi, f"MENUFILE={KIOSK_MENU_PATH}", "AUTOSTART=1")

        # Exactly the zip's files, byte for byte.
        with zipfile.ZipFile(self.zip_path) as package:
            expected = {
                name.split("/", 1)[1]: package.read(name) for name in package.namelist() if not name.endswith("/")
            }
        self.assertEqual(expected, tree(self.install_dir))

        self.assert_starts_launcher(self.the_shortcut(), KIOSK_MENU_PATH)
        self.assert_starts_launcher(self.the_shortcut("StartUp"), KIOSK_MENU_PATH)
        self.assertEqual({"MenuFile": KIOSK_MENU_PATH, "AutoStart": "1"}, self.remembered())

        s = self.session("Msi-shortcut")
        self.start_from_shortcut(s, self.the_shortcut())
        window = s.wait_launcher_up()
        self.assertEqual("Kiosk notes", control(window, ENTRY_LABELS[0])["text"])
        self.assertEqual("Leave", control(window, CLOSE)["text"])
        s.key("Escape")
        self.assert_ended(s)

        mine = os.path.join(self.install_dir, "my-notes.txt")
        with open(mine, "wb") as f:
            f.write(b"the administrator's own file\r\n")
        self.assertEqual(0, self.remove("remove"))
        self.assertEqual(["my-notes.txt"], sorted(tree(self.install_dir)))
        self.assertEqual([], self.shortcuts() + self.shortcuts("StartUp"))
        self.assertEqual({}, self.remembered())

    def test_upgrade_keeps_properties_and_the_administrators_files(self):
        self.install("install the older version", self.previous, f"MENUFILE={KIOSK_MENU_PATH}", "AUTOSTART=1")
        exe = os.path.join(self.install_dir, "QLauncher.exe")
        self.assertEqual(version_of_package(self.previous), exe_version(exe))
        theirs = {
            "menu.txt": b'! the administrator\'s menu\r\n-q "Bye"\r\n',
            "pictures/logo.bmp": bytes(range(256)) * 4,
        }
        for name, data in theirs.items():
            os.makedirs(os.path.dirname(os.path.join(self.install_dir, name)), exist_ok=True)
            with open(os.path.join(self.install_dir, name), "wb") as f:
                f.write(data)

        self.install("upgrade", self.msi)
        new_version = version_of_package(self.msi)
        self.assertEqual(new_version, exe_version(exe))
        self.assertEqual({"MenuFile": KIOSK_MENU_PATH, "AutoStart": "1"}, self.remembered())
        self.assert_starts_launcher(self.the_shortcut(), KIOSK_MENU_PATH)
        self.assert_starts_launcher(self.the_shortcut("StartUp"), KIOSK_MENU_PATH)
        files = tree(self.install_dir)
        for name, data in theirs.items():
            self.assertEqual(data, files.get(name), f"{name} after the upgrade")

        # The same version again, and the older one: refused, and nothing changes.
        self.install(
            "install the same version again", self.msi, "MENUFILE=C:\\other.txt", "AUTOSTART=0", expect=INSTALL_FAILURE
        )
        self.install("install the older version over the newer", self.previous, expect=INSTALL_FAILURE)
        self.assertEqual(new_version, exe_version(exe))
        self.assertEqual(files, tree(self.install_dir))
        self.assertEqual({"MenuFile": KIOSK_MENU_PATH, "AutoStart": "1"}, self.remembered())
        self.assert_starts_launcher(self.the_shortcut(), KIOSK_MENU_PATH)

        self.assertEqual(0, self.remove("remove after the upgrade"))
        self.assertEqual(theirs, tree(self.install_dir))
        self.assertEqual([], self.shortcuts() + self.shortcuts("StartUp"))
        self.assertEqual({}, self.remembered())

    def test_default_menu_is_the_installed_example(self):
        self.install("install with no properties", self.msi)
        example = self.installed("examples", "menu.txt")
        self.assert_starts_launcher(self.the_shortcut(), example)
        self.assertEqual([], self.shortcuts("StartUp"))
        self.assertEqual({"MenuFile": example}, self.remembered())

        s = self.session("Msi-example")
        self.start_from_shortcut(s, self.the_shortcut())
        window = s.wait_launcher_up()
        self.assertEqual("Documents", control(window, ENTRY_LABELS[0])["text"])

    def test_menu_file_that_does_not_exist_still_installs(self):
        missing = f"C:\\{KIOSK_FOLDER}\\absent.txt"
        self.install("install with a missing menu", self.msi, f"MENUFILE={missing}")
        self.assert_starts_launcher(self.the_shortcut(), missing)

        # What the operator then sees: the launcher's own message, and it ends after OK.
        s = self.session("Msi-missing-menu")
        self.start_from_shortcut(s, self.the_shortcut())
        # The key goes to the window under the pointer: the box must show before it is pressed.
        box = wait_until(lambda: [w for w in s.windows_titled(ERROR_TITLE) if w["visible"]], 90, "the error box")[0]
        self.assertEqual(f"'{missing}' File Not Found!", control(box, MESSAGE_TEXT_ID)["text"])
        s.key("Return")
        self.assert_ended(s)

        # The guide's way to correct it in place: a reinstall that names the right menu.
        self.install("correct the menu", self.msi, "REINSTALL=ALL", f"MENUFILE={KIOSK_MENU_PATH}")
        self.assert_starts_launcher(self.the_shortcut(), KIOSK_MENU_PATH)
        self.assertEqual({"MenuFile": KIOSK_MENU_PATH}, self.remembered())


if __name__ == "__main__":
    main()
