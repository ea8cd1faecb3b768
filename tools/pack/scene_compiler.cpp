/*
 * Compiles a tree of nodes into the json of a scene and gathers the look of each picture that the
 * scene needs. CompileObject handles one object and then its children: Locate finds its box,
 * PicturesOf its looks, ComponentsOf its components and PatchesOf the parts that follow the
 * world's states. A Place carries the name, box, view and faces down to the children. All objects
 * share the map of pictures, so their order matters: a look can build only on pictures compiled
 * before it.
 */
#include "pack/scene_compiler.h"

#include "engine/scene_reader.h"
#include "pack/patches.h"

namespace brockwen::pack {
namespace {

using nlohmann::json;

constexpr float PixelsPerScreenUnit = 1.5f;
// An item of 100 by 50 units gets a square of 108 units, which makes 7.5 pixels for each unit.
constexpr float ItemPixels = 810;
constexpr float ItemMargin = 1.08f;
constexpr float FrameMargin = 1.35f;
// With 10 states a patch has up to 1024 combinations to compare, of which at most 64 may look
// different.
constexpr std::size_t MostStatesInPatch = 10;
constexpr std::size_t MostLooksOfPatch = 64;

Vec2 ReadPair(const Node& pair) {
  if (pair.kind != Node::Kind::List || pair.children.size() != 2)
    pair.Fail("two numbers belong here: [x, y]");
  return {pair.children[0].Number(), pair.children[1].Number()};
}

Rect SquareAround(const Rect& bounds, float margin) {
  const float side = std::max(bounds.width, bounds.height) * margin;
  return Rect::Around(bounds.Centre(), {side, side});
}

// Without a frame the whole drawing is shown. The name of an element gives a square around it, and
// three numbers give a square as it is written.
Rect ReadFrame(const Node* frame, const Drawing& drawing) {
  const Rect& whole = drawing.ViewBox();
  if (!frame) return whole;
  if (frame->kind == Node::Kind::Scalar) {
    const Rect around = SquareAround(drawing.Bounds(*frame), FrameMargin);
    const float side = std::min({around.width, whole.width, whole.height});
    // The square is pushed back inside the drawing. In one of 400 by 300, an element of 100 by 60
    // at the origin gets a side of 135 and a corner at (-17.5, -37.5), which becomes (0, 0).
    return {std::clamp(around.x, whole.x, whole.Right() - side),
            std::clamp(around.y, whole.y, whole.Bottom() - side), side, side};
  }
  const std::vector<Node> numbers = frame->Items();
  if (numbers.size() != 3) frame->Fail("a frame is [x, y, side], or an element");
  const Rect area{numbers[0].Number(), numbers[1].Number(), numbers[2].Number(), numbers[2].Number()};
  // The union equals the whole drawing only if the frame adds nothing to it, that is, if it lies
  // inside.
  if (area.IsEmpty() || whole.Union(area) != whole) {
    frame->Fail(
        fmt::format("a frame must lie inside its drawing, which is {} by {}", whole.width, whole.height));
  }
  return area;
}

// Goes down through all levels of children, since an object deep inside may also show an element
// that the view's picture must then leave out.
void CollectShown(const Node& object, Names& elements) {
  if (const Node* shows = object.Find("shows")) elements.insert(shows->Text());
  if (const Node* children = object.Find("children")) {
    for (const Node& child : children->Entries()) CollectShown(child, elements);
  }
}

json MakeObject(const std::string& name, Vec2 at, Vec2 size) {
  return {{"name", name},
          {"at", {at.x, at.y}},
          {"size", {size.x, size.y}},
          {"components", json::array()},
          {"children", json::array()}};
}

// The place in the source travels with the component until StripPlaces removes it.
json MakeComponent(const std::string& type, json settings, const Node& source) {
  return {{"type", type}, {"settings", std::move(settings)}, {PlacesKey, source.where}};
}

}  // namespace

Look ItemLook(ArtFolder& art, const Node& name) {
  const auto drawing = art.Get(Node::Scalar("items.svg", name.where));
  const Rect area = SquareAround(drawing->CloseBounds(name), ItemMargin);
  return {.drawing = drawing, .area = area, .pixelsPerUnit = ItemPixels / area.width, .element = name.text};
}

json SceneCompiler::Compile(const Node& root) {
  // The root lies in a box of the design size centred on the origin, with no name, view or faces
  // to inherit.
  return CompileObject(root, {"", Rect::Around({}, DesignSize), {}, {}});
}

json SceneCompiler::CompileObject(const Node& object, const Place& parent) {
  object.AllowKeys({"at", "belowTop", "size", "active", "tag", "children", "art", "frame", "states",
                    "pictures", "over", "shows", "when", "faces"},
                   /*orCapitals=*/true);
  Place place = Locate(object, parent);
  // Positions are stored from centre to centre, so a child with the box of its parent is at (0,
  // 0).
  json compiled = MakeObject(object.key, place.box.Centre() - parent.box.Centre(), place.box.Size());
  if (const Node* tag = object.Find("tag")) compiled["tag"] = tag->Text();
  if (const Node* active = object.Find("active")) {
    if (active->Text() != "true" && active->text != "false") active->Fail("\"active\" is true or false");
    compiled["active"] = active->text == "true";
  }
  if (object.Find("art")) {
    compiled["view"] = true;
    // The object's own position is already stored, so its box can move to the origin. What lies in
    // the view is measured from the centre of the view, and the children subtract the centre of
    // this box.
    place.box = Rect::Around({}, place.box.Size());
    place.view = OpenView(object, place.box.Size());
  } else if (object.Find("frame") || object.Find("states")) {
    object.Fail("\"frame\" and \"states\" belong beside \"art\"");
  }
  if (const Node* faces = object.Find("faces")) {
    if (faces->Text() != "true" || place.view)
      faces->Fail("\"faces: true\" belongs to an object without \"art\"");
    place.box = Rect::Around({}, place.box.Size());
    place.faces = place.box;
  }

  const NamedLooks looks = PicturesOf(object, place);
  for (const auto& [name, look] : looks) {
    const std::string fullName = place.name + "/" + name;
    // Outside a view the name of an object is its key alone, so two objects far apart in the tree
    // can clash here. Inside a view the names are joined, as in kitchen/drawer/open.
    if (!pictures.emplace(fullName, AsChanges(look, fullName)).second) {
      object.Fail(fmt::format("another object has a picture named {} too; rename one of the two", fullName));
    }
    compiled["pictures"][name] = fullName;
  }
  compiled["components"] = ComponentsOf(object, place, looks);
  // This replaces the whole list, so it has to come before the object's own children are added.
  if (object.Find("art") && object.Find("Room")) compiled["children"] = PatchesOf(object, place, looks);
  if (const Node* children = object.Find("children")) {
    // The children come after the pictures of their object are stored. FaceUnder relies on such an
    // order: it finds only items that are already in the map.
    for (const Node& child : children->Entries()) compiled["children"].push_back(CompileObject(child, place));
  }
  return compiled;
}

// Most pictures differ from an earlier one of their frame in a drawer or a door, and that is all that they
// cost.
Look SceneCompiler::AsChanges(Look look, const std::string& name) {
  if (!look.element.empty()) return look;
  float leastChanged = std::numeric_limits<float>::max();
  for (const std::string& otherName : viewPictures) {
    const Look& other = pictures.at(otherName);
    const bool sameFrame =
        other.drawing == look.drawing && other.area == look.area && other.pixelsPerUnit == look.pixelsPerUnit;
    // Each layer is decoded when the picture is shown, so there are three at most.
    if (!sameFrame || (other.under && other.under->under)) continue;
    float changed = 0;
    for (const Rect& place : look.Differences(other)) changed += place.width * place.height;
    // On a tie the earlier picture stays.
    if (changed >= leastChanged) continue;
    leastChanged = changed;
    look.underName = otherName;
  }
  if (!look.underName.empty()) look.under = std::make_shared<Look>(pictures.at(look.underName));
  // The caller must store the look under this very name, because later calls look it up in the
  // map.
  viewPictures.push_back(name);
  return look;
}

// Starts from the parent's box, which "over" or "shows" replaces with an area of the drawing.
// After that "at" and "size" each override their own half, and "belowTop" has the last word on the
// height at which the box lies.
SceneCompiler::Place SceneCompiler::Locate(const Node& object, const Place& parent) {
  Place place{parent.view ? parent.name + "/" + object.key : object.key, parent.box, parent.view,
              parent.faces};
  const Node* over = object.Find("over");
  if (over && !parent.view && parent.faces) {
    // What lies on an item's face is measured on that face, and so are the objects and settings below it.
    if (object.Find("shows")) object.Fail("an item's face is drawn whole, so nothing on it \"shows\" alone");
    place.view = FaceUnder(*over, *parent.faces);
    place.box = place.view->ToScreen(AreaOf(object, *place.view));
  } else if (over || object.Find("shows")) {
    if (!parent.view) {
      object.Fail("\"over\" and \"shows\" belong to the children of an object with \"art\" or \"faces\"");
    }
    place.box = parent.view->ToScreen(AreaOf(object, *parent.view));
  }
  const Node* at = object.Find("at");
  const Node* size = object.Find("size");
  place.box = Rect::Around(at ? parent.box.Centre() + ReadPair(*at) : place.box.Centre(),
                           size ? ReadPair(*size) : place.box.Size());
  if (const Node* belowTop = object.Find("belowTop")) {
    // The distance runs from the parent's top to the centre of the box. With a top at -500, a
    // belowTop of 100 and a height of 60, y becomes -430 and the centre -400.
    place.box.y = parent.box.y + belowTop->Number() - place.box.height / 2;
  }
  return place;
}

SceneCompiler::View SceneCompiler::OpenView(const Node& object, Vec2 size) {
  Look look{art.Get(object.At("art")), {}};
  look.area = ReadFrame(object.Find("frame"), *look.drawing);
  // The width alone sets the scale. A frame of 400 units in a box 800 wide has a scale of 2, and
  // so 3 pixels for each unit.
  const float scale = size.x / look.area.width;
  look.pixelsPerUnit = scale * PixelsPerScreenUnit;
  if (const Node* states = object.Find("states")) ReadStates(look, *states);
  // What the children show is drawn by them, so the view's own picture omits it.
  CollectShown(object, look.omitted);
  return {look, scale};
}

// The face of items.svg that holds the first element, as the zoomed view shows it in the box.
SceneCompiler::View SceneCompiler::FaceUnder(const Node& over, const Rect& faces) {
  const auto drawing = art.Get(Node::Scalar("items.svg", over.where));
  const std::vector<Node> elements = over.Items();
  if (elements.empty()) over.Fail("\"over\" names no element");
  const Node& first = elements.front();
  drawing->Bounds(first);
  const Look* face = nullptr;  // The innermost item that holds it.
  for (const auto& [name, look] : pictures) {
    const bool holds = name.starts_with("items/") && drawing->Encloses(look.element, first.text);
    // A later match replaces the current face only if it lies inside it, so with a key in a box
    // the key wins for an element on the key.
    if (holds && (!face || drawing->Encloses(face->element, look.element))) face = &look;
  }
  if (face) return {*face, faces.width / face->area.width};
  first.Fail(fmt::format("\"{}\" lies on none of the items in items.svg", first.text));
}

Rect SceneCompiler::AreaOf(const Node& object, const View& view) const {
  const Drawing& drawing = *view.look.drawing;
  const Node* over = object.Find("over");
  Rect area;
  // librsvg measures curves a little short, and an edge is soft.
  constexpr float Allowance = 0.5f;
  // The box grows by half a unit and one pixel of the picture. At 2 pixels for each unit that
  // makes 1 unit.
  if (const Node* shows = object.Find("shows"))
    area = drawing.Bounds(*shows).Grown(Allowance + 1 / view.look.pixelsPerUnit);
  if (over) {
    // When both are given, "over" decides the area alone, as the union of its elements and without
    // the allowance.
    area = {};
    for (const Node& element : over->Items()) area = area.Union(drawing.Bounds(element));
  }
  // An area that only partly leaves the frame is cut to it, but one wholly outside is an error,
  // since nothing of it could be seen.
  if (!area.Overlaps(view.look.area)) {
    object.Fail(fmt::format("\"{}\" lies around ({:.0f}, {:.0f}) in the drawing, outside its view's frame",
                            object.key, area.Centre().x, area.Centre().y));
  }
  return area.Intersection(view.look.area);
}

// An object with a view or a shown element but no list gets one look named plain. With a list,
// each entry varies that base, and an object with neither has no looks at all.
SceneCompiler::NamedLooks SceneCompiler::PicturesOf(const Node& object, const Place& place) {
  const Node* listed = object.Find("pictures");
  std::optional<Look> base;
  if (object.Find("art")) base = place.view->look;
  if (const Node* shows = object.Find("shows")) {
    base = place.view->look;
    base->area = AreaOf(object, *place.view);
    base->element = shows->Text();
    base->forceElement = !listed;
    // The view omits what its children show, this element included. Any omitted element that holds
    // this one must leave the list, or the picture would lack what it is there to show.
    std::erase_if(base->omitted,
                  [&](const std::string& other) { return base->drawing->Encloses(other, base->element); });
  }

  NamedLooks looks;
  if (base && !listed) looks.emplace_back("plain", *base);
  if (!listed) return looks;
  for (const Node& picture : listed->Entries()) {
    looks.emplace_back(picture.key, Vary(base, picture, place));
  }
  return looks;
}

Look SceneCompiler::Vary(const std::optional<Look>& base, const Node& picture, const Place& place) {
  // A picture written as a map can change its art, frame or item. Anything else is read as the
  // states to add to the base.
  const bool detailed = picture.kind == Node::Kind::Map;
  if (detailed) picture.AllowKeys({"art", "frame", "states", "item"});
  std::optional<Look> look = base;
  if (detailed && picture.Find("item")) {
    // An item brings its own area and resolution, so neither is worked out below unless a frame is
    // given.
    look = ItemLook(art, picture.At("item"));
  } else if (detailed && picture.Find("art") && (!base || art.Get(picture.At("art")) != base->drawing)) {
    // Other art starts a fresh look without the states or area of the base. Its empty area then
    // makes the next step read a frame, or take the whole drawing. Naming the same art again keeps
    // the base.
    look = Look{art.Get(picture.At("art")), {}};
  }
  if (!look) picture.Fail("this picture needs \"art\" or \"item\", or an object with \"art\" or \"shows\"");
  if (detailed && (look->area.IsEmpty() || picture.Find("frame"))) {
    look->area = ReadFrame(picture.Find("frame"), *look->drawing);
    look->pixelsPerUnit = place.box.width / look->area.width * PixelsPerScreenUnit;
  }
  if (const Node* states = detailed ? picture.Find("states") : &picture) ReadStates(*look, *states);
  return *look;
}

void SceneCompiler::ReadStates(Look& look, const Node& states) {
  for (const Node& state : states.Items()) {
    // A state such as open is turned on and noted as owned, while !open is only held off and is
    // not noted.
    const bool off = state.Text().starts_with('!');
    const std::string name = state.text.substr(off ? 1 : 0);
    if (!look.drawing->States().contains(name)) {
      state.Fail(fmt::format("no state \"{}\"; {} has {}", name,
                             look.drawing->File().path.filename().string(), Listed(look.drawing->States())));
    }
    (off ? look.heldOff : look.states).insert(name);
    if (!off) ownedStates.insert(name);
  }
}

json SceneCompiler::ComponentsOf(const Node& object, const Place& place, const NamedLooks& looks) {
  json components = json::array();
  if (!looks.empty()) {
    const Node* image = object.Find("Image");
    json settings = image ? Settings(*image, place) : json::object();
    // The first look is the one shown by default. An Image without a value arrives here as null,
    // and this assignment turns it into an object.
    if (!settings.is_string() && !settings.contains("picture")) settings["picture"] = looks.front().first;
    components.push_back(MakeComponent("Image", settings, image ? *image : object));
  }
  for (const Node& entry : object.Entries()) {
    // Keys with a capital are components and keep their written order. Image has been added above
    // if there are looks; without them it is a component like the others.
    if (entry.HasCapitalKey() && (entry.key != "Image" || looks.empty())) {
      components.push_back(MakeComponent(entry.key, Settings(entry, place), entry));
    }
  }
  if (const Node* text = object.Find("when")) {
    const When when(text->Text());
    if (when.All().empty()) text->Fail("\"when\" names no state; one that begins with ! needs quotes");
    // Each state asked for must exist in the world, and is remembered in askedStates.
    for (const std::string& state : when.All()) {
      if (!world.contains(state))
        text->Fail(fmt::format("no state \"{}\"; world has {}", state, Listed(world)));
      askedStates.insert(state);
    }
    components.push_back(MakeComponent("ShowWhen", {{"on", when.on}, {"off", when.off}}, *text));
  }
  return components;
}

// Copies a value into json with its shape kept and its scalars left as text. Only maps note where
// their entries came from, since a list has no keys to note them by.
json SceneCompiler::Settings(const Node& value, const Place& place) const {
  if (value.IsNull()) return nullptr;
  if (value.kind == Node::Kind::Scalar) {
    // `^slot` is the centre of an element, measured from the object's own, and `size^slot` its size.
    constexpr std::string_view SizeOf = "size^";
    const bool size = value.text.starts_with(SizeOf);
    // Outside a view there is no drawing to measure, so the text stays as it is.
    if (!(size || value.text.starts_with('^')) || !place.view) return value.text;
    const Node id = Node::Scalar(value.text.substr(size ? SizeOf.size() : 1), value.where);
    const Rect element = place.view->ToScreen(place.view->look.drawing->Bounds(id));
    // With the object's centre at (10, 0) and that of the slot at (40.5, -20.25), the pair is 30.5
    // and -20.25. It is written as text, like the other scalars.
    const Vec2 pair = size ? element.Size() : element.Centre() - place.box.Centre();
    return json::array({fmt::to_string(pair.x), fmt::to_string(pair.y)});
  }
  json settings = value.kind == Node::Kind::List ? json::array() : json::object();
  for (const Node& child : value.children) {
    if (settings.is_array()) {
      settings.push_back(Settings(child, place));
    } else {
      settings[child.key] = Settings(child, place);
      settings[PlacesKey][child.key] = child.where;
    }
  }
  return settings;
}

json SceneCompiler::PatchesOf(const Node& object, const Place& place, const NamedLooks& looks) {
  // A state that any of the pictures turns on is shown by switching pictures, so no patch follows
  // it.
  Names followed = world;
  for (const auto& [name, look] : looks) {
    for (const std::string& owned : look.states) followed.erase(owned);
  }

  // Pictures of one drawing and frame have their patches in the same places, and share the objects.
  std::map<std::string, json> objects;
  for (const auto& [name, look] : looks) {
    // A picture of a single element has no patches.
    if (!look.element.empty()) continue;
    const View view{look, place.box.width / look.area.width};
    for (const Patch& patch : FindPatches(look, followed)) {
      const std::string tooMany = fmt::format("{} overlap in too many ways; let {} own the largest of them",
                                              Listed(patch.states), object.key);
      // This must come before the loop, whose number of rounds doubles with each state.
      if (patch.states.size() > MostStatesInPatch) object.Fail(tooMany);
      const std::string unchanged = patch.Over(look, 0).Key();
      std::vector<std::string> names;
      // The index in names is the set of states itself. For door and lamp, entry 0 has both off, 1
      // has the door on, 2 the lamp and 3 both.
      for (unsigned bits = 0; bits < 1u << patch.states.size(); ++bits) {
        const Look changed = patch.Over(look, bits);
        const std::string key = changed.Key();
        // An empty name means that the picture beneath is already right. Other looks are named by
        // their key, so equal ones share one picture, even between patches.
        names.push_back(key == unchanged ? "" : pictures.emplace("patches/" + key, changed).first->first);
      }
      const std::size_t differentLooks = Names(names.begin(), names.end()).size();
      if (differentLooks > MostLooksOfPatch) object.Fail(tooMany);
      // Entry 0 is always empty, so a single different name means that no combination changes
      // anything here, and no object is needed.
      if (differentLooks == 1) continue;

      const Rect box = view.ToScreen(patch.area);
      // Box and states together identify the object, so a second picture with the same patch adds
      // its names to the one made for the first.
      json& made =
          objects[fmt::format("{} {} {} {} {}", box.x, box.y, box.width, box.height, Listed(patch.states))];
      if (made.is_null()) {
        made = MakeObject("patch", box.Centre(), box.Size());
        made["components"].push_back(MakeComponent("WorldPatch", {{"states", patch.states}}, object));
      }
      // The patch object has WorldPatch as its only component, and its settings list the names
      // under the full name of each picture.
      made["components"][0]["settings"]["patches"][place.name + "/" + name] = names;
    }
  }
  json children = json::array();
  for (auto& [where, made] : objects) children.push_back(std::move(made));
  return children;
}

void StripPlaces(json& compiled) {
  // Erased before the walk, so that the notes themselves are not walked. Numbers, texts and nulls
  // hold nothing further and end the recursion.
  if (compiled.is_object()) compiled.erase(PlacesKey);
  if (!compiled.is_structured()) return;
  for (json& inner : compiled) StripPlaces(inner);
}

}  // namespace brockwen::pack
