"""The content checks of the template catalog.

Each check returns a list of problems ("path:line: message"); an empty list
means it passed. Texts the manifest names but that are not written yet are
listed by the caller and skipped here; the complete check reports them.
"""
import collections
import importlib.util
import json
import os
import re

import expected_catalog as expected
from kelvo_text import read_kelvo_text
from sql_text import ARROW, RULE, SUBRULE, read_sql_text, relation_lists

LOG_TABLES = ("audit_log", "activity_log", "login_log")
AUDIT_COLUMNS = [
    ("created_at", "TIMESTAMP", True, "CURRENT_TIMESTAMP"),
    ("created_by", "VARCHAR(70)", False, None),
    ("updated_at", "TIMESTAMP", False, None),
    ("updated_by", "VARCHAR(70)", False, None),
]
PLAIN_TYPES = {"integer": "INTEGER", "bigint": "BIGINT", "boolean": "BOOLEAN", "date": "DATE",
               "time": "TIME", "timestamp": "TIMESTAMP", "text": "TEXT", "uuid": "UUID",
               "json": "JSONB"}
DEFAULT_WORDS = {"true": "TRUE", "false": "FALSE", "current_date": "CURRENT_DATE",
                 "current_timestamp": "CURRENT_TIMESTAMP", "now()": "CURRENT_TIMESTAMP"}
MAX_LINE = 197
SAMPLE_LINES = (36, 160)
PREREQUISITES = "-- Prasyarat data master (HARUS di-seed lebih dulu):"
IMPORTANT_NOTES = "-- Catatan penting:"


def load_tool(root, name):
    """A module of the catalog's tools under templates/tools."""
    path = os.path.join(root, "tools", name + ".py")
    spec = importlib.util.spec_from_file_location(name, path)
    module = importlib.util.module_from_spec(spec)
    spec.loader.exec_module(module)
    return module


def load_plan(root):
    """The catalog plan under templates/tools: foreign keys, composite keys,
    document numbers and statuses of every table."""
    return load_tool(root, "catalog_plan")


class Catalog:
    """The manifest, the plan and the texts that exist, read once."""

    def __init__(self, root):
        self.root = root
        with open(os.path.join(root, "templates.json"), "rb") as f:
            self.manifest_bytes = f.read()
        self.manifest = json.loads(self.manifest_bytes.decode("utf-8"),
                                   object_pairs_hook=collections.OrderedDict)
        self.templates = self.manifest["templates"]
        self.plan = load_plan(root)
        self.plan_by_name = {t["name"]: t for t in self.plan.T}
        self.owner = {table: t["name"] for t in self.templates for table in t["tables"]}
        self.by_name = {t["name"]: t for t in self.templates}
        self._sql = {}
        self._kelvo = {}

    def path(self, relative):
        return os.path.join(self.root, *relative.split("/"))

    def exists(self, relative):
        return os.path.isfile(self.path(relative))

    def missing(self):
        out = []
        for t in self.templates:
            for relative in [t["file"]] + list(t["kelvo_files"]):
                if not self.exists(relative):
                    out.append(relative)
        return out

    def unnamed_texts(self):
        """.sql and .js files below the catalog directory that the manifest does
        not name."""
        named = {p for t in self.templates for p in [t["file"]] + list(t["kelvo_files"])}
        out = []
        for folder, dirs, files in os.walk(self.root):
            dirs[:] = sorted(d for d in dirs if d != "__pycache__")
            for name in sorted(files):
                if name.endswith((".sql", ".js")):
                    relative = os.path.relpath(os.path.join(folder, name), self.root).replace(os.sep, "/")
                    if relative not in named:
                        out.append(relative)
        return out

    def read_bytes(self, relative):
        with open(self.path(relative), "rb") as f:
            return f.read()

    def sql(self, template):
        """The read SQL text of a template, or None when it is not written."""
        name = template["name"]
        if name not in self._sql:
            if not self.exists(template["file"]):
                self._sql[name] = None
            else:
                text = self.read_bytes(template["file"]).decode("utf-8", errors="replace")
                self._sql[name] = read_sql_text(template["file"], text, name, template["tables"],
                                                template["category"])
        return self._sql[name]

    def kelvo(self, template, position):
        relative = template["kelvo_files"][position]
        if relative not in self._kelvo:
            if not self.exists(relative):
                self._kelvo[relative] = None
            else:
                text = self.read_bytes(relative).decode("utf-8", errors="replace")
                self._kelvo[relative] = read_kelvo_text(relative, text, template["tables"][position])
        return self._kelvo[relative]

    def short(self, table):
        return self.plan.short_of(table)

    def planned_foreign_keys(self, template, position):
        """(column, target, notnull, rule) of the plan for one table."""
        plan_t = self.plan_by_name[template["name"]]
        return self.plan.fk_list(plan_t, position, plan_t["tables"][position])

    def planned_unique(self, template, position):
        return self.plan_by_name[template["name"]]["tables"][position]["unique"]


