#!/usr/bin/env python3
"""The catalog's plan: every template with its tables, foreign keys, manifest
references, domains, description and size targets.

templates.json is generated from this file (write_manifest.py), and the
content checks hold every text to its foreign keys, composite keys, numbers
and statuses; the guide's tables (print_guide_tables.py) are measured from
the texts, so the manifest, the texts and the guide cannot drift apart.
"""

DOMAINS = [
    ("generic", "Generic", "Generic & Core"),
    ("erp", "Enterprise Resource Planning", "Generic & Core"),
    ("finance", "Finance & Accounting", "Generic & Core"),
    ("hr", "Human Resources", "Generic & Core"),
    ("iam", "Identity & Access Management", "Generic & Core"),
    ("workflow", "Workflow Engine", "Generic & Core"),
    ("i18n", "Internationalization", "Generic & Core"),
    ("dms", "Document Management System", "Generic & Core"),
    ("crm", "Customer Relationship Management", "Customer & Sales"),
    ("e-commerce", "Electronic Commerce", "Customer & Sales"),
    ("b2b", "Business-to-Business", "Customer & Sales"),
    ("pos", "Point of Sale", "Customer & Sales"),
    ("retail", "Retail", "Customer & Sales"),
    ("f-and-b", "Food & Beverage", "Customer & Sales"),
    ("wms", "Warehouse Management System", "Inventory & Manufacturing"),
    ("inventory", "Inventory Management", "Inventory & Manufacturing"),
    ("manufacturing", "Manufacturing", "Inventory & Manufacturing"),
    ("cmms", "Computerized Maintenance Management", "Inventory & Manufacturing"),
    ("hospitality", "Hospitality", "Industry-Specific"),
    ("healthcare", "Healthcare", "Industry-Specific"),
    ("clinic", "Clinic", "Industry-Specific"),
    ("beauty", "Beauty & Wellness", "Industry-Specific"),
    ("sports", "Sports & Recreation", "Industry-Specific"),
    ("workspace", "Co-Working / Workspace", "Industry-Specific"),
    ("project-management", "Project Management", "Professional Services"),
    ("consulting", "Consulting", "Professional Services"),
    ("it-services", "IT Services", "Professional Services"),
    ("office", "Office", "Office & Public"),
    ("reception", "Reception", "Office & Public"),
    ("government", "Government", "Office & Public"),
]

CATEGORIES = [("master-data", "Master Data"), ("transactional", "Transactional")]
PATTERNS = [("single-table", "Single Table"), ("master-detail", "Master-Detail (Header + Items)")]

SECTIONS = [
    ("basic", "Template Dasar", "master-data"),
    ("geographic", "Lokasi Geografis", "master-data"),
    ("currency-tax", "Mata Uang dan Pajak", "master-data"),
    ("accounting", "Akunting", "master-data"),
    ("payment-banking", "Pembayaran dan Bank", "master-data"),
    ("org-hr", "Organisasi dan Kepegawaian", "master-data"),
    ("business-partners", "Mitra Bisnis", "master-data"),
    ("auth-access", "Autentikasi dan Akses", "master-data"),
    ("classification", "Klasifikasi", "master-data"),
    ("product-inventory", "Produk dan Inventory", "master-data"),
    ("demographics", "Demografi dan Lokalisasi", "master-data"),
    ("document-status", "Dokumen dan Status", "master-data"),
    ("reception-guest", "Resepsionis dan Tamu", "master-data"),
    ("asset", "Aset", "master-data"),
    ("system-config", "Konfigurasi Sistem", "master-data"),
    ("communication-calendar", "Komunikasi dan Kalender", "master-data"),
    ("pre-sales", "Pre-Sales / Penawaran", "transactional"),
    ("sales-cycle", "Siklus Penjualan", "transactional"),
    ("purchase-cycle", "Siklus Pembelian", "transactional"),
    ("inventory-ops", "Operasi Inventory", "transactional"),
    ("cash-management", "Cash Management", "transactional"),
    ("hr-ops", "HR Operasional", "transactional"),
    ("accounting-claim", "Akunting dan Klaim", "transactional"),
    ("production", "Production / Manufacturing", "transactional"),
    ("pos", "Point of Sale Retail", "transactional"),
    ("asset-mgmt", "Asset Management", "transactional"),
    ("reservation-booking", "Reservasi dan Booking", "transactional"),
    ("project-mgmt", "Project Management", "transactional"),
    ("audit-log", "Audit dan Log", "transactional"),
    ("marketing-promo", "Marketing dan Promo", "transactional"),
    ("customer-service", "Layanan Pelanggan", "transactional"),
    ("finance-advanced", "Finance Advanced", "transactional"),
    ("workflow-approval", "Workflow dan Approval", "transactional"),
]

# Primary keys that do not follow "<table>_id".
PK_EXCEPTIONS = {"chart_of_accounts": "account_id", "visitors": "visitor_id"}

# Short forms of table names used in constraint and index names.
SHORT_NAMES = {
    "bill_of_materials": "bom",
    "leave_request": "leave",
    "cash_drawer_movement": "cash_drawer",
    "notification_setting": "notification",
}


def pk_of(table):
    return PK_EXCEPTIONS.get(table, table + "_id")


def short_of(table):
    return SHORT_NAMES.get(table, table)


# A foreign key: (column, target table, NOT NULL?). The target column is the
# target's primary key, the delete rule RESTRICT, except where noted.
def fk(column, target, notnull=True):
    return (column, target, notnull)


# Each template: name, section, tables, foreign keys per table (the item
# table's key to its header is implied), references, domains, description,
# and size targets per table: (fields, indexes, checks, composite unique).
#
# references: list of (column, "table.column").
T = []


