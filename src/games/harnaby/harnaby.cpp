/*
 * Runs the zoomed phone, lists the hint steps and registers the game's components. The dialog
 * treats each face of the phone as an item type: operations offered by name change the type, and
 * UpdateScreen picks the passcode or home face from the saved progress. Flights set their flag
 * first and then play their frames. The hint table only reads progress that the rooms and the
 * dialog have saved. AddComponents adds these two classes and then calls one function for each
 * group of rooms.
 */
#include "games/harnaby/harnaby.h"

#include "core/data_manager.h"
#include "core/item_dialog.h"
#include "core/logic_buttons.h"
#include "core/original_manager.h"
#include "engine/component_table.h"

namespace brockwen::harnaby {
namespace {

// The phone: dead and turned over in the hand, then charged, with its passcode, its home screen, a board game
// and the app that flies the drone.
class HarnabyItemDialog final : public ItemDialog {
  void Read(Settings& settings) override {
    ItemDialog::Read(settings);
    ReadHotspot(settings, "smartPhoneOffButton", {Phone, PhoneBack});
    ReadHotspot(settings, "smartPhonePassCodeUI", {PasscodeFace});
    ReadHotspot(settings, "smartPhoneTopUI", {HomeFace});
    smartPhoneDrawnUI = ReadHotspot(settings, "smartPhoneDrawnUI", {DroneFace});
    ReadHotspot(settings, "smartPhoneOthelloUI", {GameFace, FirstPhoto, SecondPhoto});
    settings.Required("drawnAppText", drawnAppText);
    settings.Required("animeDrone1", animeDrone1);
    settings.Required("animeDrone2", animeDrone2);
    settings.Required("logicCheckButton", logicCheckButton);
  }

  void Offer(Operations& operations) override {
    // The operation names are looked up as text, so they must be kept exactly as they are unless
    // whatever refers to them changes too.
    operations["TapSmartPhoneOff"] = [this] { TurnOver(Phone, PhoneBack); };
    operations["UnlockPhone"] = [this] { UnlockPhone(); };
    operations["OpenOthelloApp"] = [this] { SetItemType(GameFace); };
    operations["OpenDrawnApp"] = [this] { SetItemType(DroneFace); };
    // The two flights have different conditions: the first needs the drone to have been used, the
    // second needs the balcony door open.
    operations["DrawnToPoint1"] = [this] { Fly(Used(Drone), FirstFlight, animeDrone1, FirstPhoto); };
    operations["DrawnToPoint2"] = [this] { Fly(Clear(BalconyOpen), SecondFlight, animeDrone2, SecondPhoto); };
  }

  void OnActivate() override {
    ItemDialog::OnActivate();
    logicCheckButton->ResetInput();
    // The handler holds this dialog's pointer, so the subscription is kept in a member and
    // replaced by an empty one in OnDeactivate.
    unlocked = logicCheckButton->Corrected.Subscribe([this] { UnlockPhone(); });
  }

  void OnDeactivate() override { unlocked = {}; }

  void UpdateScreen() override {
    SetShown(drawnAppText, false);
    // The type is swapped before the base class draws, so the charged phone itself gives way to
    // its passcode or home face.
    if (Shows(ChargedPhone)) ItemType = Clear(PhoneUnlocked) ? HomeFace : PasscodeFace;
    ItemDialog::UpdateScreen();
  }

  void UnlockPhone() { SetItemType(HomeFace); }

  // A flight is made once; after that the app opens on the photo that it took.
  void Fly(bool possible, LogicFlags flown, const AnimeParam& frames, ItemTypes photo) {
    SetShown(drawnAppText, false);
    // A flight that is not possible yet shows the text and leaves the flag and the current face as
    // they were.
    if (!possible) return SetShown(drawnAppText, true);
    if (Clear(flown)) return SetItemType(photo);
    SetShown(smartPhoneDrawnUI, false);
    // Saved before the frames start, so a flight that is interrupted still counts, and the next
    // tap goes straight to the photo.
    DataManager::Instance().SaveFlagStatus(flown, LogicStatus::Clear);
    ItemType = photo;
    StartRoutine(animeItem(frames));
  }

  SceneObject* smartPhoneDrawnUI = nullptr;
  SceneObject* drawnAppText = nullptr;
  AnimeParam animeDrone1;
  AnimeParam animeDrone2;
  LogicCheckBaseButton* logicCheckButton = nullptr;
  Subscription unlocked;
};

class HarnabyOriginalManager final : public HintTable {
  std::vector<HintStep> Steps() const override {
    // Rows stand in the order of play and Finally() closes the list, so a new step belongs at its
    // place in the sequence. The first row needs both the phone and the cell.
    return {
        // The bedroom in the dark.
        {Got(Phone) and Got(Cell), 101},
        {Clear(CurtainsOpen), 102},
        {Clear(LampsSolved), 103},
        {Clear(DrawerSolved), 104},
        {Used(Cell), 105},
        {Clear(DoorLockSolved), 106},
        // The vacuum, the cable and the phone.
        {Clear(CableOut), 107},
        {Got(Cable), 108},
        {Got(ChargedPhone), 109},
        {Clear(PhoneUnlocked), 110},
        {Clear(GameBoxSolved), 111},
        {Used(Drone), 112},
        {Clear(CabinetSolved), 113},
        {Used(Handle), 114},
        // The balcony and the hall.
        {Clear(BenchOpen), 115},
        {Got(Screwdriver), 116},
        {Got(Board), 117},
        {Clear(ShoeDrawerSolved), 118},
        {Used(Board), 119},
        {Clear(VacuumStopped), 120},
        {Got(ScreenKey), 121},
        {Clear(ScreenDown), 122},
        {Used(Slide), 123},
        {Clear(ProjectorSolved), 124},
        {Clear(SecondFlight), 125},
        {Clear(KeySafeSolved), 126},
        {Got(DoorKey), 127},
        {Finally(), 128},
    };
  }
};

}  // namespace

void AddComponents(ComponentTable& table) {
  table.Add<HarnabyItemDialog, HarnabyOriginalManager>();
  AddFirstRoomViews(table);
  AddBedViews(table);
  AddLivingRoomViews(table);
}

}  // namespace brockwen::harnaby
