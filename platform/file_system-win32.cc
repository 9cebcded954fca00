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

std::optional<std::string> create_directories(const std::string& path) {
  if (path.empty()) return std::nullopt;
  if (CreateDirectoryW(wide(path).c_str(), nullptr)) return std::nullopt;
  DWORD error = GetLastError();
  if (!is_not_found(error)) {
    if (is_directory(path)) return std::nullopt;
    return os_error_text(static_cast<int>(error));
  }
  std::optional<std::string_view> parent = path_parent(path);
  if (!parent) return std::string(kWholeTree);
  if (std::optional<std::string> failure = create_directories(std::string(*parent))) return failure;
  if (CreateDirectoryW(wide(path).c_str(), nullptr)) return std::nullopt;
  error = GetLastError();
  if (is_directory(path)) return std::nullopt;
  return os_error_text(static_cast<int>(error));
}

std::optional<std::string> write_whole_file(const std::string& path, std::string_view bytes, WriteMode mode) {
  // OPEN_ALWAYS and an explicit truncation, not CREATE_ALWAYS, so that an
  // existing hidden or system file can be rewritten as well.
  DWORD disposition = mode == WriteMode::create_new ? CREATE_NEW : OPEN_ALWAYS;
  HANDLE handle = CreateFileW(wide(path).c_str(), GENERIC_WRITE, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE,
                              nullptr, disposition, FILE_ATTRIBUTE_NORMAL, nullptr);
  if (handle == INVALID_HANDLE_VALUE) return last_error_text();
  if (mode == WriteMode::create_or_truncate && !SetEndOfFile(handle)) {
    std::string failure = last_error_text();
    CloseHandle(handle);
    return failure;
  }
  while (!bytes.empty()) {
    DWORD chunk = bytes.size() > 0x40000000 ? 0x40000000 : static_cast<DWORD>(bytes.size());
    DWORD written = 0;
    if (!WriteFile(handle, bytes.data(), chunk, &written, nullptr)) {
      std::string failure = last_error_text();
      CloseHandle(handle);
      return failure;
    }
    if (written == 0) {
      CloseHandle(handle);
      return std::string(kWriteZero);
    }
    bytes.remove_prefix(written);
  }
  if (!CloseHandle(handle)) return last_error_text();
  return std::nullopt;
}

}  // namespace platform
