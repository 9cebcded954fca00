#!/usr/bin/env python3
"""Writes templates/templates.json from catalog_plan.py.

The manifest is plain ASCII, indented by two blanks, one list element per
line, keys in declared order, no newline after the closing brace.
"""
import collections
import json
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import catalog_plan as plan  # noqa: E402


def manifest():
    templates = []
    for t in plan.T:
        category = plan.category_of(t["section"])
        tables = [tb["name"] for tb in t["tables"]]
        templates.append(collections.OrderedDict([
            ("name", t["name"]),
            ("file", f"{category}/{t['name']}.sql"),
            ("category", category),
            ("pattern", "single-table" if len(tables) == 1 else "master-detail"),
            ("section", t["section"]),
            ("domains", list(t["domains"])),
            ("description", t["description"]),
            ("tables", tables),
            ("primary_table", t["name"]),
            ("kelvo_files", [f"kelvo/{category}/{name}.js" for name in tables]),
            ("references", [collections.OrderedDict([("column", c), ("refers_to", r)])
                            for c, r in t["references"]]),
        ]))
    return collections.OrderedDict([
        ("version", "1.0"),
        ("generated_at", "2026-05-20"),
        ("domains", [collections.OrderedDict([("code", c), ("name", n), ("group", g)])
                     for c, n, g in plan.DOMAINS]),
        ("categories", [collections.OrderedDict([("code", c), ("name", n)])
                        for c, n in plan.CATEGORIES]),
        ("patterns", [collections.OrderedDict([("code", c), ("name", n)])
                      for c, n in plan.PATTERNS]),
        ("sections", [collections.OrderedDict([("code", c), ("name", n), ("category", k)])
                      for c, n, k in plan.SECTIONS]),
        ("templates", templates),
    ])


def main():
    text = json.dumps(manifest(), indent=2, ensure_ascii=True)
    out = os.path.join(os.path.dirname(os.path.dirname(os.path.abspath(__file__))), "templates.json")
    with open(out, "w", encoding="ascii", newline="\n") as f:
        f.write(text)
    print(f"{out}: {len(text.encode())} bytes")


if __name__ == "__main__":
    main()
