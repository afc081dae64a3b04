#!/usr/bin/env python3
"""Runs the real qlcheck binary on small configuration files and checks its JSON."""
import json
import os
import subprocess
import sys
import tempfile

QLCHECK = os.path.abspath(sys.argv[1])
RESET_ENTRY = {"mapDirectory": "", "programPath": "", "programArgs": "", "imagePath": "",
               "displayWidth": 1024, "displayHeight": 768}
cases = []
failures = []


def run(tail, files=None, dirs=(), args=None):
    with tempfile.TemporaryDirectory() as work:
        for name in dirs:
            os.mkdir(os.path.join(work, name))
        for name, data in (files or {}).items():
            with open(os.path.join(work, name), "wb") as f:
                f.write(data)
        argv = [QLCHECK] + (args if args is not None else ["--json", "--command-tail", tail])
        done = subprocess.run(argv, cwd=work, capture_output=True, timeout=30)
        return done.returncode, done.stdout


def load(tail, files=None, dirs=(), exit_code=(0, 1)):
    """exit_code: the expected code, or the codes of a file that was read (clean, warnings)."""
    code, out = run(tail, files, dirs)
    if code not in (exit_code if isinstance(exit_code, tuple) else (exit_code,)):
        raise AssertionError(f"exit code {code}, expected {exit_code}")
    if out.count(b"\n") != 1 or not out.endswith(b"\n"):
        raise AssertionError(f"expected one JSON object on one line, got {out!r}")
    report = json.loads(out.decode("utf-8"))
    if len(report["entries"]) != 8:
        raise AssertionError("expected eight entries")
    return report


def menu(*lines, end=b"\n"):
    return {"menu.txt": b"".join(line + end for line in lines)}


def case(function):
    cases.append(function.__name__)
    try:
        function()
        print(f"ok     {function.__name__}")
    except Exception as error:  # report every case, then fail
        failures.append(function.__name__)
        print(f"FAILED {function.__name__}: {error!r}")
    return function


def expect(actual, expected):
    if actual != expected:
        raise AssertionError(f"\n  got      {actual!r}\n  expected {expected!r}")


@case
def worked_example():
    report = load('-f "menu.txt"', menu(
        b'-k "0:64:128"', b"[Default]", b'-e "K:\\Tools\\run.exe /fast"', b'-m "D:\\Apps"',
        b'-t "Tools"', b'-r "1280:1024"', b"[DefaultEnd]", b"[Default]", b'-e "C:\\Game\\game.exe"',
        b"[DefaultEnd]"))
    expect(report, {
        "opened": True, "configPath": "menu.txt", "currentEntry": 2, "background": [0, 64, 128],
        "entries": [
            {"mapDirectory": "D:\\Apps", "programPath": "K:\\Tools\\run.exe", "programArgs": "/fast",
             "imagePath": "", "displayWidth": 1280, "displayHeight": 1024},
            dict(RESET_ENTRY, programPath="C:\\Game\\game.exe"),
        ] + [RESET_ENTRY] * 6,
        "view": [["SetCaptionText", ""], ["SetEntryTitle", 0, "Tools"]], "warnings": [],
    })


@case
def missing_file_is_reported_with_reset_records():
    code, out = run('-f "gone.txt"')
    expect(code, 2)
    expect(json.loads(out), {
        "opened": False, "configPath": "gone.txt", "currentEntry": 0, "background": None,
        "entries": [RESET_ENTRY] * 8, "view": [["ReportMissingConfiguration", "gone.txt"]], "warnings": []})


@case
def config_path_rules():
    files = {"menu.txt": b'-c "plain"\n', " menu.txt": b'-c "blank in front"\n'}
    expect(load('-f "menu.txt" -x "y"', files)["view"][-1], ["SetCaptionText", "plain"])
    expect(load("-fmenu.txt", files)["view"][-1], ["SetCaptionText", "plain"])
    # Unquoted after a blank: the file is opened under exactly that name, blank included.
    report = load("-f menu.txt", files)
    expect((report["configPath"], report["view"][-1]), (" menu.txt", ["SetCaptionText", "blank in front"]))
    expect(load('-f "menu.txt', files, exit_code=2)["view"], [["ReportMissingConfiguration", ' "menu.txt']])
    for tail in ("", '-F "menu.txt"', '-f "' + "p" * 126 + '"', "-f " + "p" * 127):
        expect(load(tail, files, exit_code=2)["view"], [["ReportMissingConfiguration", ""]])