def template(name, section, domains, description, tables, references, sample_lines=None):
    T.append(dict(name=name, section=section, domains=domains, description=description,
                  tables=tables, references=references, sample_lines=sample_lines))


def table(name, fields, indexes, checks, unique=None, fks=()):
    """unique: the composite unique key (list of columns) or None."""
    return dict(name=name, fields=fields, indexes=indexes, checks=checks, unique=unique,
                fks=list(fks))


def ref(column, target):
    return (column, target)


# ---------------------------------------------------------------- master data
template("simple", "basic", ["generic"],
         "Template skeleton minimal untuk lookup table",
         [table("simple", 9, 1, 0)], [])
template("dummy", "basic", ["generic"],
         "Tabel dummy dengan semua tipe data untuk uji coba ORM",
         [table("dummy", 17, 0, 0)], [])
template("country", "geographic", ["generic", "erp"],
         "Master negara dengan kode ISO 3166 dan kode telepon",
         [table("country", 13, 2, 1)], [])
template("province", "geographic", ["generic", "erp"],
         "Master provinsi dengan kode wilayah Kemendagri",
         [table("province", 11, 1, 1, ["country_id", "province_code"], [fk("country_id", "country")])],
         [ref("country_id", "country.country_id")])
template("city", "geographic", ["generic", "erp"],
         "Master kota dan kabupaten dengan kode wilayah",
         [table("city", 12, 1, 2, ["province_id", "city_type", "city_name"], [fk("province_id", "province")])],
         [ref("province_id", "province.province_id")])
template("currency", "currency-tax", ["generic", "erp", "finance"],
         "Master mata uang ISO 4217 dengan simbol dan kurs",
         [table("currency", 13, 1, 3)], [])
template("tax", "currency-tax", ["erp", "finance", "pos"],
         "Master pajak (PPN, PPh 21, PPh 23) dengan tarif",
         [table("tax", 15, 2, 3)], [])
template("chart_of_accounts", "accounting", ["erp", "finance"],
         "Bagan akun (Chart of Accounts) berjenjang",
         [table("chart_of_accounts", 16, 3, 3)], [])
template("bank", "payment-banking", ["erp", "finance"],
         "Master bank dengan kode bank BI dan kode SWIFT",
         [table("bank", 12, 2, 0)], [])
template("payment_method", "payment-banking", ["erp", "finance", "pos", "e-commerce"],
         "Master metode pembayaran: tunai, transfer, kartu, QRIS",
         [table("payment_method", 15, 2, 3)], [])
template("company", "org-hr", ["generic", "erp"],
         "Master perusahaan (legal entity) dengan NPWP dan alamat",
         [table("company", 20, 1, 0)], [])
template("branch", "org-hr", ["generic", "erp", "hr"],
         "Master cabang atau lokasi operasional per perusahaan",
         [table("branch", 17, 3, 1, None, [fk("company_id", "company")])],
         [ref("company_id", "company.company_id")])
template("department", "org-hr", ["erp", "hr"],
         "Master departemen atau divisi dengan kode cost center",
         [table("department", 12, 2, 0)], [])
template("job_title", "org-hr", ["erp", "hr"],
         "Master jabatan dengan level, grade dan rentang gaji",
         [table("job_title", 14, 3, 3)], [])
template("employee", "org-hr", ["erp", "hr"],
         "Master karyawan: data pribadi, NIK, NPWP, jabatan, departemen dan status kepegawaian",
         [table("employee", 28, 5, 4)],
         [ref("department_id", "department.department_id"),
          ref("job_title_id", "job_title.job_title_id")])
template("customer", "business-partners", ["erp", "crm", "e-commerce", "pos"],
         "Master customer (perorangan/perusahaan) dengan NPWP, limit kredit dan termin pembayaran",
         [table("customer", 24, 5, 4)], [])
template("supplier", "business-partners", ["erp", "finance", "wms"],
         "Master supplier/vendor dengan NPWP dan rekening bank",
         [table("supplier", 22, 4, 3)], [])
template("contact", "business-partners", ["crm", "erp"],
         "Kontak person (PIC) milik customer atau supplier",
         [table("contact", 17, 4, 2)], [])
template("user_account", "auth-access", ["generic", "iam", "hr"],
         "Akun login aplikasi dengan password hash dan role",
         [table("user_account", 18, 4, 2)],
         [ref("role_code", "role.role_code"), ref("employee_code", "employee.employee_code")])
template("role", "auth-access", ["generic", "iam"],
         "Master role untuk otorisasi berbasis peran (RBAC)",
         [table("role", 11, 1, 0)], [])
template("category", "classification", ["erp", "e-commerce", "pos"],
         "Kategori produk berjenjang dengan kode induk",
         [table("category", 13, 2, 2)], [])
template("brand", "classification", ["e-commerce", "retail", "pos"],
         "Master merek produk dengan negara asal dan logo",
         [table("brand", 11, 1, 0)], [])
template("product", "product-inventory", ["erp", "e-commerce", "pos", "inventory"],
         "Master produk/SKU dengan kategori, merek, satuan dasar, harga jual, barcode dan stok minimum",
         [table("product", 26, 6, 4, None,
                [fk("category_id", "category"), fk("brand_id", "brand", False),
                 fk("base_uom_id", "uom")])],
         [ref("category_id", "category.category_id"), ref("brand_id", "brand.brand_id"),
          ref("uom_id", "uom.uom_id")])
template("uom", "product-inventory", ["erp", "inventory", "wms"],
         "Master satuan ukur (Unit of Measure): PCS, BOX, KG",
         [table("uom", 12, 1, 2)], [])
