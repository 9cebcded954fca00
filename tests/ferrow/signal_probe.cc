// A stand-in tool that records the signals it was started with: it appends
// one log line to /log in the private root's format (its name, then the
// numbers of the ignored signals, then those of the blocked ones), prints
// nothing and ends with exit code 0. Static, so that a private root can hold it.
#include <signal.h>

#include <cstdio>
#include <string>

int main(int, char** argv) {
  std::string name = argv[0];
  name = name.substr(name.rfind('/') + 1);
  std::string ignored = "ignored=", blocked = "blocked=";
  auto add = [](std::string& list, int signal) {
    if (list.back() != '=') list += ' ';
    list += std::to_string(signal);
  };
  sigset_t mask;
  sigprocmask(SIG_BLOCK, nullptr, &mask);
  for (int signal = 1; signal < NSIG; ++signal) {
    struct sigaction action {};
    if (sigaction(signal, nullptr, &action) == 0 && action.sa_handler == SIG_IGN) add(ignored, signal);
    if (sigismember(&mask, signal) == 1) add(blocked, signal);
  }
  std::FILE* log = std::fopen("/log", "a");
  if (log == nullptr) return 1;
  std::fprintf(log, "%s\x1f%s\x1f%s\x1f\n", name.c_str(), ignored.c_str(), blocked.c_str());
  return std::fclose(log) == 0 ? 0 : 1;
}
