// Starts a Windows program with an exact command line, which no shell and no
// Wine start-up can give it: they quote every argument on the way.
//
//   launch_raw.exe [--pty-pipe] [--set <name> <value>]... <program> <command line>
//
// <program> is the path of the executable to start. <command line> is the text
// the child's GetCommandLineW must return, written as UTF-16 code units, four
// hex digits each ("" for the empty command line), so that unpaired surrogates
// and every quote survive the trip. The child's standard output and standard
// error are relayed to ours, and its exit status becomes ours; 120 and a line
// on standard error when the child cannot be started.
//
// --set gives the child an environment variable whose value, hex like the
// command line, may hold what no Unix environment can pass on. With --pty-pipe
// the child writes into named pipes named like the ones behind msys and cygwin
// terminals, and their content is relayed instead.
#include <windows.h>

#include <cstdio>
#include <string>
#include <thread>

namespace {

constexpr int kLaunchFailed = 120;

bool decode_hex_units(const wchar_t* hex, std::wstring& out) {
  std::wstring text(hex);
  if (text.size() % 4 != 0) return false;
  for (std::size_t i = 0; i < text.size(); i += 4) {
    unsigned value = 0;
    for (std::size_t k = i; k < i + 4; ++k) {
      wchar_t c = text[k];
      unsigned digit;
      if (c >= L'0' && c <= L'9') {
        digit = c - L'0';
      } else if (c >= L'a' && c <= L'f') {
        digit = c - L'a' + 10;
      } else if (c >= L'A' && c <= L'F') {
        digit = c - L'A' + 10;
      } else {
        return false;
      }
      value = value * 16 + digit;
    }
    out.push_back(static_cast<wchar_t>(value));
  }
  return true;
}

int fail(const char* what) {
  std::fprintf(stderr, "launch_raw: %s (error %lu)\n", what, GetLastError());
  return kLaunchFailed;
}

HANDLE inheritable_copy(HANDLE handle) {
  HANDLE copy = nullptr;
  if (handle == nullptr || handle == INVALID_HANDLE_VALUE) return nullptr;
  if (!DuplicateHandle(GetCurrentProcess(), handle, GetCurrentProcess(), &copy, 0, TRUE, DUPLICATE_SAME_ACCESS))
    return nullptr;
  return copy;
}

// Copies everything that arrives on `from` to `to` until the writer goes away.
void relay(HANDLE from, HANDLE to) {
  char buffer[4096];
  for (;;) {
    DWORD got = 0;
    if (!ReadFile(from, buffer, sizeof buffer, &got, nullptr) || got == 0) return;
    DWORD put = 0;
    for (DWORD done = 0; done < got; done += put) {
      if (!WriteFile(to, buffer + done, got - done, &put, nullptr) || put == 0) return;
    }
  }
}

struct PtyPipe {
  HANDLE server = INVALID_HANDLE_VALUE;  // we read here
  HANDLE client = INVALID_HANDLE_VALUE;  // the child writes here
};

bool make_pty_pipe(const wchar_t* name, PtyPipe& pipe) {
  pipe.server = CreateNamedPipeW(name, PIPE_ACCESS_INBOUND, PIPE_TYPE_BYTE | PIPE_WAIT, 1, 0, 65536, 0, nullptr);
  if (pipe.server == INVALID_HANDLE_VALUE) return false;
  SECURITY_ATTRIBUTES inherit{sizeof inherit, nullptr, TRUE};
  pipe.client = CreateFileW(name, GENERIC_WRITE, 0, &inherit, OPEN_EXISTING, 0, nullptr);
  return pipe.client != INVALID_HANDLE_VALUE;
}

}  // namespace

int wmain(int argc, wchar_t** argv) {
  int first = 1;
  bool pty_pipe = false;
  for (;;) {
    std::wstring option = first < argc ? argv[first] : L"";
    if (option == L"--pty-pipe") {
      pty_pipe = true;
      ++first;
    } else if (option == L"--set" && first + 2 < argc) {
      std::wstring value;
      if (!decode_hex_units(argv[first + 2], value) || !SetEnvironmentVariableW(argv[first + 1], value.c_str()))
        return fail("cannot set the variable");
      first += 3;
    } else {
      break;
    }
  }
  if (argc - first != 2) {
    std::fprintf(stderr,
                 "usage: launch_raw.exe [--pty-pipe] [--set <name> <hex value>]... <program> <hex command line>\n");
    return kLaunchFailed;
  }
  const wchar_t* program = argv[first];
  std::wstring command_line;
  if (!decode_hex_units(argv[first + 1], command_line)) {
    std::fprintf(stderr, "launch_raw: the command line is not hex UTF-16\n");
    return kLaunchFailed;
  }

  STARTUPINFOW startup{};
  startup.cb = sizeof startup;
  startup.dwFlags = STARTF_USESTDHANDLES;
  startup.hStdInput = inheritable_copy(GetStdHandle(STD_INPUT_HANDLE));
  PtyPipe out_pipe, err_pipe;
  if (pty_pipe) {
    std::wstring base = L"\\\\.\\pipe\\msys-1888ae32e00d56aa-" + std::to_wstring(GetCurrentProcessId());
    if (!make_pty_pipe((base + L"-pty0-to-master").c_str(), out_pipe) ||
        !make_pty_pipe((base + L"-pty0-to-master-err").c_str(), err_pipe))
      return fail("cannot create the named pipes");
    startup.hStdOutput = out_pipe.client;
    startup.hStdError = err_pipe.client;
  } else {
    startup.hStdOutput = inheritable_copy(GetStdHandle(STD_OUTPUT_HANDLE));
    startup.hStdError = inheritable_copy(GetStdHandle(STD_ERROR_HANDLE));
  }

  // CreateProcessW may write into the command line buffer.
  std::wstring buffer = command_line;
  buffer.push_back(L'\0');
  PROCESS_INFORMATION process{};
  if (!CreateProcessW(program, buffer.data(), nullptr, nullptr, TRUE, 0, nullptr, nullptr, &startup, &process))
    return fail("cannot start the program");
  CloseHandle(process.hThread);

  std::thread out_relay, err_relay;
  if (pty_pipe) {
    // Our copies of the write ends must go, or the relays never see the end.
    CloseHandle(out_pipe.client);
    CloseHandle(err_pipe.client);
    out_relay = std::thread(relay, out_pipe.server, GetStdHandle(STD_OUTPUT_HANDLE));
    err_relay = std::thread(relay, err_pipe.server, GetStdHandle(STD_ERROR_HANDLE));
  }
  WaitForSingleObject(process.hProcess, INFINITE);
  DWORD status = kLaunchFailed;
  if (!GetExitCodeProcess(process.hProcess, &status)) return fail("cannot read the exit status");
  if (out_relay.joinable()) out_relay.join();
  if (err_relay.joinable()) err_relay.join();
  return static_cast<int>(status);
}
