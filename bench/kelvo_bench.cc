// Benchmarks of kelvo-tools. Two parts:
//   1. in-process, with Google Benchmark: read_catalog on the embedded manifest
//      against a DOM parse of the same bytes by simdjson and by nlohmann::json,
//      the listing's walk with a table wildcard, and the table renderer on the
//      full listing;
//   2. whole processes: kelvo-tools against process_floor, which writes the
//      same bytes and does nothing else, compared by median wall time and by
//      peak resident size, each program started by the small process_runner.
// Both parts end with a summary of the ratios and whether each target is met.
//
// Extra flag: --process_rounds=N (default 20): rounds of the whole-process
// part, each starting both programs --process_runs=M times (default 15);
// --process_rounds=0 leaves that part out. Google Benchmark's own flags apply
// to the first part (--benchmark_filter=... and so on).
#include <benchmark/benchmark.h>
#include <simdjson.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <nlohmann/json.hpp>
#include <optional>
#include <set>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "catalog/embedded_files.h"
#include "catalog/manifest_reader.h"
#include "process_cases.h"
#include "src/filter.h"
#include "src/output/table.h"

namespace {

// ---- in-process ----

void BM_ReadCatalog(benchmark::State& state) {
  for (auto _ : state) {
    base::Result<catalog::Catalog> read = catalog::read_catalog();
    if (!read.ok()) state.SkipWithError("the embedded manifest does not read");
    benchmark::DoNotOptimize(read);
  }
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * catalog::embedded_manifest().size()));
}
BENCHMARK(BM_ReadCatalog);

// The part of read_catalog that no parser avoids when it hands out owned
// records: allocating and copying every text and list of the catalog.
void BM_CopyCatalogRecords(benchmark::State& state) {
  const catalog::Catalog parsed = catalog::read_catalog().value();
  for (auto _ : state) {
    catalog::Catalog copy = parsed;
    benchmark::DoNotOptimize(copy);
  }
}
BENCHMARK(BM_CopyCatalogRecords);

void BM_SimdjsonDom(benchmark::State& state) {
  // The padded copy and the parser are made once, as a program would keep them.
  simdjson::padded_string padded(catalog::embedded_manifest());
  simdjson::dom::parser parser;
  for (auto _ : state) {
    simdjson::dom::element document;
    if (parser.parse(padded).get(document) != simdjson::SUCCESS) state.SkipWithError("simdjson refused the manifest");
    benchmark::DoNotOptimize(document);
  }
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * catalog::embedded_manifest().size()));
}
BENCHMARK(BM_SimdjsonDom);

void BM_NlohmannJson(benchmark::State& state) {
  std::string_view text = catalog::embedded_manifest();
  for (auto _ : state) {
    nlohmann::json document = nlohmann::json::parse(text.begin(), text.end());
    benchmark::DoNotOptimize(document);
  }
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * catalog::embedded_manifest().size()));
}
BENCHMARK(BM_NlohmannJson);

const catalog::Catalog& shipped_catalog() {
  static const catalog::Catalog catalog = catalog::read_catalog().value();
  return catalog;
}

void BM_NextMatchingTemplate(benchmark::State& state, const char* wildcard) {
  const catalog::Catalog& catalog = shipped_catalog();
  kelvo::TemplateFilter filter;
  filter.table = wildcard;
  std::size_t passed = 0;
  for (auto _ : state) {
    kelvo::TemplateCursor cursor{catalog.templates.begin(), catalog.templates.end()};
    passed = 0;
    while (kelvo::next_matching_template(cursor, filter) != nullptr) ++passed;
    benchmark::DoNotOptimize(passed);
  }
  state.counters["templates"] = static_cast<double>(catalog.templates.size());
  state.counters["passed"] = static_cast<double>(passed);
}
BENCHMARK_CAPTURE(BM_NextMatchingTemplate, sales_star, "sales*");
BENCHMARK_CAPTURE(BM_NextMatchingTemplate, star_item, "*_item");
BENCHMARK_CAPTURE(BM_NextMatchingTemplate, recursive, "**/*[_]log");

std::string join(const std::vector<std::string>& items) {
  std::string out;
  for (std::size_t i = 0; i < items.size(); ++i) out += (i > 0 ? ", " : "") + items[i];
  return out;
}

// The rows of the default listing, as the listing builds them.
void BM_RenderListingTable(benchmark::State& state, std::optional<std::size_t> width) {
  const std::vector<std::string> titles = {"Name", "Category", "Pattern", "Section", "Domains", "Tables"};
  std::vector<std::vector<std::string>> rows;
  for (const catalog::Template& t : shipped_catalog().templates)
    rows.push_back({t.name, t.category, t.pattern, t.section, join(t.domains), join(t.tables)});
  std::size_t bytes = 0;
  for (auto _ : state) {
    std::string table = kelvo::output::render_table(titles, rows, width);
    bytes = table.size();
    benchmark::DoNotOptimize(table);
  }
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * bytes));
}
BENCHMARK_CAPTURE(BM_RenderListingTable, unbounded, std::nullopt);
BENCHMARK_CAPTURE(BM_RenderListingTable, width_100, std::optional<std::size_t>(100));

