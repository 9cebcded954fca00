// A small catalog in the shape of the shipped one: three domains, both
// categories, two sections, three templates (one master-detail, one without
// kelvo files and with a section the catalog does not list).
#pragma once

#include "catalog/records.h"
#include "src/filter.h"

namespace output_test {

// Builds a new catalog on each call, so a test may change its copy without touching another
// test's.
inline catalog::Catalog fixture_catalog() {
  catalog::Catalog c;
  c.version = "1.0";
  c.generated_at = "2026-05-20";
  c.domains = {
      {"generic", "Generic", "Generic & Core"},
      {"erp", "Enterprise Resource Planning", "Generic & Core"},
      {"pos", "Point of Sale", "Customer & Sales"},
  };
  c.categories = {{"master-data", "Master Data"}, {"transactional", "Transactional"}};
  c.patterns = {{"single-table", "Single Table"}, {"master-detail", "Master-Detail (Header + Items)"}};
  // "basic" belongs to master-data and "sales-cycle" to transactional; the third template's
  // "audit-log" section appears in neither.
  c.sections = {
      {"basic", "Template Dasar", "master-data"},
      {"sales-cycle", "Siklus Penjualan", "transactional"},
  };

  catalog::Template simple;
  simple.name = "simple";
  simple.file = "master-data/simple.sql";
  simple.category = "master-data";
  simple.pattern = "single-table";
  simple.section = "basic";
  simple.domains = {"generic"};
  simple.description = "Template skeleton minimal untuk lookup table";
  simple.tables = {"simple"};
  simple.primary_table = "simple";
  simple.kelvo_files = {"kelvo/master-data/simple.js"};

  catalog::Template order;
  order.name = "sales_order";
  order.file = "transactional/sales_order.sql";
  order.category = "transactional";
  order.pattern = "master-detail";
  order.section = "sales-cycle";
  // "e-commerce" is not among the catalog's three domains.
  order.domains = {"erp", "e-commerce", "pos"};
  // Holds double quotes, a tab and a multi-byte UTF-8 arrow, which any quoting or escaping of the
  // description must handle.
  order.description = "Order \"SO\"\tdengan item → stok";
  order.tables = {"sales_order", "sales_order_item"};
  order.primary_table = "sales_order";
  order.kelvo_files = {"kelvo/transactional/sales_order.js", "kelvo/transactional/sales_order_item.js"};
  order.references = {{"customer_id", "customer.customer_id"}, {"warehouse_id", "warehouse.warehouse_id"}};

  // Has no kelvo_files and no references, and its section is not one the catalog lists.
  catalog::Template audit;
  audit.name = "audit_log";
  audit.file = "transactional/audit_log.sql";
  audit.category = "transactional";
  audit.pattern = "single-table";
  audit.section = "audit-log";
  audit.domains = {"erp", "generic"};
  audit.description = "Jejak audit";
  audit.tables = {"audit_log"};
  audit.primary_table = "audit_log";

  c.templates = {simple, order, audit};
  return c;
}

// A filter with the criteria that `set` gives it.
template <typename Set>
kelvo::TemplateFilter filter_where(Set&& set) {
  // Default-constructed, then changed in place through the reference that set receives.
  kelvo::TemplateFilter filter;
  set(filter);
  return filter;
}

}  // namespace output_test
