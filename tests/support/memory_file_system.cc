/*
 * Keeps a file tree as a map from absolute, normalized paths to entries, each a directory or a
 * file with its bytes. Every public call first passes its path through full_path, so relative
 * paths and "." and ".." parts are resolved against the working directory before any lookup. Each
 * entry stored through put takes a fresh file number, which metadata reports as the identity, so a
 * rewritten file looks like a different file. The constructor stores "/" and then makes the
 * working directory, so parents exist before their children from the start.
 */
#include "tests/support/memory_file_system.h"

#include <stdexcept>
#include <utility>
#include <vector>

namespace testing_support {
namespace {

// Callers pass absolute, normalized paths other than "/": "/a/b" gives "/a", and "/a" gives "/"
// because its only slash is at index 0.
std::string parent_of(const std::string& full) {
  std::size_t slash = full.rfind('/');
  return slash == 0 ? "/" : full.substr(0, slash);
}

// A tree a test cannot build is the test's own mistake.
void must(const base::Status& status, const std::string& path) {
  if (!status) throw std::invalid_argument("cannot make " + path + ": " + status.error().message);
}

}  // namespace

MemoryFileSystem::MemoryFileSystem(std::string working_directory) : working_directory_(std::move(working_directory)) {
  // Stored first, so "/" takes file number 1.
  put("/", Entry{true, {}});
  must(create_directories(working_directory_), working_directory_);
}

std::string MemoryFileSystem::full_path(std::string_view path) const {
  if (path.empty()) return {};
  // Parts are split on '/', so doubled slashes give empty parts, which are dropped. With "/work"
  // as working directory, "a/./b/../c" becomes "/work/a/c", and ".." at the root stays there:
  // "/.." gives "/".
  std::string joined = path.front() == '/' ? std::string(path) : working_directory_ + "/" + std::string(path);
  std::vector<std::string> parts;
  std::size_t start = 0;
  // The "<=" lets the last part, after the final slash or with no slash at all, be read: slash
  // becomes the size and start then passes it.
  while (start <= joined.size()) {
    std::size_t slash = joined.find('/', start);
    if (slash == std::string::npos) slash = joined.size();
    std::string part = joined.substr(start, slash - start);
    if (part == "..") {
      if (!parts.empty()) parts.pop_back();
    } else if (!part.empty() && part != ".") {
      parts.push_back(std::move(part));
    }
    start = slash + 1;
  }
  std::string full;
  for (const std::string& part : parts) full += "/" + part;
  return full.empty() ? "/" : full;
}

const MemoryFileSystem::Entry* MemoryFileSystem::find(const std::string& full) const {
  auto it = entries_.find(full);
  return it == entries_.end() ? nullptr : &it->second;
}

void MemoryFileSystem::put(const std::string& full, Entry entry) {
  // A replacement at an existing path also takes the next number.
  entry.file_number = next_file_number_++;
  entries_[full] = std::move(entry);
}

std::string MemoryFileSystem::add_file(std::string_view path, std::string_view content) {
  std::string full = full_path(path);
  // Missing parents are made first; a parent that exists as a file makes must throw.
  must(create_directories(parent_of(full)), full);
  put(full, Entry{false, std::string(content)});
  return full;
}

std::string MemoryFileSystem::add_directory(std::string_view path) {
  std::string full = full_path(path);
  must(create_directories(full), full);
  return full;
}

std::string MemoryFileSystem::add_template_root(std::string_view path) {
  std::string root = add_directory(path);
  add_directory(root + "/master-data");
  add_directory(root + "/transactional");
  return root;
}

std::optional<platform::FileMetadata> MemoryFileSystem::metadata(const std::string& path) {
  const Entry* entry = find(full_path(path));
  if (!entry) return std::nullopt;
  platform::FileMetadata meta;
  meta.is_directory = entry->is_directory;
  meta.size = entry->content.size();
  // Every entry reports device 1, so only the file number tells entries apart.
  meta.identity = {1, entry->file_number};
  return meta;
}

std::optional<std::string> MemoryFileSystem::read(const std::string& path) {
  const Entry* entry = find(full_path(path));
  // A directory reads as nullopt, the same as a missing path.
  if (!entry || entry->is_directory) return std::nullopt;
  return entry->content;
}

base::Status MemoryFileSystem::create_directories(const std::string& path) {
  std::string full = full_path(path);
  // Only the empty path gives an empty full path.
  if (full.empty()) return base::Error("No such file or directory");
  if (full != "/") {
    // Ancestors are made top-down by the recursion before this entry. With "/work/a" a file,
    // making "/work/a/b" returns "Not a directory" from the call for "/work/a".
    if (base::Status parent = create_directories(parent_of(full)); !parent) return parent;
  }
  if (const Entry* entry = find(full)) {
    if (!entry->is_directory) return base::Error("Not a directory");
    return base::Status::success();
  }
  put(full, Entry{true, {}});
  return base::Status::success();
}

base::Status MemoryFileSystem::write(const std::string& path, std::string_view bytes, platform::WriteMode mode) {
  std::string full = full_path(path);
  if (full.empty() || full == "/") return base::Error("No such file or directory");
  const Entry* parent = find(parent_of(full));
  // Unlike add_file, write makes no missing parent directories.
  if (!parent || !parent->is_directory) return base::Error("No such file or directory");
  if (const Entry* existing = find(full)) {
    if (existing->is_directory) return base::Error("Is a directory");
    // Any other mode replaces the content, and put gives the file a new number.
    if (mode == platform::WriteMode::create_new) return base::Error("File exists");
  }
  put(full, Entry{false, std::string(bytes)});
  return base::Status::success();
}

}  // namespace testing_support
