"""The logs of our test programs: one JSON object a line."""

import json


def read_json_lines(path):
    """The records of a log so far; none while the log does not exist yet."""
    try:
        with open(path, encoding="utf-8") as f:
            return [json.loads(line) for line in f if line.strip()]
    except FileNotFoundError:
        return []