def _where(path, line, message):
    return f"{path}:{line}: {message}" if line else f"{path}: {message}"


# ---------------------------------------------------------------- manifest

def check_manifest(cat):
    problems = []
    p = problems.append
    m = cat.manifest
    raw = cat.manifest_bytes
    if any(b >= 0x80 for b in raw):
        p("templates.json: the manifest is pure ASCII")
    if b"\t" in raw or b"\r" in raw:
        p("templates.json: no tabs or carriage returns")
    if raw.endswith(b"\n"):
        p("templates.json: no newline after the closing brace")
    canonical = json.dumps(m, indent=2, ensure_ascii=True).encode("ascii")
    if raw != canonical:
        p("templates.json: two-blank indentation, one list element per line, keys in declared order "
          "(the file differs from its canonical form)")
    if len(raw) != expected.MANIFEST_BYTES:
        p(f"templates.json: {len(raw)} bytes, expected {expected.MANIFEST_BYTES}")
    top = ["version", "generated_at", "domains", "categories", "patterns", "sections", "templates"]
    if list(m.keys()) != top:
        p(f"templates.json: top-level keys must be {top}")
    if m.get("version") != expected.VERSION or m.get("generated_at") != expected.GENERATED_AT:
        p("templates.json: version 1.0, generated_at 2026-05-20")

    domains = [(d["code"], d["name"], d["group"]) for d in m["domains"]]
    if domains != [d[:3] for d in expected.DOMAINS]:
        p("templates.json: the 30 domains (code, name, group) in their order")
    if [tuple(c.values()) for c in m["categories"]] != expected.CATEGORIES:
        p("templates.json: categories master-data / transactional with their names")
    if [tuple(c.values()) for c in m["patterns"]] != expected.PATTERNS:
        p("templates.json: patterns single-table / master-detail with their names")
    if [(s["code"], s["name"], s["category"]) for s in m["sections"]] != [s[:3] for s in expected.SECTIONS]:
        p("templates.json: the 33 sections (code, name, category) in their order")

    for d in m["domains"]:
        if list(d.keys()) != ["code", "name", "group"]:
            p(f"templates.json: domain {d.get('code')}: keys code, name, group")
    for s in m["sections"]:
        if list(s.keys()) != ["code", "name", "category"]:
            p(f"templates.json: section {s.get('code')}: keys code, name, category")

    want_order = []
    for code, _, category, names in expected.SECTIONS:
        for entry in names:
            name, _, item = entry.partition("/")
            want_order.append((name, code, category, [name] + ([item] if item else [])))
    got_order = [(t["name"], t["section"], t["category"], t["tables"]) for t in cat.templates]
    if got_order != want_order:
        for n, (got, want) in enumerate(zip(got_order, want_order)):
            if got != want:
                p(f"templates.json: template #{n + 1} is {got}, expected {want}")
                break
        else:
            p(f"templates.json: {len(got_order)} templates, expected {len(want_order)}")

    keys = ["name", "file", "category", "pattern", "section", "domains", "description", "tables",
            "primary_table", "kelvo_files", "references"]
    domain_codes = {d[0] for d in expected.DOMAINS}
    section_category = {s[0]: s[2] for s in expected.SECTIONS}
    names, tables = set(), []
    for t in cat.templates:
        w = f"templates.json: {t['name']}"
        if list(t.keys()) != keys:
            p(f"{w}: keys in declared order {keys}")
        if t["name"] in names:
            p(f"{w}: name used twice")
        names.add(t["name"])
        tables += t["tables"]
        if not (t["name"] == t["primary_table"] == t["tables"][0]):
            p(f"{w}: name = primary_table = first table")
        if t["file"] != f"{t['category']}/{t['name']}.sql":
            p(f"{w}: file must be {t['category']}/{t['name']}.sql")
        if t["kelvo_files"] != [f"kelvo/{t['category']}/{x}.js" for x in t["tables"]]:
            p(f"{w}: one kelvo path per table, kelvo/<category>/<table>.js")
        want_pattern = "single-table" if len(t["tables"]) == 1 else "master-detail"
        if t["pattern"] != want_pattern or len(t["tables"]) not in (1, 2):
            p(f"{w}: single-table has one table, master-detail two")
        if section_category.get(t["section"]) != t["category"]:
            p(f"{w}: section {t['section']} does not belong to category {t['category']}")
        if t["category"] == "master-data" and t["pattern"] != "single-table":
            p(f"{w}: master-data templates are single-table")
        if not 1 <= len(t["domains"]) <= 4 or len(set(t["domains"])) != len(t["domains"]):
            p(f"{w}: one to four domains without repeats")
        for d in t["domains"]:
            if d not in domain_codes:
                p(f"{w}: unknown domain {d}")
        desc = t["description"]
        low, high = expected.DESCRIPTION_LENGTH
        if not low <= len(desc) <= high or "\n" in desc or desc != desc.strip():
            p(f"{w}: description is one trimmed line of {low} to {high} characters ({len(desc)})")
        refs = t["references"]
        if len(refs) > expected.MAX_REFERENCES:
            p(f"{w}: at most {expected.MAX_REFERENCES} references")
        for r in refs:
            if list(r.keys()) != ["column", "refers_to"]:
                p(f"{w}: reference keys column, refers_to")
            table, _, column = r["refers_to"].partition(".")
            if table not in cat.owner or not column:
                p(f"{w}: reference {r['refers_to']} names no table of the catalog")
            elif cat.owner[table] == t["name"]:
                p(f"{w}: reference {r['refers_to']} points into the template itself")
    if len(set(tables)) != len(tables) or len(tables) != expected.TABLES:
        p(f"templates.json: {expected.TABLES} table names, all different (found {len(tables)})")

    count = collections.Counter(d for t in cat.templates for d in t["domains"])
    for code, _, _, n in expected.DOMAINS:
        if count[code] != n:
            p(f"templates.json: domain {code} is listed by {count[code]} templates, expected {n}")
    per = collections.Counter(len(t["domains"]) for t in cat.templates)
    if dict(per) != expected.DOMAINS_PER_TEMPLATE:
        p(f"templates.json: templates by number of domains {dict(per)}, "
          f"expected {expected.DOMAINS_PER_TEMPLATE}")
    by_category = collections.Counter(t["category"] for t in cat.templates)
    if (by_category["master-data"], by_category["transactional"]) != (
            expected.MASTER_DATA_TEMPLATES, expected.TRANSACTIONAL_TEMPLATES):
        p(f"templates.json: by category {dict(by_category)}")
    by_pattern = collections.Counter(t["pattern"] for t in cat.templates)
    if (by_pattern["single-table"], by_pattern["master-detail"]) != (
            expected.SINGLE_TABLE_TEMPLATES, expected.MASTER_DETAIL_TEMPLATES):
        p(f"templates.json: by pattern {dict(by_pattern)}")
    if cat.by_name.get("sales_order", {}).get("domains") != expected.SALES_ORDER_DOMAINS:
        p("templates.json: sales_order lists erp, e-commerce, pos")
    simple = cat.by_name.get("simple", {})
    if simple.get("description") != expected.SIMPLE_DESCRIPTION or simple.get("references"):
        p("templates.json: simple is described as the minimal skeleton and has no references")

    refs = [(t, r) for t in cat.templates for r in t["references"]]
    if len(refs) != expected.REFERENCES:
        p(f"templates.json: {len(refs)} references, expected {expected.REFERENCES}")
    without = sum(1 for t in cat.templates if not t["references"])
    if without != expected.TEMPLATES_WITHOUT_REFERENCES:
        p(f"templates.json: {without} templates without references, "
          f"expected {expected.TEMPLATES_WITHOUT_REFERENCES}")
    to_pk = sum(1 for _, r in refs
                if r["refers_to"].partition(".")[2] == expected.primary_key(r["refers_to"].partition(".")[0]))
    if to_pk != expected.REFERENCES_TO_PRIMARY_KEY:
        p(f"templates.json: {to_pk} references to a primary key, expected {expected.REFERENCES_TO_PRIMARY_KEY}")
    return problems


