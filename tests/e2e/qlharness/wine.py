"""Which Wine runs the 32-bit programs, and one Wine prefix per test run.

Where this host executes 32-bit x86 code, its own Wine runs them in a 32-bit prefix. Elsewhere
(the hypervisor refuses 32-bit code) every Wine command runs inside a Debian 13 root with
Wine 10, whose 32-bit loader runs under qemu-i386 (scripts/make-wine-root.sh makes the root,
scripts/in-wine-root.sh enters it); that prefix is a 64-bit one, in which 32-bit programs run
through syswow64.

Output of Wine programs is always collected through files: Wine's server and services, which
the first program of a prefix starts, inherit its standard handles and outlive it, so anyone
reading a pipe to its end would wait for them.
"""

import functools
import os
import shutil
import struct
import subprocess
import sys
import tempfile

from .constants import CHECKOUT, DESKTOP, DESKTOP_SIZE

ROOT = os.path.join(CHECKOUT, "build", "wine-root")
MAKE_ROOT = os.path.join(CHECKOUT, "scripts", "make-wine-root.sh")
IN_ROOT = os.path.join(CHECKOUT, "scripts", "in-wine-root.sh")

WINE32 = "/usr/lib/wine/wine"
WINE64 = "/usr/lib/wine/wine64"
WINESERVER = "wineserver"
# Wine's own subst.exe does nothing; the double (SubstDouble.exe) really maps K:. It is loaded
# instead of Wine's builtin only with this override.
SUBST_OVERRIDE = "subst.exe=n"

# An i386 Linux program of 96 bytes that only exits with status 42.
_I386_EXIT_42 = (
    b"\x7fELF\x01\x01\x01\x00" + bytes(8)
    + struct.pack("<HHIIIIIHHHHHH", 2, 3, 1, 0x08048054, 52, 0, 0, 52, 32, 1, 0, 0, 0)
    + struct.pack("<IIIIIIII", 1, 0, 0x08048000, 0x08048000, 96, 96, 5, 0x1000)
    + b"\xb8\x01\x00\x00\x00\xbb\x2a\x00\x00\x00\xcd\x80")


def pe_architecture(exe):
    """'win32' or 'win64' from the machine field of a Windows program's PE header."""
    with open(exe, "rb") as f:
        header = f.read(4096)
    pe_offset = struct.unpack_from("<I", header, 0x3C)[0]
    machine = struct.unpack_from("<H", header, pe_offset + 4)[0]
    return {0x14C: "win32", 0x8664: "win64"}[machine]


@functools.lru_cache(maxsize=None)
def host_runs_32bit_code():
    """Whether this machine executes i386 Linux programs (and so Wine's 32-bit loader)."""
    with tempfile.TemporaryDirectory() as folder:
        probe = os.path.join(folder, "exit42")
        with open(probe, "wb") as f:
            f.write(_I386_EXIT_42)
        os.chmod(probe, 0o755)
        try:
            return subprocess.run([probe], timeout=30).returncode == 42
        except OSError:  # Exec format error
            return False


def uses_root():
    return not host_runs_32bit_code()


def prepare():
    """Makes sure a Wine that runs 32-bit programs is there: on a host that cannot execute them,
    makes the root once (minutes; a complete root is kept). Returns a description for logs."""
    if not uses_root():
        if not os.access(WINE32, os.X_OK):
            raise RuntimeError(f"{WINE32} is not installed (scripts/install-deps.sh installs it)")
        return "the host's Wine"
    subprocess.run([MAKE_ROOT, ROOT], check=True, stdin=subprocess.DEVNULL)  # at once when complete
    return f"Wine 10 in {ROOT} (32-bit code under qemu-i386)"


def windows_path(path):
    """The Windows path under which a Wine program sees a host file (drive Z: is /)."""
    return "Z:" + os.path.abspath(path).replace("/", "\\")


class Finished:
    """What a program that ran to its end left: exit status and its output, as bytes."""

    def __init__(self, returncode, stdout, stderr):
        self.returncode, self.stdout, self.stderr = returncode, stdout, stderr