// Prints as the console reporter does (colour only on a terminal) and keeps
// each benchmark's real time per iteration, in nanoseconds.
class Collector : public benchmark::ConsoleReporter {
 public:
  Collector() : ConsoleReporter(::isatty(STDOUT_FILENO) ? OO_ColorTabular : OO_Tabular) {}

  void ReportRuns(const std::vector<Run>& runs) override {
    // With repetitions, the median stands for the benchmark.
    for (const Run& run : runs) {
      if (run.error_occurred) continue;
      std::string name = run.benchmark_name();
      if (run.run_type == Run::RT_Aggregate) {
        if (run.aggregate_name != "median") continue;
        name.resize(name.size() - std::string_view("_median").size());
        medians_.insert(name);
      } else if (medians_.count(name) != 0) {
        continue;
      }
      times[name] = run.GetAdjustedRealTime() * to_ns(run.time_unit);
    }
    ConsoleReporter::ReportRuns(runs);
  }

  std::map<std::string, double> times;

 private:
  std::set<std::string> medians_;

  static double to_ns(benchmark::TimeUnit unit) {
    switch (unit) {
      case benchmark::kNanosecond:
        return 1;
      case benchmark::kMicrosecond:
        return 1e3;
      case benchmark::kMillisecond:
        return 1e6;
      case benchmark::kSecond:
        return 1e9;
    }
    return 1;
  }
};

void print_parse_summary(const std::map<std::string, double>& times) {
  auto find = [&](const char* name) -> std::optional<double> {
    auto it = times.find(name);
    if (it == times.end()) return std::nullopt;
    return it->second;
  };
  std::optional<double> ours = find("BM_ReadCatalog"), simd = find("BM_SimdjsonDom"),
                        nlohmann = find("BM_NlohmannJson"), copy = find("BM_CopyCatalogRecords");
  if (!ours || !simd || !nlohmann) return;
  std::printf("\nManifest (%zu bytes), time per read:\n", catalog::embedded_manifest().size());
  std::printf("  read_catalog             %9.1f us\n", *ours / 1e3);
  std::printf("  simdjson DOM parse       %9.1f us   read_catalog / simdjson = %.2f  (target <= 3: %s)\n", *simd / 1e3,
              *ours / *simd, *ours <= 3 * *simd ? "met" : "MISSED");
  std::printf("  nlohmann::json parse     %9.1f us   read_catalog / nlohmann = %.2f  (target < 1: %s)\n",
              *nlohmann / 1e3, *ours / *nlohmann, *ours < *nlohmann ? "met" : "MISSED");
  if (copy)
    std::printf("  copying the records      %9.1f us   (%.0f%% of read_catalog: allocating and copying every text)\n",
                *copy / 1e3, 100 * *copy / *ours);
}

// ---- whole processes ----

struct Sample {
  std::vector<long long> wall_ns;
  long maxrss_kb = 0;
};

// Runs process_runner and reads its report into `sample`.
void run_batch(int runs, const std::vector<std::string>& command, Sample& sample) {
  std::vector<std::string> words = {PROCESS_RUNNER_BIN, std::to_string(runs)};
  words.insert(words.end(), command.begin(), command.end());
  std::vector<char*> argv;
  for (std::string& word : words) argv.push_back(word.data());
  argv.push_back(nullptr);
  int pipe_fds[2];
  if (::pipe(pipe_fds) != 0) throw std::runtime_error("pipe failed");
  pid_t pid = ::fork();
  if (pid < 0) throw std::runtime_error("fork failed");
  if (pid == 0) {
    ::dup2(pipe_fds[1], 1);
    ::close(pipe_fds[0]);
    ::close(pipe_fds[1]);
    ::execv(argv[0], argv.data());
    ::_exit(127);
  }
  ::close(pipe_fds[1]);
  std::string report;
  char buffer[4096];
  for (ssize_t n; (n = ::read(pipe_fds[0], buffer, sizeof buffer)) > 0;) report.append(buffer, n);
  ::close(pipe_fds[0]);
  int status = 0;
  ::waitpid(pid, &status, 0);
  if (!WIFEXITED(status) || WEXITSTATUS(status) != 0)
    throw std::runtime_error("process_runner failed for " + command[0]);
  std::size_t pos = 0;
  while (pos < report.size()) {
    std::size_t end = report.find('\n', pos);
    std::string line = report.substr(pos, end - pos);
    pos = end == std::string::npos ? report.size() : end + 1;
    if (line.rfind("wall_ns ", 0) == 0) sample.wall_ns.push_back(std::stoll(line.substr(8)));
    if (line.rfind("maxrss_kb ", 0) == 0) sample.maxrss_kb = std::max(sample.maxrss_kb, std::stol(line.substr(10)));
  }
}

