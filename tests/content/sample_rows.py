"""The sample rows of the SQL texts, loaded into the catalog's schema.

Every box table in a sample-data section whose column headings are columns
of one of the text's tables is read as rows of that table. Headings name
columns by their SQL name, and a foreign-key column by its name without
"_id", holding the code of the row it refers to; boxes of one table that
share a unique key (the same rows, more columns) are joined by that key.
Boxes under a prose line whose headings are not columns (a unit conversion,
a migration mapping) illustrate a note and are left alone.

The rows are inserted, in foreign-key order across the whole catalog, into a
database built from the texts, so PostgreSQL holds them to every NOT NULL,
CHECK, UNIQUE and FOREIGN KEY constraint and to every column type and length.
A code that names no sample row of its table, in this text or in the text of
that table, is a fault of the samples, in a foreign key or in a column that
holds a code without one (CODE_LINKS). Then the totals that the notes define
are recomputed from the rows (RULES) and compared with the figures the
samples show.

What a text leaves out is filled as FILLERS says and as the data tables below
state per table; the check prints both, so a reader of its output sees what
was compared.
"""
import collections
import re
import uuid

from catalog_checks import _box_tables

# ------------------------------------------------------------------ data
# Per-table knowledge, kept as data. Table and column names are SQL names; a
# foreign key is given by its box heading (the column without "_id") and the
# code of the row it refers to.

# Texts whose samples are not loaded, and why.
LEFT_OUT = {
    "simple": "no sample-data section",
    "dummy": "no sample-data section",
}

# Values that a text states once for every row of a table instead of drawing
# a column: table -> (words of the text that state them, {heading: value}).
# The words must still stand in the text's sample-data section, so a changed
# text cannot leave a stale value here unnoticed; None marks a value that the
# check supplies itself because the text leaves a NOT NULL link unsaid.
STATED = {
    "province": (None, {"country": "ID"}),
    "asset": ("Semua baris: salvage_value 0.00 dan depreciation_method straight_line",
              {"salvage_value": "0.00", "depreciation_method": "straight_line"}),
    "quotation_item": ("Semua baris memakai tax_percent 11.00", {"tax_percent": "11.00"}),
    "sales_order_item": ("Semua baris memakai tax_percent 11.00", {"tax_percent": "11.00"}),
    "sales_invoice_item": ("Semua baris memakai tax_code PPN12 (DPP 11/12) dengan tax_percent 12.00",
                           {"tax_code": "PPN12", "tax_percent": "12.00"}),
    "purchase_invoice": ("discount_amount header 0.00", {"discount_amount": "0.00"}),
    "purchase_invoice_item": ("Semua baris tanpa diskon (discount_percent 0.00",
                              {"discount_percent": "0.00"}),
    "goods_receipt": ("Semua contoh: warehouse WH-JKT-01, received_by rudi.hartono",
                      {"warehouse": "WH-JKT-01", "received_by": "rudi.hartono"}),
    "purchase_return": ("keluar dari warehouse WH-JKT-01", {"warehouse": "WH-JKT-01"}),
    "stock_adjustment": ("Semua contoh memakai account_code 6-1600", {"account_code": "6-1600"}),
    "journal_entry": ("Semua contoh masuk period_code 2026-05", {"period_code": "2026-05"}),
    "production_order": ("Semua contoh memakai warehouse WH-JKT-02", {"warehouse": "WH-JKT-02"}),
    "pos_session": ("Semua sesi: kasir EMP-0005 di terminal POS-BDG-01, opening_cash 500000.00",
                    {"cashier_employee": "EMP-0005", "terminal_code": "POS-BDG-01",
                     "opening_cash": "500000.00"}),
    "asset_depreciation": ("Semua baris memakai account_code 6-1400", {"account_code": "6-1400"}),
    "pos_transaction_item": ("Semua baris memakai tax_code PPN12", {"tax_code": "PPN12"}),
}

# The same for the rows of one box, where its heading says so:
# (table, number of the box among that table's boxes, from 1) -> as above.
BOX_STATED = {
    ("email_template", 2): ("Nama dan placeholder (baris bahasa id)", {"language_code": "id"}),
}

# Headers whose item rows a text says it leaves out: template -> (words of
# the text that say so, codes). Totals over items are not compared on them.
ITEMS_NOT_SHOWN = {
    "purchase_order": ("PO-202605-0006 (SKU-RM-0002 10 KG x 45000.00, tanpa PPN) tidak ditampilkan",
                       {"PO-202605-0005", "PO-202605-0006"}),
    "timesheet": ("Baris item TS-202605-0002, TS-202605-0004 dan TS-202605-0005 tidak ditampilkan",
                  {"TS-202605-0002", "TS-202605-0004", "TS-202605-0005"}),
    "petty_cash": ("rincian PC-202605-0003 di cabang Bandung tidak ditampilkan", {"PC-202605-0003"}),
}

# Columns that hold the code of another table's row without a foreign key,
# by the end of their name: a column named so, or ending in "_" and the
# name, holds a code of that table ("sales_employee_code" an employee's).
# Every such value in the samples must name a sample row of that table.
CODE_LINKS = [
    ("currency_code", "currency"), ("tax_code", "tax"), ("account_code", "chart_of_accounts"),
    ("bank_code", "bank"), ("employee_code", "employee"), ("department_code", "department"),
    ("city_code", "city"), ("country_code", "country"), ("role_code", "role"),
    ("period_code", "fiscal_period"), ("branch_code", "branch"), ("job_title_code", "job_title"),
    ("religion_code", "religion"), ("language_code", "language"), ("category_code", "category"),
    ("approved_by", "user_account"), ("posted_by", "user_account"), ("received_by", "user_account"),
    ("inspected_by", "user_account"), ("closed_by", "user_account"), ("done_by", "user_account"),
]
# Columns named like a code link that may hold codes the samples do not list.
NOT_CODE_LINKS = {
    ("country", "currency_code"): "a country names its usual currency, traded in or not",
}

