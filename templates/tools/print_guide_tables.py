#!/usr/bin/env python3
"""Prints the per-template tables of the authoring guide (README.md) from
catalog_plan.py: tables with their foreign keys, the manifest references, and
the size targets of every table and text."""
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import catalog_plan as plan  # noqa: E402

BYTES_PER_LINE = plan.TOTAL_SQL_BYTES / plan.TOTAL_SQL_LINES


def structural_lines(t, targets):
    """Lines of an SQL text outside its sample-data section, by the layout rules."""
    has_fk = any(plan.fk_list(t, p, tb) for p, tb in enumerate(t["tables"]))
    lines = 11  # header block with a two-line description
    if has_fk:
        fk_tables = [tb for p, tb in enumerate(t["tables"]) if plan.fk_list(t, p, tb)]
        n_fk = sum(len(plan.fk_list(t, p, tb)) for p, tb in enumerate(t["tables"]))
        lines += 4 + 7 + 1 + 2 * len(fk_tables) + n_fk  # "--", rules, notes, lists, rule
    lines += 2 + len(t["tables"]) + 1 + 4  # drop block, banner
    for p, tb in enumerate(t["tables"]):
        s = targets[tb["name"]]
        fks = plan.fk_list(t, p, tb)
        uq_chk = s["checks"] + (1 if tb["unique"] else 0) + 1  # about one one-column unique
        idx = s["fk_indexes"] + s["other_indexes"]
        lines += 4 + 1 + s["fields"] + (1 + uq_chk) + (1 + 2 * len(fks) if fks else 0) + 2
        lines += idx + 1 if idx else 0
    lines += 3
    return lines


def sample_plan(targets):
    """Sample-data section lines per template: a fixed part plus a share per
    field, the fixed part chosen so that the texts fill the line total."""
    base = {t["name"]: structural_lines(t, targets) for t in plan.T}
    texts = [t for t in plan.T if t["name"] not in ("simple", "dummy")]
    fields = {t["name"]: sum(targets[tb["name"]]["fields"] for tb in t["tables"]) for t in texts}
    left = plan.TOTAL_SQL_LINES - sum(base.values()) - len(texts)  # blank before section
    per_field = 2.4

    def lines(fixed):
        return {n: max(plan.SAMPLE_LINES_MIN, min(plan.SAMPLE_LINES_MAX, round(fixed + per_field * f)))
                for n, f in fields.items()}

    fixed = 0.0
    while sum(lines(fixed).values()) < left:
        fixed += 0.5
    return base, lines(fixed)


def fk_text(t, p, tb):
    parts = []
    for column, target, notnull, rule in plan.fk_list(t, p, tb):
        text = f"{column} → {target}"
        if not notnull:
            text += " (null)"
        if rule == "CASCADE":
            text += " CASCADE"
        parts.append(text)
    return ", ".join(parts) if parts else "-"


def main():
    targets = plan.size_targets()
    base, sample = sample_plan(targets)
    print("| # | template | table | foreign keys (column → table) | fields | indexes FK+other | checks | composite unique |")
    print("|---|---|---|---|---|---|---|---|")
    n = 0
    for t in plan.T:
        for p, tb in enumerate(t["tables"]):
            n += 1
            s = targets[tb["name"]]
            uq = "(" + ", ".join(tb["unique"]) + ")" if tb["unique"] else "-"
            label = t["name"] if p == 0 else ""
            print(f"| {n} | {label} | {tb['name']} | {fk_text(t, p, tb)} | {s['fields']} | "
                  f"{s['fk_indexes']}+{s['other_indexes']} | {s['checks']} | {uq} |")
    print()
    print("| template | references (manifest) | sample lines | SQL lines ≈ | SQL bytes ≈ |")
    print("|---|---|---|---|---|")
    tl = tb_ = 0
    for t in plan.T:
        refs = ", ".join(f"{c} → {r}" for c, r in t["references"]) or "-"
        s = sample.get(t["name"])
        lines = base[t["name"]] + ((s + 1) if s else 0)
        size = round(lines * BYTES_PER_LINE / 100) * 100
        tl += lines
        tb_ += size
        print(f"| {t['name']} | {refs} | {s if s else '-'} | {lines} | {size} |")
    print(f"\ntotal: {tl} lines, {tb_} bytes", file=sys.stderr)
    tot = {k: sum(v[k] for v in targets.values()) for k in ("fields", "fk_indexes", "other_indexes", "checks")}
    print(tot, file=sys.stderr)


if __name__ == "__main__":
    main()
