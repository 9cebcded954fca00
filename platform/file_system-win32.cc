#include <windows.h>

#include <string>

#include "platform/file_system.h"
#include "platform/os_error.h"
#include "platform/path_rules.h"
#include "platform/utf16.h"

namespace platform {
namespace {

constexpr std::string_view kWriteZero = "failed to write whole buffer";
constexpr std::string_view kWholeTree = "failed to create whole tree";

std::wstring wide(const std::string& path) {
  std::u16string text = utf8_to_utf16(path);
  return std::wstring(text.begin(), text.end());
}

std::string last_error_text() { return os_error_text(static_cast<int>(GetLastError())); }

bool is_directory(const std::string& path) {
  std::optional<FileMetadata> meta = file_metadata(path);
  return meta && meta->is_directory;
}

bool is_not_found(DWORD error) { return error == ERROR_FILE_NOT_FOUND || error == ERROR_PATH_NOT_FOUND; }

constexpr DWORD kShareAll = FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE;
// Stands for a write that accepted no bytes.
constexpr DWORD kWroteNothing = 0xFFFFFFFF;

// Writes every byte and closes `handle`, also on failure. 0 or the error code.
DWORD write_and_close(HANDLE handle, std::string_view bytes, bool flush) {
  DWORD error = 0;
  while (error == 0 && !bytes.empty()) {
    DWORD chunk = bytes.size() > 0x40000000 ? 0x40000000 : static_cast<DWORD>(bytes.size());
    DWORD written = 0;
    if (!WriteFile(handle, bytes.data(), chunk, &written, nullptr))
      error = GetLastError();
    else if (written == 0)
      error = kWroteNothing;
    else
      bytes.remove_prefix(written);
  }
  if (error == 0 && flush && !FlushFileBuffers(handle)) error = GetLastError();
  if (!CloseHandle(handle) && error == 0) error = GetLastError();
  return error;
}

std::string write_error_text(DWORD error) {
  return error == kWroteNothing ? std::string(kWriteZero) : os_error_text(static_cast<int>(error));
}

base::Status write_in_place(const std::string& path, std::string_view bytes) {
  // OPEN_ALWAYS and an explicit truncation, not CREATE_ALWAYS, so that an
  // existing hidden or system file can be rewritten as well.
  HANDLE handle =
      CreateFileW(wide(path).c_str(), GENERIC_WRITE, kShareAll, nullptr, OPEN_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr);
  if (handle == INVALID_HANDLE_VALUE) return base::Error(last_error_text());
  if (!SetEndOfFile(handle)) {
    base::Error failure(last_error_text());
    CloseHandle(handle);
    return failure;
  }
  if (DWORD error = write_and_close(handle, bytes, false)) return base::Error(write_error_text(error));
  return base::Status::success();
}

base::Status create_new(const std::string& path, std::string_view bytes) {
  std::wstring name = wide(path);
  HANDLE handle =
      CreateFileW(name.c_str(), GENERIC_WRITE, kShareAll, nullptr, CREATE_NEW, FILE_ATTRIBUTE_NORMAL, nullptr);
  if (handle == INVALID_HANDLE_VALUE) return base::Error(last_error_text());
  if (DWORD error = write_and_close(handle, bytes, false)) {
    // The file is this run's own: a half-written one is worth nothing.
    DeleteFileW(name.c_str());
    return base::Error(write_error_text(error));
  }
  return base::Status::success();
}

// The full path of the file that an open handle reaches, links resolved.
std::optional<std::wstring> final_path(HANDLE handle) {
  std::wstring path(MAX_PATH, L'\0');
  for (;;) {
    DWORD length = GetFinalPathNameByHandleW(handle, path.data(), static_cast<DWORD>(path.size()),
                                             FILE_NAME_NORMALIZED | VOLUME_NAME_DOS);
    if (length == 0) return std::nullopt;
    if (length < path.size()) {
      path.resize(length);
      return path;
    }
    path.resize(length);
  }
}

// A new, empty file named for this process in `dir` (a path prefix that
// ends in a separator, or nothing for the current directory).
HANDLE create_temporary(const std::wstring& dir, DWORD attributes, std::wstring& name) {
  static unsigned counter = 0;
  for (int attempt = 0; attempt < 100; ++attempt) {
    name =
        dir + L".kelvo-tools-" + std::to_wstring(GetCurrentProcessId()) + L"-" + std::to_wstring(counter++) + L".tmp";
    HANDLE handle = CreateFileW(name.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_NEW, attributes, nullptr);
    if (handle != INVALID_HANDLE_VALUE || GetLastError() != ERROR_FILE_EXISTS) return handle;
  }
  return INVALID_HANDLE_VALUE;
}

base::Status replace(const std::string& target, std::string_view bytes) {
  std::wstring destination = wide(target);
  std::wstring dir;
  if (std::optional<std::string_view> parent = path_parent(target); parent && !parent->empty())
    dir = wide(path_join(*parent, ""));
  // The attributes that are the file's own settings and carry over.
  DWORD attributes = FILE_ATTRIBUTE_NORMAL;

  // What could not be overwritten in place (a directory, a read-only file) is
  // not replaced either.
  HANDLE probe = CreateFileW(destination.c_str(), GENERIC_WRITE, kShareAll, nullptr, OPEN_EXISTING,
                             FILE_ATTRIBUTE_NORMAL, nullptr);
  if (probe == INVALID_HANDLE_VALUE) {
    if (!is_not_found(GetLastError())) return base::Error(last_error_text());
  } else {
    // Devices are written, not replaced.
    if (GetFileType(probe) != FILE_TYPE_DISK) {
      CloseHandle(probe);
      return write_in_place(target, bytes);
    }
    BY_HANDLE_FILE_INFORMATION info;
    if (GetFileInformationByHandle(probe, &info)) {
      DWORD kept = info.dwFileAttributes & (FILE_ATTRIBUTE_HIDDEN | FILE_ATTRIBUTE_SYSTEM | FILE_ATTRIBUTE_ARCHIVE |
                                            FILE_ATTRIBUTE_NOT_CONTENT_INDEXED);
      if (kept != 0) attributes = kept;
    }
    // The file that the open reached, so that a link at the target stays a
    // link and the file it names is the one replaced.
    if (std::optional<std::wstring> resolved = final_path(probe)) {
      destination = *resolved;
      dir = destination.substr(0, destination.find_last_of(L'\\') + 1);
    }
    CloseHandle(probe);
  }

  std::wstring temp;
  HANDLE handle = create_temporary(dir, attributes, temp);
  if (handle == INVALID_HANDLE_VALUE) return base::Error(last_error_text());
  DWORD error = write_and_close(handle, bytes, true);
  if (error == 0 && !MoveFileExW(temp.c_str(), destination.c_str(), MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH))
    error = GetLastError();
  if (error != 0) {
    DeleteFileW(temp.c_str());
    return base::Error(write_error_text(error));
  }
  return base::Status::success();
}

}  // namespace

std::optional<FileMetadata> file_metadata(const std::string& path) {
  if (path.empty()) return std::nullopt;
  // Opening the entry itself (not the link) follows links the way the system
  // resolves them; backup semantics let directories be opened too.
  HANDLE handle = CreateFileW(wide(path).c_str(), 0, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr,
                              OPEN_EXISTING, FILE_FLAG_BACKUP_SEMANTICS, nullptr);
  if (handle == INVALID_HANDLE_VALUE) return std::nullopt;
  BY_HANDLE_FILE_INFORMATION info;
  BOOL ok = GetFileInformationByHandle(handle, &info);
  CloseHandle(handle);
  if (!ok) return std::nullopt;
  FileMetadata meta;
  meta.is_directory = (info.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) != 0;
  meta.size = (static_cast<std::uint64_t>(info.nFileSizeHigh) << 32) | info.nFileSizeLow;
  meta.identity = {info.dwVolumeSerialNumber,
                   (static_cast<std::uint64_t>(info.nFileIndexHigh) << 32) | info.nFileIndexLow};
  return meta;
}

std::optional<std::string> read_whole_file(const std::string& path) {
  if (path.empty()) return std::nullopt;
  HANDLE handle = CreateFileW(wide(path).c_str(), GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE,
                              nullptr, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
  if (handle == INVALID_HANDLE_VALUE) return std::nullopt;
  std::string content;
  char buffer[65536];
  for (;;) {
    DWORD n = 0;
    if (!ReadFile(handle, buffer, sizeof buffer, &n, nullptr)) {
      CloseHandle(handle);
      return std::nullopt;
    }
    if (n == 0) break;
    content.append(buffer, n);
  }
  CloseHandle(handle);
  return content;
}

base::Status create_directories(const std::string& path) {
  if (path.empty()) return base::Status::success();
  if (CreateDirectoryW(wide(path).c_str(), nullptr)) return base::Status::success();
  DWORD error = GetLastError();
  if (!is_not_found(error)) {
    if (is_directory(path)) return base::Status::success();
    return base::Error(os_error_text(static_cast<int>(error)));
  }
  std::optional<std::string_view> parent = path_parent(path);
  if (!parent) return base::Error(std::string(kWholeTree));
  if (base::Status made = create_directories(std::string(*parent)); !made) return made;
  if (CreateDirectoryW(wide(path).c_str(), nullptr)) return base::Status::success();
  error = GetLastError();
  if (is_directory(path)) return base::Status::success();
  return base::Error(os_error_text(static_cast<int>(error)));
}

base::Status write_whole_file(const std::string& path, std::string_view bytes, WriteMode mode) {
  return mode == WriteMode::create_new ? create_new(path, bytes) : replace(path, bytes);
}

}  // namespace platform
