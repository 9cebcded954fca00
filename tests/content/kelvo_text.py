"""Reads a kelvo text by its grammar: the module frame, the keys in their
order, one entry per line, the field definitions with their modifiers, the
alignment of the definitions and the quote rule.

The result is the model as plain data in the shape that Node.js yields when
it evaluates the module, so the two can be compared one to one.
"""
import re

FIRST_LINE = "module.exports = ({ defineModel }) => defineModel('%s', {"
KEYS = ["fields", "uniques", "indexes", "checks", "relations"]
NAME = r"[a-z][a-z0-9_]*"
FIELD_LINE = re.compile(r"^    (?P<name>" + NAME + r"):(?P<pad> +)(?P<q>['\"])(?P<text>.*)(?P=q)(?P<comma>,?)$")
TYPE_WORD = re.compile(
    r"^(?:(?P<string>string):(?P<length>[1-9]\d*)|(?P<decimal>decimal):(?P<p>[1-9]\d*),(?P<s>\d+)|"
    r"(?P<plain>integer|bigint|boolean|date|time|timestamp|text|uuid|json))$")
DEFAULT = re.compile(r"^default:(?P<value>-?\d+(?:\.\d+)?|true|false|current_date|current_timestamp|now\(\)|'[^' ]*')$")
UNIQUE_ENTRY = re.compile(r"^    \[(?P<names>'" + NAME + r"'(?:, '" + NAME + r"')+)\]$")
INDEX_ENTRY = re.compile(r"^    (?:'(?P<one>" + NAME + r")'|\['(?P<a>" + NAME + r")', '(?P<b>" + NAME + r")'\])(?P<comma>,?)$")
CHECK_ENTRY = re.compile(
    r"^    \{ field: '(?P<field>" + NAME + r")', (?:"
    r"in: \[(?P<values>'[^' ]+'(?:, '[^' ]+')*)\]|"
    r"gte: (?P<range_low>-?\d+), lte: (?P<range_high>-?\d+)|"
    r"(?P<op>gte|gt|lte): (?P<value>-?\d+)"
    r") \}(?P<comma>,?)$")
# Allowed modifier sequences after the type word.
MODIFIER_ORDERS = {(), ("pk",), ("notnull",), ("unique",), ("default",), ("unique", "notnull"),
                   ("notnull", "unique"), ("notnull", "default")}


class Field:
    def __init__(self, name, text, quote, line):
        self.name = name
        self.text = text
        self.quote = quote
        self.line = line
        self.type = None      # type word
        self.args = None      # "36" or "15,2"
        self.modifiers = []   # words after the type
        self.pk = self.notnull = self.unique = False
        self.default = None   # the VALUE of default:VALUE


class KelvoText:
    def __init__(self, path, text):
        self.path = path
        self.text = text
        self.lines = text.split("\n")
        if self.lines and self.lines[-1] == "":
            self.lines.pop()
        self.problems = []
        self.complete = False
        self.keys = []
        self.fields = []
        self.uniques = None     # list of lists, or None when absent
        self.indexes = None     # list of names or [a, b], or None when absent
        self.checks = None      # list of dicts
        self.relations = None   # list of (name, dict), or None when absent

    def problem(self, index, message):
        self.problems.append((index + 1, message))

    def model(self):
        """The definition object in the shape of JSON read with objects as
        ("obj", [(key, value), ...]), so that key order takes part in a
        comparison with what Node.js yields."""
        def obj(pairs):
            return ("obj", list(pairs))
        out = [("fields", obj((f.name, f.text) for f in self.fields))]
        if self.uniques is not None:
            out.append(("uniques", self.uniques))
        if self.indexes is not None:
            out.append(("indexes", self.indexes))
        if self.checks is not None:
            out.append(("checks", [obj(c.items()) for c in self.checks]))
        if self.relations is not None:
            out.append(("relations", obj((name, obj(r.items())) for name, r in self.relations)))
        return obj(out)


class _Stop(Exception):
    def __init__(self, index, message):
        super().__init__(message)
        self.index = index
        self.message = message


