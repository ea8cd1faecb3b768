#pragma once

#include <exception>

#include "platform/log.h"

namespace brockwen {

// Where the engine calls out: an exception is logged, and the program goes on.
template <class Step>
void RunGuarded(Step&& step) {
  try {
    step();
  } catch (const std::exception& error) {
    LogError("{}", error.what());
  }
}

}  // namespace brockwen
