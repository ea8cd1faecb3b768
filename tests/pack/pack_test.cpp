/*
 * Compiles small scenes and drawings and checks the messages for mistakes, the rendered pictures,
 * the places and sizes in the compiled scene, and when a package is written again. Most tests pass
 * TestGame::Compile() a scene text and a map of files, and look at the pack::Compiled that it
 * returns. Two work on files in a temporary folder: one measures a drawing directly, the other
 * packs a whole content folder repeatedly, each step building on the state left by the one before.
 */
#include <gmock/gmock.h>

#include "app/components.h"
#include "pack/packer.h"
#include "platform/sdl/surface.h"
#include "support/folders.h"
#include "support/test_game.h"

namespace brockwen {
namespace {

using testing::HasSubstr;

struct Mistake {
  const char* scene;  // Follows the line "Room01:\n  art: grid.svg".
  const char* where;
  // May be empty, as for the unclosed bracket; then only the place is checked.
  const char* says;
  // Further files by their path from the game's folder; "../nessaby/scene.yaml" thus adds a
  // neighbouring game.
  std::map<std::string, std::string> files = {};
};

const Mistake Mistakes[] = {
    {"  frame: [600, 0, 200]", "scene.yaml:3", "inside its drawing, which is 720 by 720"},
    {"  NoChangeRoom: opne\n  pictures: {shut: [], open: [lit]}", "scene.yaml:3",
     "no picture \"opne\"; here there are [open, shut]"},
    {"  NoChangeRom: {}", "scene.yaml:3", "no component type \"NoChangeRom\""},
    {"  Room:\n    leftRoom: Room01\n    upRoom: Room01", "scene.yaml:5",
     "no setting \"upRoom\"; there are [downRoom, leftRoom"},
    {"  GetRoom: {getParam: {ItemType: key, BeforeSpriteName: plain}}", "scene.yaml:3",
     "\"AfterSpriteName\" is missing"},
    {"  Room: Room09", "scene.yaml:3", "no object \"Room09\""},
    {"  children: {a: {ZoomButton: b}}\nRoom02: {art: grid.svg, children: {b: {Room: {}}}}", "scene.yaml:3",
     "no object \"b\""},
    {"  children: {a: {ZoomButton: b}, b: {}}", "scene.yaml:3", "\"b\" needs a Room"},
    {"  pictures: {open: [lid]}", "scene.yaml:3", "no state \"lid\"; grid.svg has [lit, lit-too]"},
    {"  children:\n    a: {over: spot-0}", "scene.yaml:4", "no element \"spot-0\"; it has [spot-1,"},
    {"  frame: spot-1\n  children:\n    a: {over: spot-9}", "scene.yaml:5", "outside its view's frame"},
    {"  children: {a: {EventButton: bang}}", "scene.yaml:3", "no sound \"bang\"; there are button"},
    {"  children: {a: {Label: {}, LocalizedText: 999}}", "scene.yaml:3", "no text has the id 999"},
    {"  children: {a: {ItemGotButton: spoon}}", "scene.yaml:3", "the scene names apple, bell"},
    {"  children: {a: {when: dark}}", "scene.yaml:3", "no state \"dark\""},
    {"  children: {a: {like: pill}}", "scene.yaml:3", "needs \"text\""},
    {"  art: other.svg", "scene.yaml:3", "\"art\" stands twice"},
    {"  children: {a: [}", "scene.yaml:3", ""},
    {"  AnimeRoomManager: {defaultSprite: plain, animeList: {SpriteNames: []}}", "scene.yaml:3",
     "at least one frame"},
    {"  AnimeRoomManager:\n    defaultSprite: plain\n    animeList: {SpriteNames: [plain, plain], "
     "CustomDurations: [1]}",
     "scene.yaml:5", "one for each frame"},
    {"  children:\n    d1..2: {ScaleLogicButton: [1, 2]}\n    ok: {LogicCheckBaseButton: {logicFlag: first, "
     "buttons: [d1..2], answers: [0, 2]}}",
     "scene.yaml:5", "from 0 to its last position"},
    {"  MoveAfterOrderLogicRoom:\n    {logicFlag: solved, defaultImageName: plain, circleImages: [lamp], "
     "redCircleColor: \"#ff0000\", greenCircleColor: \"#00ff00\", orderButtons: [b1..2], answers: [1, 2], "
     "inputUI: lamp, destinationRoom: Room01}\n  children: {lamp: {Image: {}}, b1..2: {OrderLogicButton: "
     "$n}}",
     "scene.yaml:4", "one lamp for each answer"},
    {"  SortRoom: {defaultSprite: plain, logicFlag: solved, sortParams: [], answers: [coin]}", "scene.yaml:3",
     "Item001 cannot lie on a plate"},
    {"",
     "English.txt:2",
     "Japanese.txt needs the text 102 too",
     {{"text/Japanese.txt", "101\tあ\n103\tい\n"}}},
    {"",
     "scene.yaml:5",
     "stage 18 is also that of",
     {{"../nessaby/scene.yaml", "title: Nessaby\nstage: 18\n"}}},
    {"",
     "grid.svg:2",
     "the id \"brass\"",
     {{"art/grid.svg", "<svg viewBox=\"0 0 9 9\">\n<rect fill=\"url(#brass)\"/></svg>"}}},
};

TEST(Pack, AMistakeIsToldWithFileLineAndWhatWouldBeRight) {
  for (const Mistake& mistake : Mistakes) {
    SCOPED_TRACE(mistake.scene);
    EXPECT_THAT(
        [&] { TestGame::Compile(std::string("Room01:\n  art: grid.svg\n") + mistake.scene, mistake.files); },
        testing::ThrowsMessage<std::runtime_error>(
            testing::AllOf(HasSubstr(std::string(mistake.where) + ": "), HasSubstr(mistake.says))));
  }
}

// On white, a blue box covers x 100 to 140 and y 200 to 220. The red square of "lit" lies directly
// below it, to y 260, and that of "lit-too" far off at (600, 600).
constexpr char Wall[] = R"svg(<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 720 720">
  <rect width="720" height="720" fill="#fff"/>
  <g transform="translate(100 200)"><rect id="box" width="40" height="20" fill="#00f"/></g>
  <rect data-when="lit" x="100" y="220" width="40" height="40" fill="#f00"/>
  <rect data-when="lit-too" x="600" y="600" width="40" height="40" fill="#f00"/>
</svg>)svg";

// The colour at a share of the picture's width and height, rounded to a corner of the colour cube.
std::string ColourAt(const Picture& stored, float x, float y) {
  // In this format each pixel is four bytes in the order red, green, blue, alpha on any machine,
  // which the indexing below relies on. A row may be longer than its pixels, so rows are counted
  // by `pitch`. Both shares must be below 1.
  const Surface picture(
      SDL_ConvertSurfaceFormat(Decode(ReadLayers(stored)).get(), SDL_PIXELFORMAT_RGBA32, 0));
  const auto* pixel = static_cast<const Uint8*>(picture->pixels) +
                      static_cast<int>(y * picture->h) * picture->pitch +
                      static_cast<int>(x * picture->w) * 4;
  // Dividing by 128 turns each channel into 0 or 1: white gives "111", red "100" and blue "001",
  // whatever small errors drawing and coding leave.
  return fmt::format("{}{}{}", pixel[0] / 128, pixel[1] / 128, pixel[2] / 128);
}

TEST(Pack, OneDrawingGivesFramesStatesOverlaysAndHotspots) {
  // The frame is a square of 80 units from (80, 180) to (160, 260). In it the box's centre (120,
  // 210) lies at the shares (0.5, 0.375), and the centre of the "lit" square (120, 240) at (0.5,
  // 0.75); these are the points probed below.
  const std::string scene = R"(
Room01:
  art: grid.svg
  frame: [80, 180, 80]
  pictures: {dark: [], lit: [lit], far: [lit-too]}
  children:
    lid: {shows: box}
    tap: {over: box, EventButton: {}}
    slide: {MoveLogicButton: {targetTransform: slide, movePositions: [^box, size^box]}}
)";
  const pack::Compiled compiled = TestGame::Compile(scene, {{"art/grid.svg", Wall}});
  Package::Entries entries;
  for (const auto& [name, look] : compiled.pictures) {
    // Rendering is the costly step, so it is done only for this view's pictures.
    if (name.starts_with("Room01")) entries[Package::PictureEntry(name)] = look.Render();
  }
  const auto draw = [package = Package::Holding(entries)](const std::string& name) {
    return package->FindPicture(name);
  };
  EXPECT_EQ(ColourAt(draw("Room01/dark"), 0.5f, 0.75f), "111");
  EXPECT_EQ(ColourAt(draw("Room01/lit"), 0.5f, 0.75f), "100");
  EXPECT_EQ(ColourAt(draw("Room01/lit"), 0.5f, 0.375f), "111") << "the overlay is left out of the view";
  EXPECT_EQ(ColourAt(draw("Room01/lid/plain"), 0.5f, 0.5f), "001");
  // The square of "lit-too" lies outside the frame, so this picture looks like the first. It still
  // decodes to its full width, though next to nothing is stored for it.
  EXPECT_EQ(Decode(ReadLayers(draw("Room01/far")))->w, 1080);
  EXPECT_LT(draw("Room01/far").Read()->size(), 50u) << "it shows nothing that the first picture does not";
  // The frame's 80 units become 720, a factor of 9. The box's centre is 10 units above that of the
  // frame, which gives -90, and its size of 40 by 20 becomes 360 by 180.
  EXPECT_THAT(
      compiled.scene.dump(),
      HasSubstr(
          R"("at":[0.0,-90.0],"children":[],"components":[{"settings":{},"type":"EventButton"}],"name":"tap","size":[360.0,180.0])"));
  EXPECT_THAT(compiled.scene.dump(), HasSubstr(R"("movePositions":[["0","-90"],["360","180"]])"))
      << "the centre of an element, from the object's own, and its size";

