"""The size and count figures of the catalog, measured over the whole
catalog and printed beside the figures it aims at. The figures that say how
big the catalog is (bytes, lines, fields, checks, relations, indexes) must
stay near their targets; the finer ones (how many definitions have three
words, ...) are printed for the authors only, while every rule behind them is
tested elsewhere."""
import collections

from sql_text import relation_lists

# (label, target)
TARGETS = [
    ("SQL texts", 87),
    ("SQL bytes", 813488),
    ("SQL lines", 15101),
    ("longest SQL line", 197),
    ("kelvo texts", 120),
    ("kelvo bytes", 138643),
    ("kelvo lines", 4418),
    ("fields", 1648),
    ("fields per model, fewest", 8),
    ("fields per model, most", 28),
    ("definitions of one word", 747),
    ("definitions of two words", 727),
    ("definitions of three words", 174),
    ("definitions in double quotes", 85),
    ("definitions in single quotes", 1563),
    ("type string", 929),
    ("type timestamp", 272),
    ("type decimal", 185),
    ("type date", 84),
    ("type integer", 75),
    ("type boolean", 60),
    ("type text", 37),
    ("type time", 3),
    ("type bigint", 1),
    ("type uuid", 1),
    ("type json", 1),
    ("modifier pk", 120),
    ("modifier notnull", 463),
    ("modifier unique", 86),
    ("modifier default", 406),
    ("'unique notnull'", 69),
    ("'notnull unique'", 11),
    ("models with uniques", 43),
    ("composite keys of three columns", 3),
    ("SQL indexes", 466),
    ("kelvo index entries", 243),
    ("kelvo index entries of two fields", 8),
    ("models with an indexes key", 88),
    ("models with 'indexes: []'", 15),
    ("checks", 300),
    ("models with checks", 109),
    ("checks 'in'", 120),
    ("checks 'gte'", 100),
    ("checks 'gt'", 69),
    ("checks 'lte'", 8),
    ("checks 'gte' with 'lte'", 3),
    ("relations", 153),
    ("relations 'restrict'", 119),
    ("relations 'cascade'", 34),
    ("relations named 'header'", 33),
    ("models with a relations key", 85),
    ("models with 'relations: {}'", 2),
    ("tables with types lined up", 118),
    ("texts with a NOTES block", 52),
    ("relation lists '-- Relasi:'", 21),
    ("texts with '-- Relasi <table>:'", 31),
    ("sample-data sections", 85),
    ("sample-data lines, fewest", 36),
    ("sample-data lines, most", 160),
    ("sections with a status workflow", 43),
    ("sections with prerequisites", 52),
    ("sections with important notes", 84),
]


# Figures held near their target: label -> (lowest, highest) allowed. Most
# may be 10% off either way. Exact ones are fixed by the manifest or by the
# layout rules.
def _near(target, share=0.10):
    return (round(target * (1 - share)), round(target * (1 + share)))


BOUNDS = {
    "SQL texts": (87, 87),
    "kelvo texts": (120, 120),
    # Corrections that the first aim had no room for, about 19% over it: the
    # tax records (withholding on payment lines, the DPP on invoice lines, the
    # buyer's identity as printed, BPJS shares and the PPh 21 base in
    # payroll), advice that holds with samples that agree (the unit conversion
    # on every stock-moving line, the cash part and line tax of POS receipts,
    # journal reversal, the department of an approval role, how times are
    # stored), and the warning that closes every header, that re-running the
    # text drops its tables and the foreign keys that refer to them
    # (write_drop_warnings.py, about 43 kB). The upper end leaves 20%.
    "SQL bytes": (_near(813488)[0], round(813488 * 1.20)),
    "SQL lines": _near(15101),
    "longest SQL line": (0, 197),
    # The tax columns and the corrected models add a field line each (and
    # their checks), about 12% over the first aim; the upper end leaves 13%.
    "kelvo bytes": (_near(138643)[0], round(138643 * 1.13)),
    "kelvo lines": _near(4418),
    "fields": _near(1648),
    "fields per model, fewest": (8, 28),
    "fields per model, most": (8, 28),
    "models with uniques": _near(43),
    # Every stock-moving line table checks conversion_factor > 0 (a zero
    # factor would silently leave stock unchanged), POS receipts check their
    # cash part, and the tax records check their rates, DPP ratio and
    # withholding.
    "checks": (_near(300)[0], round(300 * 1.15)),
    "relations": _near(153),
    "relations 'restrict'": _near(119),
    "relations 'cascade'": _near(34),
    "relations named 'header'": (33, 33),
    "kelvo index entries": _near(243),
    # The index rules (every foreign-key column leads an index, one index per
    # real query path, no index that repeats the leading columns of another)
    # give fewer indexes than the 466 first aimed at; reaching that many would
    # take indexes that no query uses. Never more than the aim, and not far
    # below what the rules give today.
    "SQL indexes": (373, 466),
    "texts with a NOTES block": (52, 52),
    "sample-data sections": (85, 85),
    "sample-data lines, fewest": (36, 160),
    "sample-data lines, most": (36, 160),
}