template("warehouse", "product-inventory", ["erp", "wms", "inventory"],
         "Master gudang per cabang dengan tipe dan kapasitas",
         [table("warehouse", 16, 3, 2, None, [fk("branch_id", "branch")])],
         [ref("branch_id", "branch.branch_id")])
template("religion", "demographics", ["generic", "hr"],
         "Master agama untuk data karyawan dan customer",
         [table("religion", 10, 1, 0)], [])
template("language", "demographics", ["generic", "i18n"],
         "Master bahasa ISO 639-1 dan locale untuk lokalisasi",
         [table("language", 11, 1, 0)], [])
template("document_type", "document-status", ["dms"],
         "Master tipe dokumen dengan prefix dan format penomoran",
         [table("document_type", 14, 2, 3)], [])
template("status_master", "document-status", ["workflow"],
         "Master status dokumen per modul untuk workflow",
         [table("status_master", 14, 2, 2, ["module_code", "status_code"])], [])
template("visitors", "reception-guest", ["reception", "office", "government"],
         "Master data pengunjung kantor dengan identitas dan instansi",
         [table("visitors", 16, 4, 2)], [])
template("guest_book", "reception-guest", ["reception", "office"],
         "Buku tamu dengan waktu masuk/keluar dan tujuan kunjungan",
         [table("guest_book", 16, 4, 2, None, [fk("visitor_id", "visitors")])],
         [ref("visitor_id", "visitors.visitor_id")])
template("asset", "asset", ["erp", "cmms", "finance"],
         "Master aset tetap dengan nilai perolehan dan metode penyusutan",
         [table("asset", 22, 5, 4)], [])
template("app_setting", "system-config", ["generic"],
         "Pengaturan aplikasi key-value per modul",
         [table("app_setting", 13, 1, 0)], [])
template("system_config", "system-config", ["generic", "erp"],
         "Konfigurasi sistem per environment server",
         [table("system_config", 14, 2, 2, ["environment", "config_key"])], [])
template("feature_flag", "system-config", ["generic", "e-commerce"],
         "Feature flag untuk rilis fitur bertahap per environment",
         [table("feature_flag", 14, 2, 3)], [])
template("email_template", "communication-calendar", ["crm", "e-commerce"],
         "Template email notifikasi dengan placeholder",
         [table("email_template", 14, 2, 1, ["template_code", "language_code"])], [])
template("notification_setting", "communication-calendar", ["generic", "iam"],
         "Preferensi notifikasi per user, event dan kanal",
         [table("notification_setting", 12, 1, 2, ["user_account_id", "event_code", "channel"],
                [fk("user_account_id", "user_account")])],
         [ref("user_account_id", "user_account.user_account_id")])
template("holiday", "communication-calendar", ["hr"],
         "Kalender libur nasional dan cuti bersama",
         [table("holiday", 11, 2, 1)], [])
template("fiscal_period", "communication-calendar", ["erp", "finance"],
         "Periode fiskal bulanan dengan status buka/tutup buku",
         [table("fiscal_period", 14, 2, 3, ["fiscal_year", "period_month"])], [])

# -------------------------------------------------------------- transactional
def doc(name, section, domains, description, header_fields, header_idx, header_chk, header_fks,
        item_name, item_fields, item_idx, item_chk, item_fks, references, item_unique=None,
        header_unique=None):
    item_unique = item_unique or [pk_of(name), "line_no"]
    template(name, section, domains, description,
             [table(name, header_fields, header_idx, header_chk, header_unique, header_fks),
              table(item_name, item_fields, item_idx, item_chk, item_unique, item_fks)],
             references)


def single(name, section, domains, description, fields, idx, chk, fks, references, unique=None):
    template(name, section, domains, description,
             [table(name, fields, idx, chk, unique, fks)], references)


PRODUCT_UOM = [fk("product_id", "product"), fk("uom_id", "uom")]

doc("quotation", "pre-sales", ["erp", "crm", "b2b"],
    "Penawaran harga ke customer dengan item, diskon dan PPN",
    22, 5, 4, [fk("customer_id", "customer"), fk("sales_employee_id", "employee", False)],
    "quotation_item", 16, 2, 3, PRODUCT_UOM,
    [ref("customer_id", "customer.customer_id"), ref("sales_employee_id", "employee.employee_id"),
     ref("currency_code", "currency.currency_code"), ref("product_id", "product.product_id")])
doc("sales_order", "sales-cycle", ["erp", "e-commerce", "pos"],
    "Pesanan penjualan (Sales Order) dari customer dengan item, harga, diskon dan pajak",
    24, 6, 4, [fk("customer_id", "customer"), fk("quotation_id", "quotation", False),
               fk("warehouse_id", "warehouse")],
    "sales_order_item", 16, 2, 3, PRODUCT_UOM,
    [ref("customer_id", "customer.customer_id"), ref("quotation_id", "quotation.quotation_id"),
     ref("warehouse_id", "warehouse.warehouse_id"), ref("currency_code", "currency.currency_code"),
     ref("product_id", "product.product_id")])
doc("delivery_order", "sales-cycle", ["erp", "wms", "e-commerce"],
    "Surat jalan pengiriman barang berdasarkan Sales Order",
    20, 5, 2, [fk("sales_order_id", "sales_order"), fk("warehouse_id", "warehouse")],
    "delivery_order_item", 13, 4, 2,
    [fk("sales_order_item_id", "sales_order_item", False)] + PRODUCT_UOM,
    [ref("sales_order_id", "sales_order.sales_order_id"),
     ref("warehouse_id", "warehouse.warehouse_id"), ref("product_id", "product.product_id")])
