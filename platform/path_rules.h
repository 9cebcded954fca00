// Path texts taken apart and joined by the rules of a platform. Pure functions
// on UTF-8 texts: nothing here touches the file system. Both rule sets are
// compiled everywhere so each is tested everywhere; the program uses the set
// of the platform it runs on (kNativePathStyle).
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace platform {

// posix: "/" separates components.
// windows: "/" and "\" both separate; a path may begin with a drive ("C:") or a
// UNC share ("\\server\share").
enum class PathStyle { posix, windows };

#ifdef _WIN32
inline constexpr PathStyle kNativePathStyle = PathStyle::windows;
#else
inline constexpr PathStyle kNativePathStyle = PathStyle::posix;
#endif

bool is_path_separator(char c, PathStyle style = kNativePathStyle);

// The last component when it is a plain name; nothing for an empty path, a
// bare root or drive, or a path ending in "..". Trailing separators and "."
// components are passed over: "a/b/" and "a/b/." both give "b".
std::optional<std::string_view> path_file_name(std::string_view path, PathStyle style = kNativePathStyle);

// The path without its last component, with the separators before that
// component removed (a root is kept): "a/b" gives "a", "/a" gives "/", "a"
// gives "". Nothing for an empty path or a bare root or drive.
std::optional<std::string_view> path_parent(std::string_view path, PathStyle style = kNativePathStyle);

// The text after the last "." of the file name, unless that "." is the name's
// first character: "x.sql" gives "sql", "notes." gives "", ".sql" and "x" give nothing.
std::optional<std::string_view> path_extension(std::string_view path, PathStyle style = kNativePathStyle);

// `base`, a separator unless `base` is empty or already ends in one (or, on
// Windows, is a bare drive such as "C:"), then `more` unchanged.
std::string path_join(std::string_view base, std::string_view more, PathStyle style = kNativePathStyle);

}  // namespace platform
