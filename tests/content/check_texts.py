#!/usr/bin/env python3
"""Content checks of the template catalog in templates/.

    check_texts.py                      every check on the whole catalog
    check_texts.py quotation country    per-text checks of these templates only
    check_texts.py --only postgres      one check (manifest, texts, node,
                                        postgres, samples, figures, guide,
                                        complete)

The complete check holds the catalog as a whole: every text the manifest
names exists and no other text does, and its size and count figures stay
near their targets. The per-text checks skip a text that is missing (the
complete check reports it), so a text can be checked while others are being
rewritten. Exit status: 0 passed, 1 problems found.
"""
import argparse
import json
import os
import shutil
import subprocess
import sys

# The checks run from the source tree; keep it free of bytecode caches.
sys.dont_write_bytecode = True
HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, HERE)

import catalog_checks as checks  # noqa: E402
import sample_rows  # noqa: E402
from figures import figure_table, figures_out_of_bounds  # noqa: E402
from postgres_server import Server, ServerError, find_binaries  # noqa: E402

CHECKS = ["manifest", "texts", "node", "postgres", "samples", "figures", "guide", "complete"]


def selected_templates(cat, names):
    if not names:
        return list(cat.templates)
    unknown = [n for n in names if n not in cat.by_name]
    if unknown:
        raise SystemExit(f"unknown templates: {', '.join(unknown)}")
    return [cat.by_name[n] for n in names]


def report_pending(cat, templates):
    missing = [p for t in templates for p in [t["file"]] + list(t["kelvo_files"])
               if not cat.exists(p)]
    if missing:
        print(f"not written yet ({len(missing)} of "
              f"{sum(1 + len(t['kelvo_files']) for t in templates)} texts): " + ", ".join(missing))
    return missing


def run_manifest(cat, templates):
    problems = checks.check_manifest(cat)
    more, foreign, checked = checks.check_references_against_texts(cat, True)
    problems += more
    total = sum(len(t["references"]) for t in cat.templates)
    print(f"references checked against written texts: {checked} of {total}; "
          f"held by a column of another name: {foreign}")
    return problems


def run_texts(cat, templates):
    problems = []
    for t in templates:
        doc = cat.sql(t)
        if doc is not None:
            problems += checks.check_encoding(t["file"], cat.read_bytes(t["file"]), sql=True)
            problems += checks.check_sql_text(cat, t)
        for position, relative in enumerate(t["kelvo_files"]):
            if cat.kelvo(t, position) is not None:
                problems += checks.check_encoding(relative, cat.read_bytes(relative), sql=False)
                problems += checks.check_kelvo_text(cat, t, position)
    problems += checks.check_global_names(cat)
    problems += checks.check_drop_warnings(cat, templates)
    return problems


def run_node(cat, templates, node):
    files = [(t, position, relative) for t in templates
             for position, relative in enumerate(t["kelvo_files"]) if cat.exists(relative)]
    if not files:
        print("no kelvo text written yet")
        return []
    if not node:
        return ["node: Node.js not found (install the nodejs package)"]
    result = subprocess.run([node, os.path.join(HERE, "eval_kelvo.js")]
                            + [cat.path(relative) for _, _, relative in files],
                            capture_output=True, text=True, timeout=300)
    if result.returncode != 0:
        return [f"node: evaluation failed: {result.stderr.strip()}"]
    evaluated = json.loads(result.stdout, object_pairs_hook=lambda pairs: ("obj", pairs))
    problems = []
    for (t, position, relative), entry in zip(files, evaluated):
        fields = dict(entry[1])
        table = t["tables"][position]
        if "error" in fields:
            problems.append(f"{relative}: Node.js cannot evaluate it: {fields['error']}")
            continue
        if fields.get("name") != table:
            problems.append(f"{relative}: defineModel is called with {fields.get('name')!r}, "
                            f"expected {table!r}")
        k = cat.kelvo(t, position)
        if k.complete and fields.get("definition") != k.model():
            problems.append(f"{relative}: the object Node.js builds differs from the text as read "
                            "by its grammar")
    print(f"kelvo texts evaluated by Node.js: {len(files)}")
    return problems