doc("sales_invoice", "sales-cycle", ["erp", "finance", "crm", "e-commerce"],
    "Faktur penjualan dengan PPN dan jatuh tempo",
    24, 6, 4, [fk("customer_id", "customer"), fk("sales_order_id", "sales_order", False)],
    "sales_invoice_item", 16, 3, 4, PRODUCT_UOM,
    [ref("customer_id", "customer.customer_id"), ref("sales_order_id", "sales_order.sales_order_id"),
     ref("currency_code", "currency.currency_code"), ref("tax_code", "tax.tax_code"),
     ref("product_id", "product.product_id")])
doc("sales_return", "sales-cycle", ["erp", "e-commerce", "pos", "wms"],
    "Retur penjualan atas faktur beserta alasan retur",
    18, 5, 3, [fk("sales_invoice_id", "sales_invoice"), fk("warehouse_id", "warehouse")],
    "sales_return_item", 14, 2, 3, PRODUCT_UOM,
    [ref("sales_invoice_id", "sales_invoice.sales_invoice_id"),
     ref("warehouse_id", "warehouse.warehouse_id"), ref("product_id", "product.product_id")])
doc("purchase_order", "purchase-cycle", ["erp", "inventory", "finance"],
    "Pesanan pembelian (Purchase Order) ke supplier",
    22, 5, 4, [fk("supplier_id", "supplier"), fk("warehouse_id", "warehouse")],
    "purchase_order_item", 15, 2, 4, PRODUCT_UOM,
    [ref("supplier_id", "supplier.supplier_id"), ref("warehouse_id", "warehouse.warehouse_id"),
     ref("currency_code", "currency.currency_code"), ref("product_id", "product.product_id")])
doc("goods_receipt", "purchase-cycle", ["erp", "wms", "inventory"],
    "Penerimaan barang dari supplier berdasarkan Purchase Order",
    18, 5, 2, [fk("purchase_order_id", "purchase_order"), fk("warehouse_id", "warehouse")],
    "goods_receipt_item", 14, 4, 3,
    [fk("purchase_order_item_id", "purchase_order_item", False)] + PRODUCT_UOM,
    [ref("purchase_order_id", "purchase_order.purchase_order_id"),
     ref("warehouse_id", "warehouse.warehouse_id"), ref("product_id", "product.product_id")])
doc("purchase_invoice", "purchase-cycle", ["erp", "finance"],
    "Faktur pembelian dari supplier dengan PPN masukan",
    23, 4, 4, [fk("supplier_id", "supplier"), fk("purchase_order_id", "purchase_order", False)],
    "purchase_invoice_item", 16, 3, 4, PRODUCT_UOM,
    [ref("supplier_id", "supplier.supplier_id"),
     ref("purchase_order_id", "purchase_order.purchase_order_id"),
     ref("currency_code", "currency.currency_code"), ref("tax_code", "tax.tax_code"),
     ref("product_id", "product.product_id")],
    header_unique=["supplier_id", "supplier_invoice_number"])
doc("purchase_return", "purchase-cycle", ["erp", "wms", "finance"],
    "Retur pembelian ke supplier untuk barang rusak",
    17, 5, 2, [fk("goods_receipt_id", "goods_receipt"), fk("warehouse_id", "warehouse")],
    "purchase_return_item", 13, 3, 3, PRODUCT_UOM,
    [ref("goods_receipt_id", "goods_receipt.goods_receipt_id"),
     ref("warehouse_id", "warehouse.warehouse_id"), ref("product_id", "product.product_id")])
doc("stock_inbound", "inventory-ops", ["wms", "inventory", "erp"],
    "Barang masuk gudang di luar pembelian",
    15, 5, 2, [fk("warehouse_id", "warehouse")],
    "stock_inbound_item", 13, 4, 3, PRODUCT_UOM,
    [ref("warehouse_id", "warehouse.warehouse_id"), ref("product_id", "product.product_id"),
     ref("uom_id", "uom.uom_id")])
doc("stock_outbound", "inventory-ops", ["wms", "inventory", "erp"],
    "Barang keluar gudang di luar penjualan",
    15, 5, 2, [fk("warehouse_id", "warehouse")],
    "stock_outbound_item", 12, 3, 2, PRODUCT_UOM,
    [ref("warehouse_id", "warehouse.warehouse_id"), ref("product_id", "product.product_id"),
     ref("uom_id", "uom.uom_id")])
doc("stock_transfer", "inventory-ops", ["wms", "inventory", "erp"],
    "Transfer stok antar gudang dengan status kirim dan terima",
    16, 4, 2, [fk("warehouse_from_id", "warehouse"), fk("warehouse_to_id", "warehouse")],
    "stock_transfer_item", 13, 3, 3, PRODUCT_UOM,
    [ref("warehouse_id", "warehouse.warehouse_id"), ref("product_id", "product.product_id"),
     ref("uom_id", "uom.uom_id")])
doc("stock_adjustment", "inventory-ops", ["wms", "inventory", "erp"],
    "Penyesuaian stok hasil stock opname",
    16, 4, 2, [fk("warehouse_id", "warehouse")],
    "stock_adjustment_item", 14, 2, 2, PRODUCT_UOM,
    [ref("warehouse_id", "warehouse.warehouse_id"), ref("account_code", "chart_of_accounts.account_code"),
     ref("product_id", "product.product_id"), ref("uom_id", "uom.uom_id")])
doc("cash_receipt", "cash-management", ["finance", "erp", "pos", "e-commerce"],
    "Penerimaan kas/bank dengan alokasi ke faktur penjualan",
    17, 6, 3, [fk("customer_id", "customer", False), fk("payment_method_id", "payment_method")],
    "cash_receipt_item", 12, 2, 2, [fk("sales_invoice_id", "sales_invoice", False)],
    [ref("customer_id", "customer.customer_id"),
     ref("payment_method_id", "payment_method.payment_method_id"),
     ref("currency_code", "currency.currency_code"),
     ref("sales_invoice_id", "sales_invoice.sales_invoice_id")])