  // What decides whether a picture is drawn again.
  const auto key = [](const pack::Compiled& from, const char* name) { return from.pictures.at(name).Key(); };
  // Only the ground's colour changes. The view that shows it must get another key, while a picture
  // from another drawing keeps its own.
  const pack::Compiled changed = TestGame::Compile(
      scene, {{"art/grid.svg", std::string(Wall).replace(std::string(Wall).find("#fff"), 4, "#eee")}});
  EXPECT_NE(key(compiled, "Room01/lit"), key(changed, "Room01/lit"));
  EXPECT_EQ(key(compiled, "items/key"), key(changed, "items/key"));
}

// With the two states that the test game's cover asks for.
std::string Svg(const std::string& body) {
  return R"(<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 720 720">
    <rect data-when="lit" width="9" height="9"/><rect data-when="lit-too" x="700" width="9" height="9"/>)" +
         body + "</svg>";
}

// Checks the box measured for the element "it", which must count strokes, turns and clipping
// rather than the bare geometry.
TEST(Pack, AnElementsBoxIsWhatItPaints) {
  const std::string window =
      R"(<clipPath id="pane"><rect x="100" y="200" width="50" height="60"/></clipPath>)";
  // The first line runs from x 100 to 300, and a round stroke of 10 adds 5 on every side: 95, 195,
  // 210 by 10. In the second case the quarter turn puts the rectangle at x 280 to 300, and the
  // path with its caps at y 299 to 401, hence 20 by 102. Where only a part is clipped, the rest
  // still counts: 100 to 150 and 300 to 310 make 210. In the last case the window moves with the
  // element, by 10 and 30.
  const std::pair<const char*, Rect> cases[] = {
      {R"(<g id="it"><path d="M100 200H300" stroke="red" stroke-width="10" stroke-linecap="round"/></g>)",
       {95, 195, 210, 10}},
      {R"svg(<g id="it" transform="translate(300 300) rotate(90)"><rect width="40" height="20"/>
          <path d="M0 10H100" stroke="red" stroke-width="2" stroke-linecap="round"/></g>)svg",
       {280, 299, 20, 102}},
      {R"svg(<g id="it" clip-path="url(#pane)"><rect width="720" height="720"/></g>)svg", {100, 200, 50, 60}},
      {R"svg(<g clip-path="url(#pane)"><rect id="it" x="120" width="300" height="720"/></g>)svg",
       {120, 200, 30, 60}},
      {R"svg(<g id="it"><rect x="300" y="200" width="10" height="10"/>
          <rect clip-path="url(#pane)" width="720" height="720"/></g>)svg",
       {100, 200, 210, 60}},
      {R"svg(<defs><rect id="sky" width="720" height="720"/></defs>
          <use id="it" href="#sky" x="10" transform="translate(0 30)" clip-path="url(#pane)"/>)svg",
       {110, 230, 50, 60}},
  };
  const TemporaryFolder folder;
  for (const auto& [body, painted] : cases) {
    SCOPED_TRACE(body);
    UnsyncedDisk().Replace(folder.Path() / "it.svg", Svg(window + body));
    const Rect box = pack::Drawing(folder.Path() / "it.svg", {}).Bounds(pack::Node::Scalar("it", ""));
    // The tolerance of one and a half units leaves room for measuring by pixels, yet is well below
    // the effect of a forgotten clip or turn.
    EXPECT_THAT(
        (std::array{box.x, box.y, box.width, box.height}),
        testing::Pointwise(testing::FloatNear(1.5f), {painted.x, painted.y, painted.width, painted.height}));
  }
}

