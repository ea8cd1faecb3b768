#pragma once

#include <functional>
#include <memory>
#include <vector>

namespace brockwen {

// A handler stays subscribed for as long as this lives.
using Subscription = std::shared_ptr<void>;

// A list of handlers, called in the order of subscribing. While it is being raised a handler may subscribe
// (the newcomer waits for the next time), unsubscribe (which holds at once), or destroy the event.
template <class... Args>
class Event final {
 public:
  using Handler = std::function<void(Args...)>;

  [[nodiscard]] Subscription Subscribe(Handler handler) {
    std::erase_if(handlers, [](const auto& each) { return each.expired(); });
    const auto shared = std::make_shared<Handler>(std::move(handler));
    handlers.push_back(shared);
    return shared;
  }

  void Raise(Args... args) const {
    for (const auto& each : std::vector(handlers)) {
      if (const auto handler = each.lock()) (*handler)(args...);
    }
  }

 private:
  std::vector<std::weak_ptr<Handler>> handlers;
};

}  // namespace brockwen
