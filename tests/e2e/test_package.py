#!/usr/bin/env python3
"""The operator's package: the zip holds exactly the operator's files; unzipped into a Wine
prefix of its own, the launcher started as the guide says comes up with the example menu,
its entries and pictures, and the packaged qlcheck reads that menu.

The zip is the one `cmake --build <build> --target package` made (scripts/test.sh builds it
before the tests run); this test does not build it."""

import os
import re
import shlex
import unittest
import zipfile

from qlharness import wine
from qlharness.constants import CLOSE, ENTRY_BUTTONS
from qlharness.example_menu import (
    EXAMPLE_BACKGROUND,
    EXAMPLE_ENTRIES,
    EXAMPLES,
    SUITE_FILES,
    check_example_shown,
    painted_screenshot,
)
from qlharness.screen import Screenshot
from qlharness.session import Environment, Session, control, image
from qlharness.testing import main, started

# The guide's example folder, for which the test puts the folder it really unzipped to.
GUIDE_FOLDER = "C:\\QLauncher"


def package_path():
    path = os.environ.get("QL_E2E_PACKAGE", "")
    if not os.path.isfile(path):
        raise AssertionError(f"no package at {path!r}: build it first with --target package")
    for built in (os.environ["QL_E2E_EXE"], os.environ["QL_E2E_QLCHECK"]):
        if os.path.getmtime(path) < os.path.getmtime(built):
            raise AssertionError(f"{path} is older than {built}: rebuild it with --target package")
    return path


def guide_commands(guide, runs):
    """The guide's example that changes to a folder with cd and then runs a program there
    with a line that starts with runs: its indented lines, as an operator would type them."""
    for block in re.findall(r"(?:^  \S.*\n)+", guide, re.MULTILINE):
        lines = [line.strip() for line in block.splitlines()]
        if lines[0].startswith("cd ") and lines[-1].startswith(runs):
            return lines
    raise AssertionError(f"the guide shows no example that changes folder and runs {runs}")


