// The shipped catalog as its authors describe it: domains, sections and the
// templates of each section with their tables and domains, in manifest order.
// End-to-end tests compare the program's output with this inventory.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace output_test {

struct ShippedDomain {
  // Code, name and group as the domain list prints them, in list order. The list's column widths
  // come from the widest of these: "project-management", "Computerized Maintenance Management" and
  // "Inventory & Manufacturing".
  std::string code, name, group;
  // The statistics test expects the program's per-domain count to equal this figure. The 30
  // figures sum to 223, more than the 87 templates, since a template may list several domains.
  std::uint64_t templates;  // how many templates list it
};

struct ShippedTemplate {
  // The template's name, which the listing also shows as its first table.
  std::string name;
  // The listing derives the pattern from this field: a non-empty item table means master-detail,
  // otherwise single-table. 33 of the 87 templates have one, giving 120 tables in all.
  std::string item_table;  // the second table of a master-detail template; empty for a single-table one
  // In the order the listing joins them; sales_order's {"erp", "e-commerce", "pos"} appears as
  // "erp, e-commerce, pos" in the table and "erp,e-commerce,pos" in plain output.
  std::vector<std::string> domains;
};

struct ShippedSection {
  // Code, display name and category, in the columns of the section list. The category is
  // "master-data" or "transactional", the two codes of the category list.
  std::string code, name, category;
  // In manifest order; the per-section count in the statistics is the number of entries here.
  std::vector<ShippedTemplate> templates;
};

// Inline in a header, so every file that includes it shares one function and one static vector.
// The vector is built on the first call and lives for the rest of the program, so the returned
// reference stays valid.
inline const std::vector<ShippedDomain>& shipped_domains() {
  // Thirty domains, in the order the program's domain list prints them; "generic" comes first.
  // Their groups run in six blocks, and entries of one group are kept together.
  static const std::vector<ShippedDomain> domains = {
      {"generic", "Generic", "Generic & Core", 19},
      {"erp", "Enterprise Resource Planning", "Generic & Core", 50},
      {"finance", "Finance & Accounting", "Generic & Core", 22},
      {"hr", "Human Resources", "Generic & Core", 14},
      {"iam", "Identity & Access Management", "Generic & Core", 5},
      {"workflow", "Workflow Engine", "Generic & Core", 4},
      {"i18n", "Internationalization", "Generic & Core", 1},
      {"dms", "Document Management System", "Generic & Core", 1},
      {"crm", "Customer Relationship Management", "Customer & Sales", 15},
      {"e-commerce", "Electronic Commerce", "Customer & Sales", 18},
      {"b2b", "Business-to-Business", "Customer & Sales", 1},
      {"pos", "Point of Sale", "Customer & Sales", 15},
      {"retail", "Retail", "Customer & Sales", 4},
      {"f-and-b", "Food & Beverage", "Customer & Sales", 3},
      {"wms", "Warehouse Management System", "Inventory & Manufacturing", 12},
      {"inventory", "Inventory Management", "Inventory & Manufacturing", 9},
      {"manufacturing", "Manufacturing", "Inventory & Manufacturing", 4},
      {"cmms", "Computerized Maintenance Management", "Inventory & Manufacturing", 6},
      {"hospitality", "Hospitality", "Industry-Specific", 2},
      {"healthcare", "Healthcare", "Industry-Specific", 1},
      {"clinic", "Clinic", "Industry-Specific", 1},
      {"beauty", "Beauty & Wellness", "Industry-Specific", 1},
      {"sports", "Sports & Recreation", "Industry-Specific", 1},
      {"workspace", "Co-Working / Workspace", "Industry-Specific", 1},
      {"project-management", "Project Management", "Professional Services", 3},
      {"consulting", "Consulting", "Professional Services", 3},
      {"it-services", "IT Services", "Professional Services", 2},
      {"office", "Office", "Office & Public", 2},
      {"reception", "Reception", "Office & Public", 2},
      {"government", "Government", "Office & Public", 1},
  };
  // Callers index and iterate this directly; the size is 30 and the first entry is "generic".
  return domains;
}

