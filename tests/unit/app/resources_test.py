#!/usr/bin/env python3
"""Reads the resources out of the built QLauncher.exe and checks them against the launcher's
layout: both window templates control by control, the About string, the icon's eight images,
the banner bitmap, the manifest and the version block.

usage: resources_test.py QLauncher.exe
"""
import re
import struct
import sys
import unittest

import pefile

RT_BITMAP, RT_ICON, RT_STRING, RT_GROUP_ICON, RT_VERSION, RT_MANIFEST = 2, 3, 6, 14, 16, 24
BUTTON, STATIC = 0x80, 0x82  # the predefined window-class atoms of dialog templates


def read_resources(image):
    """{(type, id): bytes} for every resource with a numeric type and id (first language)."""
    image.parse_data_directories(directories=[pefile.DIRECTORY_ENTRY["IMAGE_DIRECTORY_ENTRY_RESOURCE"]])
    found = {}
    for rtype in image.DIRECTORY_ENTRY_RESOURCE.entries:
        for rid in rtype.directory.entries:
            if rtype.name is None and rid.name is None:
                leaf = rid.directory.entries[0].data.struct
                found[(rtype.id, rid.id)] = image.get_data(leaf.OffsetToData, leaf.Size)
    return found


class Reader:
    def __init__(self, blob):
        self.blob, self.pos = blob, 0

    def take(self, fmt):
        values = struct.unpack_from("<" + fmt, self.blob, self.pos)
        self.pos += struct.calcsize("<" + fmt)
        return values if len(values) > 1 else values[0]

    def text(self):
        end = self.pos
        while self.blob[end : end + 2] != b"\0\0":
            end += 2
        value = self.blob[self.pos : end].decode("utf-16-le")
        self.pos = end + 2
        return value

    def text_or_ordinal(self):
        first = struct.unpack_from("<H", self.blob, self.pos)[0]
        if first == 0xFFFF:
            self.pos += 2
            return self.take("H")
        if first == 0:
            self.pos += 2
            return None
        return self.text()

    def align(self):
        self.pos = (self.pos + 3) & ~3


def parse_dialogex(blob):
    r = Reader(blob)
    version, signature, _help, exstyle, style, count, x, y, cx, cy = r.take("HHIIIHhhhh")
    assert (version, signature) == (1, 0xFFFF), "not an extended dialog template"
    menu, window_class, title = r.text_or_ordinal(), r.text_or_ordinal(), r.text()
    points, weight, italic, charset = r.take("HHBB")
    font = (points, r.text(), weight, italic, charset)
    controls = []
    for _ in range(count):
        r.align()
        _help, c_exstyle, c_style, c_x, c_y, c_cx, c_cy, c_id = r.take("IIIhhhhi")
        c_class, c_text = r.text_or_ordinal(), r.text_or_ordinal()
        extra = r.take("H")
        r.pos += extra
        controls.append((c_id, c_class, c_style, c_exstyle, (c_x, c_y), (c_cx, c_cy), c_text))
    return dict(
        style=style,
        exstyle=exstyle,
        rect=(x, y, cx, cy),
        menu=menu,
        window_class=window_class,
        title=title,
        font=font,
        controls=controls,
    )


