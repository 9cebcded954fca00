"""Reads an SQL template text by its fixed layout.

The reader walks the text block by block in the order the authoring guide
(templates/README.md) fixes and records every departure as a problem with its
line number. It stops at the first departure from the block order, because
the blocks after it cannot be told apart reliably; departures inside a block
(a malformed column line, a misplaced comma) are recorded and reading goes on.
"""
import re

RULE = "-- " + "=" * 76
SUBRULE = "-- " + "-" * 76
ARROW = "\u2192"

SQL_TYPE = (r"VARCHAR\(\d+\)|NUMERIC\(\d+,\d+\)|DECIMAL\(\d+,\d+\)|TIMESTAMP|DATE|INTEGER|"
            r"BOOLEAN|TEXT|TIME|BIGINT|UUID|JSONB")
SQL_DEFAULT = r"'[^' ]*'|-?\d+(?:\.\d+)?|TRUE|FALSE|CURRENT_DATE|CURRENT_TIMESTAMP"
COLUMN_LINE = re.compile(
    r"^    (?P<name>[a-z][a-z0-9_]*)(?P<pad> +)(?P<type>" + SQL_TYPE + r")"
    r"(?P<pk> PRIMARY KEY)?(?P<notnull> NOT NULL)?(?: DEFAULT (?P<default>" + SQL_DEFAULT + r"))?"
    r"(?P<comma>,?)$")
UNIQUE_LINE = re.compile(
    r"^    CONSTRAINT (?P<name>[a-z0-9_]+) UNIQUE \((?P<cols>[a-z0-9_]+(?:, [a-z0-9_]+)*)\)(?P<comma>,?)$")
CHECK_LINE = re.compile(r"^    CONSTRAINT (?P<name>[a-z0-9_]+) CHECK \((?P<rule>.+)\)(?P<comma>,?)$")
FK_LINE = re.compile(r"^    CONSTRAINT (?P<name>[a-z0-9_]+) FOREIGN KEY \((?P<col>[a-z0-9_]+)\)$")
REFERENCES_LINE = re.compile(
    r"^        REFERENCES (?P<table>[a-z0-9_]+)\((?P<col>[a-z0-9_]+)\) "
    r"ON DELETE (?P<rule>RESTRICT|CASCADE)(?P<comma>,?)$")
INDEX_LINE = re.compile(
    r"^CREATE INDEX (?P<name>[a-z0-9_]+) ON (?P<table>[a-z0-9_]+)"
    r"\((?P<cols>[a-z0-9_]+(?:, [a-z0-9_]+)*)\);$")
CHECK_IN = re.compile(r"^(?P<col>[a-z0-9_]+) IN \((?P<values>'[^' ]+'(?:, '[^' ]+')*)\)$")
CHECK_COMPARE = re.compile(r"^(?P<col>[a-z0-9_]+) (?P<op>>=|>|<=) (?P<value>-?\d+)$")
CHECK_RANGE = re.compile(
    r"^(?P<col>[a-z0-9_]+) >= (?P<low>-?\d+) AND (?P<col2>[a-z0-9_]+) <= (?P<high>-?\d+)$")
RELATION_ENTRY = re.compile(
    r"^--   (?P<col>[a-z0-9_]+) " + ARROW + r" (?P<table>[a-z0-9_]+)\.(?P<ref>[a-z0-9_]+) "
    r"\((?P<rule>RESTRICT|CASCADE), (?P<null>NOT NULL|nullable)\)$")
OPERATORS = {">=": "gte", ">": "gt", "<=": "lte"}


class Column:
    def __init__(self, name, sql_type, pk, notnull, default, line, type_column):
        self.name = name
        self.type = sql_type
        self.pk = pk
        self.notnull = notnull
        self.default = default
        self.line = line
        self.type_column = type_column


class Table:
    def __init__(self, name, label, line):
        self.name = name
        self.label = label
        self.line = line
        self.description = None
        self.columns = []
        self.uniques = []   # (name, [cols], line)
        self.checks = []    # (name, rule as in kelvo: dict with field and one rule, line)
        self.fks = []       # (name, col, target, target_col, rule, line)
        self.indexes = []   # (name, [cols], line)

    def column(self, name):
        for c in self.columns:
            if c.name == name:
                return c
        return None

    def composite_unique(self):
        composite = [u for u in self.uniques if len(u[1]) > 1]
        return composite[0] if composite else None

    def single_uniques(self):
        return [u[1][0] for u in self.uniques if len(u[1]) == 1]

    def fk_columns(self):
        return [fk[1] for fk in self.fks]


