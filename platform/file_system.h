// The few file-system operations that the template search and generate need.
// Failures that the caller reports come back as the system error text
// ("<message> (os error N)"); the rest simply yield nothing.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace platform {

struct FileMetadata {
  bool is_directory = false;
  std::uint64_t size = 0;
};

// Metadata of whatever entry the path names, links followed: nothing when the
// query fails, so a dangling link counts as absent.
std::optional<FileMetadata> file_metadata(const std::string& path);

// The whole content of a file, or nothing when it cannot be opened or read
// (a directory included).
std::optional<std::string> read_whole_file(const std::string& path);

// Creates the directory with every missing ancestor; a part that already
// exists as a directory is no error. Nothing on success, else the system error text.
std::optional<std::string> create_directories(const std::string& path);

enum class WriteMode {
  create_new,          // fail when anything is already there (dangling links included)
  create_or_truncate,  // replace the content of an existing file
};

// Writes `bytes` as the whole file and closes it. Nothing on success, else the
// system error text; the file may then be left empty or partly written.
std::optional<std::string> write_whole_file(const std::string& path, std::string_view bytes, WriteMode mode);

}  // namespace platform
