#pragma once

#include <chrono>
#include <ctime>
#include <string>
#include <string_view>

namespace brockwen {

inline bool IsWebAddress(std::string_view address) {
  return address.starts_with("http://") || address.starts_with("https://");
}

using UtcTime = std::chrono::system_clock::time_point;

// Clocks, language, chance and the way out to a browser.
class Device {
 public:
  virtual ~Device() = default;

  // Seconds since some fixed moment; never goes back.
  virtual double Seconds() = 0;
  virtual UtcTime Now() = 0;
  virtual std::tm ToLocalTime(UtcTime time) = 0;
  // "Japanese", "English", or "Unknown" for any other.
  virtual std::string Language() = 0;
  // From 0 to count - 1, each as likely.
  virtual int RandomBelow(int count) = 0;

  // Opens an http(s) address outside the program. An empty one opens nothing; any other is refused and
  // logged.
  void OpenAddress(const std::string& address);

 private:
  virtual void Browse(const std::string& address) = 0;
};

}  // namespace brockwen
