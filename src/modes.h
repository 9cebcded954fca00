// The modes that run dispatches to, one source file each.
#pragma once

#include <string>
#include <vector>

#include "base/error.h"
#include "catalog/records.h"
#include "src/cli.h"
#include "src/template_filter.h"

namespace kelvo {

// lists.cc
void print_domains(const std::vector<catalog::Domain>& domains, Format format);
// These are the same declarations as in src/lists.h. Both must keep the parameter types of the
// definitions in lists.cc, because a differing one would declare another overload that nothing
// defines.
void print_categories(const std::vector<catalog::Category>& categories, Format format);
// Sections print in the order given, with columns code, name and category, and with no total line.
void print_sections(const std::vector<catalog::Section>& sections, Format format);

// stats.cc
void print_stats(const catalog::Catalog& catalog, Format format);

// filter.cc
std::vector<std::string> normalize_domain_list(const std::vector<std::string>& values);

// listing.cc
void list_templates(const std::vector<catalog::Template>& templates, const TemplateFilter& filter, Format format);

// show.cc
base::Status show_template(const std::vector<catalog::Template>& templates, const std::string& table, Lang lang);

// extract/show_example.cc
base::Status show_example(const std::vector<catalog::Template>& templates, const std::string& table);

// generate.cc
base::Status generate_files(const std::vector<catalog::Template>& templates, const std::string& table,
                            const std::string& path, Lang lang, bool force);

}  // namespace kelvo