class SqlText:
    def __init__(self, path, text):
        self.path = path
        self.text = text
        self.lines = text.split("\n")
        if self.lines and self.lines[-1] == "":
            self.lines.pop()
        self.problems = []      # (line number from 1, message)
        self.complete = False   # the whole layout was read
        self.title = None
        self.has_notes = False
        self.notes = []         # comment lines of the NOTES block: (line, text)
        self.drop_comment = None
        self.drops = []
        self.banner = None
        self.tables = []
        self.sample = None      # (first line index, last line index), both RULE lines

    def problem(self, index, message):
        self.problems.append((index + 1, message))

    def table(self, name):
        for t in self.tables:
            if t.name == name:
                return t
        return None


def parse_check_rule(rule):
    """The kelvo form of a CHECK rule, or None when it has none of the five forms."""
    m = CHECK_IN.match(rule)
    if m:
        return {"field": m.group("col"), "in": [v[1:-1] for v in m.group("values").split(", ")]}
    m = CHECK_RANGE.match(rule)
    if m:
        if m.group("col") != m.group("col2"):
            return None
        return {"field": m.group("col"), "gte": int(m.group("low")), "lte": int(m.group("high"))}
    m = CHECK_COMPARE.match(rule)
    if m:
        return {"field": m.group("col"), OPERATORS[m.group("op")]: int(m.group("value"))}
    return None


class _Cursor:
    def __init__(self, doc):
        self.doc = doc
        self.i = 0

    def peek(self, offset=0):
        j = self.i + offset
        return self.doc.lines[j] if j < len(self.doc.lines) else None

    def take(self):
        line = self.peek()
        self.i += 1
        return line

    def expect(self, what, matcher):
        """Consumes one line that matches; returns the match (or True)."""
        line = self.peek()
        if line is None:
            raise _Stop(self.i, f"text ends where {what} is expected")
        if isinstance(matcher, str):
            ok = line == matcher
            result = True
        else:
            result = matcher.match(line)
            ok = result is not None
        if not ok:
            raise _Stop(self.i, f"expected {what}, found {line!r}")
        self.i += 1
        return result


class _Stop(Exception):
    def __init__(self, index, message):
        super().__init__(message)
        self.index = index
        self.message = message


def title_of(template, master_detail):
    return "-- " + template.upper().replace("_", " ") + " TABLE TEMPLATE" + (
        " (Master-Detail)" if master_detail else "")


def read_sql_text(path, text, template, tables, category):
    """Reads the text of `template` whose manifest names `tables`."""
    doc = SqlText(path, text)
    cur = _Cursor(doc)
    master_detail = len(tables) == 2
    try:
        _read_header(cur, template, master_detail)
        _read_notes(cur)
        _read_drops(cur, tables)
        cur.expect("the banner rule", RULE)
        doc.banner = cur.expect("the banner", re.compile(r"^-- (MASTER TABLES|TRANSACTION TABLES)$")).group(1)
        expected_banner = "MASTER TABLES" if category == "master-data" else "TRANSACTION TABLES"
        if doc.banner != expected_banner:
            doc.problem(cur.i - 1, f"banner must be '-- {expected_banner}' in a {category} text")
        cur.expect("the banner rule", RULE)
        cur.expect("a blank line after the banner", "")
        for position, name in enumerate(tables):
            label = None if not master_detail else ("HEADER" if position == 0 else "DETAIL")
            _read_table(cur, name, label)
        cur.expect("the END OF SCHEMA rule", RULE)
        cur.expect("'-- END OF SCHEMA'", "-- END OF SCHEMA")
        cur.expect("the END OF SCHEMA rule", RULE)
        if cur.peek() is not None:
            cur.expect("a blank line before the sample-data section", "")
            first = cur.i
            cur.expect("the CONTOH DATA rule", RULE)
            cur.expect("'-- CONTOH DATA'", "-- CONTOH DATA")
            cur.expect("the CONTOH DATA rule", RULE)
            while True:
                line = cur.peek()
                if line is None:
                    raise _Stop(cur.i, "the sample-data section has no '-- END OF EXAMPLE DATA' banner")
                if line == "-- END OF EXAMPLE DATA" and cur.peek(-1) == RULE:
                    break
                cur.take()
            cur.expect("'-- END OF EXAMPLE DATA'", "-- END OF EXAMPLE DATA")
            cur.expect("the END OF EXAMPLE DATA rule", RULE)
            doc.sample = (first, cur.i - 1)
            if cur.peek() is not None:
                raise _Stop(cur.i, "nothing may follow the END OF EXAMPLE DATA banner")
        doc.complete = True
    except _Stop as stop:
        doc.problem(stop.index, stop.message)
    return doc