// Like shipped_domains, built once on first use and shared through the returned reference.
inline const std::vector<ShippedSection>& shipped_sections() {
  // 33 sections: the first 16 are master-data and hold 39 templates; the other 17 are
  // transactional and hold 48, 87 in all. Every master-detail template sits in a transactional
  // section, all 33 of them. Item tables are named after their template with "_item" except
  // project_milestone, task_checklist, work_order_step, approval_step and bom_item.
  static const std::vector<ShippedSection> sections = {
      {"basic", "Template Dasar", "master-data", {{"simple", "", {"generic"}}, {"dummy", "", {"generic"}}}},
      {"geographic",
       "Lokasi Geografis",
       "master-data",
       {{"country", "", {"generic", "erp"}}, {"province", "", {"generic", "erp"}}, {"city", "", {"generic", "erp"}}}},
      {"currency-tax",
       "Mata Uang dan Pajak",
       "master-data",
       {{"currency", "", {"generic", "erp", "finance"}}, {"tax", "", {"erp", "finance", "pos"}}}},
      {"accounting", "Akunting", "master-data", {{"chart_of_accounts", "", {"erp", "finance"}}}},
      {"payment-banking",
       "Pembayaran dan Bank",
       "master-data",
       {{"bank", "", {"erp", "finance"}}, {"payment_method", "", {"erp", "finance", "pos", "e-commerce"}}}},
      {"org-hr",
       "Organisasi dan Kepegawaian",
       "master-data",
       {{"company", "", {"generic", "erp"}},
        {"branch", "", {"generic", "erp", "hr"}},
        {"department", "", {"erp", "hr"}},
        {"job_title", "", {"erp", "hr"}},
        {"employee", "", {"erp", "hr"}}}},
      {"business-partners",
       "Mitra Bisnis",
       "master-data",
       {{"customer", "", {"erp", "crm", "e-commerce", "pos"}},
        {"supplier", "", {"erp", "finance", "wms"}},
        {"contact", "", {"crm", "erp"}}}},
      {"auth-access",
       "Autentikasi dan Akses",
       "master-data",
       {{"user_account", "", {"generic", "iam", "hr"}}, {"role", "", {"generic", "iam"}}}},
      {"classification",
       "Klasifikasi",
       "master-data",
       {{"category", "", {"erp", "e-commerce", "pos"}}, {"brand", "", {"e-commerce", "retail", "pos"}}}},
      {"product-inventory",
       "Produk dan Inventory",
       "master-data",
       {{"product", "", {"erp", "e-commerce", "pos", "inventory"}},
        {"uom", "", {"erp", "inventory", "wms"}},
        {"warehouse", "", {"erp", "wms", "inventory"}}}},
      {"demographics",
       "Demografi dan Lokalisasi",
       "master-data",
       {{"religion", "", {"generic", "hr"}}, {"language", "", {"generic", "i18n"}}}},
      {"document-status",
       "Dokumen dan Status",
       "master-data",
       {{"document_type", "", {"dms"}}, {"status_master", "", {"workflow"}}}},
      {"reception-guest",
       "Resepsionis dan Tamu",
       "master-data",
       {{"visitors", "", {"reception", "office", "government"}}, {"guest_book", "", {"reception", "office"}}}},
      {"asset", "Aset", "master-data", {{"asset", "", {"erp", "cmms", "finance"}}}},
      {"system-config",
       "Konfigurasi Sistem",
       "master-data",
       {{"app_setting", "", {"generic"}},
        {"system_config", "", {"generic", "erp"}},
        {"feature_flag", "", {"generic", "e-commerce"}}}},
      {"communication-calendar",
       "Komunikasi dan Kalender",
       "master-data",
       {{"email_template", "", {"crm", "e-commerce"}},
        {"notification_setting", "", {"generic", "iam"}},
        {"holiday", "", {"hr"}},
        {"fiscal_period", "", {"erp", "finance"}}}},
      {"pre-sales", "Pre-Sales / Penawaran", "transactional", {{"quotation", "quotation_item", {"erp", "crm", "b2b"}}}},
      {"sales-cycle",
       "Siklus Penjualan",
       "transactional",
       {{"sales_order", "sales_order_item", {"erp", "e-commerce", "pos"}},
        {"delivery_order", "delivery_order_item", {"erp", "wms", "e-commerce"}},
        {"sales_invoice", "sales_invoice_item", {"erp", "finance", "crm", "e-commerce"}},
        {"sales_return", "sales_return_item", {"erp", "e-commerce", "pos", "wms"}}}},
      {"purchase-cycle",
       "Siklus Pembelian",
       "transactional",
       {{"purchase_order", "purchase_order_item", {"erp", "inventory", "finance"}},
        {"goods_receipt", "goods_receipt_item", {"erp", "wms", "inventory"}},
        {"purchase_invoice", "purchase_invoice_item", {"erp", "finance"}},
        {"purchase_return", "purchase_return_item", {"erp", "wms", "finance"}}}},
      {"inventory-ops",
       "Operasi Inventory",
       "transactional",
       {{"stock_inbound", "stock_inbound_item", {"wms", "inventory", "erp"}},
        {"stock_outbound", "stock_outbound_item", {"wms", "inventory", "erp"}},
        {"stock_transfer", "stock_transfer_item", {"wms", "inventory", "erp"}},
        {"stock_adjustment", "stock_adjustment_item", {"wms", "inventory", "erp"}}}},
      {"cash-management",
       "Cash Management",
       "transactional",
       {{"cash_receipt", "cash_receipt_item", {"finance", "erp", "pos", "e-commerce"}},
        {"cash_payment", "cash_payment_item", {"finance", "erp"}}}},
      {"hr-ops",
       "HR Operasional",
       "transactional",
       {{"attendance", "", {"hr", "erp"}},
        {"leave_request", "", {"hr", "workflow"}},
        {"payroll", "payroll_item", {"hr", "finance", "erp"}}}},
      {"accounting-claim",
       "Akunting dan Klaim",
       "transactional",
       {{"journal_entry", "journal_entry_item", {"finance", "erp"}},
        {"expense_claim", "expense_claim_item", {"finance", "hr", "workflow"}}}},
      {"production",
       "Production / Manufacturing",
       "transactional",
       {{"bill_of_materials", "bom_item", {"manufacturing", "erp"}},
        {"production_order", "production_order_item", {"manufacturing", "erp", "wms"}},
        {"work_order", "work_order_step", {"manufacturing", "cmms", "erp"}},
        {"quality_check", "quality_check_item", {"manufacturing", "erp"}}}},
      {"pos",
       "Point of Sale Retail",
       "transactional",
       {{"pos_session", "", {"pos", "retail", "f-and-b"}},
        {"pos_transaction", "pos_transaction_item", {"pos", "retail", "f-and-b", "e-commerce"}},
        {"cash_drawer_movement", "", {"pos", "retail"}}}},
      {"asset-mgmt",
       "Asset Management",
       "transactional",
       {{"asset_assignment", "", {"cmms", "hr", "erp"}},
        {"asset_maintenance", "asset_maintenance_item", {"cmms", "erp", "finance"}},
        {"asset_depreciation", "", {"finance", "cmms", "erp"}}}},
      {"reservation-booking",
       "Reservasi dan Booking",
       "transactional",
       {{"reservation", "reservation_item", {"hospitality", "f-and-b", "crm"}},
        {"booking_schedule", "", {"workspace", "sports", "hospitality", "crm"}},
        {"appointment", "", {"healthcare", "clinic", "beauty", "crm"}}}},
      {"project-mgmt",
       "Project Management",
       "transactional",
       {{"project", "project_milestone", {"project-management", "consulting", "it-services"}},
        {"task", "task_checklist", {"project-management", "consulting"}},
        {"timesheet", "timesheet_item", {"project-management", "consulting", "hr"}}}},
      {"audit-log",
       "Audit dan Log",
       "transactional",
       {{"audit_log", "", {"generic", "iam", "finance"}},
        {"activity_log", "", {"generic", "crm"}},
        {"login_log", "", {"iam", "generic"}}}},
      {"marketing-promo",
       "Marketing dan Promo",
       "transactional",
       {{"voucher_issuance", "", {"e-commerce", "pos", "crm"}},
        {"voucher_redemption", "", {"e-commerce", "pos", "crm"}},
        {"promo_campaign", "promo_campaign_item", {"e-commerce", "crm", "pos"}}}},
      {"customer-service",
       "Layanan Pelanggan",
       "transactional",
       {{"customer_complaint", "customer_complaint_item", {"crm", "e-commerce"}},
        {"service_ticket", "", {"crm", "it-services", "cmms"}},
        {"customer_feedback", "", {"crm", "e-commerce"}}}},
      {"finance-advanced",
       "Finance Advanced",
       "transactional",
       {{"bank_reconciliation", "bank_reconciliation_item", {"finance"}},
        {"petty_cash", "petty_cash_item", {"finance", "erp"}}}},
      {"workflow-approval",
       "Workflow dan Approval",
       "transactional",
       {{"approval_request", "approval_step", {"workflow", "erp", "hr"}}}},
  };
  // Sections and their templates keep this order, which tests treat as the order of the listing
  // and of every filtered selection.
  return sections;
}

// Template names in manifest order: by section, as the sections are listed.
inline std::vector<std::string> shipped_template_names() {
  // Walks sections in order, and each section's templates in order, so the names come out as the
  // listing prints them: "simple" first, 87 in all.
  std::vector<std::string> names;
  for (const ShippedSection& s : shipped_sections())
    for (const ShippedTemplate& t : s.templates) names.push_back(t.name);
  // Returned by value, so each call builds a fresh vector that the caller may change.
  return names;
}

}  // namespace output_test