double median_ms(std::vector<long long> values) {
  std::sort(values.begin(), values.end());
  std::size_t n = values.size();
  double middle = n % 2 == 1 ? static_cast<double>(values[n / 2]) : (values[n / 2 - 1] + values[n / 2]) / 2.0;
  return middle / 1e6;
}

// What kelvo-tools prints for a case, captured the way the floor's bytes were.
std::string captured_output(const std::vector<std::string>& command) {
  std::string line;
  for (const std::string& word : command) line += "'" + word + "' ";
  std::string shell = "env -u KELVO_TEMPLATE_ROOT -u CLICOLOR_FORCE NO_COLOR=1 " + line;
  FILE* pipe = ::popen(shell.c_str(), "r");
  if (pipe == nullptr) throw std::runtime_error("popen failed");
  std::string out;
  char buffer[65536];
  for (std::size_t n; (n = std::fread(buffer, 1, sizeof buffer, pipe)) > 0;) out.append(buffer, n);
  ::pclose(pipe);
  return out;
}

bool compare_processes(int rounds, int runs) {
  // The timed runs see the same environment as the captured ones.
  ::unsetenv("KELVO_TEMPLATE_ROOT");
  ::unsetenv("CLICOLOR_FORCE");
  ::setenv("NO_COLOR", "1", 1);
  std::printf("\nWhole processes: %d rounds of %d runs each, output to /dev/null; median wall time, largest peak RSS\n",
              rounds, runs);
  std::printf("  %-16s %10s %10s %7s   %10s %10s %7s\n", "case", "kelvo ms", "floor ms", "ratio", "kelvo KB",
              "floor KB", "ratio");
  bool all_met = true;
  for (const ProcessCase& c : kProcessCases) {
    std::vector<std::string> kelvo = {KELVO_TOOLS_BIN};
    for (const char* const* arg = c.args; *arg != nullptr; ++arg) kelvo.emplace_back(*arg);
    std::vector<std::string> floor = {PROCESS_FLOOR_BIN, c.name};
    if (captured_output(kelvo) != std::string_view(c.output, c.size))
      throw std::runtime_error(std::string("kelvo-tools no longer prints what the floor carries for ") + c.name +
                               ": rebuild build/bench");
    Sample ours, base;
    run_batch(5, kelvo, ours);  // warm the page cache; not counted
    run_batch(5, floor, base);
    ours = {}, base = {};
    for (int round = 0; round < rounds; ++round) {
      run_batch(runs, kelvo, ours);
      run_batch(runs, floor, base);
    }
    double wall = median_ms(ours.wall_ns), floor_wall = median_ms(base.wall_ns);
    double wall_ratio = wall / floor_wall;
    double rss_ratio = static_cast<double>(ours.maxrss_kb) / static_cast<double>(base.maxrss_kb);
    bool met = wall_ratio <= 1.5 && rss_ratio <= 1.5;
    all_met = all_met && met;
    std::printf("  %-16s %10.3f %10.3f %7.2f   %10ld %10ld %7.2f   (%zu bytes; target <= 1.5: %s)\n", c.name, wall,
                floor_wall, wall_ratio, ours.maxrss_kb, base.maxrss_kb, rss_ratio, c.size, met ? "met" : "MISSED");
  }
  return all_met;
}

int take_int_flag(int& argc, char** argv, std::string_view name, int fallback) {
  int value = fallback;
  int kept = 1;
  for (int i = 1; i < argc; ++i) {
    std::string_view arg = argv[i];
    if (arg.size() > name.size() + 3 && arg.substr(0, 2) == "--" && arg.substr(2, name.size()) == name &&
        arg[2 + name.size()] == '=') {
      value = std::atoi(argv[i] + 3 + name.size());
      continue;
    }
    argv[kept++] = argv[i];
  }
  argc = kept;
  return value;
}

}  // namespace

int main(int argc, char** argv) {
  int rounds = take_int_flag(argc, argv, "process_rounds", 20);
  int runs = take_int_flag(argc, argv, "process_runs", 15);
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 2;
  Collector collector;
  benchmark::RunSpecifiedBenchmarks(&collector);
  benchmark::Shutdown();
  print_parse_summary(collector.times);
  if (rounds > 0 && runs > 0) compare_processes(rounds, runs);
  return 0;
}
