/*
 * Builds objects out of templates. Add collects the templates by key, and Expand later looks them
 * up, so all that an object is `like` must be added before it is expanded. What an object says
 * itself wins over what its template says.
 */
#include "pack/templates.h"

#include <algorithm>
#include <ranges>

namespace brockwen::pack {
namespace {

constexpr int DeepestLike = 16;

std::string KeysOf(const Node& map) { return Listed(map.Entries() | std::views::transform(&Node::key)); }

// Maps are merged entry by entry; anything else is replaced.
void Merge(Node& base, const Node& over) {
  // Base {pos: {x: 1, y: 2}} and over {pos: {y: 5}} give {pos: {x: 1, y: 5}}.
  for (const Node& entry : over.Entries()) {
    Node* old = base.Find(entry.key);
    if (old && old->kind == Node::Kind::Map && entry.kind == Node::Kind::Map) {
      Merge(*old, entry);
    } else {
      base.Set(entry.key, entry);
    }
  }
}

}  // namespace

// The last `$` counts, and the name runs from there to the end of the text: with name = 7,
// "door$name" becomes "door7". A text that is nothing but `$name` takes on the whole value,
// children included, and keeps its own key. An unknown name leaves the text as it is.
void Substitute(Node& node, const Node& parameters) {
  for (Node& child : node.children) Substitute(child, parameters);
  const std::size_t dollar = node.text.rfind('$');
  const Node* value = dollar == node.text.npos ? nullptr : parameters.Find(node.text.substr(dollar + 1));
  if (!value) return;
  if (dollar > 0) {
    node.text = node.text.substr(0, dollar) + value->Text();
  } else {
    const std::string key = node.key;
    node = *value;
    node.key = key;
  }
}

void Templates::Add(const Node& byName) {
  for (const Node& added : byName.Entries()) {
    if (const Node* known = templates.Find(added.key)) {
      added.Fail(
          fmt::format("the template \"{}\" stands at {} too; name it otherwise", added.key, known->where));
    }
    templates.Set(added.key, added);
  }
}

Node Templates::Instantiate(Node object, int depth) const {
  const Node like = object.Take("like");
  if (like.IsNull()) return object;
  const Node* found = templates.Find(like.Text());
  if (!found) like.Fail(fmt::format("no template \"{}\"; there are {}", like.text, KeysOf(templates)));
  // A loop of templates is found by counting: depth starts at 0, so 17 steps of `like` pass and an
  // 18th fails.
  if (depth > DeepestLike) like.Fail("this template is like itself");

  Node body = *found;
  Node parameters = body.Take("params");
  for (Node& parameter : parameters.children) {
    // The entries of `params` are defaults, and a null one marks a parameter that the object must
    // give.
    if (object.Find(parameter.key)) parameter = object.Take(parameter.key);
    if (parameter.IsNull())
      like.Fail(fmt::format("the template \"{}\" needs \"{}\"", like.text, parameter.key));
  }
  // Comes before the next step, so that the template's own `like`, and the values it hands on, may
  // hold parameters.
  Substitute(body, parameters);
  body = Instantiate(std::move(body), depth + 1);
  Merge(body, object);
  body.key = object.key;
  body.where = object.where;
  return body;
}

void Templates::Expand(Node& object) const {
  const Node with = object.Take("with");
  Merge(object, with);
  object = Instantiate(std::move(object), 0);
  // Looked up only now, so that children which came from the template are expanded too.
  if (Node* children = object.Find("children")) {
    for (Node& child : children->children) Expand(child);
  }
}

}  // namespace brockwen::pack
