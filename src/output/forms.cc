// Interim: bold and plain lines only, until the table renderer lands.
#include "src/output/forms.h"

#include "platform/output.h"

namespace kelvo::output {

void print_table(const std::vector<std::string>&, const std::vector<std::vector<std::string>>&) {}

bool styling_enabled() { return false; }

void print_bold_line(std::string_view text) {
  platform::write_stdout(text);
  platform::write_stdout("\n");
}

void print_plain_line(const std::vector<std::string_view>& fields) {
  for (std::size_t i = 0; i < fields.size(); ++i) {
    if (i > 0) platform::write_stdout("\t");
    platform::write_stdout(fields[i]);
  }
  platform::write_stdout("\n");
}

}  // namespace kelvo::output