# Faults of today's samples that the check reports but does not fail on, as
# (table, row code) -> what is wrong. Each must still occur: once a sample is
# corrected, its entry goes.
KNOWN_FAULTS = {}

LINE_TOTAL = "ROUND(r.quantity * r.unit_price * (1 - r.discount_percent / 100), 2)"
HEADER_DISCOUNT_SHARE = "COALESCE(h.discount_amount * r.line_total / NULLIF(h.subtotal, 0), 0)"
# A line's tax code in the tax master (t): its rate, and the ratio that turns
# the price after discounts into the DPP (11/12 for PPN12).
TAX_RATE = "(SELECT t.rate FROM tax t WHERE t.tax_code = r.tax_code)"
TAX_BASE = (f"ROUND(COALESCE((SELECT (r.line_total - {HEADER_DISCOUNT_SHARE}) * t.tax_base_numerator "
            "/ t.tax_base_denominator FROM tax t WHERE t.tax_code = r.tax_code), 0), 2)")
# Documents of today take an active code; an inactive one (PPN11) is kept for
# correcting documents of its own time.
ACTIVE_TAX_CODE = "(SELECT t.tax_code FROM tax t WHERE t.tax_code = r.tax_code AND t.is_active)"
# The effective rate on the price that documents before the invoice and
# receipts may use instead: 12% of a DPP of 11/12 is 11.00.
EFFECTIVE_RATE = ("(SELECT ROUND(t.rate * t.tax_base_numerator / t.tax_base_denominator, 2) "
                  "FROM tax t WHERE t.tax_code = r.tax_code)")
# Returns carry the PPN of the invoice they return against (PPN12): 12% of the
# DPP of 11/12 of their subtotal.
RETURN_PPN = "ROUND(ROUND(r.subtotal * 11 / 12, 2) * 12 / 100, 2)"