def _read_header(cur, template, master_detail):
    doc = cur.doc
    cur.expect("the header rule", RULE)
    doc.title = cur.take()
    if doc.title != title_of(template, master_detail):
        doc.problem(cur.i - 1, f"title must be {title_of(template, master_detail)!r}")
    cur.expect("the header rule", RULE)
    cur.expect("'-- Version: 1.0' (1.1 or 1.2)", re.compile(r"^-- Version: 1\.[012]$"))
    cur.expect("'-- Created: YYYY-MM-DD'", re.compile(r"^-- Created: \d{4}-\d{2}-\d{2}$"))
    cur.expect("'-- Updated: YYYY-MM-DD'", re.compile(r"^-- Updated: \d{4}-\d{2}-\d{2}$"))
    cur.expect("'-- Description: ...'", re.compile(r"^-- Description: \S.*$"))
    while cur.peek() is not None and cur.peek().startswith("--              "):
        line = cur.take()
        if not re.match(r"^-- {14}\S", line):
            doc.problem(cur.i - 1, "a description continuation line is '--', 14 blanks and the text")
    cur.expect("'-- Schema: public'", "-- Schema: public")
    cur.expect("the header rule", RULE)


def _read_notes(cur):
    doc = cur.doc
    if cur.peek() != "--":
        return
    doc.has_notes = True
    cur.expect("'--' opening the NOTES block", "--")
    cur.expect("the NOTES sub-rule", SUBRULE)
    cur.expect("'-- NOTES:'", "-- NOTES:")
    cur.expect("the NOTES sub-rule", SUBRULE)
    while True:
        line = cur.peek()
        if line is None or line == "":
            raise _Stop(cur.i, "the NOTES block must end with a rule line")
        if line == RULE:
            cur.take()
            break
        if not line.startswith("--"):
            raise _Stop(cur.i, "the NOTES block holds comment lines only")
        doc.notes.append((cur.i, line))
        cur.take()


def _read_drops(cur, tables):
    doc = cur.doc
    cur.expect("a blank line before the drop block", "")
    comment = "-- Drop tables if exists" + (
        " (in reverse order of dependencies)" if doc.has_notes else "")
    doc.drop_comment = cur.expect(repr(comment), comment)
    for name in reversed(tables):
        cur.expect(f"'DROP TABLE IF EXISTS {name} CASCADE;'", f"DROP TABLE IF EXISTS {name} CASCADE;")
        doc.drops.append(name)
    cur.expect("a blank line after the drop block", "")


def _read_table(cur, name, label):
    doc = cur.doc
    cur.expect("the table's sub-rule", SUBRULE)
    heading = f"-- Table: {name}" + (f" ({label})" if label else "")
    cur.expect(repr(heading), heading)
    table = Table(name, label, cur.i)
    m = cur.expect("'-- Description: ...' of the table", re.compile(r"^-- Description: (\S.*)$"))
    table.description = m.group(1)
    cur.expect("the table's sub-rule", SUBRULE)
    cur.expect(f"'CREATE TABLE {name} ('", f"CREATE TABLE {name} (")
    doc.tables.append(table)
    body = []
    while True:
        line = cur.peek()
        if line is None:
            raise _Stop(cur.i, f"CREATE TABLE {name} is not closed by ');'")
        if line == ");":
            cur.take()
            break
        body.append((cur.i, line))
        cur.take()
    _read_table_body(doc, table, body)
    cur.expect("a blank line after the CREATE TABLE statement", "")
    if cur.peek() is not None and cur.peek().startswith("CREATE INDEX"):
        while cur.peek() is not None and cur.peek().startswith("CREATE INDEX"):
            line = cur.take()
            m = INDEX_LINE.match(line)
            if not m:
                doc.problem(cur.i - 1, "an index line is 'CREATE INDEX idx_... ON table(col[, col]);'")
                continue
            if m.group("table") != name:
                doc.problem(cur.i - 1, f"index {m.group('name')} belongs after its own table")
            table.indexes.append((m.group("name"), m.group("cols").split(", "), cur.i - 1))
        cur.expect("a blank line after the index lines", "")