def run_collected(command, timeout, **popen_args):
    """Runs command to its end with its output collected through files (see the module note);
    raises subprocess.TimeoutExpired, after killing it, when it takes longer than timeout."""
    with tempfile.TemporaryFile() as out, tempfile.TemporaryFile() as err:
        process = subprocess.Popen(command, stdin=subprocess.DEVNULL, stdout=out, stderr=err, **popen_args)
        try:
            process.wait(timeout=timeout)
        except subprocess.TimeoutExpired:
            process.kill()
            process.wait()
            raise
        out.seek(0)
        err.seek(0)
        return Finished(process.returncode, out.read(), err.read())


class WinePrefix:
    """A prefix directory and how to run the 32-bit programs in it."""

    def __init__(self, directory):
        self.directory = os.path.abspath(directory)
        self.in_root = uses_root()
        self.arch = "win64" if self.in_root else "win32"

    def env(self, display=None, debug="-all"):
        env = dict(os.environ)
        env.update(WINEPREFIX=self.directory, WINEARCH=self.arch, WINEDEBUG=debug,
                   WINEDLLOVERRIDES="mscoree,mshtml=")
        if display:
            env["DISPLAY"] = display
        else:
            env.pop("DISPLAY", None)
        return env

    def command(self, program, *args, loader=WINE32):
        """The host command that runs a Windows program (or one of Wine's: "wineboot", "reg")."""
        command = [loader, program, *args]
        return [IN_ROOT, *command] if self.in_root else command

    def run(self, program, *args, timeout=120, display=None, env=None, cwd=None, check=False):
        """Runs a Windows program to its end; returns a Finished."""
        environment = dict(self.env(display), **(env or {}))
        done = run_collected(self.command(program, *args), timeout, env=environment, cwd=cwd or self.directory)
        if check and done.returncode != 0:
            raise subprocess.CalledProcessError(done.returncode, [program, *args], done.stdout, done.stderr)
        return done

    def drive_c(self, *parts):
        return os.path.join(self.directory, "drive_c", *parts)

    def system_folder(self, *parts):
        """The folder a 32-bit program reaches as C:\\windows\\system32."""
        return self.drive_c("windows", "syswow64" if self.arch == "win64" else "system32", *parts)

    def place_subst_double(self, double_exe):
        """Puts the subst.exe double where the launcher starts subst.exe; programs load it
        instead of Wine's with SUBST_OVERRIDE in WINEDLLOVERRIDES."""
        shutil.copyfile(double_exe, self.system_folder("subst.exe"))

    def kill_server(self):
        """Ends every process of this prefix (and nothing else)."""
        if not os.path.isdir(self.directory):
            return
        command = [WINESERVER, "-k"]
        run_collected([IN_ROOT, *command] if self.in_root else command, 60, env=self.env(),
                      cwd=self.directory)

    def ensure(self):
        """Makes the Wine (once per machine) and this prefix (once) where they are missing."""
        prepare()
        if not os.path.isdir(self.directory):
            print(f"Creating the Wine prefix {self.directory} (once) ...", file=sys.stderr)
            self.create()

    def create(self):
        """A fresh prefix whose programs all open in the virtual desktop DESKTOP."""
        shutil.rmtree(self.directory, ignore_errors=True)
        os.makedirs(self.directory)
        # The prefix is made by the loader of its own architecture; in the root that is the
        # native 64-bit one, which runs quickly.
        loader = WINE64 if self.arch == "win64" else WINE32
        done = run_collected(self.command("wineboot", "-i", loader=loader), 900, env=self.env(), cwd=self.directory)
        if done.returncode != 0:
            raise RuntimeError(f"wineboot failed ({done.returncode}): {done.stderr.decode(errors='replace')}")
        width, height = DESKTOP_SIZE
        for key, name, value in [(r"HKCU\Software\Wine\Explorer", "Desktop", DESKTOP),
                                 (r"HKCU\Software\Wine\Explorer\Desktops", DESKTOP, f"{width}x{height}")]:
            run_collected(self.command("reg", "add", key, "/v", name, "/d", value, "/f", loader=loader), 300,
                          env=self.env(), cwd=self.directory)
        # The desktop setting takes effect for the next server: end this one now.
        self.kill_server()
