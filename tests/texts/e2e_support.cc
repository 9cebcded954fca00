/*
 * Runs the program under test in a child with a fixed environment and builds pieces of expected
 * output from the program's own catalog: templates from its embedded manifest, embedded texts, and
 * the description block that the extract prints. A lookup that fails throws, so a test stops
 * instead of comparing against a wrong expectation.
 */
#include "tests/texts/e2e_support.h"

#include <gtest/gtest.h>

#include <stdexcept>

#include "catalog/embedded_files.h"
#include "catalog/manifest_reader.h"

namespace texts_test {

testing_support::ProgramResult run_kelvo(const Invocation& invocation) {
  testing_support::ProgramRun run;
  run.launcher = invocation.launcher;
  run.args.push_back(invocation.program);
  run.args.insert(run.args.end(), invocation.args.begin(), invocation.args.end());
  // An unset template_root removes the variable from the child's environment.
  run.env["KELVO_TEMPLATE_ROOT"] = invocation.template_root;
  // The colour variables are fixed both ways, so the inherited environment cannot change styling:
  // CLICOLOR is always removed, and either CLICOLOR_FORCE or NO_COLOR is set while the other is
  // removed.
  run.env["CLICOLOR"] = std::nullopt;
  if (invocation.force_color) {
    run.env["CLICOLOR_FORCE"] = std::string("1");
    run.env["NO_COLOR"] = std::nullopt;
  } else {
    run.env["CLICOLOR_FORCE"] = std::nullopt;
    run.env["NO_COLOR"] = std::string("1");
  }
  run.cwd = invocation.cwd;
  return testing_support::run_program(run);
}

const catalog::Template& shipped_template(const std::string& name) {
  // The manifest is read once, on the first successful call.
  static const catalog::Catalog shipped = [] {
    base::Result<catalog::Catalog> read = catalog::read_catalog();
    if (!read.ok()) throw std::runtime_error("the embedded manifest does not read: " + read.error().chain_text());
    return std::move(read).value();
  }();
  // The first template whose name matches exactly, case included.
  for (const catalog::Template& t : shipped.templates)
    if (t.name == name) return t;
  throw std::runtime_error("the shipped catalog has no template " + name);
}

std::string embedded_sql(const std::string& path) {
  auto text = catalog::find_embedded_sql(path);
  if (!text) throw std::runtime_error("not embedded: " + path);
  return std::string(*text);
}

std::string embedded_kelvo(const std::string& path) {
  auto text = catalog::find_embedded_kelvo(path);
  if (!text) throw std::runtime_error("not embedded: " + path);
  return std::string(*text);
}

// Builds the block text line by line: labels are padded so the values line up, and domains {"erp",
// "pos"} give "Domains:  erp, pos". The references part appears only when there are references,
// one "  column -> refers_to" line each. With bold, each heading is wrapped in ESC[1m and ESC[0m
// before its newline.
std::string description_block(const catalog::Template& t, bool bold) {
  auto heading = [bold](const std::string& text) {
    std::string line;
    if (bold) line += "\x1B[1m";
    line += text;
    if (bold) line += "\x1B[0m";
    line += '\n';
    return line;
  };
  std::string block = heading("Template: " + t.name);
  block.append("File:     ").append(t.file).append("\n");
  block.append("Category: ").append(t.category).append("\n");
  block.append("Pattern:  ").append(t.pattern).append("\n");
  block.append("Section:  ").append(t.section).append("\n");
  block.append("Domains:  ");
  for (std::size_t i = 0; i < t.domains.size(); ++i) block.append(i == 0 ? "" : ", ").append(t.domains[i]);
  block.append("\n\n");
  block += heading("Deskripsi:");
  block.append(t.description).append("\n\n");
  if (!t.references.empty()) {
    block += heading("Referensi ke tabel lain (via CODE):");
    for (const catalog::Reference& r : t.references)
      block.append("  ").append(r.column).append(" -> ").append(r.refers_to).append("\n");
    block.append("\n");
  }
  return block;
}

}  // namespace texts_test
