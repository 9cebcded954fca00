// A scripted machine for the reporter's unit tests: files, variables and
// command answers are set by the test, and every child start is recorded.
#pragma once

#include <map>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "tools/ferrow/system.h"

namespace ferrow_test {

using ferrow::ProcessResult;

inline ProcessResult exits(int code, std::string out) { return ProcessResult{code, std::move(out)}; }
inline ProcessResult prints(std::string out) { return exits(0, std::move(out)); }

class FakeSystem final : public ferrow::System {
 public:
  std::set<std::string> existing;                // paths whose status query succeeds
  std::map<std::string, std::string> files;      // readable files (they exist too)
  std::map<std::string, std::string> env;        // set variables
  std::map<std::string, ProcessResult> answers;  // by command text; others cannot start
  std::vector<std::string> started;              // command texts, in start order
  std::string out, err;
  int writeError = 0;

  // The command text of a shell line, as recorded and answered.
  static std::string shellText(std::string_view line) { return "sh -c " + std::string(line); }

  void shell(std::string_view line, ProcessResult answer) { answers[shellText(line)] = std::move(answer); }
  void program(const std::string& text, ProcessResult answer) { answers[text] = std::move(answer); }

  std::size_t count(const std::string& text) const {
    std::size_t n = 0;
    for (const auto& s : started) n += s == text;
    return n;
  }

  bool fileExists(const std::string& path) override { return existing.count(path) > 0 || files.count(path) > 0; }

  std::optional<std::string> readFile(const std::string& path) override {
    auto it = files.find(path);
    if (it == files.end()) return std::nullopt;
    return it->second;
  }

  std::optional<std::string> envVar(const std::string& name) override {
    auto it = env.find(name);
    if (it == env.end()) return std::nullopt;
    return it->second;
  }

  std::optional<ProcessResult> run(const std::string& program, const std::vector<std::string>& args) override {
    std::string text = program;
    for (const auto& a : args) text += " " + a;
    started.push_back(text);
    auto it = answers.find(text);
    if (it == answers.end()) return std::nullopt;
    return it->second;
  }

  int writeStdout(std::string_view bytes) override {
    if (writeError != 0) return writeError;
    out.append(bytes);
    return 0;
  }

  void writeStderr(std::string_view bytes) override { err.append(bytes); }
};

}  // namespace ferrow_test
