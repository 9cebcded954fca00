// The error value of kelvo-tools: a message with a chain of causes,
// outermost first. Only main prints one; every layer of the program, the
// platform layer included, returns it.
#pragma once

#include <optional>
#include <string>
#include <utility>
#include <variant>
#include <vector>

namespace base {

struct Error {
  std::string message;
  std::vector<std::string> causes;  // outermost first

  Error() = default;
  explicit Error(std::string msg) : message(std::move(msg)) {}

  // A new error with `context` as its message and this error as its cause.
  Error wrapped_in(std::string context) const {
    Error outer(std::move(context));
    outer.causes.reserve(causes.size() + 1);
    outer.causes.push_back(message);
    outer.causes.insert(outer.causes.end(), causes.begin(), causes.end());
    return outer;
  }

  // "message: cause: cause ..." as main prints it after "Error: ".
  std::string chain_text() const {
    std::string text = message;
    for (const std::string& cause : causes) {
      text += ": ";
      text += cause;
    }
    return text;
  }
};

// Either a value or an error.
template <typename T>
class [[nodiscard]] Result {
 public:
  Result(T value) : state_(std::move(value)) {}
  Result(Error error) : state_(std::move(error)) {}

  bool ok() const { return state_.index() == 0; }
  explicit operator bool() const { return ok(); }

  T& value() & { return std::get<0>(state_); }
  const T& value() const& { return std::get<0>(state_); }
  T&& value() && { return std::get<0>(std::move(state_)); }
  const Error& error() const { return std::get<1>(state_); }

 private:
  std::variant<T, Error> state_;
};

// Success, or an error.
class [[nodiscard]] Status {
 public:
  Status() = default;
  Status(Error error) : error_(std::move(error)) {}
  static Status success() { return Status(); }

  bool ok() const { return !error_.has_value(); }
  explicit operator bool() const { return ok(); }
  const Error& error() const { return *error_; }

 private:
  std::optional<Error> error_;
};

}  // namespace base
