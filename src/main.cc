#include <exception>
#include <new>
#include <string>

#include "platform/output.h"
#include "src/command_line.h"
#include "src/run.h"

namespace {

// Any fault that escapes the program ends it with status 101 and one line,
// never with an abort or a core dump.
[[noreturn]] void on_terminate() {
  std::string report = "internal fault";
  if (std::exception_ptr current = std::current_exception()) {
    try {
      std::rethrow_exception(current);
    } catch (const std::bad_alloc&) {
      report = "memory allocation failed";
    } catch (const std::exception& e) {
      report = std::string("internal fault: ") + e.what();
    } catch (...) {
    }
  }
  platform::fault_exit(report);
}

}  // namespace

int main(int argc, char** argv) {
  std::set_terminate(on_terminate);
  platform::init_process_streams();
  kelvo::Cli cli = kelvo::parse_command_line(argc, argv);
  base::Status status = kelvo::run(std::move(cli));
  if (!status.ok()) kelvo::report_error_and_exit(status.error());
  platform::exit_process(0);
}
