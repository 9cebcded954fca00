#include "tests/ferrow/private_root.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <stdexcept>

#include "tests/support/child_process.h"
#include "tests/support/temp_tree.h"

namespace fs = std::filesystem;

namespace ferrow_test {
namespace {

// Used both to search for host tools and as the only PATH in the emptied environment of every host
// command run here.
constexpr const char* kHostPath = "/usr/sbin:/usr/bin:/sbin:/bin";
// The tools the probes' pipelines use, by the name they have inside the root.
const std::map<std::string, std::string> kRootTools = {
    {"sh", "dash"}, {"grep", "grep"}, {"awk", "awk"}, {"head", "head"}, {"tr", "tr"}};

// Returns the fully resolved path of the first executable named `name` in kHostPath, so a
// symlinked tool is copied as its real file; returns an empty string when no directory holds one.
std::string findOnHost(const std::string& name) {
  std::stringstream dirs(kHostPath);
  std::string dir;
  while (std::getline(dirs, dir, ':')) {
    fs::path candidate = fs::path(dir) / name;
    if (access(candidate.c_str(), X_OK) == 0) return fs::canonical(candidate).string();
  }
  return "";
}

// Overwrites the file, creating missing parent directories, and throws if the stream failed by the
// time it closed. An executable file gets read, write and execute for the owner plus execute for
// group and others.
void writeFile(const fs::path& path, const std::string& content, bool executable = false) {
  fs::create_directories(path.parent_path());
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out << content;
  out.close();
  if (!out) throw std::runtime_error("cannot write " + path.string());
  if (executable) fs::permissions(path, fs::perms::owner_all | fs::perms::group_exec | fs::perms::others_exec);
}

// Wraps text in single quotes for /bin/sh and turns each embedded quote into '\'' (close, escaped
// quote, reopen), so it's becomes 'it'\''s'.
std::string shellQuote(const std::string& text) {
  std::string quoted = "'";
  for (char c : text) quoted += c == '\'' ? std::string("'\\''") : std::string(1, c);
  return quoted + "'";
}

// A printf format that prints exactly these bytes: every byte as an octal escape.
std::string printfBytes(const std::string& bytes) {
  // For example, "A\n" becomes \101\012. Every byte takes three octal digits (at most 377), so the
  // backslash, the digits and the terminator fit in buf.
  std::string format;
  char buf[8];
  for (unsigned char c : bytes) {
    std::snprintf(buf, sizeof buf, "\\%03o", c);
    format += buf;
  }
  return format;
}

// The environment is cleared so that host variables cannot change how these commands behave.
testing_support::ProgramResult runOnHost(const std::vector<std::string>& args) {
  testing_support::ProgramRun request;
  request.args = args;
  request.clear_env = true;
  request.env["PATH"] = kHostPath;
  return testing_support::run_program(request);
}

// The shared libraries a host program loads, with the loader itself.
std::vector<std::string> librariesOf(const std::string& program) {
  // On each ldd line, the first word that begins with '/' is taken as the library path; lines
  // without such a word add nothing.
  auto result = runOnHost({findOnHost("ldd"), program});
  std::vector<std::string> libraries;
  std::istringstream lines(result.out);
  std::string line;
  while (std::getline(lines, line)) {
    std::istringstream words(line);
    std::string word;
    while (words >> word) {
      if (!word.empty() && word[0] == '/') {
        libraries.push_back(word);
        break;
      }
    }
  }
  return libraries;
}

// Made once per test process: the files every root shares, hard-linked into each.
struct Base {
  testing_support::TempTree tree;
  // Relies on tree being declared first, because members are initialised in declaration order.
  fs::path parent = tree.root();
  fs::path dir;
  std::vector<fs::path> files;  // relative to dir
  std::map<std::string, fs::path> binaries;
  int roots = 0;

  // Each tool is copied to bin/ under its inside name, so dash becomes bin/sh. Its libraries keep
  // their host path without the leading slash, so the loader finds them at the same absolute path
  // inside the chroot. A missing tool throws, and unavailableReason reports it.
  Base() {
    dir = parent / "base";
    for (const auto& [inside, host] : kRootTools) {
      std::string path = findOnHost(host);
      if (path.empty()) throw std::runtime_error("host tool not found: " + host);
      add("bin/" + inside, path);
      for (const std::string& library : librariesOf(path)) add(library.substr(1), fs::canonical(library));
    }
  }

