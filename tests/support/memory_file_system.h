// A file tree held in memory, for the unit tests of the template search, show
// and generate: directories and regular files, nothing else. Links, permission
// bits and full disks are the end-to-end tests' business, on a real disk.
#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>

#include "platform/file_system.h"

namespace testing_support {

class MemoryFileSystem final : public platform::FileSystem {
 public:
  // Relative paths are taken from `working_directory`, as a process takes
  // them from its current directory.
  explicit MemoryFileSystem(std::string working_directory = "/work");

  const std::string& working_directory() const { return working_directory_; }

  // The absolute, "/"-separated path that `path` names: "." and ".." parts
  // resolved by name; empty for the empty path, which names nothing.
  std::string full_path(std::string_view path) const;

  // Each returns the full path of what it made, missing ancestors made too.
  std::string add_file(std::string_view path, std::string_view content);
  std::string add_directory(std::string_view path);
  // A directory with "master-data" and "transactional" below it.
  std::string add_template_root(std::string_view path);

  std::optional<platform::FileMetadata> metadata(const std::string& path) override;
  std::optional<std::string> read(const std::string& path) override;
  base::Status create_directories(const std::string& path) override;
  base::Status write(const std::string& path, std::string_view bytes, platform::WriteMode mode) override;

 private:
  struct Entry {
    bool is_directory = false;
    std::string content;
    std::uint64_t file_number = 0;  // a replaced file is a new file, as on disk
  };

  const Entry* find(const std::string& full) const;
  void put(const std::string& full, Entry entry);

  std::string working_directory_;
  std::map<std::string, Entry> entries_;  // by full path
  std::uint64_t next_file_number_ = 1;
};

}  // namespace testing_support