# Totals and rates the notes define: (table, figure, recomputed, condition).
# `figure` and `recomputed` are SQL expressions over r, the row of `table`; h
# is r's header where `table` is an item table, and ITEMS(<aggregate over i>)
# runs over the item rows of r where `table` is a header (0 when it has none).
# A rule is compared on the rows that meet `condition` (None: every row). A
# rule over items is compared only on the headers whose items the text shows:
# all of them, unless every item box names its header in its heading.
RULES = [
    # quotation, sales order, purchase order: line totals, PPN on the header
    ("quotation_item", "r.line_total", LINE_TOTAL, None),
    ("quotation", "r.subtotal", "ITEMS(SUM(i.line_total))", None),
    ("quotation", "r.tax_amount",
     "ROUND((r.subtotal - r.discount_amount) * ITEMS(MAX(i.tax_percent)) / 100, 2)", None),
    ("quotation", "r.total_amount", "r.subtotal - r.discount_amount + r.tax_amount", None),
    ("sales_order_item", "r.line_total", LINE_TOTAL, None),
    ("sales_order", "r.subtotal", "ITEMS(SUM(i.line_total))", None),
    ("sales_order", "r.tax_amount",
     "ROUND((r.subtotal - r.discount_amount) * ITEMS(MAX(i.tax_percent)) / 100, 2)", None),
    ("sales_order", "r.total_amount", "r.subtotal - r.discount_amount + r.tax_amount", None),
    ("purchase_order_item", "r.line_total", LINE_TOTAL, None),
    ("purchase_order", "r.subtotal", "ITEMS(SUM(i.line_total))", None),
    ("purchase_order", "r.tax_amount",
     "ROUND((r.subtotal - r.discount_amount) * ITEMS(MAX(i.tax_percent)) / 100, 2)", None),
    ("purchase_order", "r.total_amount", "r.subtotal - r.discount_amount + r.tax_amount", None),
    # invoices: the DPP per line after its share of the header discount, at
    # the ratio of its tax code, and PPN at the code's rate on that DPP
    ("sales_invoice_item", "r.line_total", LINE_TOTAL, None),
    ("sales_invoice_item", "r.tax_code", ACTIVE_TAX_CODE, "r.tax_code IS NOT NULL"),
    ("sales_invoice_item", "r.tax_percent", TAX_RATE, "r.tax_code IS NOT NULL"),
    ("sales_invoice_item", "r.tax_base_amount", TAX_BASE, None),
    ("sales_invoice_item", "r.tax_amount", "ROUND(r.tax_base_amount * r.tax_percent / 100, 2)", None),
    ("sales_invoice", "r.subtotal", "ITEMS(SUM(i.line_total))", None),
    ("sales_invoice", "r.tax_amount", "ITEMS(SUM(i.tax_amount))", None),
    ("sales_invoice", "r.total_amount", "r.subtotal - r.discount_amount + r.tax_amount", None),
    ("purchase_invoice_item", "r.line_total", LINE_TOTAL, None),
    ("purchase_invoice_item", "r.tax_code", ACTIVE_TAX_CODE, "r.tax_code IS NOT NULL"),
    ("purchase_invoice_item", "r.tax_percent", TAX_RATE, "r.tax_code IS NOT NULL"),
    ("purchase_invoice_item", "r.tax_base_amount", TAX_BASE, None),
    ("purchase_invoice_item", "r.tax_amount", "ROUND(r.tax_base_amount * r.tax_percent / 100, 2)",
     None),
    ("purchase_invoice", "r.subtotal", "ITEMS(SUM(i.line_total))", None),
    ("purchase_invoice", "r.tax_amount", "ITEMS(SUM(i.tax_amount))", None),
    ("purchase_invoice", "r.total_amount", "r.subtotal - r.discount_amount + r.tax_amount", None),
    # returns: PPN at the rate of the invoice returned against
    ("sales_return_item", "r.line_total", "r.quantity * r.unit_price", None),
    ("sales_return", "r.subtotal", "ITEMS(SUM(i.line_total))", None),
    ("sales_return", "r.tax_amount", RETURN_PPN, None),
    ("sales_return", "r.total_amount", "r.subtotal + r.tax_amount", None),
    ("purchase_return_item", "r.line_total", "r.quantity * r.unit_price", None),
    ("purchase_return", "r.subtotal", "ITEMS(SUM(i.line_total))", None),
    ("purchase_return", "r.tax_amount", RETURN_PPN, None),
    ("purchase_return", "r.total_amount", "r.subtotal + r.tax_amount", None),
    # cash and claims: the header is the sum of its lines; a payment pays
    # its lines less the tax withheld from them
    ("cash_receipt", "r.total_amount", "ITEMS(SUM(i.amount))", None),
    ("cash_payment_item", "r.tax_code", ACTIVE_TAX_CODE, "r.tax_code IS NOT NULL"),
    ("cash_payment_item", "r.withholding_amount", "ROUND(r.tax_base_amount * r.tax_percent / 100, 2)",
     None),
    ("cash_payment", "r.total_amount", "ITEMS(SUM(i.amount - i.withholding_amount))", None),
    ("expense_claim", "r.total_amount", "ITEMS(SUM(i.amount))", None),
    ("petty_cash", "r.total_expense", "ITEMS(SUM(i.amount))", None),
    ("petty_cash", "r.replenish_amount", "r.float_amount - r.cash_on_hand", "r.cash_on_hand > 0"),
    # payroll: gross, the PPh 21 base with the employer-paid premiums and its
    # tax rounded down to whole rupiah, deductions and net pay per employee,
    # and the totals with the employer's BPJS share
    ("payroll_item", "r.gross_salary", "r.basic_salary + r.allowance_amount + r.overtime_amount", None),
    ("payroll_item", "r.pph21_base_amount",
     "r.gross_salary + r.jkk_jkm_employer_amount + r.bpjs_kes_employer_amount", None),
    ("payroll_item", "r.pph21_amount", "FLOOR(r.pph21_base_amount * r.pph21_rate / 100)", None),
    ("payroll_item", "r.total_deductions",
     "r.jht_jp_employee_amount + r.bpjs_kes_employee_amount + r.pph21_amount + r.other_deduction_amount",
     None),
    ("payroll_item", "r.net_salary", "r.gross_salary - r.total_deductions", None),
    ("payroll", "r.total_gross", "ITEMS(SUM(i.gross_salary))", None),
    ("payroll", "r.total_deductions", "ITEMS(SUM(i.total_deductions))", None),
    ("payroll", "r.total_net", "ITEMS(SUM(i.net_salary))", None),
    ("payroll", "r.total_net", "r.total_gross - r.total_deductions", None),
    ("payroll", "r.total_employer_bpjs",
     "ITEMS(SUM(i.jht_jp_employer_amount + i.jkk_jkm_employer_amount + i.bpjs_kes_employer_amount))",
     None),
    # journal: totals of the lines, and a journal is balanced once posted
    ("journal_entry", "r.total_debit", "ITEMS(SUM(i.debit))", None),
    ("journal_entry", "r.total_credit", "ITEMS(SUM(i.credit))", None),
    ("journal_entry", "r.total_debit", "r.total_credit", "r.status <> 'draft'"),
    # point of sale: PPN per line at the effective rate of its tax code,
    # after its share of the receipt's discount
    ("pos_transaction_item", "r.line_total", "r.quantity * r.unit_price - r.discount_amount", None),
    ("pos_transaction_item", "r.tax_code", ACTIVE_TAX_CODE, "r.tax_code IS NOT NULL"),
    ("pos_transaction_item", "r.tax_percent", EFFECTIVE_RATE, "r.tax_code IS NOT NULL"),
    ("pos_transaction_item", "r.tax_amount",
     f"ROUND((r.line_total - {HEADER_DISCOUNT_SHARE}) * r.tax_percent / 100, 2)", None),
    ("pos_transaction", "r.subtotal", "ITEMS(SUM(i.line_total))", None),
    ("pos_transaction", "r.tax_amount", "ITEMS(SUM(i.tax_amount))", None),
    ("pos_transaction", "r.total_amount", "r.subtotal - r.discount_amount + r.tax_amount", None),
    ("pos_transaction", "r.change_amount", "r.paid_amount - r.total_amount", "r.paid_amount > 0"),
    ("pos_session", "r.cash_variance", "r.closing_cash - r.expected_cash", "r.closing_cash IS NOT NULL"),
    # assets, production, bookings, projects, stock, bank
    ("asset_maintenance_item", "r.line_total", "r.quantity * r.unit_cost", None),
    ("asset_maintenance", "r.total_cost", "ITEMS(SUM(i.line_total))", None),
    ("asset_depreciation", "r.closing_book_value", "r.opening_book_value - r.depreciation_amount", None),
    ("bom_item", "r.line_cost", "ROUND(r.quantity * (1 + r.scrap_percent / 100) * r.unit_cost, 2)", None),
    ("bill_of_materials", "r.standard_cost", "ROUND(ITEMS(SUM(i.line_cost)) / r.output_quantity, 2)", None),
    ("quality_check", "r.inspected_quantity", "r.passed_quantity + r.failed_quantity",
     "r.status IN ('passed', 'failed')"),
    ("reservation_item", "r.line_total", "r.quantity * r.unit_price", None),
    ("reservation", "r.total_amount", "ITEMS(SUM(i.line_total))", None),
    ("timesheet", "r.total_hours", "ITEMS(SUM(i.hours))", None),
    ("timesheet", "r.billable_hours", "ITEMS(SUM(i.hours) FILTER (WHERE i.is_billable))", None),
    ("stock_adjustment_item", "r.difference_quantity", "r.physical_quantity - r.system_quantity", None),
    ("stock_adjustment_item", "r.difference_value", "r.difference_quantity * r.unit_cost", None),
    ("stock_adjustment", "r.total_value", "ITEMS(SUM(i.difference_value))", None),
    ("bank_reconciliation", "r.adjusted_bank_balance",
     "r.statement_balance + ITEMS(SUM(CASE i.reconciling_type WHEN 'deposit_in_transit' "
     "THEN i.book_amount WHEN 'outstanding_check' THEN i.book_amount ELSE 0 END))", None),
    ("bank_reconciliation", "r.adjusted_book_balance",
     "r.book_balance + ITEMS(SUM(CASE WHEN i.reconciling_type IN ('unrecorded_receipt', "
     "'bank_interest', 'bank_charge') THEN i.bank_amount ELSE 0 END))", None),
    ("bank_reconciliation", "r.difference_amount", "r.adjusted_bank_balance - r.adjusted_book_balance",
     None),
]