  void add(const fs::path& relative, const fs::path& source) {
    fs::path target = dir / relative;
    // Libraries shared by several tools are copied and listed only once.
    if (fs::exists(target)) return;
    fs::create_directories(target.parent_path());
    fs::copy_file(source, target);
    files.push_back(relative);
  }

  // Copies each host program once into parent as binary-N, with N taken from the map size, and
  // returns that same copy on later calls. The copy stays in the same tree as the roots, so it can
  // be hard-linked into them.
  fs::path binary(const std::string& path) {
    auto it = binaries.find(path);
    if (it != binaries.end()) return it->second;
    fs::path copy = parent / ("binary-" + std::to_string(binaries.size()));
    fs::copy_file(path, copy);
    return binaries[path] = copy;
  }
};

// Built on first use and shared by all roots. If the constructor throws, the instance stays
// unbuilt and the next call tries again.
Base& base() {
  static Base instance;
  return instance;
}

// Puts a host program at `inside`, in place of what was there.
void placeBinary(const fs::path& inside, const std::string& hostProgram) {
  // The old entry is removed first because create_hard_link fails on an existing target. Replacing
  // the link also leaves the shared file it pointed to unchanged.
  fs::remove(inside);
  fs::create_hard_link(base().binary(hostProgram), inside);
}

// Text after the last separator on a line is dropped. Because every field ends with 0x1f, the
// final empty piece never becomes a field.
std::vector<std::vector<std::string>> parseLog(const std::string& text) {
  std::vector<std::vector<std::string>> log;
  std::istringstream lines(text);
  std::string line;
  while (std::getline(lines, line)) {
    std::vector<std::string> entry;
    std::size_t start = 0, end;
    while ((end = line.find('\x1f', start)) != std::string::npos) {
      entry.push_back(line.substr(start, end - start));
      start = end + 1;
    }
    log.push_back(entry);
  }
  return log;
}

// Returns -1 when the file is empty. strtol stops at the trailing newline the shell wrote.
long readNumber(const fs::path& path) {
  std::string text = testing_support::read_file(path.string());
  return text.empty() ? -1 : std::strtol(text.c_str(), nullptr, 10);
}

}  // namespace

// Computed once per process. The checks run in order (effective root, tools installed, a trial
// unshare, building Base) and the first one that fails gives the reason.
std::string PrivateRoot::unavailableReason() {
  static const std::string reason = [] {
    if (geteuid() != 0) return std::string("private roots need root rights (unshare, mount, chroot)");
    std::string unshare = findOnHost("unshare");
    if (unshare.empty() || findOnHost("chroot").empty() || findOnHost("mount").empty()) {
      return std::string("unshare, chroot or mount is not installed");
    }
    auto probe = runOnHost({unshare, "--mount", "--net", "--pid", "--fork", "/bin/true"});
    if (probe.status != 0) return "new namespaces are not permitted here: " + probe.err;
    try {
      base();
    } catch (const std::exception& e) {
      return std::string("cannot assemble a private root: ") + e.what();
    }
    return std::string();
  }();
  return reason;
}

PrivateRoot::PrivateRoot() {
  Base& shared = base();
  // The post-increment gives each root its own directory: root-0, root-1 and so on.
  dir_ = (shared.parent / ("root-" + std::to_string(shared.roots++))).string();
  for (const fs::path& relative : shared.files) {
    fs::create_directories((fs::path(dir_) / relative).parent_path());
    fs::create_hard_link(shared.dir / relative, fs::path(dir_) / relative);
  }
  for (const char* sub : {"stand", "out", "proc", "sys", "tmp"}) fs::create_directories(fs::path(dir_) / sub);
  writeFile(fs::path(dir_) / "dev/null", "");
  writeFile(fs::path(dir_) / "dev/full", "");
  writeFile(fs::path(dir_) / "log", "");
  // The shell stand-in only records the command line and hands it to the real shell.
  writeFile(fs::path(dir_) / "stand/sh",
            "#!/bin/sh\n"
            "printf '%s\\037' sh \"$@\" >> /log\n"
            "printf '\\n' >> /log\n"
            "exec /bin/sh \"$@\"\n",
            true);
}

// Errors are ignored so the destructor never throws.
PrivateRoot::~PrivateRoot() {
  std::error_code ignored;
  fs::remove_all(dir_, ignored);
}

// The script matches "$*", the arguments joined by blanks. With answers {"a b": {"x\n", 3}}, the
// case arm 'a b') prints \170\012 and exits 3. A "*" key stays unquoted so it acts as a glob.
void PrivateRoot::tool(const std::string& name, const std::map<std::string, ToolAnswer>& answers) {
  std::string script = "#!/bin/sh\n";
  script += "printf '%s\\037' " + shellQuote(name) + " \"$@\" >> /log\n";
  script += "printf '\\n' >> /log\n";
  script += "case \"$*\" in\n";
  for (const auto& [key, answer] : answers) {
    script += key == "*" ? std::string("*") : shellQuote(key);
    script += ")\n";
    script += "  printf '" + printfBytes(answer.out) + "'\n";
    script += "  printf '" + printfBytes(answer.err) + "' >&2\n";
    script += "  exit " + std::to_string(answer.exitCode) + " ;;\n";
  }
  script += "esac\nexit 1\n";
  writeFile(fs::path(dir_) / "stand" / name, script, true);
}

void PrivateRoot::program(const std::string& name, const std::string& hostProgram) {
  placeBinary(fs::path(dir_) / "stand" / name, hostProgram);
}

void PrivateRoot::launcher(const std::string& hostProgram) {
  placeBinary(fs::path(dir_) / "launch", hostProgram);
  launcher_ = true;
}

// path must start with '/', which is dropped so the file lands under the root.
void PrivateRoot::file(const std::string& path, const std::string& content) {
  writeFile(fs::path(dir_) / path.substr(1), content);
}

RootRun PrivateRoot::run(const std::string& binary, const std::vector<std::string>& args, bool toFullDevice) {
  RootRun result;
  placeBinary(fs::path(dir_) / "ferrow", binary);

  // The reporter starts between the two pid probes, so the pids they print
  // bound every process it made.
  std::string init = "PATH=/stand:/bin\nexport PATH\n";
  for (const auto& [name, value] : env_) {
    // Each value is rebuilt byte for byte from octal escapes, so quotes and other shell characters
    // in it need no quoting.
    init += name + "=\"$(printf '" + printfBytes(value) + "')\"\nexport " + name + "\n";
  }
  init += "/bin/sh -c 'echo $$' > /out/pid-before\n";
  // With a launcher, the launcher is started and given /ferrow as its program.
  init += launcher_ ? "/launch /ferrow" : "/ferrow";
  for (const auto& a : args) init += " " + shellQuote(a);
  // Inside the root, /dev/full is the host device bind-mounted by run, so writes to it fail as a
  // full disk.
  init += toFullDevice ? " > /dev/full" : " > /out/stdout";
  init += " 2> /out/stderr\n";
  init += "echo $? > /out/status\n";
  init += "/bin/sh -c 'echo $$' > /out/pid-after\n";
  writeFile(fs::path(dir_) / "init", init);

  // The bind mounts happen only in the new mount namespace, so the host is not changed. "sh" fills
  // $0 and dir_ becomes $1. With --pid and --fork, the shell is pid 1 in a fresh pid namespace,
  // and --kill-child ends it if unshare dies.
  auto outer =
      runOnHost({findOnHost("unshare"), "--mount", "--net", "--pid", "--fork", "--kill-child", findOnHost("sh"), "-c",
                 "mount --bind /dev/null \"$1/dev/null\" && mount --bind /dev/full \"$1/dev/full\" && "
                 "exec chroot \"$1\" /bin/sh /init",
                 "sh", dir_});
  // The output files are still read after a failure, so a partial result stays visible.
  if (outer.status != 0) result.failure = "private root failed (" + std::to_string(outer.status) + "): " + outer.err;

  fs::path out = fs::path(dir_) / "out";
  result.out = testing_support::read_file((out / "stdout").string());
  result.err = testing_support::read_file((out / "stderr").string());
  result.status = static_cast<int>(readNumber(out / "status"));
  long before = readNumber(out / "pid-before"), after = readNumber(out / "pid-after");
  // In the fresh namespace pids rise in order. If before is 5, the reporter is 6 and after is 7,
  // the count is 7-5-2 = 0. One child of the reporter would make after 8, giving 1.
  if (before > 0 && after > 0) result.processes = after - before - 2;
  result.log = parseLog(testing_support::read_file((fs::path(dir_) / "log").string()));
  return result;
}

}  // namespace ferrow_test