// The test game's scene, with the hotspots of its zoomed view below it but the first.
std::string WholeScene(const std::string& itemViewChildren) {
  // The argument is appended under `children`, so its lines must be indented by four spaces like
  // `melt`. The zoomed view also names `turn`, `cut` and `join`, which the caller has to supply.
  return R"(Room01: {art: grid.svg}
title: Ruvenna
stage: 18
colour: "#203040"
first: Room01
hints: TestHints
cover: {art: grid.svg, states: [lit, lit-too]}
items: {coin: Item001, key: Item002, saw: Item003, apple: Item004, pear: Item005, plum: Item006, bell: Item008}
itemView:
  TestItemDialog:
    {turnButton: turn, cutButton: cut, joinButton: join, meltButton: melt,
     meltAnimeParams: {SpriteNames: [molten], Duration: 1}}
  pictures: {molten: {item: plum}}
  children:
    melt: {ActionButton: Melt}
)" + itemViewChildren;
}

// Searches depth first, the object itself before its children, and returns null when no object has
// the name. An object without a name counts as having an empty one.
const nlohmann::json* FindObject(const nlohmann::json& object, const std::string& name) {
  if (object.value("name", "") == name) return &object;
  for (const nlohmann::json& child : object.at("children")) {
    if (const nlohmann::json* found = FindObject(child, name)) return found;
  }
  return nullptr;
}

