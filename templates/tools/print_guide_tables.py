#!/usr/bin/env python3
"""Prints, checks or rewrites the generated parts of the authoring guide
(README.md): the catalog's figures beside the reference figures it was
planned at, the size of every text, the tables with their foreign keys,
field, index and check counts, and the worked example. Everything is measured
from the texts, read as the content checks read them, so the guide describes
the catalog as it is.

    print_guide_tables.py            print the generated parts
    print_guide_tables.py --write    rewrite them in README.md
    print_guide_tables.py --check    list the parts of README.md that are stale

Each part stands in README.md between the lines
"<!-- generated: NAME -->" and "<!-- end of generated: NAME -->".
"""
import os
import sys

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
GUIDE = "README.md"
EXAMPLE = ("master-data/country.sql", "kelvo/master-data/country.js")

# Why a figure of this catalog differs from the reference figure, by the
# label of the figure table (tests/content/figures.py). A figure that differs
# must say why.
WHY = {
    "SQL bytes": "fuller notes and sample sections (the tax records, unit conversion on "
                 "stock-moving lines, advice that holds under concurrency), and the re-run "
                 "warning that closes every header (section 2.1)",
    "SQL lines": "as SQL bytes",
    "longest SQL line": "a ceiling, not an aim: the widest box table",
    "kelvo bytes": "more fields, and NOT NULL written out on every required column",
    "kelvo lines": "more fields",
    "fields": "tables carry the columns their notes and samples need",
    "fields per model, fewest": "the smallest table as written",
    "fields per model, most": "the largest table as written",
    "definitions of one word": "a column that must hold a value is NOT NULL, and a column with "
                               "a DEFAULT is NOT NULL too ('notnull default:V', three words)",
    "definitions of two words": "as definitions of one word",
    "definitions of three words": "as definitions of one word",
    "definitions in double quotes": "more text defaults ('draft', 'IDR')",
    "definitions in single quotes": "more fields",
    "type string": "follows from the columns the tables need (section 5.2)",
    "type timestamp": "follows from the columns the tables need (section 5.2)",
    "type decimal": "follows from the columns the tables need (section 5.2)",
    "type date": "follows from the columns the tables need (section 5.2)",
    "type integer": "follows from the columns the tables need (section 5.2)",
    "type boolean": "follows from the columns the tables need (section 5.2)",
    "type text": "free text is VARCHAR(255) or VARCHAR(500) unless it is really long (section 5.1)",
    "type time": "follows from the columns the tables need (section 5.2)",
    "type json": "follows from the columns the tables need (section 5.2)",
    "modifier notnull": "as definitions of one word",
    "modifier unique": "the one-column keys the tables need",
    "modifier default": "more columns with a default",
    "'unique notnull'": "the guide writes 'unique notnull' only (section 3.3)",
    "'notnull unique'": "the guide writes 'unique notnull' only (section 3.3)",
    "models with uniques": "the composite keys of section 11",
    "composite keys of three columns": "the composite keys of section 11",
    "SQL indexes": "the index rules of section 2.5: every foreign key leads an index, one index "
                   "per query path, none redundant; more would be indexes no query uses",
    "kelvo index entries": "follows from the SQL indexes (section 3.5)",
    "kelvo index entries of two fields": "follows from the SQL indexes (section 3.5)",
    "models with an indexes key": "every table but dummy has an index (section 2.5)",
    "models with 'indexes: []'": "follows from the SQL indexes (section 3.5)",
    "checks": "amounts, quantities, percentages and unit conversion factors get their sign and "
              "range rules",
    "models with checks": "as checks",
    "checks 'in'": "as checks",
    "checks 'gte'": "as checks",
    "checks 'gt'": "as checks",
    "checks 'lte'": "a percentage is held to 0 to 100 in one rule ('gte' with 'lte')",
    "checks 'gte' with 'lte'": "a percentage is held to 0 to 100 in one rule ('gte' with 'lte')",
    "relations": "the foreign keys of section 11, one relation each",
    "relations 'restrict'": "as relations",
    "relations 'cascade'": "as relations",
    "models with a relations key": "as relations",
    "models with 'relations: {}'": "journal_entry names the journal a reversing journal "
                                   "reverses; promo_campaign alone has no key (section 3.7)",
    "tables with types lined up": "every table lines its types up (section 2.5)",
    "texts with a NOTES block": "as relations",
    "relation lists '-- Relasi:'": "both tables of journal_entry have foreign keys, so it "
                                   "lists them per table (section 2.2)",
    "texts with '-- Relasi <table>:'": "as relation lists '-- Relasi:'",
    "sample-data lines, fewest": "the shortest section as written",
    "sample-data lines, most": "the longest section as written",
    "sections with a status workflow": "every text with a status workflow explains it",
    "sections with prerequisites": "as relations",
    "sections with important notes": "every sample-data section has its notes",
}


def _number(n):
    return f"{n:,}"


def figures_table(cat):
    """The figure table: reference, this catalog, the range the checks allow
    and why the two differ."""
    from figures import BOUNDS, TARGETS, measure
    m = measure(cat)
    out = ["| figure | reference | this catalog | checks allow | why this catalog differs |",
           "|---|---|---|---|---|"]
    for label, target in TARGETS:
        bound = BOUNDS.get(label)
        allowed = f"{_number(bound[0])} to {_number(bound[1])}" if bound else "-"
        why = "-" if m[label] == target else WHY.get(label, "")
        out.append(f"| {label} | {_number(target)} | {_number(m[label])} | {allowed} | {why} |")
    return out


