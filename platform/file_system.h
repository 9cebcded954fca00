// The few file-system operations that the template search and generate need.
// Failures that the caller reports come back as an error whose message is the
// system error text ("<message> (os error N)"); the rest simply yield nothing.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "base/error.h"

namespace platform {

// Which file an entry is, whatever name reached it: the device and the inode
// (on Windows the volume serial number and the file index).
struct FileIdentity {
  std::uint64_t device = 0;
  std::uint64_t file = 0;
  bool operator==(const FileIdentity&) const = default;
};

struct FileMetadata {
  bool is_directory = false;
  std::uint64_t size = 0;
  FileIdentity identity;
};

// Metadata of whatever entry the path names, links followed: nothing when the
// query fails, so a dangling link counts as absent.
std::optional<FileMetadata> file_metadata(const std::string& path);

// The whole content of a file, or nothing when it cannot be opened or read
// (a directory included).
std::optional<std::string> read_whole_file(const std::string& path);

// Creates the directory with every missing ancestor; a part that already
// exists as a directory is no error.
base::Status create_directories(const std::string& path);

enum class WriteMode {
  // Fails when anything is already there (dangling links included). A write
  // that fails removes the file again.
  create_new,
  // Writes a new file beside the target and moves it over the target only
  // once every byte is written, so a failure leaves the old file whole and
  // nothing new behind. The old file's permission bits are kept; a link at
  // the target stays a link, and the file it names is the one replaced. A
  // target that is not a regular file (a device, a pipe) is written in place.
  replace,
};

// Writes `bytes` as the whole file and closes it.
base::Status write_whole_file(const std::string& path, std::string_view bytes, WriteMode mode);

// The operations above behind one interface, so that the template search and
// generate can run on a tree held in memory; each call keeps the meaning of
// the free function it is named after.
class FileSystem {
 public:
  virtual ~FileSystem() = default;

  virtual std::optional<FileMetadata> metadata(const std::string& path) = 0;
  virtual std::optional<std::string> read(const std::string& path) = 0;
  virtual base::Status create_directories(const std::string& path) = 0;
  virtual base::Status write(const std::string& path, std::string_view bytes, WriteMode mode) = 0;
};

// The machine's own file system, through the free functions above.
FileSystem& real_file_system();

}  // namespace platform