// The key lies in a square of 216 units about (500, 350), which the zoomed view shows 540 units wide.
TEST(Pack, AControlOnAnItemsFaceLiesOverItsElement) {
  // The scale is 540 / 216 = 2.5. The centre of "key-bit" is (575, 340), so it lies at (75 * 2.5,
  // -10 * 2.5) = (187.5, -25) from the centre of the view, and its 30 by 40 units become 75 by
  // 100. "loose" belongs to no item and serves the mistakes below.
  std::string items = R"(<g id="key"><rect x="400" y="300" width="200" height="100"/>
    <rect id="key-bit" x="560" y="320" width="30" height="40" fill="red"/></g>
    <rect id="loose" x="0" y="600" width="50" height="50"/>)";
  // The other items only have to exist, so they may all lie in one place.
  for (const char* item : {"coin", "saw", "apple", "pear", "plum", "bell"})
    items += fmt::format(R"(<rect id="{}" y="500" width="90" height="90"/>)", item);
  // A whole scene, for the test game's zoomed view has no such controls.
  const auto compile = [&](const std::string& children) {
    return TestGame::Compile("", {{"art/items.svg", Svg(items)}, {"scene.yaml", WholeScene(children)}});
  };

  const pack::Compiled compiled = compile(R"(
    turn: {over: key-bit, ActionButton: Turn}
    cut: {over: key-bit, ActionButton: Cut, children: {join: {over: key, ActionButton: Join}}}
)");
  // "join" covers the whole key, whose centre is that of the view. Being a child of `cut`, it is
  // placed from there: 0 - 187.5 and 0 + 25. Its 200 by 100 units become 500 by 250.
  const std::pair<const char*, Rect> cases[] = {
      {"turn", Rect::Around({187.5f, -25}, {75, 100})},
      {"join", Rect::Around({-187.5f, 25}, {500, 250})},  // From the centre of `cut`.
  };
  for (const auto& [name, box] : cases) {
    SCOPED_TRACE(name);
    const nlohmann::json* object = FindObject(compiled.scene.at("root"), name);
    // Ends the test here if the object is missing, as the next check reads through the pointer.
    ASSERT_NE(object, nullptr);
    EXPECT_THAT(
        (std::array<float, 4>{object->at("at")[0], object->at("at")[1], object->at("size")[0],
                              object->at("size")[1]}),
        testing::Pointwise(testing::FloatNear(3), {box.Centre().x, box.Centre().y, box.width, box.height}));
  }

  // An element over which a control is laid must belong to an item, and a control on an item's
  // face cannot show an element by itself.
  const std::pair<const char*, const char*> mistakes[] = {
      {"    turn: {over: loose, ActionButton: Turn}", "\"loose\" lies on none of the items"},
      {"    turn: {over: key, shows: key-bit, ActionButton: Turn}", "nothing on it \"shows\" alone"},
  };
  for (const auto& [children, says] : mistakes) {
    EXPECT_THAT([&] { compile(children); }, testing::ThrowsMessage<std::runtime_error>(HasSubstr(says)));
  }
}

