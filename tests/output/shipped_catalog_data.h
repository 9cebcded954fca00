// The shipped catalog as its authors describe it: domains, sections and the
// templates of each section, in manifest order. End-to-end tests compare the
// program's output with this inventory.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace output_test {

struct ShippedDomain {
  std::string code, name, group;
  std::uint64_t templates;  // how many templates list it
};

struct ShippedSection {
  std::string code, name, category;
  std::vector<std::string> templates;
};

inline const std::vector<ShippedDomain>& shipped_domains() {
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
  return domains;
}

inline const std::vector<ShippedSection>& shipped_sections() {
  static const std::vector<ShippedSection> sections = {
      {"basic", "Template Dasar", "master-data", {"simple", "dummy"}},
      {"geographic", "Lokasi Geografis", "master-data", {"country", "province", "city"}},
      {"currency-tax", "Mata Uang dan Pajak", "master-data", {"currency", "tax"}},
      {"accounting", "Akunting", "master-data", {"chart_of_accounts"}},
      {"payment-banking", "Pembayaran dan Bank", "master-data", {"bank", "payment_method"}},
      {"org-hr",
       "Organisasi dan Kepegawaian",
       "master-data",
       {"company", "branch", "department", "job_title", "employee"}},
      {"business-partners", "Mitra Bisnis", "master-data", {"customer", "supplier", "contact"}},
      {"auth-access", "Autentikasi dan Akses", "master-data", {"user_account", "role"}},
      {"classification", "Klasifikasi", "master-data", {"category", "brand"}},
      {"product-inventory", "Produk dan Inventory", "master-data", {"product", "uom", "warehouse"}},
      {"demographics", "Demografi dan Lokalisasi", "master-data", {"religion", "language"}},
      {"document-status", "Dokumen dan Status", "master-data", {"document_type", "status_master"}},
      {"reception-guest", "Resepsionis dan Tamu", "master-data", {"visitors", "guest_book"}},
      {"asset", "Aset", "master-data", {"asset"}},
      {"system-config", "Konfigurasi Sistem", "master-data", {"app_setting", "system_config", "feature_flag"}},
      {"communication-calendar",
       "Komunikasi dan Kalender",
       "master-data",
       {"email_template", "notification_setting", "holiday", "fiscal_period"}},
      {"pre-sales", "Pre-Sales / Penawaran", "transactional", {"quotation"}},
      {"sales-cycle",
       "Siklus Penjualan",
       "transactional",
       {"sales_order", "delivery_order", "sales_invoice", "sales_return"}},
      {"purchase-cycle",
       "Siklus Pembelian",
       "transactional",
       {"purchase_order", "goods_receipt", "purchase_invoice", "purchase_return"}},
      {"inventory-ops",
       "Operasi Inventory",
       "transactional",
       {"stock_inbound", "stock_outbound", "stock_transfer", "stock_adjustment"}},
      {"cash-management", "Cash Management", "transactional", {"cash_receipt", "cash_payment"}},
      {"hr-ops", "HR Operasional", "transactional", {"attendance", "leave_request", "payroll"}},
      {"accounting-claim", "Akunting dan Klaim", "transactional", {"journal_entry", "expense_claim"}},
      {"production",
       "Production / Manufacturing",
       "transactional",
       {"bill_of_materials", "production_order", "work_order", "quality_check"}},
      {"pos", "Point of Sale Retail", "transactional", {"pos_session", "pos_transaction", "cash_drawer_movement"}},
      {"asset-mgmt",
       "Asset Management",
       "transactional",
       {"asset_assignment", "asset_maintenance", "asset_depreciation"}},
      {"reservation-booking",
       "Reservasi dan Booking",
       "transactional",
       {"reservation", "booking_schedule", "appointment"}},
      {"project-mgmt", "Project Management", "transactional", {"project", "task", "timesheet"}},
      {"audit-log", "Audit dan Log", "transactional", {"audit_log", "activity_log", "login_log"}},
      {"marketing-promo",
       "Marketing dan Promo",
       "transactional",
       {"voucher_issuance", "voucher_redemption", "promo_campaign"}},
      {"customer-service",
       "Layanan Pelanggan",
       "transactional",
       {"customer_complaint", "service_ticket", "customer_feedback"}},
      {"finance-advanced", "Finance Advanced", "transactional", {"bank_reconciliation", "petty_cash"}},
      {"workflow-approval", "Workflow dan Approval", "transactional", {"approval_request"}},
  };
  return sections;
}

// Template names in manifest order: by section, as the sections are listed.
inline std::vector<std::string> shipped_template_names() {
  std::vector<std::string> names;
  for (const ShippedSection& s : shipped_sections()) names.insert(names.end(), s.templates.begin(), s.templates.end());
  return names;
}

}  // namespace output_test