def read_field_definition(field, doc, index):
    words = field.text.split(" ")
    if any(w == "" for w in words):
        doc.problem(index, f"{field.name}: the words of a definition are separated by single blanks")
        return
    m = TYPE_WORD.match(words[0])
    if not m:
        doc.problem(index, f"{field.name}: unknown type word or missing arguments: {words[0]!r}")
        return
    if m.group("string"):
        field.type, field.args = "string", m.group("length")
    elif m.group("decimal"):
        field.type, field.args = "decimal", f"{m.group('p')},{m.group('s')}"
    else:
        field.type = m.group("plain")
    kinds = []
    for word in words[1:]:
        if word in ("pk", "notnull", "unique"):
            kinds.append(word)
            setattr(field, word, True)
        else:
            d = DEFAULT.match(word)
            if not d:
                doc.problem(index, f"{field.name}: unknown modifier {word!r}")
                return
            kinds.append("default")
            field.default = d.group("value")
    field.modifiers = words[1:]
    if tuple(kinds) not in MODIFIER_ORDERS:
        doc.problem(index, f"{field.name}: modifiers {' '.join(kinds)!r} are not in an allowed order "
                           "(pk alone; unique notnull; notnull default; at most two)")
    wants_double = "'" in field.text
    if wants_double != (field.quote == '"'):
        doc.problem(index, f"{field.name}: a definition holding a quoted default is written in double "
                           "quotes, every other one in single quotes")


def read_kelvo_text(path, text, table):
    doc = KelvoText(path, text)
    i = 0
    lines = doc.lines

    def line_at(j):
        return lines[j] if j < len(lines) else None

    try:
        if line_at(0) != FIRST_LINE % table:
            raise _Stop(0, f"first line must be {FIRST_LINE % table!r}")
        i = 1
        while True:
            line = line_at(i)
            if line is None:
                raise _Stop(i, "the module is not closed by '});'")
            if line == "});":
                i += 1
                break
            m = re.match(r"^  ([a-zA-Z]+): ", line)
            if not m:
                raise _Stop(i, f"expected a key of the definition at two blanks, found {line!r}")
            key = m.group(1)
            if key not in KEYS:
                raise _Stop(i, f"unknown key {key!r}")
            if key in doc.keys or (doc.keys and KEYS.index(key) < KEYS.index(doc.keys[-1])):
                raise _Stop(i, f"keys stand in the order {', '.join(KEYS)}, each once")
            doc.keys.append(key)
            i, comma = _READERS[key](doc, i)
            if comma != (line_at(i) != "});"):
                doc.problem(i - 1, "every key block but the last ends with ','")
        if i != len(lines):
            raise _Stop(i, "nothing may follow '});'")
        if "fields" not in doc.keys:
            raise _Stop(0, "a model has fields")
        doc.complete = True
    except _Stop as stop:
        doc.problem(stop.index, stop.message)
    return doc


def _close(doc, i, bracket):
    line = doc.lines[i] if i < len(doc.lines) else None
    if line not in ("  " + bracket, "  " + bracket + ","):
        raise _Stop(i, f"expected '  {bracket}' closing the block, found {line!r}")
    return i + 1, line.endswith(",")


def _entries(doc, i, closing):
    """Lines up to the closing line of a block."""
    start = i
    while i < len(doc.lines) and not doc.lines[i].startswith("  " + closing):
        i += 1
    return list(range(start, i)), i


def _commas(doc, indexes, commas):
    for n, (index, comma) in enumerate(zip(indexes, commas)):
        if comma != (n < len(indexes) - 1):
            doc.problem(index, "entries are separated by commas, with no comma after the last")


def _read_fields(doc, i):
    if doc.lines[i] != "  fields: {":
        raise _Stop(i, "expected '  fields: {'")
    indexes, end = _entries(doc, i + 1, "}")
    commas = []
    for j in indexes:
        m = FIELD_LINE.match(doc.lines[j])
        if not m:
            doc.problem(j, f"not a field line: {doc.lines[j]!r}")
            commas.append(j != indexes[-1])
            continue
        field = Field(m.group("name"), m.group("text"), m.group("q"), j)
        field.column = 4 + len(field.name) + 1 + len(m.group("pad"))
        read_field_definition(field, doc, j)
        doc.fields.append(field)
        commas.append(m.group("comma") == ",")
    _commas(doc, indexes, commas)
    if doc.fields:
        want = 4 + max(len(f.name) for f in doc.fields) + 2
        for f in doc.fields:
            if f.column != want:
                doc.problem(f.line, f"{f.name}: definitions start one blank after the longest "
                                    f"field name's colon (column {want + 1})")
    return _close(doc, end, "}")


def _read_uniques(doc, i):
    if doc.lines[i] != "  uniques: [":
        raise _Stop(i, "expected '  uniques: ['")
    indexes, end = _entries(doc, i + 1, "]")
    doc.uniques = []
    for j in indexes:
        m = UNIQUE_ENTRY.match(doc.lines[j])
        if not m:
            doc.problem(j, "a uniques entry is one list of field names in single quotes")
            continue
        doc.uniques.append([n[1:-1] for n in m.group("names").split(", ")])
    if len(indexes) != 1:
        doc.problem(i, "uniques holds exactly one composite key")
    return _close(doc, end, "]")