doc("cash_payment", "cash-management", ["finance", "erp"],
    "Pengeluaran kas/bank dengan alokasi ke faktur pembelian",
    17, 6, 3, [fk("supplier_id", "supplier", False), fk("payment_method_id", "payment_method")],
    "cash_payment_item", 12, 2, 2, [fk("purchase_invoice_id", "purchase_invoice", False)],
    [ref("supplier_id", "supplier.supplier_id"),
     ref("payment_method_id", "payment_method.payment_method_id"),
     ref("currency_code", "currency.currency_code"),
     ref("purchase_invoice_id", "purchase_invoice.purchase_invoice_id")])
single("attendance", "hr-ops", ["hr", "erp"],
       "Absensi harian karyawan dengan jam masuk, pulang dan lembur",
       17, 3, 3, [fk("employee_id", "employee")], [ref("employee_id", "employee.employee_id")],
       ["employee_id", "attendance_date"])
single("leave_request", "hr-ops", ["hr", "workflow"],
       "Pengajuan cuti karyawan dengan persetujuan atasan",
       18, 4, 4, [fk("employee_id", "employee")], [ref("employee_id", "employee.employee_id")])
doc("payroll", "hr-ops", ["hr", "finance", "erp"],
    "Penggajian bulanan dengan tunjangan, potongan dan PPh 21",
    16, 3, 2, [fk("fiscal_period_id", "fiscal_period")],
    "payroll_item", 20, 2, 4, [fk("employee_id", "employee")],
    [ref("fiscal_period_id", "fiscal_period.fiscal_period_id"),
     ref("employee_id", "employee.employee_id"), ref("bank_code", "bank.bank_code")],
    item_unique=["payroll_id", "employee_id"])
doc("journal_entry", "accounting-claim", ["finance", "erp"],
    "Jurnal umum double-entry berisi baris debit/kredit per akun, status posting",
    15, 5, 3, [fk("reversed_journal_id", "journal_entry", False)],
    "journal_entry_item", 12, 2, 3, [fk("account_id", "chart_of_accounts")],
    [ref("period_code", "fiscal_period.period_code"),
     ref("account_id", "chart_of_accounts.account_id")])
doc("expense_claim", "accounting-claim", ["finance", "hr", "workflow"],
    "Klaim penggantian biaya (reimbursement) karyawan",
    17, 4, 3, [fk("employee_id", "employee")],
    "expense_claim_item", 13, 3, 3, [fk("account_id", "chart_of_accounts", False)],
    [ref("employee_id", "employee.employee_id"), ref("currency_code", "currency.currency_code"),
     ref("account_id", "chart_of_accounts.account_id")])
doc("bill_of_materials", "production", ["manufacturing", "erp"],
    "Bill of Materials: komponen dan bahan baku per produk jadi",
    15, 3, 3, [fk("product_id", "product")],
    "bom_item", 12, 2, 3, [fk("component_product_id", "product"), fk("uom_id", "uom")],
    [ref("product_id", "product.product_id"), ref("uom_id", "uom.uom_id")])
doc("production_order", "production", ["manufacturing", "erp", "wms"],
    "Perintah produksi berdasarkan BOM dengan target qty",
    18, 5, 3, [fk("bill_of_materials_id", "bill_of_materials"), fk("warehouse_id", "warehouse")],
    "production_order_item", 13, 2, 3, PRODUCT_UOM,
    [ref("bill_of_materials_id", "bill_of_materials.bill_of_materials_id"),
     ref("warehouse_id", "warehouse.warehouse_id"), ref("product_id", "product.product_id"),
     ref("uom_id", "uom.uom_id")])
doc("work_order", "production", ["manufacturing", "cmms", "erp"],
    "Work order pelaksanaan produksi dengan urutan langkah kerja",
    17, 4, 3, [fk("production_order_id", "production_order"),
               fk("assigned_employee_id", "employee", False)],
    "work_order_step", 13, 1, 3, [],
    [ref("production_order_id", "production_order.production_order_id"),
     ref("employee_id", "employee.employee_id")],
    item_unique=["work_order_id", "step_no"])
doc("quality_check", "production", ["manufacturing", "erp"],
    "Pemeriksaan mutu (QC) hasil produksi dengan parameter uji",
    16, 5, 3, [fk("production_order_id", "production_order", False), fk("product_id", "product")],
    "quality_check_item", 12, 1, 2, [],
    [ref("production_order_id", "production_order.production_order_id"),
     ref("product_id", "product.product_id")])
single("pos_session", "pos", ["pos", "retail", "f-and-b"],
       "Sesi kasir POS per shift dengan modal awal dan selisih kas",
       18, 5, 4, [fk("branch_id", "branch"), fk("cashier_employee_id", "employee")],
       [ref("branch_id", "branch.branch_id"), ref("cashier_employee_id", "employee.employee_id")])
doc("pos_transaction", "pos", ["pos", "retail", "f-and-b", "e-commerce"],
    "Transaksi kasir POS dengan item, diskon dan pembayaran",
    22, 6, 4, [fk("pos_session_id", "pos_session"), fk("customer_id", "customer", False),
               fk("payment_method_id", "payment_method")],
    "pos_transaction_item", 14, 2, 4, PRODUCT_UOM,
    [ref("pos_session_id", "pos_session.pos_session_id"), ref("customer_id", "customer.customer_id"),
     ref("payment_method_id", "payment_method.payment_method_id"),
     ref("product_id", "product.product_id")])
