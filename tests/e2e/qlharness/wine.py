"""One Wine prefix per test run, of the architecture of the program under test."""

import os
import shutil
import struct
import subprocess

WINE32 = "/usr/lib/wine/wine"
WINE64 = "/usr/lib/wine/wine64"
DESKTOP = "QLE2E"
DESKTOP_SIZE = (1280, 1024)


def pe_architecture(exe):
    """'win32' or 'win64' from the machine field of a Windows program's PE header."""
    with open(exe, "rb") as f:
        header = f.read(4096)
    pe_offset = struct.unpack_from("<I", header, 0x3C)[0]
    machine = struct.unpack_from("<H", header, pe_offset + 4)[0]
    return {0x14C: "win32", 0x8664: "win64"}[machine]


def host_cannot_run(arch):
    """Why this host's Wine cannot run programs of arch, or None when it can."""
    loader = WINE64 if arch == "win64" else WINE32
    if not os.access(loader, os.X_OK):
        return f"{loader} is not installed"
    try:
        subprocess.run([loader, "--version"], capture_output=True, timeout=30, check=True)
    except OSError as error:  # e.g. a kernel without 32-bit program support: Exec format error
        return f"{loader} cannot run on this host: {error}"
    except subprocess.SubprocessError as error:
        return f"{loader} --version failed: {error}"
    return None


def windows_path(path):
    """The Windows path under which a Wine program sees a host file (drive Z: is /)."""
    return "Z:" + os.path.abspath(path).replace("/", "\\")


class WinePrefix:
    """A prefix directory and how to run programs in it."""

    def __init__(self, directory, arch):
        self.directory = os.path.abspath(directory)
        self.arch = arch
        self.loader = WINE64 if arch == "win64" else WINE32

    def env(self, display=None, debug="-all"):
        env = dict(os.environ)
        env.update(WINEPREFIX=self.directory, WINEARCH=self.arch, WINEDEBUG=debug,
                   WINEDLLOVERRIDES="mscoree,mshtml=")
        env["WINELOADER"] = self.loader
        if display:
            env["DISPLAY"] = display
        else:
            env.pop("DISPLAY", None)
        return env

    def command(self, program, *args):
        return [self.loader, program, *args]

    def drive_c(self, *parts):
        return os.path.join(self.directory, "drive_c", *parts)

    def kill_server(self):
        """Ends every process of this prefix (and nothing else)."""
        subprocess.run(["wineserver", "-k"], env=self.env(), capture_output=True, timeout=60)

    def create(self):
        """A fresh prefix whose programs all open in the virtual desktop DESKTOP."""
        shutil.rmtree(self.directory, ignore_errors=True)
        os.makedirs(os.path.dirname(self.directory), exist_ok=True)
        env = self.env()
        subprocess.run(self.command("wineboot", "-i"), env=env, check=True, capture_output=True, timeout=600)
        width, height = DESKTOP_SIZE
        for key, name, value in [(r"HKCU\Software\Wine\Explorer", "Desktop", DESKTOP),
                                 (r"HKCU\Software\Wine\Explorer\Desktops", DESKTOP, f"{width}x{height}")]:
            subprocess.run(self.command("reg", "add", key, "/v", name, "/d", value, "/f"), env=env, check=True,
                           capture_output=True, timeout=120)
        # The desktop setting takes effect for the next server: end this one now.
        self.kill_server()
