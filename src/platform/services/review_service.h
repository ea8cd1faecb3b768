#pragma once

#include <functional>
#include <optional>
#include <string>

namespace brockwen {

// The store's way of asking for a review. Its completions come on the main thread, possibly at once.
class ReviewService {
 public:
  virtual ~ReviewService() = default;

  // Answers with a ticket for Launch, or with none when the request failed.
  virtual void Request(std::function<void(std::optional<std::string> ticket)> answered) = 0;
  // The store decides whether the player sees anything.
  virtual void Launch(const std::string& ticket, std::function<void()> finished) = 0;
};

}  // namespace brockwen