def check_references_against_texts(cat, require_all):
    """Every reference names an existing column of the referenced table; its
    own column is a column of the template's tables except in the nine links
    held by another column. Counted over the texts that exist."""
    problems = []
    foreign_column = 0
    checked = 0
    for t in cat.templates:
        own = cat.sql(t)
        own_columns = None
        if own is not None and own.complete:
            own_columns = {c.name for tb in own.tables for c in tb.columns}
        for r in t["references"]:
            table, _, column = r["refers_to"].partition(".")
            other = cat.by_name.get(cat.owner.get(table, ""), None)
            doc = cat.sql(other) if other else None
            if doc is not None and doc.complete:
                tb = doc.table(table)
                if tb is None or tb.column(column) is None:
                    problems.append(f"templates.json: {t['name']}: reference {r['refers_to']} names "
                                    f"no column of {table} in {other['file']}")
            if own_columns is not None:
                checked += 1
                if r["column"] not in own_columns:
                    foreign_column += 1
    total = sum(len(t["references"]) for t in cat.templates)
    if require_all and checked == total and foreign_column != expected.REFERENCES_FROM_FOREIGN_COLUMN:
        problems.append(f"templates.json: {foreign_column} references whose column is not a column "
                        f"of the template's tables, expected {expected.REFERENCES_FROM_FOREIGN_COLUMN}")
    return problems, foreign_column, checked


