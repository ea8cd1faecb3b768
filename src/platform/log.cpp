/*
 * Sends each log line either to every living recorder or, when there is none, to the standard
 * error stream. One mutex guards both the list of recorders and the lines they hold, so writing,
 * taking and registering can happen on different threads.
 */
#include "platform/log.h"

#include <spdlog/sinks/stdout_color_sinks.h>
#include <spdlog/spdlog.h>

#include <mutex>

namespace brockwen {
namespace {

std::mutex mutex;
std::vector<LogRecorder*> recorders;

}  // namespace

void Log(LogLevel level, std::string text) {
  const std::scoped_lock lock(mutex);
  // The level's number picks the entry in both a recorder's lines and Levels, so their order must
  // follow LogLevel.
  const auto index = static_cast<int>(level);
  for (LogRecorder* recorder : recorders) recorder->lines[index].push_back(text);
  if (!recorders.empty()) return;

  constexpr spdlog::level::level_enum Levels[] = {spdlog::level::info, spdlog::level::warn,
                                                  spdlog::level::err};
  // This sink does no locking of its own and relies on the mutex held here.
  static spdlog::logger terminal("brockwen", std::make_shared<spdlog::sinks::stderr_color_sink_st>());
  terminal.log(Levels[index], text);
}

LogRecorder::LogRecorder() {
  const std::scoped_lock lock(mutex);
  recorders.push_back(this);
}

LogRecorder::~LogRecorder() {
  const std::scoped_lock lock(mutex);
  std::erase(recorders, this);
}

std::vector<std::string> LogRecorder::Take(LogLevel level) {
  const std::scoped_lock lock(mutex);
  return std::exchange(lines[static_cast<int>(level)], {});
}

}  // namespace brockwen
