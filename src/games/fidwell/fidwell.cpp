#include "games/fidwell/fidwell.h"

#include "core/asset_manager.h"
#include "core/data_manager.h"
#include "core/item_dialog.h"
#include "core/item_manager.h"
#include "core/original_manager.h"
#include "core/sound_manager.h"
#include "engine/component_table.h"
#include "rooms/tool.h"

namespace brockwen::fidwell {
namespace {

// The tool roll gives up its lever bar in three taps, the paper unfolds, and the big panel turns over.
class FidwellItemDialog final : public ItemDialog {
 public:
  void UpdateScreen() override {
    ItemDialog::UpdateScreen();
    // Once the bar is out, the roll still opens, to show the can opener left in it and the bar's empty loops.
    if (Shows(RollOpen) && Got(LeverBar))
      itemImage->picture = AssetManager::Instance().GetSprite(emptyRollImage);
  }

 private:
  void Read(Settings& settings) override {
    ItemDialog::Read(settings);
    ReadHotspot(settings, "leverBarButton", {ToolRoll, RollUntied, RollOpen});
    settings.Required("emptyRollImage", emptyRollImage);
    ReadHotspot(settings, "paperButton", {Paper});
    ReadHotspot(settings, "panelBigButton", {BigPanel, BigPanelBack});
  }

  void Offer(Operations& operations) override {
    operations["TapLeverBar"] = [this] { TapLeverBar(); };
    operations["OpenPaper"] = [this] { OpenPaper(); };
    operations["TapPanelBig"] = [this] { TapPanelBig(); };
  }

  void TapLeverBar() {
    if (Shows(RollOpen) && Got(LeverBar)) {
      SoundManager::Play("item");
      SetItemType(ToolRoll);
      return;
    }
    if (Shows(RollOpen)) {
      // The roll keeps its slot, so the bar needs one more; without it the bar stays in its pocket, silently.
      if (!ItemManager::Instance().Exchange({LeverBar})) return;
      SoundManager::Play("item");
      SetItemType(LeverBar);
      return;
    }
    SoundManager::Play("item");
    if (Shows(ToolRoll))
      SetItemType(RollUntied);
    else if (Shows(RollUntied))
      SetItemType(RollOpen);
  }

  void OpenPaper() { Replace({Paper}, OpenedPaper); }
  void TapPanelBig() { TurnOver(BigPanel, BigPanelBack); }

  SpriteName emptyRollImage;
};

class FidwellOriginalManager final : public HintTable {
  std::vector<HintStep> Steps() const override {
    const auto putAway = [](ItemTypes zelbrin) { return not Got(zelbrin) or Used(zelbrin); };
    return {
        // The chain on the contraption wall.
        {Clear(ChestSolved), 101},
        {Used(Ramp), 102},
        {Got(ToolRoll), 103},
        {Got(LeverBar), 104},
        {Clear(ChainRun), 105},
        {Clear(CabinetSolved), 106},
        {Used(WindingKey), 107},
        {Got(Paper), 108},
        // The lever, the zelbrins and the balloon.
        {Clear(ShutterOpen), 109},
        {Got(StripedZelbrin), 110},
        {Got(NeedleZelbrin) and putAway(StripedZelbrin) and putAway(SpottedZelbrin) and
             putAway(StarredZelbrin),
         111},
        {Clear(CanOpened) and Clear(LeverFitted), 112},
        {Used(SpringPin), 113},
        {Used(NeedleZelbrin), 114},
        {Clear(BalloonPopped), 115},
        // The pump, the console and the door.
        {Got(Handle), 116},
        {Got(SmallPanel), 117},
        {Clear(FirstCodeSolved), 118},
        {Used(Wrench), 119},
        {Got(Float), 120},
        {Used(Float), 121},
        {Clear(Pumped), 122},
        {Clear(BigPanelFitted), 123},
        {Clear(SecondCodeSolved), 124},
        {Finally(), 125},
    };
  }
};

}  // namespace

void PutAwayWrenchWhenDone() { PutAwayWhenDone(Wrench, {EngineUnbolted, HatchUnbolted}); }

void AddComponents(ComponentTable& table) {
  table.Add<FidwellItemDialog, FidwellOriginalManager>();
  AddContraptionViews(table);
  AddCeilingViews(table);
  AddBenchViews(table);
  AddDoorViews(table);
  AddEngineViews(table);
}

}  // namespace brockwen::fidwell