# ----------------------------------------------------------------- SQL texts

def check_encoding(relative, data, sql):
    problems = []
    try:
        text = data.decode("utf-8")
    except UnicodeDecodeError as e:
        return [f"{relative}: not UTF-8 ({e})"]
    if "\r" in text:
        problems.append(f"{relative}: LF line ends only")
    if "\t" in text:
        problems.append(f"{relative}: no tab characters")
    if not text.endswith("\n") or text.endswith("\n\n"):
        problems.append(f"{relative}: ends with exactly one newline")
    for n, line in enumerate(text.split("\n"), 1):
        if line != line.rstrip(" "):
            problems.append(_where(relative, n, "trailing blanks"))
        if len(line) > MAX_LINE:
            problems.append(_where(relative, n, f"line longer than {MAX_LINE} characters"))
        for ch in line:
            if ord(ch) >= 0x80 and not (sql and ch == ARROW):
                problems.append(_where(relative, n, f"character {ch!r} outside ASCII"
                                       + (" (only the arrow is allowed)" if sql else "")))
                break
        if sql and ARROW in line and not line.startswith("--"):
            problems.append(_where(relative, n, "the arrow appears only in comment lines"))
    return problems


def relation_name(table_position, fk_column, target, header):
    if table_position == 1 and target == header and fk_column == expected.primary_key(header):
        return "header"
    return fk_column[:-3] if fk_column.endswith("_id") else None


def check_sql_text(cat, t):
    """Layout, statements and conventions of one SQL text."""
    doc = cat.sql(t)
    rel = t["file"]
    problems = [_where(rel, n, msg) for n, msg in doc.problems]
    lines = doc.lines

    for n, line in enumerate(lines):
        stripped = line.strip()
        if stripped.startswith("--") and not line.startswith("--"):
            problems.append(_where(rel, n + 1, "comment lines begin in column 1, never indented"))
        if not line.startswith("--") and "--" in line:
            problems.append(_where(rel, n + 1, "a statement line never holds '--'"))
        if line.startswith("--") and line != "--" and not line.startswith("-- "):
            problems.append(_where(rel, n + 1, "a comment with text is '-- ' followed by the text"))
    starts = [n for n, l in enumerate(lines) if l.lstrip().startswith("-- CONTOH DATA")]
    ends = [n for n, l in enumerate(lines) if l.lstrip().startswith("-- END OF EXAMPLE DATA")]
    if t["name"] in ("simple", "dummy"):
        if starts or ends:
            problems.append(f"{rel}: simple and dummy have no sample-data section")
    elif len(starts) != 1 or len(ends) != 1:
        problems.append(f"{rel}: exactly one '-- CONTOH DATA' line and one '-- END OF EXAMPLE DATA' line")
    if not doc.complete:
        return problems

    plan_t = cat.plan_by_name[t["name"]]
    has_fk = any(tb.fks for tb in doc.tables)
    if doc.has_notes != has_fk:
        problems.append(f"{rel}: a NOTES block stands exactly in texts whose tables carry a foreign key")
    for position, tb in enumerate(doc.tables):
        problems += check_table(cat, t, position, tb, doc)
    if has_fk:
        problems += check_relation_lists(rel, doc)
    if t["name"] in ("simple", "dummy"):
        if doc.sample is not None:
            problems.append(f"{rel}: simple and dummy end after END OF SCHEMA")
    elif doc.sample is None:
        problems.append(f"{rel}: the sample-data section is missing")
    else:
        problems += check_sample_section(rel, doc, plan_t)
    return problems


def check_drop_warnings(cat, templates):
    """Each header closes with the re-run warning that write_drop_warnings.py
    writes: it names the foreign keys of the other texts that a re-run drops,
    so it is only judged when every text is written."""
    if cat.missing():
        return []
    tool = load_tool(cat.root, "write_drop_warnings")
    texts = {t["name"]: cat.sql(t).text for t in cat.templates}
    incoming = tool.incoming_keys(cat.templates, texts)
    problems = []
    for t in templates:
        text = texts[t["name"]]
        if tool.with_warning(text, t["tables"], incoming[t["name"]]) != text:
            want = tool.warning_lines(t["tables"], incoming[t["name"]])
            problems.append(f"{t['file']}: the header description must close with the re-run "
                            "warning (python3 templates/tools/write_drop_warnings.py rewrites it):\n"
                            + "\n".join(want))
    return problems


