#include "platform/path_rules.h"

#include <vector>

namespace platform {
namespace {

bool is_ascii_letter(char c) { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'); }

// Length of a Windows prefix: a drive "C:", or a UNC share "\\server\share".
std::size_t windows_prefix_length(std::string_view path) {
  if (path.size() >= 2 && is_ascii_letter(path[0]) && path[1] == ':') return 2;
  if (path.size() >= 2 && is_path_separator(path[0], PathStyle::windows) &&
      is_path_separator(path[1], PathStyle::windows)) {
    std::size_t pos = 2;
    for (int part = 0; part < 2; ++part) {  // server, then share
      if (part == 1) {
        if (pos >= path.size()) return pos;
        ++pos;  // the separator between server and share
      }
      while (pos < path.size() && !is_path_separator(path[pos], PathStyle::windows)) ++pos;
    }
    return pos;
  }
  return 0;
}

bool is_bare_drive(std::string_view path) { return path.size() == 2 && is_ascii_letter(path[0]) && path[1] == ':'; }

enum class Kind { current, parent, normal };

struct Component {
  Kind kind;
  std::size_t begin;
  std::size_t end;
};

// A path split the way the file system reads it: prefix, root, then the
// components, with empty components and inner "." components left out.
struct Parsed {
  std::size_t prefix_end = 0;  // end of the Windows prefix (0 when none)
  std::size_t root_end = 0;    // end of prefix plus root separator
  std::vector<Component> components;
};

Parsed parse(std::string_view path, PathStyle style) {
  Parsed parsed;
  if (style == PathStyle::windows) parsed.prefix_end = windows_prefix_length(path);
  std::size_t pos = parsed.prefix_end;
  bool has_root = pos < path.size() && is_path_separator(path[pos], style);
  parsed.root_end = has_root ? pos + 1 : pos;
  pos = parsed.root_end;

  bool first = true;
  while (pos <= path.size()) {
    std::size_t end = pos;
    while (end < path.size() && !is_path_separator(path[end], style)) ++end;
    std::string_view text = path.substr(pos, end - pos);
    if (text == ".") {
      // Only a leading "." of a path without root means something.
      if (first && !has_root) parsed.components.push_back({Kind::current, pos, end});
    } else if (text == "..") {
      parsed.components.push_back({Kind::parent, pos, end});
    } else if (!text.empty()) {
      parsed.components.push_back({Kind::normal, pos, end});
    }
    first = false;
    pos = end + 1;
  }
  return parsed;
}

}  // namespace

bool is_path_separator(char c, PathStyle style) { return c == '/' || (style == PathStyle::windows && c == '\\'); }

std::optional<std::string_view> path_file_name(std::string_view path, PathStyle style) {
  Parsed parsed = parse(path, style);
  if (parsed.components.empty()) return std::nullopt;
  const Component& last = parsed.components.back();
  if (last.kind != Kind::normal) return std::nullopt;
  return path.substr(last.begin, last.end - last.begin);
}

std::optional<std::string_view> path_parent(std::string_view path, PathStyle style) {
  Parsed parsed = parse(path, style);
  if (parsed.components.empty()) return std::nullopt;
  std::size_t end =
      parsed.components.size() >= 2 ? parsed.components[parsed.components.size() - 2].end : parsed.root_end;
  return path.substr(0, end);
}

std::optional<std::string_view> path_extension(std::string_view path, PathStyle style) {
  std::optional<std::string_view> name = path_file_name(path, style);
  if (!name) return std::nullopt;
  std::size_t dot = name->rfind('.');
  if (dot == std::string_view::npos || dot == 0) return std::nullopt;
  return name->substr(dot + 1);
}

std::string path_join(std::string_view base, std::string_view more, PathStyle style) {
  std::string joined(base);
  bool needs_separator =
      !base.empty() && !is_path_separator(base.back(), style) && !(style == PathStyle::windows && is_bare_drive(base));
  if (needs_separator) joined += style == PathStyle::windows ? '\\' : '/';
  joined += more;
  return joined;
}

}  // namespace platform
