// A private directory tree for one test, removed when the test ends.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace texts_test {

class TempTree {
 public:
  TempTree();
  ~TempTree();
  TempTree(const TempTree&) = delete;
  TempTree& operator=(const TempTree&) = delete;

  const std::string& root() const { return root_; }
  // `relative` below the tree's root.
  std::string path(std::string_view relative) const;

  // Writes a file (and its missing directories) below the root; returns its path.
  std::string write(std::string_view relative, std::string_view content) const;
  // Creates a directory (and its missing ancestors) below the root; returns its path.
  std::string make_dir(std::string_view relative) const;
  // Makes `relative` a template root: it gets "master-data" and "transactional".
  std::string make_template_root(std::string_view relative) const;

 private:
  std::string root_;
};

}  // namespace texts_test
