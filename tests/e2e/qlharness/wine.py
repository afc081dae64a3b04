"""Which Wine runs the 32-bit programs, and one Wine prefix per test run.

Two Wines can run them. The host's own (Debian's Wine in a 32-bit prefix) needs a machine that
executes 32-bit x86 code. The root's (Wine 10 in a Debian 13 root, whose 32-bit loader runs
under qemu-i386; scripts/make-wine-root.sh makes the root, scripts/in-wine-root.sh enters it)
runs on any machine, in a 64-bit prefix whose 32-bit programs run through syswow64. The
environment variable named by SWITCH chooses; without it, the host's Wine where the machine
executes 32-bit code and the root's elsewhere.

Output of Wine programs is always collected through files: Wine's server and services, which
the first program of a prefix starts, inherit its standard handles and outlive it, so anyone
reading a pipe to its end would wait for them.
"""

import functools
import os
import shlex
import shutil
import signal
import struct
import subprocess
import sys
import tempfile

import pefile
import psutil

from .constants import CHECKOUT, DESKTOP, DESKTOP_SIZE

ROOT = os.path.join(CHECKOUT, "build", "wine-root")
MAKE_ROOT = os.path.join(CHECKOUT, "scripts", "make-wine-root.sh")
IN_ROOT = os.path.join(CHECKOUT, "scripts", "in-wine-root.sh")

WINE32 = "/usr/lib/wine/wine"
WINE64 = "/usr/lib/wine/wine64"
WINESERVER = "wineserver"
# Wine's own subst.exe does nothing; the double (FakeSubst.exe) really maps K:. It is loaded
# instead of Wine's builtin only with this override.
SUBST_OVERRIDE = "subst.exe=n"

# An i386 Linux program of 96 bytes that only exits with status 42.
_I386_EXIT_42 = (
    b"\x7fELF\x01\x01\x01\x00"
    + bytes(8)
    + struct.pack("<HHIIIIIHHHHHH", 2, 3, 1, 0x08048054, 52, 0, 0, 52, 32, 1, 0, 0, 0)
    + struct.pack("<IIIIIIII", 1, 0, 0x08048000, 0x08048000, 96, 96, 5, 0x1000)
    + b"\xb8\x01\x00\x00\x00\xbb\x2a\x00\x00\x00\xcd\x80"
)


def pe_architecture(exe):
    """'win32' or 'win64' from the machine field of a Windows program's PE header."""
    machine = pefile.PE(exe, fast_load=True).FILE_HEADER.Machine
    return {
        pefile.MACHINE_TYPE["IMAGE_FILE_MACHINE_I386"]: "win32",
        pefile.MACHINE_TYPE["IMAGE_FILE_MACHINE_AMD64"]: "win64",
    }[machine]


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


SWITCH = "QL_WINE"
HOST_WINE, ROOT_WINE = "host", "root"


def chosen():
    """HOST_WINE or ROOT_WINE: what SWITCH says, or the only one that runs here without it."""
    value = os.environ.get(SWITCH, "")
    if value in (HOST_WINE, ROOT_WINE):
        return value
    if value:
        raise RuntimeError(f"{SWITCH}={value!r}: use {SWITCH}={HOST_WINE}, {SWITCH}={ROOT_WINE}, or leave it unset")
    return HOST_WINE if host_runs_32bit_code() else ROOT_WINE


def uses_root():
    return chosen() == ROOT_WINE


def prepare():
    """Makes sure the chosen Wine is there: the root's is made once (minutes; a complete root
    is kept). Returns a description for logs."""
    if not uses_root():
        if not host_runs_32bit_code():
            raise RuntimeError(
                f"{SWITCH}={HOST_WINE}, but this machine cannot execute 32-bit x86 code, so its Wine "
                f"cannot run the 32-bit programs: use {SWITCH}={ROOT_WINE} or leave it unset"
            )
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


# How long one Wine program may take to run to its end before it counts as hung. It bounds no
# speed: under qemu a 32-bit program that draws a whole screen (qlcheck's preview) takes 2-5 s,
# so this holds however busy the machine is, and only a program that never ends meets it (as
# every program of a prefix does when Wine 10's server spins, see kill_server).
RUN_TIMEOUT = 300
# How long `wineserver -k` may take: it only signals the prefix's processes and waits for them.
KILL_TIMEOUT = 60


class CommandTimeout(AssertionError):
    """A command did not end within its time limit; the message names it."""


