#pragma once

namespace brockwen {

class AdService;
class ConsentService;
class ReviewService;
class StoreService;

// The outside services. A port or a test sets those that it has before the application opens, which puts
// local stand-ins in the other places. A service says nothing more once the application has closed.
struct Services {
  AdService* ads = nullptr;
  ConsentService* consent = nullptr;
  StoreService* store = nullptr;
  ReviewService* review = nullptr;
};

}  // namespace brockwen
