#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <string>

#include "platform/file_system.h"
#include "platform/os_error.h"
#include "platform/path_rules.h"

namespace platform {
namespace {

constexpr std::string_view kWriteZero = "failed to write whole buffer";
constexpr std::string_view kWholeTree = "failed to create whole tree";

bool is_directory(const std::string& path) {
  std::optional<FileMetadata> meta = file_metadata(path);
  return meta && meta->is_directory;
}

// 0 on success, else errno.
int make_directory(const std::string& path) { return ::mkdir(path.c_str(), 0777) == 0 ? 0 : errno; }

}  // namespace

std::optional<FileMetadata> file_metadata(const std::string& path) {
  struct stat st;
  if (::stat(path.c_str(), &st) != 0) return std::nullopt;
  FileMetadata meta;
  meta.is_directory = S_ISDIR(st.st_mode);
  meta.size = static_cast<std::uint64_t>(st.st_size);
  return meta;
}

std::optional<std::string> read_whole_file(const std::string& path) {
  int fd;
  do {
    fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
  } while (fd < 0 && errno == EINTR);
  if (fd < 0) return std::nullopt;
  std::string content;
  char buffer[65536];
  for (;;) {
    ssize_t n = ::read(fd, buffer, sizeof buffer);
    if (n < 0) {
      if (errno == EINTR) continue;
      ::close(fd);
      return std::nullopt;
    }
    if (n == 0) break;
    content.append(buffer, static_cast<std::size_t>(n));
  }
  ::close(fd);
  return content;
}

std::optional<std::string> create_directories(const std::string& path) {
  if (path.empty()) return std::nullopt;
  int error = make_directory(path);
  if (error == 0) return std::nullopt;
  if (error != ENOENT) {
    // Someone else may have made it meanwhile, or it was there all along.
    if (is_directory(path)) return std::nullopt;
    return os_error_text(error);
  }
  std::optional<std::string_view> parent = path_parent(path);
  if (!parent) return std::string(kWholeTree);
  if (std::optional<std::string> failure = create_directories(std::string(*parent))) return failure;
  error = make_directory(path);
  if (error == 0 || is_directory(path)) return std::nullopt;
  return os_error_text(error);
}

std::optional<std::string> write_whole_file(const std::string& path, std::string_view bytes, WriteMode mode) {
  int flags = O_WRONLY | O_CREAT | O_CLOEXEC | (mode == WriteMode::create_new ? O_EXCL : O_TRUNC);
  int fd;
  do {
    fd = ::open(path.c_str(), flags, 0666);
  } while (fd < 0 && errno == EINTR);
  if (fd < 0) return os_error_text(errno);
  while (!bytes.empty()) {
    ssize_t n = ::write(fd, bytes.data(), bytes.size());
    if (n < 0) {
      if (errno == EINTR) continue;
      int error = errno;
      ::close(fd);
      return os_error_text(error);
    }
    if (n == 0) {
      ::close(fd);
      return std::string(kWriteZero);
    }
    bytes.remove_prefix(static_cast<std::size_t>(n));
  }
  // A file system that reports a failed write only at close (NFS, quotas) has
  // not got the text: that is a failed write, not a success.
  if (::close(fd) != 0 && errno != EINTR) return os_error_text(errno);
  return std::nullopt;
}

}  // namespace platform
