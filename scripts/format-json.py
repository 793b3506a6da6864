#!/usr/bin/env python3
"""Rewrite content JSON files in the repository's layout: two-space indent, an object or array on
one line when it fits in 100 columns, arrays of plain values always on one line. One field a line
where it is long keeps edits to different objects apart, so that they merge."""
import json
import sys


def dump(value, depth=0):
    pad = "  " * depth
    if isinstance(value, dict):
        if not value:
            return "{}"
        fields = [f"{json.dumps(k, ensure_ascii=False)}: {dump(v, depth + 1)}" for k, v in value.items()]
        one_line = "{" + ", ".join(fields) + "}"
        if len(pad) + len(one_line) <= 100 and "\n" not in one_line:
            return one_line
        return "{\n" + ",\n".join(pad + "  " + f for f in fields) + "\n" + pad + "}"
    if isinstance(value, list):
        if not value:
            return "[]"
        if all(not isinstance(v, (dict, list)) for v in value):
            return "[" + ", ".join(json.dumps(v, ensure_ascii=False) for v in value) + "]"
        return "[\n" + ",\n".join(pad + "  " + dump(v, depth + 1) for v in value) + "\n" + pad + "]"
    return json.dumps(value, ensure_ascii=False)


for path in sys.argv[1:]:
    with open(path, encoding="utf-8") as f:
        data = json.load(f)
    text = dump(data) + "\n"
    assert json.loads(text) == data, path
    with open(path, "w", encoding="utf-8") as f:
        f.write(text)
