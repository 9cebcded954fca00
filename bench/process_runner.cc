// Starts a program a number of times, one after another, with standard input
// and output on the null device, and reports each run's wall time and the
// largest peak resident size among them:
//   process_runner <runs> <program> [args...]
// prints one line per run, "wall_ns <n>", then "maxrss_kb <n>". Any run that
// does not end with status 0 ends the runner with status 1.
#include <fcntl.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <time.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>

namespace {

long long now_ns() {
  timespec t{};
  clock_gettime(CLOCK_MONOTONIC, &t);
  return static_cast<long long>(t.tv_sec) * 1000000000LL + t.tv_nsec;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 3) {
    std::fprintf(stderr, "usage: process_runner <runs> <program> [args...]\n");
    return 2;
  }
  long runs = std::strtol(argv[1], nullptr, 10);
  int null_fd = open("/dev/null", O_RDWR);
  if (runs <= 0 || null_fd < 0) return 2;
  for (long i = 0; i < runs; ++i) {
    long long start = now_ns();
    pid_t pid = fork();
    if (pid < 0) return 1;
    if (pid == 0) {
      dup2(null_fd, 0);
      dup2(null_fd, 1);
      execv(argv[2], argv + 2);
      _exit(127);
    }
    int status = 0;
    if (waitpid(pid, &status, 0) != pid) return 1;
    long long wall = now_ns() - start;
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) {
      std::fprintf(stderr, "process_runner: %s did not end with status 0\n", argv[2]);
      return 1;
    }
    std::printf("wall_ns %lld\n", wall);
  }
  rusage usage{};
  getrusage(RUSAGE_CHILDREN, &usage);
  std::printf("maxrss_kb %ld\n", usage.ru_maxrss);
  return 0;
}