def run_collected(command, timeout, **popen_args):
    """Runs command to its end with its output collected through files (see the module note);
    kills it and raises CommandTimeout when it takes longer than timeout seconds."""
    with tempfile.TemporaryFile() as out, tempfile.TemporaryFile() as err:
        process = subprocess.Popen(command, stdin=subprocess.DEVNULL, stdout=out, stderr=err, **popen_args)
        try:
            process.wait(timeout=timeout)
        except subprocess.TimeoutExpired:
            process.kill()
            process.wait()
            raise CommandTimeout(f"{shlex.join(command)} did not end within {timeout} s and was killed") from None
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
        env.update(WINEPREFIX=self.directory, WINEARCH=self.arch, WINEDEBUG=debug, WINEDLLOVERRIDES="mscoree,mshtml=")
        if display:
            env["DISPLAY"] = display
        else:
            env.pop("DISPLAY", None)
        return env

    def command(self, program, *args, loader=WINE32):
        """The host command that runs a Windows program (or one of Wine's: "wineboot", "reg")."""
        command = [loader, program, *args]
        return [IN_ROOT, *command] if self.in_root else command

    def run(self, program, *args, timeout=RUN_TIMEOUT, display=None, env=None, cwd=None, check=False):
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

    def place_fake_subst(self, double_exe):
        """Puts the subst.exe double where the launcher starts subst.exe; programs load it
        instead of Wine's with SUBST_OVERRIDE in WINEDLLOVERRIDES."""
        shutil.copyfile(double_exe, self.system_folder("subst.exe"))

    def kill_server(self):
        """Ends every process of this prefix (and nothing else). A server that has not ended by
        KILL_TIMEOUT (Wine 10's has been seen spinning in a loop) is killed by its process id,
        and so are the prefix's programs."""
        if not os.path.isdir(self.directory):
            return
        command = [WINESERVER, "-k"]
        try:
            run_collected(
                [IN_ROOT, *command] if self.in_root else command, KILL_TIMEOUT, env=self.env(), cwd=self.directory
            )
        except CommandTimeout as timeout:
            processes = sorted(set(self.server_processes() + self.program_processes()))
            print(f"{timeout}; killing this prefix's server and programs {processes}", file=sys.stderr)
            for pid in processes:
                try:
                    os.kill(pid, signal.SIGKILL)
                except ProcessLookupError:
                    pass

    def server_processes(self):
        """Process ids of this prefix's wineserver: it works in a folder that Wine names after
        the prefix's device and inode, inside the root or in /tmp."""
        info = os.stat(self.directory)
        folder = f"server-{info.st_dev:x}-{info.st_ino:x}"
        return [
            process.pid
            for process in psutil.process_iter(["name", "cwd"])
            if (process.info["name"] or "").startswith("wineserver")
            and os.path.basename(process.info["cwd"] or "") == folder
        ]

    def program_processes(self):
        """Process ids of the Windows programs of this prefix (its services too): they outlive a
        killed server, waiting for it for ever. Wine names each after its program."""
        found = []
        for process in psutil.process_iter(["name", "environ"]):  # unreadable fields are None
            name, environment = process.info["name"] or "", process.info["environ"] or {}
            if (
                process.pid != os.getpid()
                and (name.endswith(".exe") or name.startswith(("wine", "qemu")))
                and environment.get("WINEPREFIX") == self.directory
            ):
                found.append(process.pid)
        return found

    def ensure(self):
        """Makes the Wine (once per machine) and this prefix where they are missing; a prefix
        the other Wine made (of the other architecture) is made again."""
        prepare()
        if self.made_arch() != self.arch:
            print(f"Creating the {self.arch} Wine prefix {self.directory} ...", file=sys.stderr)
            self.kill_server()
            self.create()

    def made_arch(self):
        """'win32' or 'win64' as the prefix's registry records it; None without a prefix."""
        try:
            with open(os.path.join(self.directory, "system.reg"), encoding="utf-8", errors="replace") as f:
                for line in f:
                    if line.startswith("#arch="):
                        return line.strip().split("=", 1)[1]
        except FileNotFoundError:
            pass
        return None

    def create(self):
        """A fresh prefix whose programs all open in the virtual desktop DESKTOP."""
        shutil.rmtree(self.directory, ignore_errors=True)
        os.makedirs(self.directory)
        # The prefix is made by the loader of its own architecture; in the root that is the
        # native 64-bit one, which runs quickly.
        loader = WINE64 if self.arch == "win64" else WINE32
        # 15-30 s, but the first prefix of a new Wine also builds its font caches.
        done = run_collected(
            self.command("wineboot", "-i", loader=loader), 3 * RUN_TIMEOUT, env=self.env(), cwd=self.directory
        )
        if done.returncode != 0:
            raise RuntimeError(f"wineboot failed ({done.returncode}): {done.stderr.decode(errors='replace')}")
        width, height = DESKTOP_SIZE
        for key, name, value in [
            (r"HKCU\Software\Wine\Explorer", "Desktop", DESKTOP),
            (r"HKCU\Software\Wine\Explorer\Desktops", DESKTOP, f"{width}x{height}"),
        ]:
            run_collected(
                self.command("reg", "add", key, "/v", name, "/d", value, "/f", loader=loader),
                RUN_TIMEOUT,
                env=self.env(),
                cwd=self.directory,
            )
        # The desktop setting takes effect for the next server: end this one now.
        self.kill_server()
