// The dresser, with the wooden hen on her nest.

#include "games/venthorp/venthorp.h"
#include "rooms/use_rooms.h"

namespace brockwen::venthorp {
namespace {

// The dresser from across the cellar: the eggs in the nest, the hen's comb, and the grip of the crank that
// sticks out from under the dresser until it is taken.
class Venthorp_02_Room final : public BaseRoom {
  void Read(Settings& settings) override {
    settings.Required("handleOnImageName", handleOnImageName);
    settings.Required("handleOffImageName", handleOffImageName);
    settings.Required("egg0100_OnImageName", egg0100_OnImageName);
    settings.Required("egg0100_OffImageName", egg0100_OffImageName);
    settings.Required("egg0110_ImageName", egg0110_ImageName);
    settings.Required("egg0111_ImageName", egg0111_ImageName);
    settings.Required("egg1111_ImageName", egg1111_ImageName);
    settings.Required("finalImageName", finalImageName);
  }

  void UpdateScreen() override {
    const bool gripTaken = Got(CrankGrip);
    SetPicture({{Used(Comb), finalImageName},
                {Used(FourthEgg), egg1111_ImageName},
                {Used(ThirdEgg), egg0111_ImageName},
                {Used(SecondEgg), egg0110_ImageName},
                {Used(FirstEgg), gripTaken ? egg0100_OffImageName : egg0100_OnImageName}},
               gripTaken ? handleOffImageName : handleOnImageName);
  }

  SpriteName handleOnImageName;
  SpriteName handleOffImageName;
  SpriteName egg0100_OnImageName;
  SpriteName egg0100_OffImageName;
  SpriteName egg0110_ImageName;
  SpriteName egg0111_ImageName;
  SpriteName egg1111_ImageName;
  SpriteName finalImageName;
};

// The nest: the first egg lets out the drawer below it, whose lock opens onto what it holds.
class Venthorp_02_01_Room final : public UseRoom {
  void Read(Settings& settings) override {
    UseRoom::Read(settings);
    settings.Required("logic", logic);
    settings.Required("zoomLogicArea", zoomLogicArea);
    settings.Required("zoomItemArea", zoomItemArea);
  }

  void UpdateScreen() override {
    UseRoom::UpdateScreen();
    const bool used = Done(useParam);
    SetShown(zoomLogicArea, used and not Clear(logic));
    SetShown(zoomItemArea, used and Clear(logic));
  }

  LogicFlags logic = LogicFlags::None;
  SceneObject* zoomLogicArea = nullptr;
  SceneObject* zoomItemArea = nullptr;
};

// Under the dresser: first the grip that lies at the front, then what a long spoon fishes out from the back.
class Venthorp_02_05_Room final : public BaseRoom {
  void Read(Settings& settings) override {
    settings.Required("useStickParam", useStickParam);
    settings.RequireFields("useStickParam", {"AfterSpriteName"});
    settings.Required("getParts2Param", getParts2Param);
    settings.RequireFields("getParts2Param", {"BeforeSpriteName", "AfterSpriteName"});
    settings.Required("logic", logic);
    settings.Required("zoomLogicArea", zoomLogicArea);
    settings.Required("zoomItemArea", zoomItemArea);
  }

  void OnActivate() override {
    BaseRoom::OnActivate();
    AddClickHandler(useStickParam.UseButton, &Venthorp_02_05_Room::UseStick);
    AddClickHandler(getParts2Param.GetButton, &Venthorp_02_05_Room::GetParts2);
  }

  void UpdateScreen() override {
    const bool used = Done(useStickParam);
    const bool got = Done(getParts2Param);
    SetPicture({{used, useStickParam.AfterSpriteName}, {got, getParts2Param.AfterSpriteName}},
               getParts2Param.BeforeSpriteName);
    SetShown(getParts2Param.GetButton, not got);
    SetShown(useStickParam.UseButton, got and not used);
    SetShown(zoomLogicArea, used and not Clear(logic));
    SetShown(zoomItemArea, used and Clear(logic));
  }

  void UseStick(EventButton& tapped) { ClickUseButton(useStickParam, tapped); }
  void GetParts2(EventButton& tapped) { ClickGetButton(getParts2Param, tapped); }

  UseParam useStickParam;
  GetParam getParts2Param;
  LogicFlags logic = LogicFlags::None;
  SceneObject* zoomLogicArea = nullptr;
  SceneObject* zoomItemArea = nullptr;
};

}  // namespace

void AddDresserViews(ComponentTable& table) {
  table.Add<Venthorp_02_Room, Venthorp_02_01_Room, Venthorp_02_05_Room>();
}

}  // namespace brockwen::venthorp