single("cash_drawer_movement", "pos", ["pos", "retail"],
       "Mutasi laci kasir di luar transaksi penjualan",
       13, 2, 2, [fk("pos_session_id", "pos_session")],
       [ref("pos_session_id", "pos_session.pos_session_id")])
single("asset_assignment", "asset-mgmt", ["cmms", "hr", "erp"],
       "Serah terima aset ke karyawan beserta kondisi saat kembali",
       15, 5, 2, [fk("asset_id", "asset"), fk("employee_id", "employee")],
       [ref("asset_id", "asset.asset_id"), ref("employee_id", "employee.employee_id")])
doc("asset_maintenance", "asset-mgmt", ["cmms", "erp", "finance"],
    "Perawatan dan perbaikan aset dengan rincian biaya",
    18, 6, 3, [fk("asset_id", "asset"), fk("supplier_id", "supplier", False)],
    "asset_maintenance_item", 11, 1, 3, [],
    [ref("asset_id", "asset.asset_id"), ref("supplier_id", "supplier.supplier_id")])
single("asset_depreciation", "asset-mgmt", ["finance", "cmms", "erp"],
       "Penyusutan aset per periode fiskal dengan nilai buku",
       16, 3, 3, [fk("asset_id", "asset"), fk("fiscal_period_id", "fiscal_period")],
       [ref("asset_id", "asset.asset_id"), ref("fiscal_period_id", "fiscal_period.fiscal_period_id"),
        ref("account_code", "chart_of_accounts.account_code")],
       ["asset_id", "fiscal_period_id"])
doc("reservation", "reservation-booking", ["hospitality", "f-and-b", "crm"],
    "Reservasi kamar, meja atau fasilitas dengan deposit",
    18, 5, 4, [fk("customer_id", "customer")],
    "reservation_item", 12, 1, 4, [],
    [ref("customer_id", "customer.customer_id")])
single("booking_schedule", "reservation-booking", ["workspace", "sports", "hospitality", "crm"],
       "Jadwal pemakaian ruang atau fasilitas per slot waktu",
       16, 5, 3, [fk("customer_id", "customer", False)],
       [ref("customer_id", "customer.customer_id")])
single("appointment", "reservation-booking", ["healthcare", "clinic", "beauty", "crm"],
       "Janji temu customer dengan staf atau dokter",
       17, 5, 3, [fk("customer_id", "customer"), fk("staff_employee_id", "employee", False)],
       [ref("customer_id", "customer.customer_id"), ref("employee_id", "employee.employee_id")])
doc("project", "project-mgmt", ["project-management", "consulting", "it-services"],
    "Proyek customer dengan anggaran, jadwal dan milestone",
    18, 6, 4, [fk("customer_id", "customer"), fk("manager_employee_id", "employee", False)],
    "project_milestone", 13, 1, 3, [],
    [ref("customer_id", "customer.customer_id"),
     ref("manager_employee_id", "employee.employee_id")],
    item_unique=["project_id", "sequence_no"])
doc("task", "project-mgmt", ["project-management", "consulting"],
    "Tugas proyek dengan prioritas, penanggung jawab dan checklist",
    18, 5, 4, [fk("project_id", "project"), fk("assignee_employee_id", "employee", False)],
    "task_checklist", 10, 1, 1, [],
    [ref("project_id", "project.project_id"), ref("employee_id", "employee.employee_id")],
    item_unique=["task_id", "sequence_no"])
doc("timesheet", "project-mgmt", ["project-management", "consulting", "hr"],
    "Timesheet mingguan karyawan dengan jam kerja per proyek",
    14, 3, 3, [fk("employee_id", "employee")],
    "timesheet_item", 12, 3, 2, [fk("project_id", "project"), fk("task_id", "task", False)],
    [ref("employee_id", "employee.employee_id"), ref("project_id", "project.project_id"),
     ref("task_id", "task.task_id")])
single("audit_log", "audit-log", ["generic", "iam", "finance"],
       "Jejak audit perubahan data dengan nilai lama dan baru",
       13, 4, 1, [], [])
single("activity_log", "audit-log", ["generic", "crm"],
       "Log aktivitas pengguna seperti buka menu, export dan cetak",
       12, 4, 1, [], [])
single("login_log", "audit-log", ["iam", "generic"],
       "Riwayat login pengguna dengan alamat IP dan hasil login",
       11, 4, 1, [], [])
single("voucher_issuance", "marketing-promo", ["e-commerce", "pos", "crm"],
       "Penerbitan kode voucher untuk customer dari kampanye promo",
       15, 5, 3, [fk("promo_campaign_id", "promo_campaign"), fk("customer_id", "customer", False)],
       [ref("promo_campaign_id", "promo_campaign.promo_campaign_id"),
        ref("customer_id", "customer.customer_id")])
single("voucher_redemption", "marketing-promo", ["e-commerce", "pos", "crm"],
       "Pemakaian voucher pada transaksi penjualan",
       13, 4, 2, [fk("voucher_issuance_id", "voucher_issuance")],
       [ref("voucher_issuance_id", "voucher_issuance.voucher_issuance_id")])
doc("promo_campaign", "marketing-promo", ["e-commerce", "crm", "pos"],
    "Kampanye promo dengan periode dan jenis diskon",
    17, 4, 4, [],
    "promo_campaign_item", 12, 2, 2, [fk("product_id", "product", False),
                                       fk("category_id", "category", False)],
    [ref("product_id", "product.product_id"), ref("category_id", "category.category_id")])
doc("customer_complaint", "customer-service", ["crm", "e-commerce"],
    "Keluhan customer dengan prioritas, SLA dan tindak lanjut",
    17, 6, 3, [fk("customer_id", "customer"), fk("sales_invoice_id", "sales_invoice", False),
               fk("assigned_employee_id", "employee", False)],
    "customer_complaint_item", 11, 1, 0, [],
    [ref("customer_id", "customer.customer_id"),
     ref("sales_invoice_id", "sales_invoice.sales_invoice_id"),
     ref("employee_id", "employee.employee_id")])
