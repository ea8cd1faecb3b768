#pragma once

// What the benchmark's processes share. Each prints its figures as "name value" lines for the first to read.

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <fstream>
#include <string>
#include <vector>

namespace brockwen::bench {

// On a clock that all processes share.
inline double Milliseconds() {
  return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now().time_since_epoch())
      .count();
}

inline double Median(std::vector<double> values) {
  std::ranges::sort(values);
  return values.at(values.size() / 2);
}

// "VmHWM:" is the peak of this process's resident memory, and "VmRSS:" the present.
inline double MemoryInMiB(const std::string& field) {
  std::ifstream status("/proc/self/status");
  for (std::string word; status >> word && word != field;) continue;
  double kibibytes = 0;
  status >> kibibytes;
  return kibibytes / 1024;
}

inline void Report(const char* name, double value) {
  std::printf("%s %f\n", name, value);
  std::fflush(stdout);
}

}  // namespace brockwen::bench
