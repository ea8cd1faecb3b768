#pragma once

#include "engine/component.h"

namespace brockwen {

class Label;

// A caption whose letters appear one by one, again and again, for as long as its object is active.
class LoadingText final : public Component {
 public:
  void Read(Settings& settings) override;

 private:
  void OnActivate() override;
  Routine SpellOut();

  Label* clearText = nullptr;
};

}  // namespace brockwen
