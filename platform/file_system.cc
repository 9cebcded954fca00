/*
 * Puts the free file functions of file_system.h behind the FileSystem interface, and
 * real_file_system hands out one shared instance of it.
 */
#include "platform/file_system.h"

namespace platform {
namespace {

class RealFileSystem final : public FileSystem {
 public:
  std::optional<FileMetadata> metadata(const std::string& path) override { return file_metadata(path); }
  std::optional<std::string> read(const std::string& path) override { return read_whole_file(path); }
  base::Status create_directories(const std::string& path) override { return platform::create_directories(path); }
  base::Status write(const std::string& path, std::string_view bytes, WriteMode mode) override {
    return write_whole_file(path, bytes, mode);
  }
};

}  // namespace

FileSystem& real_file_system() {
  // Built on the first call, the same object comes back on every later call.
  static RealFileSystem files;
  return files;
}

}  // namespace platform