# Filler of a NOT NULL column without DEFAULT that no box shows, by SQL type:
# the first value of its IN check or the lowest its CHECK allows, where it has
# one; a unique column gets the row's number appended.
FILLERS = {
    "VARCHAR": "-", "TEXT": "-", "NUMERIC": "0", "DECIMAL": "0", "INTEGER": "0", "BIGINT": "0",
    "BOOLEAN": "false", "DATE": "2026-05-20", "TIME": "00:00", "TIMESTAMP": "2026-05-20 00:00",
    "JSONB": "{}", "UUID": "a UUID made from the column",
}
EMPTY = "(kosong)"
DOCUMENT_NUMBER = re.compile(r"^([A-Z]+)-\d{6}-\d{4}$")
NAMESPACE = uuid.UUID("6f1c52d4-3f0e-4c55-9a43-0d6a0a8f1e2b")


def legend():
    """What the check fills and compares, for its output."""
    lines = [
        "Sample rows: every box table whose headings are columns of the text's tables;",
        "  a heading without '_id' names a foreign key by the code of the row it refers to;",
        f"  {EMPTY} is NULL. Columns that no box shows are filled with:",
        "  - the primary key: a UUID made from the table and the row's code;",
        "  - a column with a DEFAULT: the DEFAULT; a nullable column: NULL;",
        "  - a foreign key that the box heading names by code: that row",
        "    (\"Tabel referensi contoh data (payroll_item, PYR-202605-0001):\");",
        "  - a value the text states once for all rows (listed below): that value;",
        "  - any other NOT NULL column: the first value of its IN check or the lowest its",
        "    CHECK allows, else " + ", ".join(f"{t} {v}" for t, v in FILLERS.items())
        + "; a unique column gets the row number appended.",
    ]
    for table, (words, values) in STATED.items():
        lines.append(f"  stated for {table}: " + ", ".join(f"{c} = {v}" for c, v in values.items())
                     + (f" (\"{words}\")" if words else " (the text leaves it unsaid)"))
    for (table, box), (words, values) in BOX_STATED.items():
        lines.append(f"  stated for box {box} of {table}: "
                     + ", ".join(f"{c} = {v}" for c, v in values.items()) + f" (\"{words}\")")
    for template, (words, codes) in ITEMS_NOT_SHOWN.items():
        lines.append(f"  items left out by {template}: {', '.join(sorted(codes))} (\"{words}\")")
    return lines


# ------------------------------------------------------------------ reading

class Box:
    def __init__(self, template, table, number, heading, line, columns, rows):
        self.template = template
        self.table = table        # the SQL table the rows belong to
        self.number = number      # the box's number among the boxes of its table, from 1
        self.heading = heading    # the text line that introduces the box
        self.line = line          # line number of the box in the text, from 1
        self.columns = columns    # headings
        self.rows = rows          # [(line number, [cell or None])]


def _cells(line):
    return [c.strip() for c in line[4:-1].split("|")]


def _heading(body, start):
    """The line that introduces a box: the nearest text line above it that
    is not the note on how foreign keys are written."""
    for k in range(start - 1, max(start - 5, -1), -1):
        line = body[k]
        if line in ("--", "") or line.startswith("-- (kolom foreign key") or line.startswith("-- ("):
            continue
        return line[3:]
    return ""


