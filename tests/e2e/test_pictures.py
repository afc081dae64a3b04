#!/usr/bin/env python3
"""PNG, JPEG and GIF pictures beside BMP: each button shows the same pixels as the picture
converted to BMP (a JPEG within a named tolerance), an unavailable entry the black and white
that Windows makes of its bitmap; a GIF's first frame at its place on its screen, a photo
upright by its EXIF orientation, JPEGs with stray bytes or long metadata; hostile pictures
leave the launcher up and the other entries shown."""

import json
import os
import subprocess
import time
import zlib

from qlharness import pictures
from qlharness.bitmaps import write_bmp
from qlharness.constants import BANNER, CLOSE, DESKTOP_SIZE, ENTRY_BUTTONS, NOTEPAD
from qlharness.preview_screen import ScreenAgainstPreview
from qlharness.screen import Screenshot
from qlharness.session import control, image, image_pixels
from qlharness.testing import LauncherTestCase, entry_block, main

BACKDROP = (214, 224, 236)  # the window's -k colour, over which transparent parts are laid
BACKGROUND = f'-k "{BACKDROP[0]}:{BACKDROP[1]}:{BACKDROP[2]}"'
SIZE = 96  # the fixtures' side; each is compared with its reference as the launcher scales both alike

# Two JPEG decoders (Wine's GDI+, which decodes through windowscodecs, and ImageMagick's, which
# made the BMP conversion) may round the inverse transform and the colour conversion apart by a
# few levels; pictures at quality 95 without chroma subsampling stay within this many levels of
# each channel (1 measured with Wine 8 and ImageMagick 6).
JPEG_TOLERANCE = 3

UNAVAILABLE = "C:\\nowhere\\missing.exe"

# The JPEGs that are turned before they are shown stand upright at this size, in whole 8 x 8
# blocks; the GIF's screen is this size.
UPRIGHT = (80, 48)
GIF_SCREEN = (75, 50)
JPEG_OPTIONS = ("-quality", "95", "-sampling-factor", "1x1")


def png_bomb():
    """A valid small PNG whose header claims 60000 x 60000 pixels."""
    return pictures.png_file(60000, 60000, 8, zlib.compress(b"\0" * 4096))