single("service_ticket", "customer-service", ["crm", "it-services", "cmms"],
       "Tiket helpdesk dengan prioritas dan SLA penyelesaian",
       19, 6, 3, [fk("customer_id", "customer"), fk("assigned_employee_id", "employee", False)],
       [ref("customer_id", "customer.customer_id"), ref("employee_id", "employee.employee_id")])
single("customer_feedback", "customer-service", ["crm", "e-commerce"],
       "Umpan balik dan rating kepuasan customer (CSAT/NPS)",
       14, 3, 3, [fk("customer_id", "customer", False)],
       [ref("customer_id", "customer.customer_id")])
doc("bank_reconciliation", "finance-advanced", ["finance"],
    "Rekonsiliasi rekening koran bank dengan catatan pembukuan",
    17, 5, 3, [fk("bank_id", "bank"), fk("account_id", "chart_of_accounts")],
    "bank_reconciliation_item", 14, 1, 3, [],
    [ref("bank_id", "bank.bank_id"), ref("account_id", "chart_of_accounts.account_id")])
doc("petty_cash", "finance-advanced", ["finance", "erp"],
    "Kas kecil (petty cash) dengan rincian pengeluaran",
    15, 4, 3, [fk("custodian_employee_id", "employee")],
    "petty_cash_item", 12, 2, 2, [fk("account_id", "chart_of_accounts")],
    [ref("custodian_employee_id", "employee.employee_id"),
     ref("account_id", "chart_of_accounts.account_id")])
doc("approval_request", "workflow-approval", ["workflow", "erp", "hr"],
    "Permintaan persetujuan dokumen berjenjang",
    17, 6, 3, [fk("requester_employee_id", "employee"), fk("document_type_id", "document_type")],
    "approval_step", 13, 3, 3, [fk("approver_employee_id", "employee", False)],
    [ref("requester_employee_id", "employee.employee_id"),
     ref("document_type_id", "document_type.document_type_id")],
    item_unique=["approval_request_id", "level_no"])

def category_of(section):
    for code, _, cat in SECTIONS:
        if code == section:
            return cat
    raise KeyError(section)


# ----------------------------------------------------------------- size plan
# Totals the whole catalog aims at; the per-table targets below are scaled so
# that their sums land on these figures.
TOTAL_FIELDS = 1648
TOTAL_SQL_LINES = 15101
TOTAL_SQL_BYTES = 813488
SAMPLE_LINES_MIN, SAMPLE_LINES_MAX = 36, 160

# Tables whose text is written already: their real counts are pinned.
PINNED_FIELDS = {"simple": 9, "dummy": 17, "country": 12, "quotation": 20, "quotation_item": 15}


def all_tables():
    """(template, position, table) for every table in manifest order."""
    for t in T:
        for position, tb in enumerate(t["tables"]):
            yield t, position, tb


def header_of(t):
    return t["name"] if len(t["tables"]) == 2 else None


def fk_list(t, position, tb):
    """The table's foreign keys with the item table's key to its header first:
    (column, target, notnull, rule)."""
    out = []
    if position == 1:
        out.append((pk_of(t["name"]), t["name"], True, "CASCADE"))
    for column, target, notnull in tb["fks"]:
        rule = "CASCADE" if tb["name"] == "notification_setting" else "RESTRICT"
        out.append((column, target, notnull, rule))
    return out


def indexed_fk_columns(t, position, tb):
    """FK columns that lead an index of their own (alone, or followed by a
    status or date column): all but the one that leads the table's composite
    unique key, whose unique index already serves it."""
    lead = tb["unique"][0] if tb["unique"] else None
    return [c for c, _, _, _ in fk_list(t, position, tb) if c != lead]


def size_targets():
    """Per table: fields, SQL indexes (led by an FK column / others), checks."""
    import math
    free = [(t, p, tb) for t, p, tb in all_tables() if tb["name"] not in PINNED_FIELDS]
    pinned_total = sum(PINNED_FIELDS.values())
    planned = sum(tb["fields"] for _, _, tb in free)
    scale = (TOTAL_FIELDS - pinned_total) / planned
    raw = {tb["name"]: tb["fields"] * scale for _, _, tb in free}
    fields = {name: max(8, min(28, math.floor(v))) for name, v in raw.items()}
    short = TOTAL_FIELDS - pinned_total - sum(fields.values())
    for name in sorted(raw, key=lambda n: raw[n] - math.floor(raw[n]), reverse=True)[:short]:
        fields[name] += 1
    fields.update(PINNED_FIELDS)
    out = {}
    for t, p, tb in all_tables():
        fk_idx = indexed_fk_columns(t, p, tb)
        other = tb["indexes"] - len(fk_idx)
        out[tb["name"]] = dict(fields=fields[tb["name"]], fk_indexes=len(fk_idx),
                               other_indexes=other, checks=tb["checks"])
    return out


