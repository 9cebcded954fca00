"""What the shipped manifest must hold, written out independently of the
catalog plan that generates it, so that a slip in the plan cannot pass by
agreeing with itself."""

VERSION = "1.0"
GENERATED_AT = "2026-05-20"
MANIFEST_BYTES = 69808

# code, name, group, number of templates that list the domain
DOMAINS = [
    ("generic", "Generic", "Generic & Core", 19),
    ("erp", "Enterprise Resource Planning", "Generic & Core", 50),
    ("finance", "Finance & Accounting", "Generic & Core", 22),
    ("hr", "Human Resources", "Generic & Core", 14),
    ("iam", "Identity & Access Management", "Generic & Core", 5),
    ("workflow", "Workflow Engine", "Generic & Core", 4),
    ("i18n", "Internationalization", "Generic & Core", 1),
    ("dms", "Document Management System", "Generic & Core", 1),
    ("crm", "Customer Relationship Management", "Customer & Sales", 15),
    ("e-commerce", "Electronic Commerce", "Customer & Sales", 18),
    ("b2b", "Business-to-Business", "Customer & Sales", 1),
    ("pos", "Point of Sale", "Customer & Sales", 15),
    ("retail", "Retail", "Customer & Sales", 4),
    ("f-and-b", "Food & Beverage", "Customer & Sales", 3),
    ("wms", "Warehouse Management System", "Inventory & Manufacturing", 12),
    ("inventory", "Inventory Management", "Inventory & Manufacturing", 9),
    ("manufacturing", "Manufacturing", "Inventory & Manufacturing", 4),
    ("cmms", "Computerized Maintenance Management", "Inventory & Manufacturing", 6),
    ("hospitality", "Hospitality", "Industry-Specific", 2),
    ("healthcare", "Healthcare", "Industry-Specific", 1),
    ("clinic", "Clinic", "Industry-Specific", 1),
    ("beauty", "Beauty & Wellness", "Industry-Specific", 1),
    ("sports", "Sports & Recreation", "Industry-Specific", 1),
    ("workspace", "Co-Working / Workspace", "Industry-Specific", 1),
    ("project-management", "Project Management", "Professional Services", 3),
    ("consulting", "Consulting", "Professional Services", 3),
    ("it-services", "IT Services", "Professional Services", 2),
    ("office", "Office", "Office & Public", 2),
    ("reception", "Reception", "Office & Public", 2),
    ("government", "Government", "Office & Public", 1),
]

CATEGORIES = [("master-data", "Master Data"), ("transactional", "Transactional")]
PATTERNS = [("single-table", "Single Table"), ("master-detail", "Master-Detail (Header + Items)")]