def _read_indexes(doc, i):
    if doc.lines[i] in ("  indexes: [],", "  indexes: []"):
        doc.indexes = []
        return i + 1, doc.lines[i].endswith(",")
    if doc.lines[i] != "  indexes: [":
        raise _Stop(i, "expected '  indexes: [' or '  indexes: [],'")
    indexes, end = _entries(doc, i + 1, "]")
    doc.indexes = []
    commas = []
    for j in indexes:
        m = INDEX_ENTRY.match(doc.lines[j])
        if not m:
            doc.problem(j, "an index entry is 'field' or ['field', 'field'] in single quotes")
            commas.append(j != indexes[-1])
            continue
        doc.indexes.append(m.group("one") if m.group("one") else [m.group("a"), m.group("b")])
        commas.append(m.group("comma") == ",")
    _commas(doc, indexes, commas)
    if not indexes:
        doc.problem(i, "an empty index list is written '  indexes: [],' on one line")
    return _close(doc, end, "]")


def _read_checks(doc, i):
    if doc.lines[i] != "  checks: [":
        raise _Stop(i, "expected '  checks: ['")
    indexes, end = _entries(doc, i + 1, "]")
    doc.checks = []
    commas = []
    for j in indexes:
        m = CHECK_ENTRY.match(doc.lines[j])
        if not m:
            doc.problem(j, "a check is { field: 'x', in: [...] | gte: n | gt: n | lte: n | gte: n, lte: m }")
            commas.append(j != indexes[-1])
            continue
        check = {"field": m.group("field")}
        if m.group("values"):
            check["in"] = [v[1:-1] for v in m.group("values").split(", ")]
        elif m.group("range_low"):
            check["gte"] = int(m.group("range_low"))
            check["lte"] = int(m.group("range_high"))
        else:
            check[m.group("op")] = int(m.group("value"))
        doc.checks.append(check)
        commas.append(m.group("comma") == ",")
    _commas(doc, indexes, commas)
    if not indexes:
        doc.problem(i, "checks is written only when the table has checks")
    return _close(doc, end, "]")


RELATION_KEYS = [("type", r"'belongsTo'"), ("target", r"'(" + NAME + r")'"),
                 ("localKey", r"'(" + NAME + r")'"), ("references", r"'(" + NAME + r")'"),
                 ("onDelete", r"'(restrict|cascade)'")]


def _read_relations(doc, i):
    if doc.lines[i] in ("  relations: {}", "  relations: {},"):
        doc.relations = []
        return i + 1, doc.lines[i].endswith(",")
    if doc.lines[i] != "  relations: {":
        raise _Stop(i, "expected '  relations: {' or '  relations: {}'")
    doc.relations = []
    j = i + 1
    while True:
        line = doc.lines[j] if j < len(doc.lines) else None
        if line is None:
            raise _Stop(j, "relations block is not closed")
        if line.startswith("  }"):
            break
        m = re.match(r"^    (" + NAME + r"): \{$", line)
        if not m:
            raise _Stop(j, f"expected '    <relation name>: {{', found {line!r}")
        relation = {}
        for n, (key, value) in enumerate(RELATION_KEYS):
            j += 1
            last = n == len(RELATION_KEYS) - 1
            pattern = r"^      " + key + ": " + value + ("" if last else ",") + "$"
            v = re.match(pattern, doc.lines[j] if j < len(doc.lines) else "")
            if not v:
                raise _Stop(j, f"relation {m.group(1)}: expected key {key!r} on its own line "
                               "(type, target, localKey, references, onDelete in this order)")
            relation[key] = "belongsTo" if key == "type" else v.group(1)
        j += 1
        closing = doc.lines[j] if j < len(doc.lines) else None
        if closing not in ("    }", "    },"):
            raise _Stop(j, "a relation is closed by '    }'")
        doc.relations.append((m.group(1), relation))
        nxt = doc.lines[j + 1] if j + 1 < len(doc.lines) else ""
        if (closing == "    },") != (not nxt.startswith("  }")):
            doc.problem(j, "relations are separated by commas, with no comma after the last")
        j += 1
    if not doc.relations:
        doc.problem(i, "an empty relations object is written '  relations: {}'")
    return _close(doc, j, "}")


_READERS = {"fields": _read_fields, "uniques": _read_uniques, "indexes": _read_indexes,
            "checks": _read_checks, "relations": _read_relations}