class Pictures(ScreenAgainstPreview, LauncherTestCase):
    def assert_same_pixels(self, expected, actual, what):
        count, first = pictures.differing_pixels(expected, actual)
        self.assertEqual(0, count, f"{what}: {count} pixels differ, the first (x, y, expected, shown): {first}")

    def file(self, name):
        return os.path.join(self.session.work, name)

    def make_pictures(self):
        """The three formats and their BMP conversions, in the session's folder."""
        soft, hard, photo = pictures.icon(SIZE), pictures.icon(SIZE, (200, 60, 40), soft=False), pictures.photo(SIZE)
        pictures.write_png(self.file("icon.png"), SIZE, soft)
        pictures.write_flattened_bmp(self.file("icon-png.bmp"), SIZE, soft, BACKDROP)
        pictures.write_png(self.file("hard.png"), SIZE, hard)
        pictures.convert(self.file("hard.png"), self.file("icon.gif"))
        pictures.write_flattened_bmp(self.file("icon-gif.bmp"), SIZE, hard, BACKDROP)
        write_bmp(self.file("photo-source.bmp"), SIZE, SIZE, photo)
        pictures.convert(
            self.file("photo-source.bmp"), "-quality", "95", "-sampling-factor", "1x1", self.file("photo.jpg")
        )
        pictures.convert(self.file("photo.jpg"), "BMP3:" + self.file("photo-jpg.bmp"))

    def format_menu(self):
        """Each format beside its BMP conversion; entries 2 and 5 need prerequisite files, so
        they are unavailable here."""
        self.make_pictures()
        path = self.session.windows_path
        lines = [BACKGROUND, f'-x "{path("icon.png")}"']
        lines += entry_block(NOTEPAD, "PNG", path("icon.png"))  # 0
        lines += entry_block(NOTEPAD, "PNG as BMP", path("icon-png.bmp"))  # 1
        lines += entry_block(NOTEPAD, "Unavailable PNG", path("icon.png"))  # 2
        lines += entry_block(NOTEPAD, "JPEG", path("photo.jpg"))  # 3
        lines += entry_block(NOTEPAD, "JPEG as BMP", path("photo-jpg.bmp"))  # 4
        lines += entry_block(UNAVAILABLE, "Unavailable JPEG", path("photo.jpg"))  # 5
        lines += entry_block(NOTEPAD, "GIF", path("icon.gif"))  # 6
        lines += entry_block(NOTEPAD, "GIF as BMP", path("icon-gif.bmp"))  # 7
        return lines

    def test_each_format_shows_as_its_bmp_conversion(self):
        window = self.start_and_wait_up(self.format_menu(), images="pixels")

        def pixels(entry):
            return image_pixels(window, ENTRY_BUTTONS[entry])

        with self.subTest("PNG with alpha"):
            self.assert_same_pixels(pixels(1), pixels(0), "PNG")
        with self.subTest("GIF with a transparent colour"):
            self.assert_same_pixels(pixels(7), pixels(6), "GIF")
        with self.subTest("JPEG"):
            difference = pictures.largest_difference(pixels(4), pixels(3))
            print(f"JPEG against its BMP conversion: at most {difference} levels apart")
            self.assertLessEqual(difference, JPEG_TOLERANCE)
        with self.subTest("unavailable PNG"):
            # This Wine ignores LR_MONOCHROME for bitmap files, so the BMP's own monochrome load
            # cannot be seen here: the available BMP's button bitmap, converted as Windows
            # converts a colour bitmap to one bit, is what the unavailable PNG must show.
            self.assertEqual(1, image(window, ENTRY_BUTTONS[2])["bits"])
            self.assert_same_pixels(pictures.monochrome(pixels(1)), pixels(2), "unavailable PNG")
            self.assertFalse(control(window, ENTRY_BUTTONS[2])["enabled"])
        with self.subTest("unavailable JPEG"):
            self.assert_same_pixels(pictures.monochrome(pixels(4)), pixels(5), "unavailable JPEG")
        with self.subTest("transparency takes the window's colour"):
            self.assertEqual(BACKDROP, pixels(0)[0][0])
        with self.subTest("Close button"):
            close = control(window, CLOSE)
            rect = close["rect"]
            self.assertEqual(
                (rect[2] - rect[0], rect[3] - rect[1]), (image(window, CLOSE)["width"], image(window, CLOSE)["height"])
            )
            self.assertGreater(image(window, CLOSE)["colourful"], 0)

    def test_the_preview_draws_them_as_the_launcher(self):
        s = self.session
        menu = s.write_config("menu.txt", self.format_menu())
        done = s.prefix.run(
            os.environ["QL_E2E_QLCHECK"],
            "--preview",
            s.windows_path("preview.png"),
            "--size",
            f"{DESKTOP_SIZE[0]}x{DESKTOP_SIZE[1]}",
            menu,
            cwd=s.work,
            display=s.display.name,
        )
        self.assertIn(done.returncode, (0, 1), done.stderr.decode("utf-8"))  # 1: warnings, not a failure
        picture = Screenshot.load(self.file("preview.png"))
        s.xdotool("mousemove", "--sync", str(DESKTOP_SIZE[0] - 1), str(DESKTOP_SIZE[1] - 1))  # hovering nothing
        s.start_launcher("-f" + menu)
        window = s.wait_launcher_up()

        def button(entry):
            left, top, right, bottom = control(window, ENTRY_BUTTONS[entry])["rect"]
            pixels = list(picture.pixels((left, top, right, bottom)))
            return [pixels[y * (right - left) : (y + 1) * (right - left)] for y in range(bottom - top)]

        # In the preview's picture each button shows its picture as the button of its BMP
        # conversion shows that; then the picture is the launcher's screen (the client area pixel
        # for pixel, the imitated caption bar within its tolerance).
        self.assert_same_pixels(button(1), button(0), "PNG in the preview")
        self.assert_same_pixels(button(7), button(6), "GIF in the preview")
        self.assertLessEqual(pictures.largest_difference(button(4), button(3)), JPEG_TOLERANCE)
        self.assert_screen_shows(picture, "preview.png", s.desktop)

    def test_a_transparent_banner_lies_on_the_window_colour(self):
        pictures.write_png(self.file("banner.png"), SIZE, pictures.icon(SIZE))
        s = self.session
        window = self.start_and_wait_up(
            [BACKGROUND, f'-h "{s.windows_path("banner.png")}"'] + entry_block(NOTEPAD, "Notes"), images="pixels"
        )
        banner = image_pixels(window, BANNER)
        self.assertEqual((1024, 78), (len(banner[0]), len(banner)))
        self.assertEqual(BACKDROP, banner[0][0])
        self.assertIn((40, 140, 220), banner[len(banner) // 2], "the picture's blue is not on the banner")

    def make_turned_and_placed(self):
        """Pictures the launcher must place or turn, JPEGs whose header is hard to find, and their
        references drawn by ImageMagick as BMPs: offset-gif.bmp for the GIF, upright.bmp for
        every JPEG (ImageMagick's decoding of each, turned upright by it, is that one)."""

        def write(name, data):
            with open(self.file(name), "wb") as f:
                f.write(data)

        def drawn(name, *drawing):
            pictures.convert(*drawing, "BMP3:" + self.file(name))
            return Screenshot.load(self.file(name))

        # A GIF whose 50 x 50 first frame lies 25 px in on its 75 x 50 screen, nothing around it.
        pictures.write_png(self.file("frame.png"), 50, pictures.icon(50, (200, 60, 40), soft=False))
        pictures.convert(self.file("frame.png"), "-page", "75x50+25+0", self.file("offset.gif"))
        drawn("offset-gif.bmp", self.file("offset.gif"), "-background", "rgb{}".format(BACKDROP), "-flatten")
        # The same JPEG with a few bytes between two segments, and with 320 KB of colour profile
        # in front of its frame header.
        write_bmp(self.file("blocks.bmp"), *UPRIGHT, pictures.blocks)
        pictures.convert(self.file("blocks.bmp"), *JPEG_OPTIONS, self.file("plain.jpg"))
        with open(self.file("plain.jpg"), "rb") as f:
            plain = f.read()
        write("stray.jpg", pictures.after_first_segment(plain, b"\x00\x17\x42"))
        write("profile.jpg", pictures.after_first_segment(plain, pictures.icc_like_segments(300 * 1024)))
        upright = drawn("upright.bmp", self.file("plain.jpg"))
        # A photo taken each of the eight ways, its Exif first as a camera writes it.
        for orientation, stored in pictures.STORED_FOR_ORIENTATION.items():
            name = f"exif-{orientation}.jpg"
            pictures.convert(self.file("blocks.bmp"), *stored, *JPEG_OPTIONS, self.file("stored.jpg"))
            with open(self.file("stored.jpg"), "rb") as f:
                write(name, pictures.after_start(f.read(), pictures.exif_segment(orientation, orientation % 2 == 0)))
            turned = drawn(name + ".bmp", self.file(name), "-auto-orient")
            self.assertEqual(
                (upright.width, upright.height, upright.rgb),
                (turned.width, turned.height, turned.rgb),
                f"ImageMagick does not stand {name} as upright.bmp",
            )

    def test_pictures_shown_upright_and_in_place(self):
        self.make_turned_and_placed()
        # The launcher's stretching blends neighbouring pixels, so each picture is held against
        # its reference in the same kind of control (the eight entries' buttons are alike), in
        # one of two starts. Entries 2 and 5 are unavailable: the first start shows the GIF in
        # black and white in entry 2.
        reference = {"offset.gif": "offset-gif.bmp", "offset-gif.bmp": None, "upright.bmp": None}
        entry = ENTRY_BUTTONS
        starts = [
            {
                CLOSE: "upright.bmp",
                BANNER: "upright.bmp",
                entry[0]: "upright.bmp",
                entry[1]: "exif-1.jpg",
                entry[2]: "offset.gif",
                entry[3]: "exif-2.jpg",
                entry[4]: "exif-3.jpg",
                entry[6]: "exif-4.jpg",
                entry[7]: "exif-5.jpg",
            },
            {
                CLOSE: "stray.jpg",
                BANNER: "profile.jpg",
                entry[0]: "exif-6.jpg",
                entry[1]: "exif-7.jpg",
                entry[3]: "exif-8.jpg",
                entry[4]: "offset.gif",
                entry[6]: "offset-gif.bmp",
                entry[7]: "stray.jpg",
            },
        ]
        shown = []  # (kind of control, unavailable, picture, pixels)
        s = self.session
        for number, pictures_in in enumerate(starts):
            lines = [BACKGROUND, f'-x "{pictures_in[CLOSE]}"', f'-h "{pictures_in[BANNER]}"']
            for button in entry:
                lines += entry_block(NOTEPAD, pictures_in.get(button, "none"), pictures_in.get(button))
            menu = f"turned-{number}.txt"
            s.write_config(menu, lines)
            with self.subTest("both checkers describe the pictures alike", menu=menu):
                self.assert_checkers_agree(menu, set(pictures_in.values()))
            s.start_launcher("-f" + s.windows_path(menu))
            window = s.wait_launcher_up(images="pixels")
            for control_id, name in pictures_in.items():
                with self.subTest(f"{name} is shown", control=control_id):
                    self.assertTrue(image(window, control_id)["hasImage"])
                    shown.append(
                        (
                            "entry" if control_id in entry else control_id,
                            control_id in (entry[2], entry[5]),
                            name,
                            image_pixels(window, control_id),
                        )
                    )
            s.key("Escape")
            s.wait_launcher_exit()

        def reference_pixels(kind, name):
            wanted = reference.get(name, "upright.bmp")
            return next(pixels for c, off, n, pixels in shown if (c, n) == (kind, wanted) and not off)

        for kind, unavailable, name, pixels in shown:
            if reference.get(name, "") is None:
                continue
            with self.subTest(name, control=kind, unavailable=unavailable):
                expected = reference_pixels(kind, name)
                if unavailable:
                    self.assert_same_pixels(pictures.monochrome(expected), pixels, f"unavailable {name}")
                elif name.endswith(".jpg"):
                    difference = pictures.largest_difference(expected, pixels)
                    print(f"{name} ({kind}) against ImageMagick's: at most {difference} levels apart")
                    self.assertLessEqual(difference, JPEG_TOLERANCE, name)
                else:
                    self.assert_same_pixels(expected, pixels, name)

    def assert_checkers_agree(self, menu, names):
        """The native qlcheck and qlcheck.exe, run in the session's folder, describe each picture
        of the menu file alike (format, size upright, orientation, verdict), and show every one."""
        s = self.session
        native = os.environ["QL_E2E_NATIVE_QLCHECK"]
        self.assertTrue(os.path.exists(native), f"no native qlcheck at {native}: build the native preset first")
        windows = s.prefix.run(os.environ["QL_E2E_QLCHECK"], "--json", menu, cwd=s.work, display=s.display.name)
        linux = subprocess.run([native, "--json", menu], cwd=s.work, capture_output=True, timeout=60)

        def described(done):
            report = json.loads(done.stdout.decode("utf-8"))
            return {
                p["path"]: (p["format"], (p.get("width"), p.get("height")), p.get("orientation", 1), p["shown"])
                for p in report["pictures"]
            }

        on_windows, on_linux = described(windows), described(linux)
        self.assertEqual(on_windows, on_linux)
        formats = {"gif": "GIF", "jpg": "JPEG", "bmp": "BMP"}
        self.assertEqual(
            {
                name: (
                    formats[name[-3:]],
                    GIF_SCREEN if "gif" in name else UPRIGHT,
                    int(name[5]) if name.startswith("exif-") else 1,
                    True,
                )
                for name in names
            },
            on_windows,
        )

    def test_hostile_pictures_leave_the_launcher_up_and_the_others_shown(self):
        s = self.session
        with open(self.file("bomb.png"), "wb") as f:
            f.write(png_bomb())
        pictures.write_png(self.file("good.png"), SIZE, pictures.icon(SIZE))
        with open(self.file("good.png"), "rb") as f:
            whole = f.read()
        with open(self.file("truncated.png"), "wb") as f:
            f.write(whole[: len(whole) // 2])
        with open(self.file("corrupt.jpg"), "wb") as f:
            f.write(b"\xff\xd8\xff\xe0" + os.urandom(4000))
        pictures.write_png(self.file("deep.png"), SIZE, pictures.icon(SIZE), bit_depth=16)
        pictures.write_png(self.file("tiny.png"), 1, lambda x, y: (200, 60, 40, 255))
        write_bmp(self.file("tiny.bmp"), 1, 1, lambda x, y: (200, 60, 40))
        # Two thousand frames, the first red: only the first is decoded and shown.
        frames = []
        for i, colour in enumerate(("red", "blue")):
            frame = self.file(f"frame{i}.png")
            pictures.convert("-size", "64x64", f"xc:{colour}", frame)
            frames.append(frame)
        pictures.convert("-delay", "1", *(frames * 1000), "-loop", "0", self.file("many.gif"))
        # Entries 2 and 5 are unavailable here (prerequisite files): the pictures compared in
        # colour stand on the others.
        files = ("deep.png", "good.png", "bomb.png", "many.gif", "truncated.png", "corrupt.jpg", "tiny.png", "tiny.bmp")
        lines = [BACKGROUND, f'-h "{s.windows_path("bomb.png")}"', f'-x "{s.windows_path("truncated.png")}"']
        for name in files:
            lines += entry_block(NOTEPAD, name, s.windows_path(name))
        menu = s.write_config("menu.txt", lines)
        # qlcheck.exe loads each picture as the launcher does and says which cannot be shown.
        done = s.prefix.run(os.environ["QL_E2E_QLCHECK"], "--json", menu, cwd=s.work, display=s.display.name)
        report = json.loads(done.stdout.decode("utf-8"))
        verdicts = {
            os.path.basename(p["path"].replace("\\", "/")): (p["decoding"], p["shown"])
            for p in report["pictures"]
            if p["control"].startswith("entry")
        }
        self.assertEqual(
            {
                "deep.png": ("decoded", True),
                "good.png": ("decoded", True),
                "many.gif": ("decoded", True),
                "tiny.png": ("decoded", True),
                "tiny.bmp": ("decoded", True),
                "bomb.png": ("not tried", False),
                "truncated.png": ("failed", False),
            },
            {name: verdict for name, verdict in verdicts.items() if name != "corrupt.jpg"},
        )
        self.assertFalse(verdicts["corrupt.jpg"][1])
        codes = {w["code"] for w in report["warnings"]}
        self.assertTrue({"image-too-large", "image-unreadable"} <= codes, codes)

        started = time.monotonic()
        s.start_launcher("-f" + menu)
        window = s.wait_launcher_up(images="pixels")
        took = time.monotonic() - started
        shown = {name: image(window, ENTRY_BUTTONS[i])["hasImage"] for i, name in enumerate(files)}
        self.assertEqual(
            {
                "bomb.png": False,
                "truncated.png": False,
                "corrupt.jpg": False,
                "many.gif": True,
                "deep.png": True,
                "tiny.png": True,
                "good.png": True,
                "tiny.bmp": True,
            },
            shown,
        )
        self.assertEqual((255, 0, 0), image_pixels(window, ENTRY_BUTTONS[3])[10][10], "not the GIF's first frame")
        self.assert_same_pixels(
            image_pixels(window, ENTRY_BUTTONS[1]),
            image_pixels(window, ENTRY_BUTTONS[0]),
            "16 bits a channel against 8",
        )
        # One pixel is stretched over the button as the platform stretches a bitmap of one pixel.
        self.assert_same_pixels(
            image_pixels(window, ENTRY_BUTTONS[7]), image_pixels(window, ENTRY_BUTTONS[6]), "one pixel"
        )
        self.assertFalse(image(window, CLOSE)["hasImage"])
        self.assertTrue(s.launcher_running())
        print(f"launcher up with the hostile pictures after {took:.1f} s")
        s.key("Escape")
        s.wait_launcher_exit()


if __name__ == "__main__":
    main()