def column_of(tb, heading):
    """The SQL column a box heading names, or None."""
    if tb.column(heading) is not None:
        return heading
    if heading + "_id" in tb.fk_columns():
        return heading + "_id"
    return None


def read_boxes(template, doc):
    """The boxes of a text's sample-data section that hold rows of its tables,
    and the other boxes as (line, headings, whether a sample-rows heading
    introduces it)."""
    first, last = doc.sample
    body = doc.lines[first:last + 1]
    boxes, others = [], []
    per_table = collections.Counter()
    for start, block in _box_tables(body):
        line = first + start + 1
        borders = [n for n, l in enumerate(block) if l.startswith("-- +")]
        if len(borders) < 3:
            continue
        columns = _cells(block[borders[0] + 1])
        heading = _heading(body, start)
        named = re.match(r"^Tabel referensi contoh data \(([a-z0-9_]+)[,)]", heading)
        candidates = [tb for tb in doc.tables if named and tb.name == named.group(1)] or doc.tables
        table = next((tb for tb in candidates
                      if all(column_of(tb, c) for c in columns) and len(set(columns)) == len(columns)),
                     None)
        if table is None:
            others.append((line, columns, heading.startswith("Tabel referensi contoh data")))
            continue
        rows = []
        for k in range(borders[1] + 1, borders[-1]):
            cells = [None if c == EMPTY else c for c in _cells(block[k])]
            rows.append((line + k, cells))
        per_table[table.name] += 1
        boxes.append(Box(template["name"], table, per_table[table.name], heading, line, columns, rows))
    return boxes, others


# ------------------------------------------------------------------ rows

class Row:
    def __init__(self, table, template, line):
        self.table = table          # the sql_text Table
        self.template = template    # its manifest entry
        self.line = line            # line of the row in the first box that shows it
        self.values = {}            # SQL column -> text or None, as the samples give it
        self.from_heading = set()   # foreign keys taken from the box heading
        self.pk = None
        self.label = None


def _words(text):
    return " ".join(text.split())