TEST(Pack, APackDrawsWhatIsNewAndChecksItsSceneEvenWhenNothingIs) {
  namespace fs = std::filesystem;
  const TemporaryFolder folder;
  const fs::path contentFolder = folder.Path() / "content";
  const fs::path game = contentFolder / "games" / TestGame::Project;
  fs::create_directories(game);
  // The shared content is linked rather than copied; only the game's own folder is written by the
  // test.
  fs::create_directory_symlink(SourceFolder() / "content/common", contentFolder / "common");
  fs::create_directory_symlink(SourceFolder() / "content/props", contentFolder / "props");
  std::string items;
  for (const char* item : {"coin", "key", "saw", "apple", "pear", "plum", "bell"})
    items += fmt::format(R"(<rect id="{}" width="90" height="90"/>)", item);
  const auto write = [&](const std::string& file, const std::string& text) {
    UnsyncedDisk().Replace(game / file, text);
  };
  // Supplies the three controls that WholeScene() refers to but does not define.
  write("scene.yaml", WholeScene("    turn: {ActionButton: Turn}\n    cut: {ActionButton: Cut}\n"
                                 "    join: {ActionButton: Join}\n"));
  write("art/grid.svg", Svg(R"(<rect width="720" height="720" fill="teal"/>)"));
  write("art/items.svg", Svg(items));
  write("text/English.txt", "101\tFind the key.\n102\tUse it.\n103\tOn the door.\n");
  write("text/Japanese.txt", "101\t鍵を探そう。\n102\t使おう。\n103\tドアに。\n");

  const pack::Content content(contentFolder, TestGame::Components());
  // Not constant, because one of the changes below gives it another `packingCode`. The changes
  // hold it by reference, so the next Pack() sees that.
  pack::PackJob job{contentFolder, folder.Path() / "program", "packages/", {}, "code", "drawing"};
  const fs::path package = job.programFolder / "packages" / TestGame::Project;
  // A leading plus marks a change after which the package must be written again. The list runs in
  // order on the same folder, and each case starts from a package that is up to date after the one
  // before. Files written again with the same text get a new time on disk but must not count as
  // changed, so content has to decide.
  const std::pair<const char*, std::function<void()>> changes[] = {
      {"", [] {}},
      {"a drawing written again as it was",
       [&] { write("art/grid.svg", pack::ReadSource(game / "art/grid.svg")); }},
      {"+a drawing changed", [&] { write("art/grid.svg", Svg(R"(<rect width="720" height="720"/>)")); }},
      {"+the packer's code changed", [&] { job.packingCode = "other code"; }},
      {"+the package gone", [&] { fs::remove(package); }},
      {"a text written again as it was",
       [&] { write("text/English.txt", pack::ReadSource(game / "text/English.txt")); }},
  };
  // The program folder holds no package yet, so the first run must write one; the cases below
  // compare with it.
  EXPECT_TRUE(pack::Pack(content, job, TestGame::Project));
  for (const auto& [change, doIt] : changes) {
    SCOPED_TRACE(change);
    // Read before the change is made, since one of the changes removes the package and its time
    // could not be asked for afterwards.
    const auto written = fs::last_write_time(package);
    doIt();
    const bool anew = change[0] == '+';
    EXPECT_EQ(pack::Pack(content, job, TestGame::Project), anew);
    // The time on disk confirms that the package was left alone and not merely reported so. After
    // a rewrite only the return value is checked.
    if (!anew) {
      EXPECT_EQ(fs::last_write_time(package), written);
    }
  }
  // As when the code of a component changes: nothing else is new, but the scene is read by it again.
  const pack::Content withOtherCode(contentFolder, AllComponents());
  EXPECT_THAT([&] { pack::Pack(withOtherCode, job, TestGame::Project); },
              testing::ThrowsMessage<std::runtime_error>(HasSubstr("no component type \"TestHints\"")));
}

