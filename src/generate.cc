#include "src/generate.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "platform/output.h"
#include "platform/path_rules.h"
#include "src/template_lookup.h"
#include "unicode/text.h"

namespace kelvo {
namespace {

base::Error master_detail_into_file_error(const catalog::Template& tmpl, std::size_t count) {
  return base::Error("Template '" + tmpl.name + "' adalah master-detail dengan " + std::to_string(count) +
                     " file KELVO.\nGunakan --path=<directory> untuk write multiple file, bukan single file path.");
}

base::Error target_exists_error(const std::string& target) {
  return base::Error("File destination sudah ada: " + target + "\nGunakan flag --force untuk overwrite.");
}

base::Error same_file_error(const std::string& target, const std::string& earlier) {
  return base::Error("File destination " + target + " adalah file yang sama dengan " + earlier +
                     ", yang sudah ditulis pada run ini.\nFile tersebut tidak ditimpa.");
}

base::Error source_filename_error(const std::string& source) {
  return base::Error("Tidak dapat extract filename dari source: " + source);
}

base::Error create_dir_error(const std::string& dir, const std::string& system_text) {
  return base::Error("Gagal membuat direktori " + dir + ": " + system_text);
}

base::Error write_file_error(const std::string& file, const std::string& system_text) {
  return base::Error("Gagal menulis ke " + file + ": " + system_text);
}

// A file written by this run, under the name it was written as, as it stood
// once written.
struct Written {
  std::string target;
  std::optional<platform::FileIdentity> identity;
  std::uint64_t size = 0;
};

// One generate run: its choices, where it reads and writes, and what it has written so far.
struct Generation {
  Lang lang;
  bool force;
  const catalog::TemplateTexts& texts;
  platform::FileSystem& files;
  std::vector<Written> written;
};

// Loads one source and writes it to its target; on success the target joins `generation.written`.
base::Status write_source(const std::string& source, const std::string& destination, bool into_directory,
                          Generation& generation) {
  base::Result<std::string> text =
      generation.lang == Lang::sql ? generation.texts.load_sql_text(source) : generation.texts.load_kelvo_text(source);
  if (!text.ok()) return text.error();

  std::string target = destination;
  if (into_directory) {
    std::optional<std::string_view> name = platform::path_file_name(source);
    if (!name) return source_filename_error(source);
    target = platform::path_join(destination, *name);
  }

  std::optional<platform::FileMetadata> existing = generation.files.metadata(target);
  if (existing && !generation.force) return target_exists_error(target);
  // --force lets a run replace what was there before it, never a file that
  // an earlier source of the same run has just written, under whatever name.
  if (existing) {
    for (const Written& earlier : generation.written)
      if (earlier.identity == existing->identity) return same_file_error(target, earlier.target);
  }

  if (std::optional<std::string_view> parent = platform::path_parent(target)) {
    std::string parent_dir(*parent);
    if (!parent_dir.empty() && !generation.files.metadata(parent_dir)) {
      if (base::Status made = generation.files.create_directories(parent_dir); !made)
        return create_dir_error(parent_dir, made.error().message);
    }
  }

  // Without --force the file is created only if it still is not there, so a
  // file that appears after the check above is not overwritten either.
  platform::WriteMode mode = generation.force ? platform::WriteMode::replace : platform::WriteMode::create_new;
  if (base::Status wrote = generation.files.write(target, text.value(), mode); !wrote)
    return write_file_error(target, wrote.error().message);
  Written file{std::move(target), std::nullopt, 0};
  if (std::optional<platform::FileMetadata> now = generation.files.metadata(file.target)) {
    file.identity = now->identity;
    file.size = now->size;
  }
  generation.written.push_back(std::move(file));
  return base::Status::success();
}

void print_report(const catalog::Template& tmpl, const std::vector<Written>& written) {
  platform::write_stdout("\n");
  platform::write_stdout("Generated " + std::to_string(written.size()) + " file dari template '" + tmpl.name + "':\n");
  for (const Written& file : written)
    platform::write_stdout("  [OK] " + file.target + " (" + std::to_string(file.size) + " bytes)\n");
  platform::write_stdout("\n");
  platform::flush_stdout();
}

}  // namespace

bool destination_is_directory(platform::FileSystem& files, const std::string& destination, Lang lang) {
  if (std::optional<platform::FileMetadata> meta = files.metadata(destination)) return meta->is_directory;
  if (!destination.empty() && (destination.back() == '/' || destination.back() == '\\')) return true;
  std::optional<std::string_view> extension = platform::path_extension(destination);
  if (!extension) return true;
  std::string_view expected = lang == Lang::sql ? "sql" : "js";
  return unicode::to_lower(*extension) != expected;
}

base::Status generate_files(const std::vector<catalog::Template>& templates, const std::string& table,
                            const std::string& path, Lang lang, bool force, const catalog::TemplateTexts& texts,
                            platform::FileSystem& files) {
  base::Result<const catalog::Template*> found = find_template(templates, table);
  if (!found.ok()) return found.error();
  const catalog::Template& tmpl = *found.value();

  std::vector<std::string> sources;
  if (lang == Lang::sql) {
    sources.push_back(tmpl.file);
  } else {
    if (tmpl.kelvo_files.empty()) return missing_kelvo_error(tmpl);
    sources = tmpl.kelvo_files;
  }

  bool into_directory = destination_is_directory(files, path, lang);
  if (sources.size() >= 2 && !into_directory) return master_detail_into_file_error(tmpl, sources.size());

  // One source at a time: each is loaded and written before the next is
  // looked at, so an error leaves earlier files whole and later ones untouched.
  Generation generation{lang, force, texts, files, {}};
  for (const std::string& source : sources) {
    base::Status status = write_source(source, path, into_directory, generation);
    if (!status.ok()) return status;
  }
  print_report(tmpl, generation.written);
  return base::Status::success();
}

}  // namespace kelvo