class Samples:
    """The sample rows of the catalog, read from every text not left out."""

    def __init__(self, cat, order):
        self.cat = cat
        self.tables = []                          # sql_text Tables in insert order
        self.rows = {}                            # table name -> [Row]
        self.boxes = {}                           # table name -> [Box]
        self.others = []                          # (template, line, headings)
        self.problems = []                        # (template name, message)
        self.ids = {}                             # (id(row), column) -> primary key it refers to
        self.filled = collections.defaultdict(dict)
        self.unlisted = []                        # document numbers no sample lists
        for name in order:
            t = cat.by_name[name]
            doc = cat.sql(t)
            if name in LEFT_OUT or doc is None or not doc.complete or not doc.sample:
                continue
            first, last = doc.sample
            section = _words(" ".join(line[2:] for line in doc.lines[first:last + 1]))
            boxes, others = read_boxes(t, doc)
            for tb in doc.tables:
                self.tables.append(tb)
                self.boxes[tb.name] = [b for b in boxes if b.table is tb]
                self.rows[tb.name] = self._rows_of(t, tb, self.boxes[tb.name], section)
                self._name_rows(tb)
            for line, columns, under_heading in others:
                # A box under a sample-rows heading, or one that begins with a
                # table's code, holds rows: a heading that is not a column is
                # a fault, not an illustration.
                if under_heading or any(columns[0] in self.code_columns(tb.name) for tb in doc.tables):
                    wrong = [c for c in columns if not any(column_of(tb, c) for tb in doc.tables)]
                    self.report(t, line, "a box of sample rows whose headings are not all columns of "
                                         f"one table of the text: {', '.join(wrong) or ', '.join(columns)}")
                else:
                    self.others.append((t, line, columns))
        self._resolve()

    def report(self, template, line, message, row=None):
        """A fault of the samples; `row` names the row it concerns, if one."""
        where = f"{template['file']}:{line}" if line else template["file"]
        key = (row.table.name, row.label) if row else None
        self.problems.append((template["name"], key, f"{where}: {message}"))

    def table(self, name):
        return next((tb for tb in self.tables if tb.name == name), None)

    # -- reading the boxes of one table into rows

    def _stated(self, t, tb, entry, section, what):
        """{column: value} of a STATED or BOX_STATED entry."""
        if entry is None:
            return {}
        words, values = entry
        if words is not None and _words(words) not in section:
            self.report(t, None, f"{what} of {tb.name} come from the words \"{words}\", which the "
                                 "sample-data section no longer holds: bring the data tables of "
                                 "tests/content/sample_rows.py up to date")
        out = {}
        for heading, value in values.items():
            column = column_of(tb, heading)
            if column is None:
                self.report(t, None, f"{what} of {tb.name} name {heading}, which is not a column")
            else:
                out[column] = value
        return out

    def _rows_of(self, t, tb, boxes, section):
        keys = [[c] for c in tb.single_uniques()]
        if tb.composite_unique():
            keys.append(tb.composite_unique()[1])
        rows, shown = [], set()
        for box in boxes:
            columns = [column_of(tb, c) for c in box.columns]
            stated = self._stated(t, tb, BOX_STATED.get((tb.name, box.number)), section,
                                  f"the values stated for box {box.number}")
            named = self._named_in_heading(tb, box, set(columns) | set(stated))
            given = set(columns) | set(stated) | set(named)
            # A later box of the same rows shows more columns; it is joined
            # to the rows above by a unique key that both show.
            key = next((k for k in keys if set(k) <= shown and set(k) <= given), None)
            for line, cells in box.rows:
                values = dict(named)
                values.update(stated)
                values.update(zip(columns, cells))
                row = None
                if key:
                    row = next((r for r in rows if all(r.values.get(c) == values[c] for c in key)), None)
                if row is None:
                    row = Row(tb, t, line)
                    rows.append(row)
                for column, value in values.items():
                    if column in row.values and row.values[column] != value:
                        self.report(t, line, f"{tb.name}.{column} is {value!r} here but "
                                             f"{row.values[column]!r} in a box above", row)
                    row.values[column] = value
                row.from_heading |= set(named)
            shown |= given
        for column, value in self._stated(t, tb, STATED.get(tb.name), section, "the values stated").items():
            for row in rows:
                row.values.setdefault(column, value)
        return rows

    def _named_in_heading(self, tb, box, given):
        """Foreign keys that the box does not show but its heading names by
        code ("(payroll_item, PYR-202605-0001)"): {column: code}."""
        tokens = re.findall(r"[A-Z0-9][A-Za-z0-9./-]*[A-Za-z0-9]", box.heading)
        named = {}
        for _, column, target, _, _, _ in tb.fks:
            if column not in given:
                code = next((token for token in tokens if self.lookup(target, token)), None)
                if code:
                    named[column] = code
        return named

    # -- codes

    def code_columns(self, table):
        """The columns whose value names a row: its one-column unique keys
        that are not foreign keys, the master code and the document number."""
        tb = self.table(table)
        columns = [c for c in tb.single_uniques() if c not in tb.fk_columns()] if tb else []
        plan = self.cat.plan
        for extra in (plan.MASTER_CODES.get(table), (plan.DOCUMENTS.get(table) or (None, None))[1]):
            if extra and extra not in columns:
                columns.append(extra)
        return columns

    def item_code(self, row):
        """An item row is named "<header code> / <line>" by the last column of
        its composite key (line_no, or employee in payroll_item)."""
        tb = row.table
        composite = tb.composite_unique()
        if not composite or not tb.fks or tb.fks[0][4] != "CASCADE":
            return None
        header, line = composite[1][0], composite[1][-1]
        if row.values.get(header) is None or row.values.get(line) is None:
            return None
        return f"{row.values[header]} / {row.values[line]}"

    def lookup(self, table, code):
        """The one sample row of `table` that `code` names, or None."""
        columns = self.code_columns(table) if table in self.rows else []
        found = [r for r in self.rows.get(table, [])
                 if any(r.values.get(c) == code for c in columns) or self.item_code(r) == code]
        return found[0] if len(found) == 1 else None

    def _name_rows(self, tb):
        """Each row's label in messages: its code, else its composite key."""
        composite = tb.composite_unique()
        for n, row in enumerate(self.rows[tb.name], 1):
            key = [row.values.get(c) for c in composite[1]] if composite else [None]
            row.label = self.item_code(row) or next(
                (row.values[c] for c in self.code_columns(tb.name) if row.values.get(c)),
                " / ".join(key) if None not in key else f"row {n}")
            row.pk = str(uuid.uuid5(NAMESPACE, f"{tb.name}/{n}/{row.label}"))

    def _resolve(self):
        for tb in self.tables:
            for row in self.rows[tb.name]:
                for _, column, target, _, _, _ in tb.fks:
                    code = row.values.get(column)
                    if code is None:
                        continue
                    found = self.lookup(target, code)
                    if found is not None:
                        self.ids[(id(row), column)] = found.pk
                        continue
                    owner = self.cat.owner.get(target)
                    if target not in self.rows:
                        why = (f"the samples of {owner} are left out of this check" if owner in LEFT_OUT
                               else f"{owner} shows no sample rows")
                    else:
                        same = sum(1 for r in self.rows[target]
                                   if code in [r.values.get(c) for c in self.code_columns(target)])
                        why = (f"{same} sample rows of {target} have this code" if same
                               else f"no sample row of {target} has this code")
                    self.report(row.template, row.line, f"{tb.name} {row.label}: {column[:-3]} {code}: {why}",
                                row)
        for tb in self.tables:
            links = [(c.name, target) for c in tb.columns for suffix, target in CODE_LINKS
                     if ((c.name == suffix and target != tb.name) or c.name.endswith("_" + suffix))
                     and (tb.name, c.name) not in NOT_CODE_LINKS]
            for row in self.rows[tb.name]:
                for column, target in links:
                    code = row.values.get(column)
                    if code is not None and target in self.rows and self.lookup(target, code) is None:
                        self.report(row.template, row.line, f"{tb.name} {row.label}: {column} {code}: no "
                                                            f"sample row of {target} has this code", row)
                self._check_document_numbers(tb, row)

    def _check_document_numbers(self, tb, row):
        """Document numbers that a row quotes outside a foreign key (a source
        document, a reference, a journal) and that no sample of their kind
        lists. A sample may quote a document it does not show, so these are
        listed in the output, not failed; a quote that the samples' story
        rests on belongs among the samples of its kind."""
        kinds = {prefix: table for table, (prefix, number, _) in self.cat.plan.DOCUMENTS.items()
                 if prefix and number}
        for column, value in row.values.items():
            m = DOCUMENT_NUMBER.match(value or "")
            if not m or column in tb.fk_columns() or kinds.get(m.group(1)) not in self.rows:
                continue
            target = kinds[m.group(1)]
            if self.lookup(target, value) is None:
                self.unlisted.append(f"{row.template['file']}:{row.line}: {tb.name} {row.label}: "
                                     f"{column} {value}")

    # -- what is inserted

    def shown(self, table):
        """Columns that every row of the table takes from the samples."""
        rows = self.rows.get(table, [])
        return set.intersection(*(set(r.values) for r in rows)) if rows else set()

    def insert_values(self, row, number):
        """(columns, SQL literals) of one row with its fillers, or None when
        it cannot be inserted (the reason is reported)."""
        tb = row.table
        fk_columns = tb.fk_columns()
        columns, literals = [], []
        for c in tb.columns:
            if c.pk:
                value = row.pk
            elif c.name in row.values:
                value = row.values[c.name]
                if value is not None and c.name in fk_columns:
                    value = self.ids.get((id(row), c.name))
                    if value is None:
                        return None
            elif c.default is not None or not c.notnull:
                continue
            elif c.name in fk_columns:
                self.report(row.template, row.line, f"{tb.name} {row.label}: {c.name[:-3]} is a NOT NULL "
                                                    "foreign key that no box shows and the text does "
                                                    "not state", row)
                return None
            else:
                value = self.filler(tb, c)
                self.filled[tb.name][c.name] = value + (" + row number" if c.name in tb.single_uniques()
                                                        else "")
                if c.name in tb.single_uniques():
                    value += str(number)
            columns.append(c.name)
            literals.append("NULL" if value is None else "'" + value.replace("'", "''") + "'")
        return columns, literals

    def filler(self, tb, c):
        for _, rule, _ in tb.checks:
            if rule["field"] == c.name:
                if "in" in rule:
                    return rule["in"][0]
                if "gt" in rule:
                    return str(rule["gt"] + 1)
                if "gte" in rule:
                    return str(rule["gte"])
        base = re.match(r"[A-Z]+", c.type).group(0)
        if base == "UUID":
            return str(uuid.uuid5(NAMESPACE, f"{tb.name}.{c.name}"))
        return FILLERS[base]


