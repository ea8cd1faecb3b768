#pragma once

#include <fmt/core.h>

#include <string>
#include <utility>
#include <vector>

namespace brockwen {

enum class LogLevel { Information, Warning, Error };

// The device log. Any thread may write to it.
void Log(LogLevel level, std::string text);

template <class... Args>
void LogInformation(fmt::format_string<Args...> format, Args&&... args) {
  Log(LogLevel::Information, fmt::format(format, std::forward<Args>(args)...));
}

template <class... Args>
void LogWarning(fmt::format_string<Args...> format, Args&&... args) {
  Log(LogLevel::Warning, fmt::format(format, std::forward<Args>(args)...));
}

template <class... Args>
void LogError(fmt::format_string<Args...> format, Args&&... args) {
  Log(LogLevel::Error, fmt::format(format, std::forward<Args>(args)...));
}

// While one lives, the log goes to it instead of the terminal.
class LogRecorder final {
 public:
  LogRecorder();
  ~LogRecorder();
  LogRecorder(const LogRecorder&) = delete;
  LogRecorder& operator=(const LogRecorder&) = delete;

  // The lines of that level that have not been taken yet, oldest first.
  std::vector<std::string> Take(LogLevel level);

 private:
  friend void Log(LogLevel level, std::string text);

  std::vector<std::string> lines[3];
};

}  // namespace brockwen