def server_plan(cat, names, label):
    """The order the named texts apply in and where the server programs are,
    or the problem that stops the check."""
    try:
        order = checks.application_order(cat, names)
    except ValueError as e:
        return None, None, [f"{label}: {e}"]
    bindir = find_binaries()
    if bindir is None:
        return None, None, [f"{label}: initdb, pg_ctl and psql not found under /usr/lib/postgresql/*/bin "
                            "(install the postgresql package)"]
    return order, bindir, []


def run_postgres(cat, templates):
    present = [t["name"] for t in cat.templates
               if cat.sql(t) is not None and cat.sql(t).complete]
    if not present:
        print("no SQL text written yet")
        return []
    order, bindir, problems = server_plan(cat, present, "postgres")
    if problems:
        return problems
    stand_ins = {}
    for name in order:
        for tb in cat.sql(cat.by_name[name]).tables:
            for _, _, target, target_col, _, _ in tb.fks:
                owner = cat.owner.get(target)
                if owner and owner not in present:
                    stand_ins[target] = target_col
    problems = []
    try:
        with Server(bindir) as server:
            ok, _, err = server.psql("postgres", "CREATE DATABASE catalog")
            if not ok:
                return [f"postgres: cannot create the database: {err}"]
            for table, column in stand_ins.items():
                ok, _, err = server.psql("catalog", f"CREATE TABLE {table} ({column} VARCHAR(36) PRIMARY KEY)")
                if not ok:
                    problems.append(f"postgres: stand-in table {table}: {err}")
            if stand_ins:
                print("stand-in tables for texts not written yet: " + ", ".join(sorted(stand_ins)))
            for name in order:
                t = cat.by_name[name]
                ok, _, err = server.psql("catalog", file=cat.path(t["file"]))
                if not ok:
                    problems.append(f"{t['file']}: PostgreSQL rejects it: {err}")
            problems += compare_with_database(cat, server, order)
    except ServerError as e:
        problems.append(f"postgres: {e}")
    print(f"SQL texts applied in foreign-key order: {len(order)} ({', '.join(order)})")
    return problems


def run_samples(cat, templates):
    """The sample rows of every text loaded into the catalog's schema and held
    to its constraints, and the totals the notes define recomputed."""
    if cat.missing():
        print("sample rows: not loaded while texts are missing (codes are resolved across the catalog)")
        return []
    names = [t["name"] for t in cat.templates]
    order, bindir, problems = server_plan(cat, names, "samples")
    if problems:
        return problems
    try:
        with Server(bindir) as server:
            ok, _, err = server.psql("postgres", "CREATE DATABASE catalog")
            if not ok:
                return [f"samples: cannot create the database: {err}"]
            for name in order:
                t = cat.by_name[name]
                ok, _, err = server.psql("catalog", file=cat.path(t["file"]))
                if not ok:
                    return [f"{t['file']}: PostgreSQL rejects it, so no sample rows are loaded: {err}"]
            problems, report = sample_rows.check(cat, server, order, {t["name"] for t in templates},
                                                 os.path.join(server.base, "samples.sql"))
    except ServerError as e:
        return [f"samples: {e}"]
    print("\n".join(report))
    return problems