// A patch is expected only where a view's own picture has to change with a state of the world, and
// not where the view fixes that state, leaves the element out or frames it away.
TEST(Pack, AViewGetsPatchesOnlyForWhatItsOwnPictureFollows) {
  const std::string drawing = Svg(R"(<g id="lamp"><rect x="300" y="300" width="90" height="90"/>
    <rect data-when="glow" x="320" y="320" width="20" height="20" fill="gold"/></g>)");
  // The gold square covers x and y from 320 to 340. Naming the state, with or without "!", fixes
  // it for the view. A child that shows the lamp takes it out of the view's picture, and the last
  // frame covers x 0 to 300 and y 400 to 700, where none of the lamp lies.
  const std::pair<const char*, int> cases[] = {
      {"", 1},
      {"states: [glow]", 0},
      {"states: [\"!glow\"]", 0},
      {"children: {lamp: {shows: lamp}}", 0},
      {"frame: [0, 400, 300]", 0},
  };
  for (const auto& [view, patches] : cases) {
    // With an empty view the text ends in a comma before the brace, which YAML allows. The doubled
    // braces are single ones in the result.
    const pack::Compiled compiled = TestGame::Compile(
        fmt::format("world: {{glow: {{clear: first}}}}\nRoom01: {{art: grid.svg, {}}}", view),
        {{"art/grid.svg", drawing}});
    const auto isPatch = [](const auto& picture) { return picture.first.starts_with("patches/"); };
    EXPECT_EQ(std::ranges::count_if(compiled.pictures, isPatch), patches) << view;
    // Only the view that asks for "glow" has it drawn into its plain picture. Comparing the
    // pointers is enough, as `view` comes from the same table.
    EXPECT_EQ(compiled.pictures.at("Room01/plain").states.contains("glow"), view == cases[1].first) << view;
  }
}

}  // namespace
}  // namespace brockwen
