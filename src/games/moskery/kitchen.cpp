// Downstairs: the parlour's log book, the dresser and the chute's bucket, and the stove.

#include "core/item_manager.h"
#include "core/sound_manager.h"
#include "engine/component_table.h"
#include "games/moskery/moskery.h"
#include "rooms/use_rooms.h"

namespace brockwen::moskery {
namespace {

// The log book on the desk, opened and shut at a tap. It lies shut at each visit.
class Moskery_02_01_03_Manager final : public BaseRoom {
  void Read(Settings& settings) override {
    settings.Required("bookButton", bookButton);
    settings.Required("closeButton", closeButton);
    settings.Optional("afterInput", afterInput);
  }

  void OnActivate() override {
    bookUp = false;
    UpdateScreen();
    AddClickHandler(bookButton, &Moskery_02_01_03_Manager::TapBook);
    AddClickHandler(closeButton, &Moskery_02_01_03_Manager::TapBook);
  }

  void UpdateScreen() override {
    SetShown(bookButton, !bookUp);
    SetShown(closeButton, bookUp);
    SetShown(afterInput, !bookUp);
  }

  void TapBook(EventButton& tapped) {
    SoundManager::Play(tapped.ClickSound());
    bookUp = !bookUp;
    UpdateScreen();
  }

  EventButton* bookButton = nullptr;
  EventButton* closeButton = nullptr;
  SceneObject* afterInput = nullptr;
  bool bookUp = false;
};

// The tea cosy on the dresser's shelf, lifted and put back at a tap.
class Moskery_03_01_01_01_Manager final : public BaseRoom {
  void Read(Settings& settings) override {
    settings.Required("defaultImage", defaultImage);
    settings.Required("capUpImage", capUpImage);
    settings.Required("tapWarmButton", tapWarmButton);
  }

  void OnActivate() override {
    upCap = false;
    UpdateScreen();
    AddClickHandler(tapWarmButton, &Moskery_03_01_01_01_Manager::TapWarm);
  }

  void UpdateScreen() override { SetPicture(upCap ? capUpImage : defaultImage); }

  void TapWarm(EventButton& tapped) {
    SoundManager::Play(tapped.ClickSound());
    upCap = !upCap;
    UpdateScreen();
  }

  SpriteName defaultImage;
  SpriteName capUpImage;
  EventButton* tapWarmButton = nullptr;
  bool upCap = false;
};

// The dresser's winch, which wants its crank. Once turned, the shutter stays up for good.
class Moskery_03_01_02_Manager final : public UseRoom {
  void Read(Settings& settings) override {
    UseRoom::Read(settings);
    settings.Required("handleOnSprite", handleOnSprite);
  }

  // The stock redraw first, so that its use button goes once the crank is in.
  void UpdateScreen() override {
    UseRoom::UpdateScreen();
    if (Used(Crank)) SetPicture(handleOnSprite);
  }

  SpriteName handleOnSprite;
};

// The bucket under the chute: the key that falls, the bottle set under the chute, the ball that breaks it.
class Moskery_03_02_Manager final : public BaseRoom {
  void Read(Settings& settings) override {
    settings.Required("defaultImage", defaultImage);
    settings.Required("keyOnImage", keyOnImage);
    settings.Required("glassOnImage", glassOnImage);
    settings.Required("ironBallOnImage", ironBallOnImage);
    settings.Required("lastKeyOnImage", lastKeyOnImage);
    settings.Required("lastKeyOffImage", lastKeyOffImage);
    settings.Required("useKeyWithGlassParam", useKeyWithGlassParam);
    settings.Required("getKeyWithBlackChainParam", getKeyWithBlackChainParam);
    settings.Required("getKeyParam", getKeyParam);
    settings.Required("ironBallButton", ironBallButton);
  }

  void OnActivate() override {
    isIronBallUp = false;
    UpdateScreen();
    AddClickHandler(ironBallButton, &Moskery_03_02_Manager::TapIronBall);
    AddClickHandler(getKeyParam.GetButton, &Moskery_03_02_Manager::GetKey);
    AddClickHandler(getKeyWithBlackChainParam.GetButton, &Moskery_03_02_Manager::GetKeyWithBlackChain);
    AddClickHandler(useKeyWithGlassParam.UseButton, &Moskery_03_02_Manager::UseKeyWithGlass);
  }

  void UpdateScreen() override {
    const bool lastKeyOut = Got(LastKey);
    const SpriteName& shown = SetPicture({{Used(IronBall) && isIronBallUp && lastKeyOut, lastKeyOffImage},
                                          {Used(IronBall) && isIronBallUp, lastKeyOnImage},
                                          {Used(IronBall), ironBallOnImage},
                                          {Used(Bottle), glassOnImage},
                                          {Clear(StringCut) && !Got(ChainKey), keyOnImage}},
                                         defaultImage);
    SetShown(getKeyWithBlackChainParam.GetButton, shown == keyOnImage);
    // The bottle goes under the chute only once the key that falls down it has been taken away.
    SetShown(useKeyWithGlassParam.UseButton, shown == defaultImage && Got(ChainKey));
    SetShown(getKeyParam.GetButton, shown == lastKeyOnImage);
    SetShown(ironBallButton, shown == ironBallOnImage);
  }

  void GetKey(EventButton& tapped) { ClickGetButton(getKeyParam, tapped); }
  void GetKeyWithBlackChain(EventButton& tapped) { ClickGetButton(getKeyWithBlackChainParam, tapped); }
  void UseKeyWithGlass(EventButton& tapped) { ClickUseButton(useKeyWithGlassParam, tapped); }