# code, name, category, templates in order; "name/item" marks a master-detail
# template with its item table.
SECTIONS = [
    ("basic", "Template Dasar", "master-data", ["simple", "dummy"]),
    ("geographic", "Lokasi Geografis", "master-data", ["country", "province", "city"]),
    ("currency-tax", "Mata Uang dan Pajak", "master-data", ["currency", "tax"]),
    ("accounting", "Akunting", "master-data", ["chart_of_accounts"]),
    ("payment-banking", "Pembayaran dan Bank", "master-data", ["bank", "payment_method"]),
    ("org-hr", "Organisasi dan Kepegawaian", "master-data",
     ["company", "branch", "department", "job_title", "employee"]),
    ("business-partners", "Mitra Bisnis", "master-data", ["customer", "supplier", "contact"]),
    ("auth-access", "Autentikasi dan Akses", "master-data", ["user_account", "role"]),
    ("classification", "Klasifikasi", "master-data", ["category", "brand"]),
    ("product-inventory", "Produk dan Inventory", "master-data", ["product", "uom", "warehouse"]),
    ("demographics", "Demografi dan Lokalisasi", "master-data", ["religion", "language"]),
    ("document-status", "Dokumen dan Status", "master-data", ["document_type", "status_master"]),
    ("reception-guest", "Resepsionis dan Tamu", "master-data", ["visitors", "guest_book"]),
    ("asset", "Aset", "master-data", ["asset"]),
    ("system-config", "Konfigurasi Sistem", "master-data",
     ["app_setting", "system_config", "feature_flag"]),
    ("communication-calendar", "Komunikasi dan Kalender", "master-data",
     ["email_template", "notification_setting", "holiday", "fiscal_period"]),
    ("pre-sales", "Pre-Sales / Penawaran", "transactional", ["quotation/quotation_item"]),
    ("sales-cycle", "Siklus Penjualan", "transactional",
     ["sales_order/sales_order_item", "delivery_order/delivery_order_item",
      "sales_invoice/sales_invoice_item", "sales_return/sales_return_item"]),
    ("purchase-cycle", "Siklus Pembelian", "transactional",
     ["purchase_order/purchase_order_item", "goods_receipt/goods_receipt_item",
      "purchase_invoice/purchase_invoice_item", "purchase_return/purchase_return_item"]),
    ("inventory-ops", "Operasi Inventory", "transactional",
     ["stock_inbound/stock_inbound_item", "stock_outbound/stock_outbound_item",
      "stock_transfer/stock_transfer_item", "stock_adjustment/stock_adjustment_item"]),
    ("cash-management", "Cash Management", "transactional",
     ["cash_receipt/cash_receipt_item", "cash_payment/cash_payment_item"]),
    ("hr-ops", "HR Operasional", "transactional",
     ["attendance", "leave_request", "payroll/payroll_item"]),
    ("accounting-claim", "Akunting dan Klaim", "transactional",
     ["journal_entry/journal_entry_item", "expense_claim/expense_claim_item"]),
    ("production", "Production / Manufacturing", "transactional",
     ["bill_of_materials/bom_item", "production_order/production_order_item",
      "work_order/work_order_step", "quality_check/quality_check_item"]),
    ("pos", "Point of Sale Retail", "transactional",
     ["pos_session", "pos_transaction/pos_transaction_item", "cash_drawer_movement"]),
    ("asset-mgmt", "Asset Management", "transactional",
     ["asset_assignment", "asset_maintenance/asset_maintenance_item", "asset_depreciation"]),
    ("reservation-booking", "Reservasi dan Booking", "transactional",
     ["reservation/reservation_item", "booking_schedule", "appointment"]),
    ("project-mgmt", "Project Management", "transactional",
     ["project/project_milestone", "task/task_checklist", "timesheet/timesheet_item"]),
    ("audit-log", "Audit dan Log", "transactional", ["audit_log", "activity_log", "login_log"]),
    ("marketing-promo", "Marketing dan Promo", "transactional",
     ["voucher_issuance", "voucher_redemption", "promo_campaign/promo_campaign_item"]),
    ("customer-service", "Layanan Pelanggan", "transactional",
     ["customer_complaint/customer_complaint_item", "service_ticket", "customer_feedback"]),
    ("finance-advanced", "Finance Advanced", "transactional",
     ["bank_reconciliation/bank_reconciliation_item", "petty_cash/petty_cash_item"]),
    ("workflow-approval", "Workflow dan Approval", "transactional",
     ["approval_request/approval_step"]),
]

TEMPLATES = 87
MASTER_DATA_TEMPLATES = 39
TRANSACTIONAL_TEMPLATES = 48
SINGLE_TABLE_TEMPLATES = 54
MASTER_DETAIL_TEMPLATES = 33
TABLES = 120
# number of domains a template lists -> number of such templates
DOMAINS_PER_TEMPLATE = {1: 7, 2: 33, 3: 38, 4: 9}
SALES_ORDER_DOMAINS = ["erp", "e-commerce", "pos"]
SIMPLE_DESCRIPTION = "Template skeleton minimal untuk lookup table"
DESCRIPTION_LENGTH = (35, 119)

REFERENCES = 131
TEMPLATES_WITHOUT_REFERENCES = 33
MAX_REFERENCES = 5
REFERENCES_TO_PRIMARY_KEY = 115
REFERENCES_FROM_FOREIGN_COLUMN = 9

# Primary keys that do not follow "<table>_id".
PRIMARY_KEY_EXCEPTIONS = {"chart_of_accounts": "account_id", "visitors": "visitor_id"}


def primary_key(table):
    return PRIMARY_KEY_EXCEPTIONS.get(table, table + "_id")
