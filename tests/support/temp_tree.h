// A private directory tree for one test, removed with everything in it when
// the test ends.
#pragma once

#include <string>
#include <string_view>

namespace testing_support {

class TempTree {
 public:
  TempTree();
  ~TempTree();
  TempTree(const TempTree&) = delete;
  TempTree& operator=(const TempTree&) = delete;

  // The canonical path of the root, so that paths a program reports compare equal.
  const std::string& root() const { return root_; }
  // `relative` below the tree's root; the root itself when empty.
  std::string path(std::string_view relative = {}) const;

  // Writes a file (and its missing directories) below the root; returns its path.
  std::string write(std::string_view relative, std::string_view content) const;
  // Creates a directory (and its missing ancestors) below the root; returns its path.
  std::string make_dir(std::string_view relative) const;
  // Makes `relative` a template root: it gets "master-data" and "transactional".
  std::string make_template_root(std::string_view relative) const;

 private:
  std::string root_;
};

}  // namespace testing_support
