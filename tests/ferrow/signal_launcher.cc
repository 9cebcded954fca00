// Starts a program the way a careless parent can: with the child-exit signal
// and a few others ignored and some signals blocked, all of which survive exec.
// Static, so that a private root can hold it alone.
#include <signal.h>
#include <unistd.h>

#include <cstdio>
#include <initializer_list>

int main(int argc, char** argv) {
  if (argc < 2) {
    std::fputs("usage: signal_launcher PROGRAM [ARGUMENT...]\n", stderr);
    return 2;
  }
  for (int signal : {SIGCHLD, SIGHUP, SIGINT, SIGQUIT, SIGPIPE, SIGUSR1}) {
    struct sigaction action {};
    action.sa_handler = SIG_IGN;
    sigemptyset(&action.sa_mask);
    sigaction(signal, &action, nullptr);
  }
  sigset_t blocked;
  sigemptyset(&blocked);
  for (int signal : {SIGTERM, SIGUSR2, SIGALRM, SIGCHLD}) sigaddset(&blocked, signal);
  sigprocmask(SIG_BLOCK, &blocked, nullptr);
  execv(argv[1], argv + 1);
  std::perror("signal_launcher: exec");
  return 127;
}