# ------------------------------------------------- numbers, statuses and codes
# Transactional headers: (prefix, number column, status values). A status of
# None means the table has no status workflow; a number column of None means
# the table carries no document number.
DOCUMENTS = {
    "quotation": ("QUO", "quotation_number", ["draft", "sent", "accepted", "rejected", "expired"]),
    "sales_order": ("SO", "order_number", ["draft", "confirmed", "processing", "shipped", "completed", "cancelled"]),
    "delivery_order": ("DO", "delivery_number", ["draft", "picked", "shipped", "delivered", "cancelled"]),
    "sales_invoice": ("INV", "invoice_number", ["draft", "issued", "partially_paid", "paid", "cancelled"]),
    "sales_return": ("SRT", "return_number", ["draft", "approved", "received", "completed", "cancelled"]),
    "purchase_order": ("PO", "order_number", ["draft", "approved", "sent", "partially_received", "completed", "cancelled"]),
    "goods_receipt": ("GRN", "receipt_number", ["draft", "received", "posted", "cancelled"]),
    "purchase_invoice": ("PINV", "invoice_number", ["draft", "posted", "partially_paid", "paid", "cancelled"]),
    "purchase_return": ("PRT", "return_number", ["draft", "approved", "shipped", "completed", "cancelled"]),
    "stock_inbound": ("SIN", "inbound_number", ["draft", "posted", "cancelled"]),
    "stock_outbound": ("SOUT", "outbound_number", ["draft", "posted", "cancelled"]),
    "stock_transfer": ("STF", "transfer_number", ["draft", "in_transit", "received", "cancelled"]),
    "stock_adjustment": ("SADJ", "adjustment_number", ["draft", "approved", "posted", "cancelled"]),
    "cash_receipt": ("RCV", "receipt_number", ["draft", "posted", "cancelled"]),
    "cash_payment": ("PAY", "payment_number", ["draft", "approved", "posted", "cancelled"]),
    "attendance": (None, None, None),
    "leave_request": ("LV", "request_number", ["draft", "submitted", "approved", "rejected", "cancelled"]),
    "payroll": ("PYR", "payroll_number", ["draft", "calculated", "approved", "paid", "cancelled"]),
    "journal_entry": ("JV", "journal_number", ["draft", "posted", "reversed"]),
    "expense_claim": ("EXP", "claim_number", ["draft", "submitted", "approved", "rejected", "paid"]),
    "bill_of_materials": ("BOM", "bom_number", ["draft", "active", "obsolete"]),
    "production_order": ("MO", "production_number", ["draft", "released", "in_progress", "completed", "cancelled"]),
    "work_order": ("WO", "work_order_number", ["open", "in_progress", "on_hold", "completed", "cancelled"]),
    "quality_check": ("QC", "qc_number", ["pending", "in_progress", "passed", "failed"]),
    "pos_session": ("SES", "session_number", ["open", "closed", "reconciled"]),
    "pos_transaction": ("POS", "receipt_number", ["held", "completed", "voided", "refunded"]),
    "cash_drawer_movement": ("CDM", "movement_number", None),
    "asset_assignment": ("AAS", "assignment_number", ["assigned", "returned", "lost"]),
    "asset_maintenance": ("AMT", "maintenance_number", ["scheduled", "in_progress", "completed", "cancelled"]),
    "asset_depreciation": (None, None, ["draft", "posted"]),
    "reservation": ("RSV", "reservation_number", ["pending", "confirmed", "checked_in", "checked_out", "cancelled", "no_show"]),
    "booking_schedule": ("BKG", "booking_number", ["tentative", "confirmed", "completed", "cancelled"]),
    "appointment": ("APT", "appointment_number", ["scheduled", "confirmed", "completed", "cancelled", "no_show"]),
    "project": ("PRJ", "project_code", ["planning", "active", "on_hold", "completed", "cancelled"]),
    "task": ("TSK", "task_number", ["todo", "in_progress", "review", "done", "cancelled"]),
    "timesheet": ("TS", "timesheet_number", ["draft", "submitted", "approved", "rejected"]),
    "audit_log": (None, None, None),
    "activity_log": (None, None, None),
    "login_log": (None, None, None),
    "voucher_issuance": (None, "voucher_code", ["active", "redeemed", "expired", "cancelled"]),
    "voucher_redemption": (None, None, ["applied", "reversed"]),
    "promo_campaign": ("PRM", "campaign_code", ["draft", "active", "ended", "cancelled"]),
    "customer_complaint": ("CMP", "complaint_number", ["open", "in_progress", "resolved", "closed"]),
    "service_ticket": ("TKT", "ticket_number", ["open", "in_progress", "pending_customer", "resolved", "closed"]),
    "customer_feedback": (None, None, None),
    "bank_reconciliation": ("BRC", "reconciliation_number", ["draft", "reconciled", "approved"]),
    "petty_cash": ("PC", "petty_cash_number", ["draft", "approved", "settled", "cancelled"]),
    "approval_request": ("APR", "request_number", ["pending", "approved", "rejected", "cancelled"]),
}

# The code column of each master table: the human key that sample rows and
# code references use. It carries a one-column UNIQUE constraint, or is part
# of the table's composite UNIQUE key (province, email_template,
# system_config, status_master).
MASTER_CODES = {
    "simple": "simple_code", "dummy": "dummy_code", "country": "country_code",
    "province": "province_code", "city": "city_code", "currency": "currency_code",
    "tax": "tax_code", "chart_of_accounts": "account_code", "bank": "bank_code",
    "payment_method": "payment_method_code", "company": "company_code",
    "branch": "branch_code", "department": "department_code",
    "job_title": "job_title_code", "employee": "employee_code",
    "customer": "customer_code", "supplier": "supplier_code", "contact": "contact_code",
    "user_account": "username", "role": "role_code", "category": "category_code",
    "brand": "brand_code", "product": "sku", "uom": "uom_code",
    "warehouse": "warehouse_code", "religion": "religion_code",
    "language": "language_code", "document_type": "document_type_code",
    "visitors": "visitor_code", "asset": "asset_code", "app_setting": "setting_key",
    "system_config": "config_key", "feature_flag": "flag_key",
    "email_template": "template_code", "notification_setting": None, "holiday": None,
    "fiscal_period": "period_code", "status_master": "status_code",
    "guest_book": "visit_number",
}