def check_table(cat, t, position, tb, doc):
    rel = t["file"]
    problems = []
    w = lambda line, msg: problems.append(_where(rel, line + 1, f"{tb.name}: {msg}"))  # noqa: E731
    short = cat.short(tb.name)
    cols = tb.columns
    if not cols:
        return [f"{rel}: {tb.name}: no columns"]
    if not 8 <= len(cols) <= 28:
        w(tb.line, f"8 to 28 columns per table ({len(cols)})")
    names = [c.name for c in cols]
    if len(set(names)) != len(names):
        w(tb.line, "column names are unique")
    type_columns = {c.type_column for c in cols}
    if len(type_columns) != 1 or type_columns.pop() != 4 + max(len(n) for n in names) + 1:
        w(tb.line, "types line up one blank after the longest column name")
    first = cols[0]
    if (first.name, first.type, first.pk, first.notnull, first.default) != (
            expected.primary_key(tb.name), "VARCHAR(36)", True, False, None):
        w(first.line, f"the first column is '{expected.primary_key(tb.name)} VARCHAR(36) PRIMARY KEY'")
    for c in cols[1:]:
        if c.pk:
            w(c.line, "PRIMARY KEY only on the first column")
    audit = AUDIT_COLUMNS[:2] if tb.name in LOG_TABLES else AUDIT_COLUMNS
    tail = [(c.name, c.type, c.notnull, c.default) for c in cols[-len(audit):]]
    if tail != audit:
        w(cols[-1].line, "the last columns are the audit columns " + ", ".join(a[0] for a in audit))
    elif tb.name not in LOG_TABLES and any(c.name in ("created_at", "created_by", "updated_at", "updated_by")
                                           for c in cols[:-4]):
        w(tb.line, "audit columns appear only at the end")

    for name, ucols, line in tb.uniques:
        if not name.startswith(f"uq_{short}_"):
            w(line, f"unique constraint names begin with uq_{short}_")
        for c in ucols:
            if tb.column(c) is None:
                w(line, f"unique key names unknown column {c}")
    composite = [u for u in tb.uniques if len(u[1]) > 1]
    if len(composite) > 1 or any(len(u[1]) > 3 for u in composite):
        w(tb.line, "at most one composite UNIQUE key of two or three columns")
    order = [len(u[1]) > 1 for u in tb.uniques]
    if order != sorted(order):
        w(tb.line, "one-column UNIQUE constraints come before the composite one")
    planned = cat.planned_unique(t, position)
    got = composite[0][1] if composite else None
    if got != planned:
        w(tb.line, f"composite unique key must be {planned}, found {got}")
    for name, rule, line in tb.checks:
        if not name.startswith(f"chk_{short}_"):
            w(line, f"check constraint names begin with chk_{short}_")
        if tb.column(rule["field"]) is None:
            w(line, f"check names unknown column {rule['field']}")

    planned_fks = cat.planned_foreign_keys(t, position)
    got_fks = []
    for name, col, target, target_col, rule, line in tb.fks:
        c = tb.column(col)
        got_fks.append((col, target, c.notnull if c else None, rule))
        rname = relation_name(position, col, target, t["name"])
        if rname is None or name != f"fk_{short}_{rname}":
            w(line, f"foreign key on {col} is named fk_{short}_{rname or '<column without _id>'}")
        if target_col != expected.primary_key(target):
            w(line, f"foreign key on {col} references the primary key of {target}")
        if c is None:
            w(line, f"foreign key names unknown column {col}")
        elif c.type != "VARCHAR(36)":
            w(line, f"foreign-key column {col} is VARCHAR(36)")
    if got_fks != planned_fks:
        w(tb.line, "foreign keys must be exactly (column, target, NOT NULL, rule) "
                   f"{planned_fks}, found {got_fks}")

    if tb.name == "dummy":
        if tb.indexes:
            w(tb.line, "dummy has no index")
    elif not 1 <= len(tb.indexes) <= 6:
        w(tb.line, f"1 to 6 indexes per table ({len(tb.indexes)})")
    unique_lists = [u[1] for u in tb.uniques]
    index_lists = []
    for name, icols, line in tb.indexes:
        if not name.startswith(f"idx_{short}_"):
            w(line, f"index names begin with idx_{short}_")
        if len(icols) > 2:
            w(line, "an index has one or two columns")
        for c in icols:
            if tb.column(c) is None:
                w(line, f"index names unknown column {c}")
        if icols in index_lists:
            w(line, "the same columns are indexed twice")
        if any(u[:len(icols)] == icols for u in unique_lists):
            w(line, "a UNIQUE key already indexes these columns")
        index_lists.append(icols)
    # An index whose columns lead a longer index is redundant: PostgreSQL
    # serves the shorter lookups from the longer index.
    for name, icols, line in tb.indexes:
        if any(other != icols and other[:len(icols)] == icols for other in index_lists):
            w(line, f"{name} is redundant: its columns lead another index of the table")
    single = tb.single_uniques()
    leading = {cols[0] for cols in index_lists} | {u[0] for u in unique_lists}
    for col in tb.fk_columns():
        if col not in leading:
            w(tb.line, f"foreign-key column {col} leads an index or a UNIQUE key")

    plan_doc = cat.plan.DOCUMENTS.get(t["name"]) if position == 0 else None
    if plan_doc:
        _, number, statuses = plan_doc
        if number and number not in single:
            w(tb.line, f"document number column {number} with a one-column UNIQUE constraint")
        if statuses is not None:
            status = [r for _, r, _ in tb.checks if r["field"] == "status" and "in" in r]
            c = tb.column("status")
            if not status or status[0]["in"] != statuses:
                w(tb.line, f"status CHECK holds exactly {statuses}")
            elif c is None or (c.type, c.notnull, c.default) != ("VARCHAR(20)", True, f"'{statuses[0]}'"):
                w(tb.line, f"status is VARCHAR(20) NOT NULL DEFAULT '{statuses[0]}'")
    code = cat.plan.MASTER_CODES.get(tb.name) if t["category"] == "master-data" else None
    if code:
        c = tb.column(code)
        if c is None or not c.notnull:
            w(tb.line, f"code column {code} NOT NULL")
        elif code not in single and not (composite and code in composite[0][1]):
            w(tb.line, f"code column {code} is unique (alone or in the composite key)")
    return problems