# ------------------------------------------------------------------ checking

PSQL_ERROR = re.compile(r"^psql:.*?:(\d+): ERROR:  (.*)$")


def insert_rows(samples, server, path):
    """Inserts every row, one statement a line, in foreign-key order.
    Returns (rows inserted, rows in all, rows refused only because a row they
    refer to was refused)."""
    script = ["\\set ON_ERROR_STOP 0"]
    at, refused = {}, set()
    for tb in samples.tables:
        for number, row in _reference_order(samples, tb):
            values = samples.insert_values(row, number)
            if values is None:
                refused.add(row.pk)
                continue
            at[len(script) + 1] = row
            script.append(f"INSERT INTO {tb.name} ({', '.join(values[0])}) VALUES ({', '.join(values[1])});")
    with open(path, "w", encoding="utf-8") as f:
        f.write("\n".join(script) + "\n")
    _, _, err = server.psql("catalog", file=path)
    errors, current = {}, None
    for line in err.splitlines():
        m = PSQL_ERROR.match(line)
        if m:
            current = int(m.group(1))
            errors[current] = m.group(2)
        elif current in errors and line.startswith("DETAIL:  ") and "Failing row" not in line:
            errors[current] += " (" + line[9:] + ")"
    total = sum(len(rows) for rows in samples.rows.values())
    following = 0
    for n in sorted(at):
        row = at[n]
        if n not in errors:
            continue
        refers = {samples.ids.get((id(row), c)) for c in row.table.fk_columns()}
        if "foreign key" in errors[n] and refers & refused:
            following += 1
        else:
            samples.report(row.template, row.line, f"{row.table.name} {row.label}: PostgreSQL refuses "
                                                   f"the row: {errors[n]}", row)
        refused.add(row.pk)
    return total - len(refused), total, following


def _reference_order(samples, tb):
    """(number, row) of a table, a row that another row of the same table
    refers to (a reversed journal, a parent account) first."""
    rows = list(enumerate(samples.rows[tb.name], 1))
    own = [fk[1] for fk in tb.fks if fk[2] == tb.name]
    if not own:
        return rows
    by_pk = {row.pk: (n, row) for n, row in rows}
    out, placed = [], set()

    def place(n, row, path):
        if row.pk in placed or row.pk in path:
            return
        for column in own:
            parent = by_pk.get(samples.ids.get((id(row), column)))
            if parent:
                place(*parent, path | {row.pk})
        placed.add(row.pk)
        out.append((n, row))

    for n, row in rows:
        place(n, row, set())
    return out


def _used(text):
    return re.findall(r"\b([rhi])\.([a-z0-9_]+)", text)


def _expand_items(text, item, key):
    """ITEMS(<aggregate>) as a subquery over the item rows of r."""
    out = ""
    while "ITEMS(" in text:
        start = text.index("ITEMS(")
        depth, k = 0, start + 5
        while True:
            depth += {"(": 1, ")": -1}.get(text[k], 0)
            if depth == 0:
                break
            k += 1
        out += (text[:start] + f"(SELECT COALESCE({text[start + 6:k]}, 0) FROM {item} i "
                f"WHERE i.{key} = r.{key})")
        text = text[k + 1:]
    return out + text