def compare_with_database(cat, server, order):
    """What the server built must be what the texts were read as."""
    problems = []
    ok, out, err = server.psql("catalog", """
        SELECT c.table_name, c.column_name, c.ordinal_position
        FROM information_schema.columns c
        WHERE c.table_schema = 'public' ORDER BY c.table_name, c.ordinal_position""")
    if not ok:
        return [f"postgres: {err}"]
    columns = {}
    for row in out.splitlines():
        table, column, _ = row.split("|")
        columns.setdefault(table, []).append(column)
    ok, out, err = server.psql("catalog", """
        SELECT conrelid::regclass::text, conname FROM pg_constraint
        WHERE connamespace = 'public'::regnamespace AND contype IN ('u', 'c', 'f')
        UNION ALL
        SELECT tablename, indexname FROM pg_indexes
        WHERE schemaname = 'public' AND indexname LIKE 'idx\\_%'""")
    if not ok:
        return [f"postgres: {err}"]
    names = {}
    for row in out.splitlines():
        table, name = row.split("|")
        names.setdefault(table, set()).add(name)
    for name in order:
        t = cat.by_name[name]
        for tb in cat.sql(t).tables:
            want_columns = [c.name for c in tb.columns]
            if columns.get(tb.name) != want_columns:
                problems.append(f"{t['file']}: {tb.name}: the server holds columns "
                                f"{columns.get(tb.name)}, the text was read as {want_columns}")
            want_names = ({u[0] for u in tb.uniques} | {c[0] for c in tb.checks}
                          | {f[0] for f in tb.fks} | {i[0] for i in tb.indexes})
            if names.get(tb.name, set()) != want_names:
                problems.append(f"{t['file']}: {tb.name}: the server holds constraints and indexes "
                                f"{sorted(names.get(tb.name, set()))}, the text was read as "
                                f"{sorted(want_names)}")
    return problems


def run_guide(cat):
    """The generated parts of the authoring guide describe the catalog as it is."""
    if cat.missing():
        print("guide: not compared while texts are missing")
        return []
    tool = checks.load_tool(cat.root, "print_guide_tables")
    with open(os.path.join(cat.root, tool.GUIDE), encoding="utf-8") as f:
        text = f.read()
    problems = tool.stale_parts(cat, text)
    print(f"generated parts of {tool.GUIDE} compared: {len(tool.generated_parts(cat))}")
    return problems


def run_complete(cat):
    missing = cat.missing()
    extra = cat.unnamed_texts()
    total = sum(1 + len(t["kelvo_files"]) for t in cat.templates)
    print(f"texts named by the manifest: {total}, written: {total - len(missing)}, "
          f"not named: {len(extra)}")
    problems = [f"{p}: named by the manifest but not written" for p in missing]
    problems += [f"{p}: a text the manifest does not name (the build embeds only named texts)"
                 for p in extra]
    if not missing:
        problems += figures_out_of_bounds(cat)
    return problems


def main():
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("templates", nargs="*", help="templates to check (default: all)")
    parser.add_argument("--root", default=os.path.join(HERE, "..", "..", "templates"),
                        help="the catalog directory (default: templates/ of this checkout)")
    parser.add_argument("--only", choices=CHECKS, help="run one check")
    parser.add_argument("--node", default=shutil.which("node") or shutil.which("nodejs"),
                        help="the Node.js program")
    parser.add_argument("--skip-postgres", action="store_true", help="leave out the database checks (postgres, samples)")
    args = parser.parse_args()

    cat = checks.Catalog(os.path.abspath(args.root))
    templates = selected_templates(cat, args.templates)
    if args.only:
        wanted = [args.only]
    elif args.templates:
        wanted = [c for c in CHECKS if c not in ("complete", "figures", "guide")]
    else:
        wanted = list(CHECKS)
    if args.skip_postgres and not args.only:
        wanted = [c for c in wanted if c not in ("postgres", "samples")]
    if args.only not in ("complete", "figures", "guide"):
        report_pending(cat, templates)

    problems = []
    for check in wanted:
        if check == "manifest":
            found = run_manifest(cat, templates)
        elif check == "texts":
            found = run_texts(cat, templates)
        elif check == "node":
            found = run_node(cat, templates, args.node)
        elif check == "postgres":
            found = run_postgres(cat, templates)
        elif check == "samples":
            found = run_samples(cat, templates)
        elif check == "figures":
            print(figure_table(cat))
            found = []
        elif check == "guide":
            found = run_guide(cat)
        else:
            found = run_complete(cat)
        problems += found
    for p in problems:
        print(p)
    if problems:
        print(f"{len(problems)} problem(s)")
        return 1
    return 0


if __name__ == "__main__":
    sys.exit(main())