class ResourcesTest(unittest.TestCase):
    exe = None

    @classmethod
    def setUpClass(cls):
        cls.image = pefile.PE(cls.exe, fast_load=True)
        cls.resources = read_resources(cls.image)

    def test_launcher_window_template(self):
        dialog = parse_dialogex(self.resources[(5, 102)])
        self.assertEqual(dialog["style"], 0x90CB0044)
        self.assertEqual(dialog["exstyle"], 0)
        self.assertEqual(dialog["rect"], (0, 0, 323, 262))
        self.assertEqual((dialog["menu"], dialog["window_class"]), (None, None))
        self.assertEqual(dialog["title"], "Quorrin Launcher")
        self.assertEqual(dialog["font"], (16, "Courier New", 400, 0, 0))
        entry, label, hidden = 0x50014380, 0x58020001, 0x40020000
        expected = [
            (2, BUTTON, 0x50010080, 0, (280, 205), (21, 21)),
            (1019, BUTTON, entry, 0x2000, (32, 14), (64, 64)),
            (1023, STATIC, hidden, 0, (6, 162), (52, 9)),
            (1022, STATIC, label, 0, (6, 192), (46, 8)),
            (1020, BUTTON, entry, 0, (33, 84), (64, 64)),
            (1024, STATIC, label, 0, (6, 188), (55, 8)),
            (1025, BUTTON, entry, 0, (121, 14), (64, 64)),
            (1026, STATIC, label, 0, (14, 153), (47, 8)),
            (1027, BUTTON, entry, 0, (77, 155), (64, 64)),
            (1028, STATIC, label, 0, (6, 171), (49, 9)),
            (1029, BUTTON, entry, 0, (121, 84), (64, 64)),
            (1030, STATIC, label, 0, (255, 49), (59, 8)),
            (1033, STATIC, label, 0, (6, 183), (54, 11)),
            (1034, BUTTON, entry, 0, (210, 84), (64, 64)),
            (1032, STATIC, label, 0, (6, 157), (59, 8)),
            (1035, BUTTON, entry, 0, (165, 155), (64, 64)),
            (1036, STATIC, 0x5000000E, 0, (0, 231), (315, 27)),
            (1031, BUTTON, entry, 0, (211, 14), (64, 64)),
            (1038, STATIC, hidden, 0, (6, 181), (52, 9)),
        ]
        self.assertEqual([c[:6] for c in dialog["controls"]], expected)
        texts = {c[0]: c[6] for c in dialog["controls"]}
        self.assertEqual(texts[2], "Close")
        self.assertEqual(texts[1036], 132)
        placeholders = [texts[c[0]] for c in expected if c[2] == entry]
        self.assertTrue(all(re.fullmatch(r"<[^<>]+>", p) for p in placeholders), placeholders)
        self.assertEqual(len(set(placeholders)), 8)
        self.assertTrue(all(texts[c[0]] in ("", None) for c in expected if c[1] == STATIC and c[0] != 1036))

    def test_about_box_template(self):
        dialog = parse_dialogex(self.resources[(5, 100)])
        self.assertEqual(dialog["style"], 0x80C800C8)
        self.assertEqual(dialog["exstyle"], 0)
        self.assertEqual(dialog["rect"], (0, 0, 235, 55))
        self.assertEqual(dialog["title"], "Quorrin Launcher")
        self.assertEqual(dialog["font"], (8, "MS Shell Dlg", 0, 0, 1))
        controls = dialog["controls"]
        self.assertEqual(
            [c[:6] for c in controls],
            [
                (-1, STATIC, 0x50000003, 0, (11, 17), (20, 20)),
                (-1, STATIC, 0x50020080, 0, (40, 10), (134, 8)),
                (-1, STATIC, 0x50020000, 0, (40, 25), (119, 8)),
                (1, BUTTON, 0x50030001, 0, (178, 7), (50, 16)),
            ],
        )
        self.assertEqual(controls[0][6], 128)
        self.assertEqual(controls[1][6], "Generic Quorrin Launcher v1.1.0.0")
        self.assertTrue(controls[2][6])
        self.assertEqual(controls[3][6], "OK")

    def string(self, string_id):
        r = Reader(self.resources[(RT_STRING, string_id // 16 + 1)])
        for _ in range(string_id % 16):
            skipped = r.take("H")
            r.pos += 2 * skipped
        length = r.take("H")
        return r.blob[r.pos : r.pos + 2 * length].decode("utf-16-le")

    def test_about_item_string(self):
        self.assertEqual(self.string(101), "&About Quorrin Launcher...")

    def test_launcher_title_string_is_the_window_title(self):
        # The single-instance check looks for a window titled with this string.
        self.assertEqual(self.string(103), "Quorrin Launcher")
        self.assertEqual(parse_dialogex(self.resources[(5, 102)])["title"], self.string(103))

    def test_icon_has_eight_uncompressed_images_in_order(self):
        r = Reader(self.resources[(RT_GROUP_ICON, 128)])
        reserved, kind, count = r.take("HHH")
        self.assertEqual((reserved, kind, count), (0, 1, 8))
        images = []
        for _ in range(count):
            width, height, _colours, _reserved, _planes, bits, _size, image_id = r.take("BBBBHHIH")
            header = struct.unpack_from("<IiiHHI", self.resources[(RT_ICON, image_id)], 0)
            self.assertEqual(
                (header[0], header[1], header[2], header[4], header[5]),
                (40, width, 2 * height, bits, 0),
                "uncompressed DIB",
            )
            images.append((width, height, bits))
        self.assertEqual(
            images,
            [(32, 32, 4), (16, 16, 4), (48, 48, 8), (32, 32, 8), (16, 16, 8), (48, 48, 32), (32, 32, 32), (16, 16, 32)],
        )

    def test_banner_bitmap(self):
        blob = self.resources[(RT_BITMAP, 132)]
        size, width, height, _planes, bits, compression = struct.unpack_from("<IiiHHI", blob, 0)
        colours_used = struct.unpack_from("<I", blob, 32)[0]
        self.assertEqual((size, width, height, bits, compression, colours_used), (40, 1024, 78, 24, 0, 0))
        self.assertEqual(len(blob), 40 + ((1024 * 3 + 3) & ~3) * 78, "no colour table")

    def test_manifest(self):
        manifest = self.resources[(RT_MANIFEST, 1)].decode("utf-8")
        self.assertRegex(manifest, r'requestedExecutionLevel\s+level="asInvoker"\s+uiAccess="false"')
        identity = re.search(r"<assemblyIdentity[^>]*Common-Controls[^>]*>", manifest).group(0)
        architecture = "amd64" if self.is_64_bit() else "x86"
        for attribute in (
            'type="win32"',
            'name="Microsoft.Windows.Common-Controls"',
            'version="6.0.0.0"',
            f'processorArchitecture="{architecture}"',
            'publicKeyToken="6595b64144ccf1df"',
            'language="*"',
        ):
            self.assertIn(attribute, identity)
        self.assertEqual(manifest.count("<dependency>"), 1)
        self.assertNotIn("dpiAware", manifest)
        self.assertNotIn("compatibility", manifest)

    def test_version_block(self):
        blob = self.resources[(RT_VERSION, 1)]
        fixed = blob.index(struct.pack("<I", 0xFEEF04BD))
        values = struct.unpack_from("<13I", blob, fixed)
        version = (1 << 16 | 4, 0)
        self.assertEqual(values[2:4], version)  # file version 1.4.0.0
        self.assertEqual(values[4:6], version)  # product version 1.4.0.0
        self.assertEqual(values[6:13], (0x3F, 0, 0x4, 0x1, 0, 0, 0))
        text = blob.decode("utf-16-le", errors="replace")
        self.assertIn("040904e4", text)
        for key in ("FileVersion", "ProductVersion"):
            self.assertRegex(text, key + "\0+1\\.4\\.0\\.0\0")
        for key in (
            "CompanyName",
            "FileDescription",
            "InternalName",
            "OriginalFilename",
            "ProductName",
            "LegalCopyright",
        ):
            self.assertRegex(text, key + "\0+[^\0]+\0")
        translation = blob.index("Translation".encode("utf-16-le"))
        self.assertIn(struct.pack("<HH", 0x0409, 1252), blob[translation:])

    def is_64_bit(self):
        return self.image.FILE_HEADER.Machine == pefile.MACHINE_TYPE["IMAGE_FILE_MACHINE_AMD64"]


if __name__ == "__main__":
    ResourcesTest.exe = sys.argv.pop(1)
    unittest.main()