@case
def directory_does_not_open():
    expect(load('-f "adir"', dirs=["adir"], exit_code=2)["opened"], False)


@case
def utf8_command_tail_and_latin1_file():
    report = load('-f "men\u00fc.txt"', {"men\u00fc.txt": b'-c "\xe9t\xe9 \x01 \\ \\"x"\n'})
    expect(report["configPath"], "men\u00fc.txt")
    expect(report["view"][-1], ["SetCaptionText", '\u00e9t\u00e9 \x01 \\ \\'])


@case
def empty_file_gives_grey_background():
    report = load('-f "menu.txt"', {"menu.txt": b"! only a comment\n\n \t\n"})
    expect((report["background"], report["view"], report["entries"]),
           ([232, 232, 232], [["SetCaptionText", ""]], [RESET_ENTRY] * 8))


@case
def cr_only_file_is_one_line():
    report = load('-f "menu.txt"', menu(b'-c "A"', b"[Default]", b'-e "C:\\x.exe"', b'-r "800:600"',
                                        b'-c "B"', b"[DefaultEnd]", end=b"\r"))
    expect(report["view"], [["SetCaptionText", ""], ["SetCaptionText", "A"]])
    expect((report["currentEntry"], report["entries"][0]),
           (0, dict(RESET_ENTRY, displayWidth=800, displayHeight=600)))


@case
def byte_order_mark_spoils_the_first_marker():
    files = {"menu.txt": b'\xef\xbb\xbf[Default]\r\n-e "C:\\a.exe"\r\n[DefaultEnd]\r\n[Default]\r\n-e "C:\\b.exe"\r\n'}
    entries = load('-f "menu.txt"', files)["entries"]
    expect((entries[0]["programPath"], entries[1]["programPath"]), ("", "C:\\b.exe"))


@case
def end_of_file_byte_and_nul_line_stop_the_reading():
    for stop in (b"\x1a", b"\x00"):
        files = {"menu.txt": b'[Default]\n-e "C:\\p\\run.exe /x"\n' + stop + b'[DefaultEnd]\n-c "late"\n'}
        report = load('-f "menu.txt"', files)
        expect((report["entries"][0]["programPath"], report["entries"][0]["programArgs"], report["view"]),
               ("C:\\p\\run.exe /x", "", [["SetCaptionText", ""]]))


@case
def nine_blocks_fall_on_entry_seven():
    lines = []
    for n in range(9):
        lines += [b"[Default]", b'-e "C:\\p\\prog%d.exe /a%d"' % (n, n), b'-t "T%d"' % n]
        lines += [b'-r "1280:1024"'] if n == 8 else []
        lines += [b"[DefaultEnd]"]
    report = load('-f "menu.txt"', menu(*lines))
    seventh = report["entries"][7]
    expect((seventh["programPath"], seventh["programArgs"], seventh["displayWidth"]),
           ("C:\\p\\prog7.exe", "", 1280))
    expect(report["view"][-2:], [["SetEntryTitle", 7, "T7"], ["SetEntryTitle", 7, "T8"]])


@case
def option_name_inside_a_value():
    report = load('-f "menu.txt"', menu(b"[Default]", b'-e "K:\\my-cat\\run.exe" -b "cat.bmp"'))
    expect(report["view"], [["SetCaptionText", ""], ["SetCaptionText", "-b"]])
    expect(report["entries"][0]["imagePath"], "cat.bmp")


@case
def global_options_and_colours():
    report = load('-f "menu.txt"', menu(b'-k "300:0:0"', b'-k "0:0:255" -q "Exit"', b'-k "0:255:0"',
                                        b'-x "close.bmp" -h "banner.bmp"', b'-c ""', b"[default]",
                                        b'-e "C:\\ignored.exe"'))
    expect(report["background"], [0, 0, 255])
    expect(report["view"], [["SetCaptionText", ""], ["SetCloseText", "Exit"], ["ShowCloseImage", "close.bmp"],
                            ["ShowBannerImage", "banner.bmp"]])
    expect(report["entries"], [RESET_ENTRY] * 8)


@case
def usage_error():
    expect(run("", args=[])[0], 2)
    expect(run("", args=["--command-tail", "x"])[0], 2)


print(f"{len(cases) - len(failures)} passed, {len(failures)} failed")
sys.exit(1 if failures else 0)
