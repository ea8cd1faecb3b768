#pragma once

#include <functional>
#include <optional>
#include <string>

namespace brockwen {

enum class ConsentStatus { Unknown, NotRequired, Required, Obtained };

// Asks the player whether advertisements may be shown. Its completions come on the main thread.
class ConsentService {
 public:
  using Completion = std::function<void(std::optional<std::string> error)>;

  virtual ~ConsentService() = default;

  // Finds out whether consent is required here; until then the status is unknown.
  virtual void Update(Completion done) = 0;
  virtual ConsentStatus Status() = 0;
  virtual bool AllowsAds() = 0;

  virtual void AskIfRequired(Completion done) = 0;
  virtual void LoadForm(Completion loaded) = 0;
  virtual void ShowForm(Completion dismissed) = 0;
};

}  // namespace brockwen