def check_relation_lists(rel, doc):
    problems = []
    lists = relation_lists(doc)
    with_fk = [tb for tb in doc.tables if tb.fks]
    want_headings = [None] if len(with_fk) == 1 else [tb.name for tb in with_fk]
    if [h for _, h, _ in lists] != want_headings:
        heads = ["-- Relasi:"] if want_headings == [None] else [f"-- Relasi {h}:" for h in want_headings]
        return [f"{rel}: NOTES relation lists headed {heads}"]
    for (index, heading, entries), tb in zip(lists, with_fk):
        want = []
        for _, col, target, target_col, rule, _ in tb.fks:
            c = tb.column(col)
            want.append((col, target, target_col, rule, "NOT NULL" if c and c.notnull else "nullable"))
        got = [e[1:] for e in entries]
        if got != want:
            problems.append(_where(rel, index + 1, f"relation list of {tb.name} must read "
                                   + "; ".join(f"{a} {ARROW} {b}.{c} ({d}, {e})" for a, b, c, d, e in want)))
    last = lists[-1][2][-1][0] if lists[-1][2] else lists[-1][0]
    if doc.notes[-1][0] != last:
        problems.append(_where(rel, last + 1, "the relation lists stand last in the NOTES block"))
    return problems


def _box_tables(lines):
    """Blocks of consecutive box-table lines: [(first index, [lines])]."""
    blocks, current = [], None
    for n, line in enumerate(lines):
        if line.startswith("-- +") or line.startswith("-- |"):
            if current is None:
                current = (n, [])
                blocks.append(current)
            current[1].append(line)
        else:
            current = None
    return blocks


