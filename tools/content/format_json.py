#!/usr/bin/env python3
"""Lays out content JSON so a designer can read it.

A value is written on one line when it fits (vectors, colours, rects, short
components, bindings, small overrides); scene objects and placed templates
always open up, so a screen reads as a tree of named objects. Comment lines at the top of
a file are kept. Key order is kept as written.

    python3 tools/content/format_json.py FILE...        # rewrite in place
    python3 tools/content/format_json.py --check FILE... # exit 1 if any would change
"""
import json
import sys

WIDTH = 132
INDENT = 1


def strip_comments(text):
    """JSON with // and /* */ comments outside strings -> plain JSON."""
    out, i, n, in_string = [], 0, len(text), False
    while i < n:
        c = text[i]
        if in_string:
            out.append(c)
            if c == "\\":
                out.append(text[i + 1])
                i += 2
                continue
            if c == '"':
                in_string = False
            i += 1
        elif c == '"':
            in_string = True
            out.append(c)
            i += 1
        elif text.startswith("//", i):
            j = text.find("\n", i)
            i = n if j < 0 else j
        elif text.startswith("/*", i):
            i = text.index("*/", i) + 2
        else:
            out.append(c)
            i += 1
    return "".join(out)


def header_comments(text):
    lines = []
    for line in text.splitlines():
        if line.strip().startswith("//"):
            lines.append(line.rstrip())
        else:
            break
    return lines


def one_line(value):
    return json.dumps(value, ensure_ascii=False, separators=(", ", ": "))


def must_open(value):
    """Scene objects and placed templates always open up, so the tree shows."""
    if isinstance(value, dict):
        if any(k in value for k in ("children", "objects", "template")) or ("name" in value and "components" in value):
            return True
        return any(must_open(v) for v in value.values())
    if isinstance(value, list):
        return any(must_open(v) for v in value)
    return False


def write(value, indent, prefix_len):
    """The text of value, its first line starting after prefix_len columns."""
    flat = one_line(value)
    if not must_open(value) and indent * INDENT + prefix_len + len(flat) <= WIDTH:
        return flat
    pad = " " * ((indent + 1) * INDENT)
    end = " " * (indent * INDENT)
    if isinstance(value, dict):
        if not value:
            return "{}"
        items = []
        for k, v in value.items():
            key = json.dumps(k, ensure_ascii=False) + ": "
            items.append(pad + key + write(v, indent + 1, len(key)))
        return "{\n" + ",\n".join(items) + "\n" + end + "}"
    if isinstance(value, list):
        if not value:
            return "[]"
        items = [pad + write(v, indent + 1, 0) for v in value]
        return "[\n" + ",\n".join(items) + "\n" + end + "]"
    return flat


def format_text(text):
    value = json.loads(strip_comments(text))
    head = header_comments(text)
    body = write(value, 0, 0) + "\n"
    return ("\n".join(head) + "\n" if head else "") + body


def main(args):
    check = "--check" in args
    files = [a for a in args if a != "--check"]
    changed = []
    for path in files:
        with open(path, encoding="utf-8") as f:
            text = f.read()
        formatted = format_text(text)
        if formatted != text:
            changed.append(path)
            if not check:
                with open(path, "w", encoding="utf-8") as f:
                    f.write(formatted)
    if check and changed:
        print("not laid out (run tools/content/format_json.py): " + " ".join(changed))
        return 1
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
