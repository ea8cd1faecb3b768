#pragma once

#include "rooms/two_step_rooms.h"

namespace brockwen::ashdrel {

// A creature that trades a gift for its jewel, and from then on jumps a clue whenever it is tapped.
class JumpRoom : public GetAfterUseRoom {
  void Read(Settings& settings) override {
    GetAfterUseRoom::Read(settings);
    settings.Optional("jumpButton", jumpButton);
    settings.Required("jumpAnimeList", jumpAnimeList);
  }

  void OnActivate() override {
    GetAfterUseRoom::OnActivate();
    AddClickHandler(jumpButton, &JumpRoom::Jump);
  }

  void UpdateScreen() override {
    GetAfterUseRoom::UpdateScreen();
    SetShown(jumpButton, Done(getParam));
  }

  void Jump(EventButton&) { Animate(jumpAnimeList); }

  EventButton* jumpButton = nullptr;
  AnimeParam jumpAnimeList;
};

}  // namespace brockwen::ashdrel