def check_sample_section(rel, doc, plan_t):
    problems = []
    first, last = doc.sample
    section = doc.lines[first:last + 1]
    size = len(section)
    if not SAMPLE_LINES[0] <= size <= SAMPLE_LINES[1]:
        problems.append(_where(rel, first + 1, f"the sample-data section runs to {SAMPLE_LINES[0]} to "
                                               f"{SAMPLE_LINES[1]} lines, banners included ({size})"))
    body = doc.lines[first + 3:last - 2]
    for n, line in enumerate(body, first + 4):
        if not line.startswith("--"):
            problems.append(_where(rel, n, "the sample-data section holds comment lines only"))
    if not body or body[0] != "--":
        problems.append(_where(rel, first + 4, "the section begins with a '--' line"))
    if body and body[-1] == "--":
        problems.append(_where(rel, last - 2, "the last note stands directly above the closing rule"))
    master_detail = len(plan_t["tables"]) == 2
    tables = [tb["name"] for tb in plan_t["tables"]]

    def kind(line):
        m = re.match(r"^-- Penjelasan kolom utama(?: ([a-z0-9_]+))?:$", line)
        if m:
            if master_detail and m.group(1) not in tables:
                return "bad-explain"
            if not master_detail and m.group(1) is not None:
                return "bad-explain"
            return "explain"
        if re.match(r"^-- Status workflow(?: \([^()]+\))?:$", line):
            return "workflow"
        if line == PREREQUISITES:
            return "prerequisites"
        if re.match(r"^-- Tabel referensi contoh data(?: \([^()]+\))?:$", line):
            return "rows"
        if line == IMPORTANT_NOTES:
            return "notes"
        return None

    parts = [(n, kind(line)) for n, line in enumerate(body) if kind(line)]
    for n, k in parts:
        if k == "bad-explain":
            problems.append(_where(rel, first + 4 + n, "column explanations are headed '-- Penjelasan kolom "
                                   "utama:' (single-table) or '-- Penjelasan kolom utama <table>:'"))
    order = ["explain", "workflow", "prerequisites", "rows", "notes"]
    seq = [order.index(k) for _, k in parts if k in order]
    if seq != sorted(seq):
        problems.append(f"{rel}: sample-data parts in the order: column explanations, status workflow, "
                        "prerequisites, sample rows, important notes")
    counts = collections.Counter(k for _, k in parts)
    if counts["explain"] < 1:
        problems.append(f"{rel}: the section explains the main columns")
    if counts["rows"] < 1:
        problems.append(f"{rel}: the section shows sample rows")
    if counts["notes"] != 1:
        problems.append(f"{rel}: one '-- Catatan penting:' part")
    if (counts["prerequisites"] == 1) != doc.has_notes or counts["prerequisites"] > 1:
        problems.append(f"{rel}: a prerequisites part stands exactly in texts with foreign keys")
    for n, k in parts:
        if k in ("prerequisites", "notes"):
            if body[n - 1] != SUBRULE or n + 1 >= len(body) or body[n + 1] != SUBRULE:
                problems.append(_where(rel, first + 4 + n, "this heading stands between two sub-rules"))
    notes_at = [n for n, k in parts if k == "notes"]
    if notes_at and (notes_at[0] + 2 >= len(body) or not body[notes_at[0] + 2].startswith("-- 1. ")):
        problems.append(_where(rel, first + 4 + notes_at[0], "important notes are numbered from '-- 1. '"))

    rows_at = [n for n, k in parts if k == "rows"]
    blocks = _box_tables(body)
    if rows_at and not any(b[0] > rows_at[0] for b in blocks):
        problems.append(f"{rel}: sample rows are drawn as a box table")
    for start, block in blocks:
        line_no = first + 4 + start
        borders = [l for l in block if l.startswith("-- +")]
        if len(borders) < 3 or not block[0].startswith("-- +") or not block[-1].startswith("-- +"):
            problems.append(_where(rel, line_no, "a box table has a border above, below the heading "
                                                 "and at the end"))
            continue
        if len({len(l) for l in block}) != 1 or len(set(borders)) != 1:
            problems.append(_where(rel, line_no, "all lines of a box table are equally long"))
            continue
        if not re.match(r"^-- \+(-+\+)+$", borders[0]):
            problems.append(_where(rel, line_no, "box borders are made of '+' and '-'"))
            continue
        joints = {i for i, ch in enumerate(borders[0]) if ch == "+"}
        for k, l in enumerate(block):
            if l.startswith("-- |") and {i for i, ch in enumerate(l) if ch == "|"} != joints:
                problems.append(_where(rel, line_no + k, "box columns line up with the border's '+'"))

    statuses = []
    for tb in doc.tables:
        for _, rule, _ in tb.checks:
            if rule["field"] == "status" and "in" in rule:
                statuses += rule["in"]
    if statuses:
        workflow = set()
        in_workflow = False
        for line in body:
            if re.match(r"^-- Status workflow", line):
                in_workflow = True
                continue
            if in_workflow:
                m = re.match(r"^--   ([a-z0-9_]+) +" + ARROW + " ", line)
                if m:
                    workflow.add(m.group(1))
                elif not line.startswith("--    "):
                    in_workflow = False
        missing = [s for s in statuses if s not in workflow]
        if missing:
            problems.append(f"{rel}: the status workflow explains every status value "
                            f"('--   <value> {ARROW} <meaning>'); missing {missing}")
    return problems


# ---------------------------------------------------------------- kelvo texts

def sql_type_of(field):
    if field.type == "string":
        return {f"VARCHAR({field.args})"}
    if field.type == "decimal":
        return {f"NUMERIC({field.args})", f"DECIMAL({field.args})"}
    return {PLAIN_TYPES[field.type]}


