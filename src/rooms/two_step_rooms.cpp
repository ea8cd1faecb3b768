/*
 * Offers two steps in one view, a take and a use or two uses, and the second only after the first.
 * No step is stored in the room: the picture and the buttons are worked out in UpdateScreen from
 * what Done says of each record. The shared base subscribes both buttons on activation, and the
 * derived rooms set the order of the steps by what they show.
 */
#include "rooms/two_step_rooms.h"

#include "core/game_manager.h"

namespace brockwen {

void GetAndUseRoom::Read(Settings& settings) {
  settings.Required("getParam", getParam);
  settings.Required("useParam", useParam);
  // Only the pictures that both orders need are demanded here. The picture before the first step
  // belongs to whichever record comes first, so the derived rooms demand that one.
  settings.RequireFields("getParam", {"AfterSpriteName"});
  settings.RequireFields("useParam", {"AfterSpriteName"});
}

void GetAndUseRoom::OnActivate() {
  UpdateScreen();
  AddClickHandler(getParam.GetButton, &GetAndUseRoom::GetItem);
  AddClickHandler(useParam.UseButton, &GetAndUseRoom::UseItem);
}

void GetAfterUseRoom::Read(Settings& settings) {
  GetAndUseRoom::Read(settings);
  settings.RequireFields("useParam", {"BeforeSpriteName"});
}

void GetAfterUseRoom::UpdateScreen() {
  // The later step is listed first, because once it is done both conditions hold. Before the use
  // the picture is the use's Before, after it the use's After, and after the take the take's
  // After.
  SetPicture({{Done(getParam), getParam.AfterSpriteName}, {Done(useParam), useParam.AfterSpriteName}},
             useParam.BeforeSpriteName);
  // At most one of the two buttons is shown, and none when both steps are done.
  SetShown(getParam.GetButton, Done(useParam) && !Done(getParam));
  SetShown(useParam.UseButton, !Done(useParam));
}

void GetAfterUseWithWayOnRoom::Read(Settings& settings) {
  GetAfterUseRoom::Read(settings);
  settings.Required("zoomButton", zoomButton);
}

void GetAfterUseWithWayOnRoom::UpdateScreen() {
  GetAfterUseRoom::UpdateScreen();
  SetShown(zoomButton, GameManager::Instance().WasItemUsed(useParam));
}

void UseAfterGetManager::Read(Settings& settings) {
  GetAndUseRoom::Read(settings);
  settings.RequireFields("getParam", {"BeforeSpriteName"});
}

void UseAfterGetManager::UpdateScreen() {
  // Here the take comes first, so the use, as the later step, heads the list.
  SetPicture({{Done(useParam), useParam.AfterSpriteName}, {Done(getParam), getParam.AfterSpriteName}},
             getParam.BeforeSpriteName);
  SetShown(getParam.GetButton, !Done(getParam));
  SetShown(useParam.UseButton, Done(getParam) && !Done(useParam));
}

void UseAfterUseRoom::Read(Settings& settings) {
  settings.Required("useParam1", useParam1);
  settings.Required("useParam2", useParam2);
  settings.RequireFields("useParam1", {"BeforeSpriteName", "AfterSpriteName"});
  settings.RequireFields("useParam2", {"AfterSpriteName"});
}

void UseAfterUseRoom::OnActivate() {
  UpdateScreen();
  AddClickHandler(useParam1.UseButton, &UseAfterUseRoom::UseItem1);
  AddClickHandler(useParam2.UseButton, &UseAfterUseRoom::UseItem2);
}

void UseAfterUseRoom::UpdateScreen() {
  SetPicture({{Done(useParam2), useParam2.AfterSpriteName}, {Done(useParam1), useParam1.AfterSpriteName}},
             useParam1.BeforeSpriteName);
  SetShown(useParam1.UseButton, !Done(useParam1));
  // Without the check of the first use, the second item could be used too early, and its picture
  // would skip the first step.
  SetShown(useParam2.UseButton, Done(useParam1) && !Done(useParam2));
}

}  // namespace brockwen