def figures_out_of_bounds(cat):
    m = measure(cat)
    return [f"figures: {label} is {m[label]:,}, expected {low:,} to {high:,}"
            for label, (low, high) in BOUNDS.items() if not low <= m[label] <= high]


def measure(cat):
    m = collections.Counter()
    sample_sizes = []
    field_counts = []
    longest = 0
    for t in cat.templates:
        doc = cat.sql(t)
        if doc is not None:
            m["SQL texts"] += 1
            m["SQL bytes"] += len(doc.text.encode("utf-8"))
            m["SQL lines"] += len(doc.lines)
            longest = max([longest] + [len(line) for line in doc.lines])
            if doc.complete:
                for tb in doc.tables:
                    m["SQL indexes"] += len(tb.indexes)
                    if len({c.type_column for c in tb.columns}) == 1:
                        m["tables with types lined up"] += 1
                if doc.has_notes:
                    m["texts with a NOTES block"] += 1
                    heads = [h for _, h, _ in relation_lists(doc)]
                    if heads == [None]:
                        m["relation lists '-- Relasi:'"] += 1
                    elif heads:
                        m["texts with '-- Relasi <table>:'"] += 1
                if doc.sample:
                    first, last = doc.sample
                    sample_sizes.append(last - first + 1)
                    m["sample-data sections"] += 1
                    body = doc.lines[first:last + 1]
                    if any(line.startswith("-- Status workflow") for line in body):
                        m["sections with a status workflow"] += 1
                    if any(line.startswith("-- Prasyarat data master") for line in body):
                        m["sections with prerequisites"] += 1
                    if "-- Catatan penting:" in body:
                        m["sections with important notes"] += 1
        for position in range(len(t["kelvo_files"])):
            k = cat.kelvo(t, position)
            if k is None:
                continue
            m["kelvo texts"] += 1
            m["kelvo bytes"] += len(k.text.encode("utf-8"))
            m["kelvo lines"] += len(k.lines)
            if not k.complete:
                continue
            field_counts.append(len(k.fields))
            for f in k.fields:
                m["fields"] += 1
                words = len(f.text.split(" "))
                if words in (1, 2, 3):
                    m[["", "definitions of one word", "definitions of two words",
                       "definitions of three words"][words]] += 1
                m["definitions in double quotes" if f.quote == '"' else "definitions in single quotes"] += 1
                if f.type:
                    m["type " + f.type] += 1
                for word in ("pk", "notnull", "unique"):
                    if getattr(f, word):
                        m["modifier " + word] += 1
                if f.default is not None:
                    m["modifier default"] += 1
                if "unique notnull" in f.text:
                    m["'unique notnull'"] += 1
                if "notnull unique" in f.text:
                    m["'notnull unique'"] += 1
            if k.uniques is not None:
                m["models with uniques"] += 1
                m["composite keys of three columns"] += sum(1 for u in k.uniques if len(u) == 3)
            if k.indexes is not None:
                m["models with an indexes key"] += 1
                m["kelvo index entries"] += len(k.indexes)
                m["kelvo index entries of two fields"] += sum(1 for i in k.indexes if isinstance(i, list))
                if not k.indexes:
                    m["models with 'indexes: []'"] += 1
            if k.checks:
                m["models with checks"] += 1
                for c in k.checks:
                    m["checks"] += 1
                    if "in" in c:
                        m["checks 'in'"] += 1
                    elif "gte" in c and "lte" in c:
                        m["checks 'gte' with 'lte'"] += 1
                    else:
                        m["checks '" + [key for key in c if key != "field"][0] + "'"] += 1
            if k.relations is not None:
                m["models with a relations key"] += 1
                if not k.relations:
                    m["models with 'relations: {}'"] += 1
                for name, r in k.relations:
                    m["relations"] += 1
                    m["relations '" + r["onDelete"] + "'"] += 1
                    if name == "header":
                        m["relations named 'header'"] += 1
    m["longest SQL line"] = longest
    m["fields per model, fewest"] = min(field_counts) if field_counts else 0
    m["fields per model, most"] = max(field_counts) if field_counts else 0
    m["sample-data lines, fewest"] = min(sample_sizes) if sample_sizes else 0
    m["sample-data lines, most"] = max(sample_sizes) if sample_sizes else 0
    return m


def figure_table(cat):
    m = measure(cat)
    width = max(len(label) for label, _ in TARGETS)
    out = [f"{'figure':<{width}}  {'target':>9}  {'measured':>9}  allowed",
           f"{'-' * width}  {'-' * 9}  {'-' * 9}  {'-' * 17}"]
    for label, target in TARGETS:
        bound = BOUNDS.get(label)
        allowed = f"{bound[0]:,} to {bound[1]:,}" if bound else ""
        out.append(f"{label:<{width}}  {target:>9,}  {m[label]:>9,}  {allowed}".rstrip())
    return "\n".join(out)