def unexplained(cat):
    """Labels of figures that differ from the reference without a WHY entry."""
    from figures import TARGETS, measure
    m = measure(cat)
    return [label for label, target in TARGETS if m[label] != target and label not in WHY]


def sizes_table(cat):
    """Per template: the manifest's references and the size of its text."""
    out = ["| template | references (manifest) | sample lines | SQL lines | SQL bytes |",
           "|---|---|---|---|---|"]
    for t in cat.templates:
        doc = cat.sql(t)
        refs = ", ".join(f"{r['column']} → {r['refers_to']}" for r in t["references"]) or "-"
        sample = "-"
        if doc.sample:
            sample = str(doc.sample[1] - doc.sample[0] + 1)
        out.append(f"| {t['name']} | {refs} | {sample} | {len(doc.lines)} | "
                   f"{_number(len(doc.text.encode('utf-8')))} |")
    return out


def tables_table(cat):
    """Per table: its foreign keys and its field, index and check counts."""
    out = ["| # | template | table | foreign keys (column → table) | fields | indexes FK+other | "
           "checks | composite unique |",
           "|---|---|---|---|---|---|---|---|"]
    n = 0
    for t in cat.templates:
        for position, tb in enumerate(cat.sql(t).tables):
            n += 1
            fks = []
            for _, column, target, _, rule, _ in tb.fks:
                text = f"{column} → {target}"
                if not tb.column(column).notnull:
                    text += " (null)"
                if rule == "CASCADE":
                    text += " CASCADE"
                fks.append(text)
            led = sum(1 for _, cols, _ in tb.indexes if cols[0] in tb.fk_columns())
            composite = tb.composite_unique()
            unique = "(" + ", ".join(composite[1]) + ")" if composite else "-"
            out.append(f"| {n} | {t['name'] if position == 0 else ''} | {tb.name} | "
                       f"{', '.join(fks) or '-'} | {len(tb.columns)} | {led}+{len(tb.indexes) - led} | "
                       f"{len(tb.checks)} | {unique} |")
    return out


def example_text(cat, relative):
    """A shipped text as an indented block of the guide."""
    lines = cat.read_bytes(relative).decode("utf-8").split("\n")[:-1]
    return ["    " + line if line else "" for line in lines]


def generated_parts(cat):
    """NAME -> lines of every generated part of the guide."""
    return {
        "figures": figures_table(cat),
        "sizes": sizes_table(cat),
        "tables": tables_table(cat),
        "example-sql": example_text(cat, EXAMPLE[0]),
        "example-kelvo": example_text(cat, EXAMPLE[1]),
    }


def begin(name):
    return f"<!-- generated: {name} -->"


def end(name):
    return f"<!-- end of generated: {name} -->"


def rewrite(text, parts):
    """The guide with its generated parts replaced, and the names of the
    parts it lacks."""
    lines = text.split("\n")
    missing = []
    for name, body in parts.items():
        if begin(name) not in lines or end(name) not in lines:
            missing.append(name)
            continue
        first, last = lines.index(begin(name)), lines.index(end(name))
        lines[first + 1:last] = [""] + body + [""]
    return "\n".join(lines), missing


def stale_parts(cat, guide_text):
    """Problems of the guide's generated parts, as messages."""
    parts = generated_parts(cat)
    fresh, missing = rewrite(guide_text, parts)
    problems = [f"{GUIDE}: the lines '{begin(name)}' and '{end(name)}' are missing" for name in missing]
    if fresh != guide_text:
        old = guide_text.split("\n")
        for name in parts:
            if name in missing:
                continue
            a, b = old.index(begin(name)), old.index(end(name))
            if old[a + 1:b] != [""] + parts[name] + [""]:
                problems.append(f"{GUIDE}: the generated part '{name}' does not describe the catalog "
                                "as it is (python3 templates/tools/print_guide_tables.py --write "
                                "rewrites it)")
    for label in unexplained(cat):
        problems.append(f"{GUIDE}: the figure '{label}' differs from its reference; say why in WHY "
                        "of templates/tools/print_guide_tables.py")
    return problems


def main():
    args = sys.argv[1:]
    if args not in ([], ["--write"], ["--check"]):
        raise SystemExit(__doc__)
    sys.dont_write_bytecode = True
    sys.path.insert(0, os.path.join(ROOT, os.pardir, "tests", "content"))
    from catalog_checks import Catalog
    cat = Catalog(ROOT)
    if cat.missing():
        raise SystemExit("texts are missing: " + ", ".join(cat.missing()))
    path = os.path.join(ROOT, GUIDE)
    with open(path, encoding="utf-8") as f:
        text = f.read()
    if args == ["--check"]:
        problems = stale_parts(cat, text)
        for p in problems:
            print(p)
        return 1 if problems else 0
    if args == ["--write"]:
        fresh, missing = rewrite(text, generated_parts(cat))
        if missing:
            raise SystemExit(f"{GUIDE} lacks the generated parts {', '.join(missing)}")
        with open(path, "w", encoding="utf-8", newline="\n") as f:
            f.write(fresh)
        for label in unexplained(cat):
            print(f"the figure '{label}' differs from its reference: say why in WHY", file=sys.stderr)
        return 0
    for name, body in generated_parts(cat).items():
        print(begin(name))
        print("\n".join(body))
        print(end(name))
    return 0


if __name__ == "__main__":
    sys.exit(main())
