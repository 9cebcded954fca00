// The catalog records, built whole from the embedded manifest and then only read.
#pragma once

#include <string>
#include <vector>

namespace catalog {

struct Domain {
  std::string code;
  std::string name;
  std::string group;
};

struct Category {
  std::string code;
  std::string name;
};

struct Pattern {
  std::string code;
  std::string name;
};

struct Section {
  std::string code;
  std::string name;
  std::string category;
};

struct Reference {
  std::string column;
  std::string refers_to;  // "table.column"
};

struct Template {
  std::string name;
  std::string file;  // relative path of the SQL text
  std::string category;
  std::string pattern;
  std::string section;
  std::vector<std::string> domains;
  std::string description;
  std::vector<std::string> tables;  // main (header) table first
  std::string primary_table;
  std::vector<std::string> kelvo_files;  // one per table; empty when the manifest leaves the key out
  std::vector<Reference> references;
};

struct Catalog {
  std::string version;
  std::string generated_at;
  std::vector<Domain> domains;
  std::vector<Category> categories;
  std::vector<Pattern> patterns;
  std::vector<Section> sections;
  std::vector<Template> templates;
};

}  // namespace catalog