  void TapIronBall(EventButton& tapped) {
    SoundManager::Play(tapped.ClickSound());
    isIronBallUp = true;
    UpdateScreen();
  }

  SpriteName defaultImage;
  SpriteName keyOnImage;
  SpriteName glassOnImage;
  SpriteName ironBallOnImage;
  SpriteName lastKeyOnImage;
  SpriteName lastKeyOffImage;
  UseParam useKeyWithGlassParam;
  GetParam getKeyWithBlackChainParam;
  GetParam getKeyParam;
  EventButton* ironBallButton = nullptr;
  bool isIronBallUp = false;
};

// The kitchen's dresser wall, seen whole.
class Moskery_03_Manager final : public BaseRoom {
  void Read(Settings& settings) override {
    settings.Required("defaultImage", defaultImage);
    settings.Required("imgLock", imgLock);
    settings.Required("imgKey", imgKey);
    settings.Required("imgKeyWithGlass", imgKeyWithGlass);
    settings.Required("imgIronBall", imgIronBall);
  }

  void UpdateScreen() override {
    SetPicture(defaultImage);
    SetShown(imgLock, !Used(BrassKey));
    SetShown(imgKey, false);
    SetShown(imgKeyWithGlass, false);
    SetShown(imgIronBall, false);
    if (Used(IronBall)) {
      SetShown(imgIronBall, true);
    } else if (Used(Bottle)) {
      SetShown(imgKeyWithGlass, true);
    } else if (Clear(StringCut) && !Got(ChainKey)) {
      SetShown(imgKey, true);
    }
  }

  SpriteName defaultImage;
  SceneObject* imgLock = nullptr;
  SceneObject* imgKey = nullptr;
  SceneObject* imgKeyWithGlass = nullptr;
  SceneObject* imgIronBall = nullptr;
};

// The fish-soup pot on the stove. A tap lifts its lid or puts it down; the spoon ladles a plateful.
class Moskery_06_01_01_Manager final : public UseRoom {
  void Read(Settings& settings) override {
    UseRoom::Read(settings);
    settings.Required("defaultImage", defaultImage);
    settings.Required("capUpImage", capUpImage);
    settings.Required("soupOffImage", soupOffImage);
  }

  void OnActivate() override {
    upCap = false;
    UseRoom::OnActivate();
  }

  void UseItem(EventButton& tapped) override {
    if (!upCap && IsSelected(useParam.ItemType)) return UseRoom::UseItem(tapped);
    SoundManager::Play("item");
    upCap = !upCap;
    UpdateScreen();
  }

  void UpdateScreen() override {
    SetPicture({{upCap, capUpImage}, {Done(useParam), soupOffImage}}, defaultImage);
  }

  static bool IsSelected(ItemTypes item);

  SpriteName defaultImage;
  SpriteName capUpImage;
  SpriteName soupOffImage;
  bool upCap = false;
};

// The butter dish, whose lid lifts at a tap.
class Moskery_06_01_03_Manager final : public BaseRoom {
  void Read(Settings& settings) override {
    settings.Required("defaultImage", defaultImage);
    settings.Required("capUpImage", capUpImage);
    settings.Required("upButton", upButton);
  }

  void OnActivate() override {
    upCap = false;
    UpdateScreen();
    AddClickHandler(upButton, &Moskery_06_01_03_Manager::UpItem);
  }

  void UpdateScreen() override { SetPicture(upCap ? capUpImage : defaultImage); }

  void UpItem(EventButton& tapped) {
    SoundManager::Play(tapped.ClickSound());
    upCap = !upCap;
    UpdateScreen();
  }

  SpriteName defaultImage;
  SpriteName capUpImage;
  EventButton* upButton = nullptr;
  bool upCap = false;
};

// The stove and the table: the nut tin, and the soup plate once served.
class Moskery_06_01_Manager final : public BaseRoom {
  void Read(Settings& settings) override {
    settings.Required("defaultImage", defaultImage);
    settings.Required("imgWalnut", imgWalnut);
    settings.Required("imgSoupOff", imgSoupOff);
  }

  void UpdateScreen() override {
    SetPicture(defaultImage);
    SetShown(imgWalnut, Got(Walnuts));
    SetShown(imgSoupOff, Used(Spoon));
  }

  SpriteName defaultImage;
  SceneObject* imgWalnut = nullptr;
  SceneObject* imgSoupOff = nullptr;
};

// The stove's wall, seen whole.
class Moskery_06_Manager final : public UseRoom {
  void Read(Settings& settings) override {
    UseRoom::Read(settings);
    settings.Required("imgSoupOff", imgSoupOff);
  }

  void UpdateScreen() override {
    UseRoom::UpdateScreen();
    SetShown(imgSoupOff, Done(useParam));
  }

  SceneObject* imgSoupOff = nullptr;
};

bool Moskery_06_01_01_Manager::IsSelected(ItemTypes item) {
  return ItemManager::Instance().GetSelectedItem() == item;
}

}  // namespace

void AddKitchenViews(ComponentTable& table) {
  table.Add<Moskery_02_01_03_Manager, Moskery_03_01_01_01_Manager, Moskery_03_01_02_Manager,
            Moskery_03_02_Manager, Moskery_03_Manager, Moskery_06_01_01_Manager, Moskery_06_01_03_Manager,
            Moskery_06_01_Manager, Moskery_06_Manager>();
}

}  // namespace brockwen::moskery