def sql_default_of(value):
    if value is None:
        return None
    return DEFAULT_WORDS.get(value, value)


def check_kelvo_text(cat, t, position):
    """Grammar of one kelvo text and its agreement with the SQL table."""
    relative = t["kelvo_files"][position]
    k = cat.kelvo(t, position)
    problems = [_where(relative, n, msg) for n, msg in k.problems]
    if not k.complete:
        return problems
    doc = cat.sql(t)
    if doc is None or not doc.complete or len(doc.tables) <= position:
        return problems
    tb = doc.tables[position]
    w = lambda msg: problems.append(f"{relative}: {msg}")  # noqa: E731

    fields = [f.name for f in k.fields]
    columns = [c.name for c in tb.columns]
    if fields != columns:
        w(f"fields must be the SQL columns in order: {columns}")
        return problems
    single = set(tb.single_uniques())
    fk_columns = set(tb.fk_columns())
    for f, c in zip(k.fields, tb.columns):
        if c.type not in sql_type_of(f):
            w(f"{f.name}: '{f.text}' does not match {c.type}")
        if f.pk != c.pk or f.notnull != c.notnull or f.unique != (f.name in single):
            w(f"{f.name}: pk/notnull/unique of '{f.text}' disagree with the SQL column and constraints")
        if sql_default_of(f.default) != c.default:
            w(f"{f.name}: default of '{f.text}' disagrees with SQL DEFAULT {c.default}")
        if f.default == "now()" and f.name != "created_at":
            w(f"{f.name}: default:now() is written only for created_at")
        if f.name == "created_at" and f.default != "now()":
            w("created_at is 'timestamp notnull default:now()'")
    if k.fields and k.fields[0].text != "string:36 pk":
        w("the first field is 'string:36 pk'")

    composite = tb.composite_unique()
    want_uniques = [composite[1]] if composite else None
    if k.uniques != want_uniques:
        w(f"uniques must be {want_uniques}")

    want_indexes = [cols[0] if len(cols) == 1 else cols for _, cols, _ in tb.indexes
                    if cols[0] not in fk_columns]
    if not tb.indexes:
        if k.indexes is not None:
            w("no indexes key when the SQL table has no index")
    elif k.indexes != want_indexes:
        w(f"indexes must be {want_indexes} (the SQL indexes without those led by a "
          "foreign-key column)")

    want_checks = [rule for _, rule, _ in tb.checks] or None
    if k.checks != want_checks:
        w(f"checks must mirror the SQL CHECK constraints in order: {want_checks}")

    want_relations = []
    for _, col, target, target_col, rule, _ in tb.fks:
        want_relations.append((relation_name(position, col, target, t["name"]),
                               {"type": "belongsTo", "target": target, "localKey": col,
                                "references": target_col, "onDelete": rule.lower()}))
    if not want_relations:
        header_without_fk = position == 0 and len(t["tables"]) == 2
        want_relations = [] if header_without_fk else None
    if k.relations != want_relations:
        shown = "{}" if want_relations == [] else (
            "absent" if want_relations is None else [n for n, _ in want_relations])
        w(f"relations must mirror the foreign keys: {shown}")
    return problems


# ------------------------------------------------------------ catalog-wide

def check_global_names(cat):
    """Constraint and index names are unique across the catalog."""
    seen = {}
    problems = []
    for t in cat.templates:
        doc = cat.sql(t)
        if doc is None or not doc.complete:
            continue
        for tb in doc.tables:
            names = ([u[0] for u in tb.uniques] + [c[0] for c in tb.checks] + [f[0] for f in tb.fks]
                     + [i[0] for i in tb.indexes])
            for name in names:
                if name in seen and seen[name] != (t["file"], tb.name):
                    problems.append(f"{t['file']}: {tb.name}: name {name} is already used in {seen[name][0]}")
                seen.setdefault(name, (t["file"], tb.name))
    return problems


def application_order(cat, names):
    """A topological order of the given templates by their foreign keys,
    otherwise in manifest order."""
    deps = {}
    for name in names:
        doc = cat.sql(cat.by_name[name])
        need = set()
        for tb in doc.tables:
            for fk in tb.fks:
                owner = cat.owner.get(fk[2])
                if owner and owner != name and owner in names:
                    need.add(owner)
        deps[name] = need
    order, done = [], set()
    while len(order) < len(names):
        for name in names:
            if name not in done and deps[name] <= done:
                order.append(name)
                done.add(name)
                break
        else:
            raise ValueError("the foreign keys between templates form a cycle: "
                             + ", ".join(n for n in names if n not in done))
    return order