def _read_table_body(doc, table, body):
    groups = [[]]
    for index, line in body:
        if line == "":
            groups.append([])
        else:
            groups[-1].append((index, line))
    if any(not g for g in groups):
        doc.problem(body[0][0] if body else 0,
                    f"{table.name}: blocks of the statement are separated by exactly one blank line")
        groups = [g for g in groups if g]
    if not groups:
        doc.problem(0, f"{table.name}: the statement has no columns")
        return
    elements = []  # (index of the line that carries the comma, has comma)
    columns = groups[0]
    for index, line in columns:
        m = COLUMN_LINE.match(line)
        if not m:
            doc.problem(index, f"{table.name}: not a column line: {line.strip()!r}")
            continue
        table.columns.append(Column(m.group("name"), m.group("type"), bool(m.group("pk")),
                                    bool(m.group("notnull")), m.group("default"), index,
                                    4 + len(m.group("name")) + len(m.group("pad"))))
        elements.append((index, m.group("comma") == ","))
    kinds = []
    for group in groups[1:]:
        first = group[0][1]
        if FK_LINE.match(first):
            kinds.append("fk")
            _read_foreign_keys(doc, table, group, elements)
        else:
            kinds.append("uc")
            _read_unique_and_checks(doc, table, group, elements)
    if kinds not in ([], ["uc"], ["fk"], ["uc", "fk"]):
        doc.problem(groups[1][0][0], f"{table.name}: after the columns come the UNIQUE/CHECK "
                                     "lines, then the FOREIGN KEY lines, each block once")
    for n, (index, comma) in enumerate(elements):
        last = n == len(elements) - 1
        if comma == last:
            doc.problem(index, f"{table.name}: every item of the statement but the last ends with ','")


def _read_unique_and_checks(doc, table, group, elements):
    seen_check = False
    for index, line in group:
        m = UNIQUE_LINE.match(line)
        if m:
            if seen_check:
                doc.problem(index, f"{table.name}: UNIQUE constraints come before the CHECK constraints")
            table.uniques.append((m.group("name"), m.group("cols").split(", "), index))
            elements.append((index, m.group("comma") == ","))
            continue
        m = CHECK_LINE.match(line)
        if m:
            seen_check = True
            rule = parse_check_rule(m.group("rule"))
            if rule is None:
                doc.problem(index, f"{table.name}: CHECK rule has none of the five allowed forms: "
                                   f"{m.group('rule')!r}")
            else:
                table.checks.append((m.group("name"), rule, index))
            elements.append((index, m.group("comma") == ","))
            continue
        doc.problem(index, f"{table.name}: not a UNIQUE or CHECK constraint line: {line.strip()!r}")


def _read_foreign_keys(doc, table, group, elements):
    k = 0
    while k < len(group):
        index, line = group[k]
        m = FK_LINE.match(line)
        if not m:
            doc.problem(index, f"{table.name}: not a FOREIGN KEY line: {line.strip()!r}")
            k += 1
            continue
        if k + 1 >= len(group):
            doc.problem(index, f"{table.name}: FOREIGN KEY without its REFERENCES line")
            break
        r_index, r_line = group[k + 1]
        r = REFERENCES_LINE.match(r_line)
        if not r:
            doc.problem(r_index, f"{table.name}: the REFERENCES line is eight blanks, "
                                 "'REFERENCES table(col) ON DELETE RESTRICT|CASCADE'")
        else:
            table.fks.append((m.group("name"), m.group("col"), r.group("table"), r.group("col"),
                              r.group("rule"), index))
            elements.append((r_index, r.group("comma") == ","))
        k += 2


def relation_lists(doc):
    """The NOTES relation lists: [(heading line index, table or None, [entries])]."""
    lists = []
    current = None
    for index, line in doc.notes:
        m = re.match(r"^-- Relasi(?: ([a-z0-9_]+))?:$", line)
        if m:
            current = (index, m.group(1), [])
            lists.append(current)
            continue
        if current is not None:
            e = RELATION_ENTRY.match(line)
            if e:
                current[2].append((index, e.group("col"), e.group("table"), e.group("ref"),
                                   e.group("rule"), e.group("null")))
                continue
            current = None
    return lists