def compare_rule(samples, server, rule):
    """(rows compared, [(row key or None, problem)], why it was not compared
    or None)."""
    table, figure, recomputed, condition = rule
    cat = samples.cat
    template = cat.by_name[cat.owner[table]]
    if table not in samples.rows:
        return 0, [], "the text is left out"
    tables = template["tables"]
    names = {"r": table, "h": tables[0], "i": tables[-1]}
    text = " ".join(x for x in (figure, recomputed, condition) if x)
    unknown = sorted({f"{a}.{c}" for a, c in _used(text)
                      if samples.table(names[a]) is None or samples.table(names[a]).column(c) is None})
    if unknown:
        return 0, [(None, f"{template['file']}: the rule {figure} = {recomputed} names "
                          f"{', '.join(unknown)}, which {table} and its header or items do not have: "
                          "bring RULES in tests/content/sample_rows.py up to date")], None
    hidden = sorted({f"{names[a]}.{c}" for a, c in _used(text) if c not in samples.shown(names[a])})
    if hidden:
        return 0, [], "the samples do not show " + ", ".join(hidden)
    rows = {row.pk: row for row in samples.rows[table]}
    covered = set(rows)
    pk = samples.table(table).columns[0].name
    if "ITEMS(" in text:
        items = samples.rows.get(tables[-1], [])
        if not items:
            return 0, [], f"the samples show no {tables[-1]} rows"
        if all(pk in r.from_heading for r in items):
            covered = {samples.ids.get((id(r), pk)) for r in items}
        left_out = ITEMS_NOT_SHOWN.get(template["name"], (None, set()))[1]
        covered = {k for k in covered if k in rows and rows[k].label not in left_out}
    join = ""
    if table != tables[0]:
        header_pk = samples.table(tables[0]).columns[0].name
        join = f" JOIN {tables[0]} h ON h.{header_pk} = r.{header_pk}"
    f, c = (_expand_items(x, tables[-1], pk) for x in (figure, recomputed))
    sql = (f"SELECT r.{pk}, ({f})::text, ({c})::text, ({f}) IS DISTINCT FROM ({c}) FROM {table} r{join}"
           + (f" WHERE {condition}" if condition else ""))
    ok, out, err = server.psql("catalog", sql)
    if not ok:
        return 0, [(None, f"{template['file']}: the rule {figure} = {recomputed} cannot run: {err}")], None
    problems, compared = [], 0
    for line in out.splitlines():
        key, got, want, differs = line.split("|")
        if key not in covered:
            continue
        compared += 1
        if differs == "t":
            row = rows[key]
            problems.append(((table, row.label),
                             f"{template['file']}:{row.line}: {table} {row.label}: {figure[2:]} is {got}, "
                             f"but {recomputed} gives {want or 'NULL'}"))
    return compared, problems, None


def check(cat, server, order, selected, scratch):
    """Loads the samples and compares the totals; returns (problems, report
    lines). Problems are kept for the selected templates only."""
    samples = Samples(cat, order)
    for name, (words, _) in ITEMS_NOT_SHOWN.items():
        doc = cat.sql(cat.by_name[name])
        first, last = doc.sample
        if _words(words) not in _words(" ".join(line[2:] for line in doc.lines[first:last + 1])):
            samples.report(cat.by_name[name], None, f"ITEMS_NOT_SHOWN rests on the words \"{words}\", "
                                                    "which the sample-data section no longer holds: bring "
                                                    "it up to date in tests/content/sample_rows.py")
    report = legend()
    inserted, total, following = insert_rows(samples, server, scratch)
    texts = {b.template for boxes in samples.boxes.values() for b in boxes}
    report.append(f"rows inserted: {inserted} of {total}, from "
                  f"{sum(len(b) for b in samples.boxes.values())} boxes in {len(texts)} texts"
                  + (f"; {following} refused only because a row they refer to was" if following else ""))
    for table, columns in samples.filled.items():
        report.append(f"  filled in {table}: " + ", ".join(f"{c} = {v}" for c, v in columns.items()))
    for t, line, columns in samples.others:
        report.append(f"  not rows of a table (a note's illustration): {t['file']}:{line} "
                      f"({', '.join(columns)})")
    report.append("texts left out: " + ", ".join(f"{n} ({why})" for n, why in LEFT_OUT.items()))
    if samples.unlisted:
        report.append("document numbers quoted that no sample of their kind lists (not failed):")
        report += ["  " + line for line in samples.unlisted]
    found = list(samples.problems)
    report.append("totals recomputed (RULES):")
    for rule in RULES:
        table, figure, recomputed, condition = rule
        compared, faults, why = compare_rule(samples, server, rule)
        what = f"{table}: {figure[2:]} = {recomputed}" + (f" where {condition}" if condition else "")
        report.append(f"  {'not compared: ' if why else f'{compared} rows: '}{what}"
                      + (f" ({why})" if why else ""))
        found += [(cat.owner[table], key, message) for key, message in faults]
    problems, seen = [], set()
    for name, key, message in found:
        if name not in selected:
            continue
        if key in KNOWN_FAULTS:
            seen.add(key)
            report.append(f"known fault, not failing ({KNOWN_FAULTS[key]}): {message}")
        else:
            problems.append(message)
    for key, what in KNOWN_FAULTS.items():
        if key not in seen and cat.owner.get(key[0]) in selected:
            problems.append(f"{cat.by_name[cat.owner[key[0]]]['file']}: {key[0]} {key[1]} is listed in "
                            f"KNOWN_FAULTS ({what}) but the check no longer finds it: remove the entry")
    return problems, report
