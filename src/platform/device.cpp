/*
 * Lets only web addresses through to Browse; an empty one is dropped without a log line.
 */
#include "platform/device.h"

#include "platform/log.h"

namespace brockwen {

void Device::OpenAddress(const std::string& address) {
  if (IsWebAddress(address)) {
    Browse(address);
  } else if (!address.empty()) {
    LogWarning("Only http and https addresses are opened, not {}", address);
  }
}

}  // namespace brockwen
