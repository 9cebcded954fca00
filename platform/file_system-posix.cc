#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <string>
#include <vector>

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

int open_retrying(const char* path, int flags, mode_t mode = 0) {
  int fd;
  do {
    fd = ::open(path, flags, mode);
  } while (fd < 0 && errno == EINTR);
  return fd;
}

// Writes every byte and closes `fd`, also on failure. 0 or errno; -1 for a
// write that accepts no bytes.
int write_and_close(int fd, std::string_view bytes, bool sync) {
  while (!bytes.empty()) {
    ssize_t n = ::write(fd, bytes.data(), bytes.size());
    if (n < 0) {
      if (errno == EINTR) continue;
      int error = errno;
      ::close(fd);
      return error;
    }
    if (n == 0) {
      ::close(fd);
      return -1;
    }
    bytes.remove_prefix(static_cast<std::size_t>(n));
  }
  if (sync && ::fsync(fd) != 0) {
    int error = errno;
    ::close(fd);
    return error;
  }
  // A file system that reports a failed write only at close (NFS, quotas) has
  // not got the text: that is a failed write, not a success.
  if (::close(fd) != 0 && errno != EINTR) return errno;
  return 0;
}

std::string write_error_text(int error) { return error < 0 ? std::string(kWriteZero) : os_error_text(error); }

// The entry that `path` finally names: links at its last component followed,
// each relative one from the directory that holds it. Links in the directory
// part are left to the system. ELOOP in `error` past the system's limit.
std::string follow_links(std::string path, int& error) {
  error = 0;
  for (int hops = 0; hops < 40; ++hops) {
    struct stat st;
    if (::lstat(path.c_str(), &st) != 0 || !S_ISLNK(st.st_mode)) return path;
    std::vector<char> buffer(st.st_size > 0 ? static_cast<std::size_t>(st.st_size) + 1 : 4096);
    ssize_t n;
    while ((n = ::readlink(path.c_str(), buffer.data(), buffer.size())) == static_cast<ssize_t>(buffer.size()))
      buffer.resize(buffer.size() * 2);
    if (n < 0) return path;
    std::string link(buffer.data(), static_cast<std::size_t>(n));
    if (link.starts_with('/')) {
      path = std::move(link);
    } else {
      std::optional<std::string_view> dir = path_parent(path);
      path = path_join(dir ? *dir : std::string_view(), link);
    }
  }
  error = ELOOP;
  return path;
}

mode_t creation_mode() {
  mode_t mask = ::umask(0);
  ::umask(mask);
  return 0666 & ~mask;
}

base::Status write_in_place(const std::string& path, std::string_view bytes) {
  int fd = open_retrying(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0666);
  if (fd < 0) return base::Error(os_error_text(errno));
  if (int error = write_and_close(fd, bytes, false)) return base::Error(write_error_text(error));
  return base::Status::success();
}

base::Status create_new(const std::string& path, std::string_view bytes) {
  int fd = open_retrying(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
  if (fd < 0) return base::Error(os_error_text(errno));
  if (int error = write_and_close(fd, bytes, false)) {
    // The file is this run's own: a half-written one is worth nothing.
    ::unlink(path.c_str());
    return base::Error(write_error_text(error));
  }
  return base::Status::success();
}

base::Status replace(const std::string& target, std::string_view bytes) {
  int error = 0;
  std::string path = follow_links(target, error);
  if (error != 0) return base::Error(os_error_text(error));

  struct stat old;
  bool exists = ::stat(path.c_str(), &old) == 0;
  // Devices and pipes are written, not replaced: a new file would take the
  // device's place. A directory fails here with the system's own text.
  if (exists && !S_ISREG(old.st_mode)) return write_in_place(path, bytes);
  if (exists) {
    // What could not be overwritten in place is not replaced either.
    int probe = open_retrying(path.c_str(), O_WRONLY | O_NONBLOCK | O_CLOEXEC);
    if (probe < 0) return base::Error(os_error_text(errno));
    ::close(probe);
  }

  std::optional<std::string_view> dir = path_parent(path);
  std::string temp = path_join(dir ? *dir : std::string_view(), ".kelvo-tools-XXXXXX");
  int fd = ::mkstemp(temp.data());
  if (fd < 0) return base::Error(os_error_text(errno));
  // Best effort: a file system without permission bits refuses the change.
  (void)::fchmod(fd, exists ? (old.st_mode & 0777) : creation_mode());
  error = write_and_close(fd, bytes, true);
  if (error == 0 && ::rename(temp.c_str(), path.c_str()) != 0) error = errno;
  if (error != 0) {
    ::unlink(temp.c_str());
    return base::Error(write_error_text(error));
  }
  return base::Status::success();
}

}  // namespace

std::optional<FileMetadata> file_metadata(const std::string& path) {
  struct stat st;
  if (::stat(path.c_str(), &st) != 0) return std::nullopt;
  FileMetadata meta;
  meta.is_directory = S_ISDIR(st.st_mode);
  meta.size = static_cast<std::uint64_t>(st.st_size);
  meta.identity = {static_cast<std::uint64_t>(st.st_dev), static_cast<std::uint64_t>(st.st_ino)};
  return meta;
}

std::optional<std::string> read_whole_file(const std::string& path) {
  int fd = open_retrying(path.c_str(), O_RDONLY | O_CLOEXEC);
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

base::Status create_directories(const std::string& path) {
  if (path.empty()) return base::Status::success();
  int error = make_directory(path);
  if (error == 0) return base::Status::success();
  if (error != ENOENT) {
    // Someone else may have made it meanwhile, or it was there all along.
    if (is_directory(path)) return base::Status::success();
    return base::Error(os_error_text(error));
  }
  std::optional<std::string_view> parent = path_parent(path);
  if (!parent) return base::Error(std::string(kWholeTree));
  if (base::Status made = create_directories(std::string(*parent)); !made) return made;
  error = make_directory(path);
  if (error == 0 || is_directory(path)) return base::Status::success();
  return base::Error(os_error_text(error));
}

base::Status write_whole_file(const std::string& path, std::string_view bytes, WriteMode mode) {
  return mode == WriteMode::create_new ? create_new(path, bytes) : replace(path, bytes);
}

}  // namespace platform
