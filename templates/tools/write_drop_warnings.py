#!/usr/bin/env python3
"""Writes the re-run warning at the end of every SQL text's header description.

Every text begins with `DROP TABLE IF EXISTS <table> CASCADE;`. Run again on
a database that holds data, it empties the template's tables, and CASCADE
silently drops the foreign keys of every other table that refers to them;
the text does not create those keys again. The header is the first thing a
reader sees, so the warning closes its description, and it names the tables
of the catalog whose foreign keys would go. Those are read from the texts
themselves, so the warning stays true when a foreign key is added or removed:
run this tool again after such a change.

    write_drop_warnings.py            rewrite the warnings in place
    write_drop_warnings.py --check    list the texts whose warning is stale

The warning is the run of description continuation lines that begins with
"PERINGATAN:" and ends before "-- Schema: public".
"""
import json
import os
import re
import sys
import textwrap

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
LEAD = "PERINGATAN:"
CONTINUATION = "--" + " " * 14
WIDTH = 79
SCHEMA_LINE = "-- Schema: public"
FOREIGN_KEY = re.compile(r"^CREATE TABLE (\w+) \(|^    CONSTRAINT \w+ FOREIGN KEY \((\w+)\)\n"
                         r"        REFERENCES (\w+)\(", re.M)


def read_manifest(root):
    with open(os.path.join(root, "templates.json"), encoding="utf-8") as f:
        return json.load(f)["templates"]


def read_text(root, relative):
    with open(os.path.join(root, *relative.split("/")), encoding="utf-8", newline="") as f:
        return f.read()


def foreign_keys(text):
    """(table, column, target) of every FOREIGN KEY constraint of a text."""
    out, table = [], None
    for m in FOREIGN_KEY.finditer(text):
        if m.group(1):
            table = m.group(1)
        else:
            out.append((table, m.group(2), m.group(3)))
    return out


def incoming_keys(templates, texts):
    """Per template: the foreign keys of other templates' tables that refer
    to one of its tables, as (table, column), in manifest order."""
    owner = {table: t["name"] for t in templates for table in t["tables"]}
    incoming = {t["name"]: [] for t in templates}
    for t in templates:
        for table, column, target in foreign_keys(texts[t["name"]]):
            if target in owner and owner[target] != t["name"]:
                incoming[owner[target]].append((table, column))
    return incoming


def _joined(words):
    return words[0] if len(words) == 1 else ", ".join(words[:-1]) + " dan " + words[-1]


def warning_lines(tables, incoming):
    """The warning as description continuation lines."""
    own = _joined(tables)
    target = tables[0] if len(tables) == 1 else "keduanya"
    text = (f"{LEAD} karena DROP TABLE ... CASCADE di bawah, menjalankan ulang "
            f"skrip ini mengosongkan tabel {own} dan diam-diam menghapus foreign key "
            f"(dan view) tabel lain yang merujuk ke {target}: ")
    if incoming:
        referring = list(dict.fromkeys(table for table, _ in incoming))
        where = "tabel" if len(referring) == len(incoming) else f"{len(referring)} tabel:"
        text += (f"di katalog ini {len(incoming)} foreign key, di {where} "
                 f"{', '.join(referring)}. Skrip ini tidak membuatnya kembali.")
    else:
        text += "di katalog ini tidak ada, tetapi tabel Anda sendiri bisa saja."
    text += (" Di database berisi data, jangan jalankan ulang skrip ini; ubah tabel "
             "dengan ALTER TABLE.")
    return textwrap.wrap(text, width=WIDTH, initial_indent=CONTINUATION,
                         subsequent_indent=CONTINUATION, break_long_words=False,
                         break_on_hyphens=False)


def description_span(lines):
    """(first continuation index of the warning or of where it goes, index of
    the Schema line) in the header, or None when the header has no Schema line."""
    try:
        schema = lines.index(SCHEMA_LINE)
    except ValueError:
        return None
    start = schema
    for n in range(schema):
        if lines[n].startswith(CONTINUATION + LEAD):
            start = n
            break
    return start, schema


def with_warning(text, tables, incoming):
    """The text with its warning rewritten; None when it has no header to hold one."""
    lines = text.split("\n")
    span = description_span(lines)
    if span is None:
        return None
    start, schema = span
    lines[start:schema] = warning_lines(tables, incoming)
    return "\n".join(lines)


def expected_texts(root):
    """Per template: (relative path, current text, text with a fresh warning)."""
    templates = read_manifest(root)
    texts = {}
    for t in templates:
        path = os.path.join(root, *t["file"].split("/"))
        if os.path.isfile(path):
            texts[t["name"]] = read_text(root, t["file"])
    incoming = incoming_keys([t for t in templates if t["name"] in texts], texts)
    out = []
    for t in templates:
        if t["name"] in texts:
            text = texts[t["name"]]
            out.append((t["file"], text, with_warning(text, t["tables"], incoming[t["name"]])))
    return out


def main():
    check = sys.argv[1:] == ["--check"]
    if sys.argv[1:] and not check:
        raise SystemExit(__doc__)
    stale = []
    for relative, text, fresh in expected_texts(ROOT):
        if fresh is None:
            print(f"{relative}: no '{SCHEMA_LINE}' line in the header", file=sys.stderr)
            stale.append(relative)
        elif fresh != text:
            stale.append(relative)
            if not check:
                with open(os.path.join(ROOT, *relative.split("/")), "w", encoding="utf-8",
                          newline="\n") as f:
                    f.write(fresh)
    if check:
        for relative in stale:
            print(f"{relative}: the re-run warning is missing or stale")
        return 1 if stale else 0
    print(f"re-run warnings rewritten: {len(stale)}")
    return 0


if __name__ == "__main__":
    sys.exit(main())