class Package(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        cls.zip_path = package_path()
        cls.folder = os.path.splitext(os.path.basename(cls.zip_path))[0]
        environment = Environment()
        environment.prefix = wine.WinePrefix(os.environ["QL_E2E_PACKAGE_PREFIX"])
        environment.prefix.kill_server()  # an earlier run's programs must not outlive their prefix
        environment.prefix.create()
        for suite_file in SUITE_FILES:
            path = environment.prefix.drive_c(*suite_file.split("/"))
            os.makedirs(os.path.dirname(path), exist_ok=True)
            open(path, "wb").close()
        cls.environment = environment
        with zipfile.ZipFile(cls.zip_path) as package:
            cls.names = {info.filename for info in package.infolist() if not info.is_dir()}
            package.extractall(environment.prefix.drive_c())
        cls.root = environment.prefix.drive_c(cls.folder)
        with open(os.path.join(cls.root, "OPERATOR-GUIDE.txt"), encoding="ascii") as f:
            cls.guide = f.read()

    def write_guide_example(self, program, name):
        """The guide's command-prompt example for program as a batch file in the prefix, with
        the guide's folder replaced by the real one; returns the command that runs it."""
        lines = [
            line.replace(GUIDE_FOLDER + "\\", f"C:\\{self.folder}\\")
            for line in guide_commands(self.guide, "..\\" + program)
        ]
        with open(self.environment.prefix.drive_c(name), "w", newline="\r\n") as f:
            f.write("\n".join(lines) + "\n")
        return "cmd", "/c", f"C:\\{name}"

    def run_guide_example(self, program, name):
        """Runs the guide's example for a console program to its end; returns its exit status
        and what it printed, which also goes to the artifacts."""
        prefix = self.environment.prefix
        result = prefix.run(*self.write_guide_example(program, name), cwd=self.root)
        artifacts = os.path.join(self.environment.artifacts, "Package")
        os.makedirs(artifacts, exist_ok=True)
        with open(os.path.join(artifacts, name + ".log"), "wb") as f:
            f.write(result.stdout + result.stderr)
        return result.returncode, result.stdout.decode("utf-8", errors="replace")

    def test_zip_holds_exactly_the_operator_files_in_one_folder(self):
        images = sorted(
            name for name in os.listdir(os.path.join(EXAMPLES, "images")) if name.endswith((".bmp", ".png"))
        )
        expected = {"QLauncher.exe", "qlcheck.exe", "OPERATOR-GUIDE.txt", "examples/menu.txt"}
        expected |= {f"examples/images/{name}" for name in images}
        self.assertEqual({f"{self.folder}/{name}" for name in expected}, self.names)

        arch = self.folder.rsplit("-", 1)[1]
        for exe in ("QLauncher.exe", "qlcheck.exe"):
            with self.subTest(exe=exe):
                self.assertEqual(arch, wine.pe_architecture(os.path.join(self.root, exe)))
        for name in images:
            with self.subTest(image=name), open(os.path.join(EXAMPLES, "images", name), "rb") as source, open(
                os.path.join(self.root, "examples", "images", name), "rb"
            ) as packaged:
                self.assertEqual(source.read(), packaged.read())

        # The text files go out with CR LF line ends; the menu is otherwise the example itself.
        with open(os.path.join(EXAMPLES, "menu.txt"), "rb") as f:
            source = f.read().replace(b"\r\n", b"\n")
        with open(os.path.join(self.root, "examples", "menu.txt"), "rb") as f:
            packaged = f.read()
        self.assertEqual(source.replace(b"\n", b"\r\n"), packaged)
        with open(os.path.join(self.root, "OPERATOR-GUIDE.txt"), "rb") as f:
            guide = f.read()
        self.assertEqual(guide.count(b"\n"), guide.count(b"\r\n"))
        self.assertIn(self.folder.encode(), guide, "the guide does not name the package's folder")

    def session(self, name):
        return started(self, Session(name, self.environment))

    def test_launcher_started_from_the_command_prompt_shows_the_example_menu(self):
        s = self.session("Package-command-prompt")
        s.launcher_process = s.run(*self.write_guide_example("QLauncher.exe", "start-launcher.bat"))
        self.check_example_menu_and_close(s)

    def test_launcher_started_under_wine_from_a_linux_shell_shows_the_example_menu(self):
        s = self.session("Package-linux-shell")
        cwd = self.environment.prefix.drive_c()  # where the zip was unzipped
        for line in guide_commands(self.guide, "wine "):
            command, *args = shlex.split(line)
            if command == "cd":
                cwd = os.path.join(cwd, *args)
            else:
                s.launcher_process = s.run(*args, cwd=cwd)
        self.check_example_menu_and_close(s)

    def check_example_menu_and_close(self, s):
        window = s.wait_launcher_up(images=True)
        self.assertTrue(window["isForeground"], "launcher is not the foreground window")

        for entry, (title, picture) in enumerate(EXAMPLE_ENTRIES):
            with self.subTest(entry=entry, loaded=picture):
                loaded = image(window, ENTRY_BUTTONS[entry])
                rect = control(window, ENTRY_BUTTONS[entry])["rect"]
                self.assertTrue(loaded["hasImage"], f"{picture} was not loaded")
                self.assertEqual((rect[2] - rect[0], rect[3] - rect[1]), (loaded["width"], loaded["height"]))
        self.assertTrue(image(window, CLOSE)["hasImage"], "close.bmp was not loaded")

        # Where the user looks: each button shows its picture's colours.
        check_example_shown(self, window, painted_screenshot(s, window, f"{s.name}.png"))

        close = control(window, CLOSE)["rect"]
        s.click(*(((close[0] + close[2]) // 2), (close[1] + close[3]) // 2))
        s.wait_launcher_exit()
        self.assertEqual([], s.windows_titled("Quorrin Launcher"))

    def test_packaged_qlcheck_finds_nothing_wrong_with_the_example_menu(self):
        status, report = self.run_guide_example("qlcheck.exe", "check-menu.bat")
        self.assertEqual(0, status, f"qlcheck's report of the example menu:\n{report}")

    def test_packaged_qlcheck_previews_the_example_menu_as_the_guide_shows(self):
        # The window it draws with comes from the packaged QLauncher.exe beside it.
        s = self.session("Package-preview")
        done = self.environment.prefix.run(
            *self.write_guide_example("qlcheck.exe --preview", "preview-menu.bat"),
            cwd=self.root,
            display=s.display.name,
        )
        self.assertEqual(0, done.returncode, (done.stdout + done.stderr).decode("utf-8", errors="replace"))
        picture = Screenshot.load(os.path.join(self.root, "examples", "menu.png"))
        self.assertEqual((1024, 768), (picture.width, picture.height))
        self.assertEqual(EXAMPLE_BACKGROUND, picture.most_common_colour())
        self.assertGreater(picture.colourful_fraction((0, 0, 1024, 768)), 0.1, "the pictures' colours are missing")


if __name__ == "__main__":
    main()
