/*
 * Turns the JSON text of an atlas and of a skeleton into an Atlas and a SkeletonData. The atlas
 * has to be read first, since each picture of a skeleton takes its region from it. Within a
 * skeleton the order is bones, slots, animations, because each part looks up names among those
 * already read and keeps only their indices. Small accessors borrow values from the parsed
 * document and throw on a wrong type; readJson wraps both readers, so that these errors come out
 * as FileError.
 */
#include "engine/skeleton/SkeletonReader.h"

#include <nlohmann/json.hpp>

#include "engine/Services.h"
#include "engine/core/Files.h"
#include "engine/core/Parsing.h"
#include "engine/graphics/TextureCache.h"

namespace engine {
namespace {

// Values are only ever borrowed: copying one that is nested without end would overflow the stack.
using Json = nlohmann::json;

// Applies to the arrays that go through listOf: the bones, the slots and the keys of one timeline.
constexpr std::size_t kLongestList = 1000;
constexpr double kShortestAnimation = 0.01;

/// Runs `reader` on the parsed text, and turns the JSON library's complaints into ours.
template <class Reader>
auto readJson(std::string_view text, Reader reader) {
  // The parsed document lives only until the reader returns, so a reader must return something
  // that owns its content, not a reference into the JSON.
  try {
    return reader(Json::parse(text));
  } catch (const Json::exception& error) {
    // Covers malformed text as well as a missing member or a wrong type found by at() and
    // get_ref() further down.
    throw FileError(error.what());
  }
}

// Throws if the value is not a string. The reference lasts as long as the parsed document.
const std::string& textOf(const Json& value) {
  return value.get_ref<const std::string&>();
}

float numberOf(const Json& value) {
  // The check sees the number as a double, before it is narrowed to a float.
  return checkedNumber(value.get<double>(), "a number");
}

const Json::array_t& listOf(const Json& value) {
  // 1000 entries pass and 1001 do not. A value that is no array is refused by get_ref on the next
  // line.
  if (value.size() > kLongestList) throw FileError("a list is too long");
  return value.get_ref<const Json::array_t&>();
}

/// Null if the object has no such member, or has it as null.
const Json* member(const Json& object, const char* key) {
  const auto& members = object.get_ref<const Json::object_t&>();
  const auto found = members.find(key);
  return found == members.end() || found->second.is_null() ? nullptr : &found->second;
}

/// The entries of a member that is an object itself; none if it is left out.
const Json::object_t& entries(const Json& object, const char* key) {
  // Static, because the function returns a reference to it that must outlive the call.
  static const Json::object_t kNone;
  const Json* value = member(object, key);
  return value ? value->get_ref<const Json::object_t&>() : kNone;
}

// The position of the item with that name, found by a linear search. A list that is still being
// filled offers only the items read so far.
template <class Named>
std::size_t indexOf(const std::vector<Named>& list, const std::string& name, const std::string& kind) {
  const auto found = std::ranges::find(list, name, &Named::name);
  if (found == list.end()) throw FileError("unknown " + kind + " \"" + name + '"');
  return static_cast<std::size_t>(found - list.begin());
}

// Refuses a second item of the same name, which indexOf could never find because it stops at the
// first.
template <class Named>
void addNamed(std::vector<Named>& list, Named item) {
  if (std::ranges::count(list, item.name, &Named::name) > 0) throw FileError('"' + item.name + "\" is named twice");
  list.push_back(std::move(item));
}

// Takes [x, y, width, height] measured from the page's top-left corner and flips it to the
// bottom-left. On a page 100 high, y 20 and height 40 end at 60 from the top, so the result has y
// = 100 - 60 = 40.
Rect readRegion(const Json& json, Size page) {
  const Rect fromTop{numberOf(json.at(0)), numberOf(json.at(1)), numberOf(json.at(2)), numberOf(json.at(3))};
  const bool isOnPage =
      fromTop.x >= 0 && fromTop.y >= 0 && fromTop.right() <= page.width && fromTop.top() <= page.height;
  // The size needs its own test: x 10 with width -5 ends at 5 and would pass the bounds above.
  if (!isOnPage || fromTop.width <= 0 || fromTop.height <= 0) throw FileError("a region does not lie on the page");
  return {fromTop.x, page.height - fromTop.top(), fromTop.width, fromTop.height};
}

// Members that are left out or null take the values of a placement that changes nothing: position
// 0, rotation 0, scale 1.
Placement readPlacement(const Json& json) {
  const auto numberOr = [&json](const char* key, float absent) {
    const Json* value = member(json, key);
    return value ? numberOf(*value) : absent;
  };
  return {
      {numberOr("x", 0), numberOr("y", 0)}, numberOr("rotation", 0), {numberOr("scaleX", 1), numberOr("scaleY", 1)}};
}

SkeletonData::Bone readBone(const Json& json, const SkeletonData& data) {
  SkeletonData::Bone bone{textOf(json.at("name")), std::nullopt, readPlacement(json)};
  // The bone itself is not in the list yet, so a parent must stand earlier. A bone that names
  // itself or a later one fails as unknown, which rules out cycles.
  if (const Json* parent = member(json, "parent")) bone.parent = indexOf(data.bones, textOf(*parent), "parent");
  return bone;
}

SkeletonData::Picture readPicture(const std::string& name, const Json& json, const Atlas& atlas) {
  const auto region = atlas.regions.find(name);
  if (region == atlas.regions.end()) throw FileError("the atlas has no region \"" + name + '"');
  Affine toBone = readPlacement(json).map();
  // Moves the origin so that the region's centre lands on the placement's position. With position
  // (5, 0), no rotation and centre (20, 10), the origin becomes (-15, -10), and page point (20,
  // 10) maps to (5, 0).
  toBone.origin = toBone(-region->second.centre());
  return {name, region->second, toBone};
}

SkeletonData::Slot readSlot(const Json& json, const SkeletonData& data, const Atlas& atlas) {
  SkeletonData::Slot slot;
  slot.name = textOf(json.at("name"));
  slot.bone = indexOf(data.bones, textOf(json.at("bone")), "bone");
  // The JSON library keeps an object's members sorted by key, so picture indices follow the names
  // and not the order in the text.
  for (const auto& [name, place] : entries(json, "pictures")) slot.pictures.push_back(readPicture(name, place, atlas));
  // Must come after the pictures, as the name is resolved among them. Without this member the slot
  // starts with no picture.
  if (const Json* name = member(json, "picture")) slot.restPicture = indexOf(slot.pictures, textOf(*name), "picture");
  if (const Json* color = member(json, "color")) slot.restColor = parseColor(textOf(*color));
  return slot;
}

// An empty result stands for "step", where the value holds until the next key. It does not mean
// that the ease was left out; readTimeline handles that case itself.
std::optional<Ease> readEase(const std::string& name) {
  if (name == "smooth") return Ease::SineInOut;
  if (name == "linear") return Ease::Linear;
  if (name == "in") return Ease::SineIn;
  if (name == "out") return Ease::SineOut;
  if (name == "step") return std::nullopt;
  throw FileError("unknown ease \"" + name + '"');
}

/// Reads keys of the form [time, values..., ease]. `readValue` makes one value of a key's `width` values.
template <class Reader>
auto readTimeline(const Json& owner, const char* name, std::size_t width, Reader readValue) {
  // The call inside decltype is never run; it only yields the type of the timeline's values.
  Timeline<decltype(readValue(owner))> timeline;
  const Json* keys = member(owner, name);
  if (!keys) return timeline;
  for (const Json& key : listOf(*keys)) {
    // Only the upper limit is tested here. A key that is too short makes at() throw when its time
    // or a value is read.
    if (key.size() > width + 2) throw FileError("a key has too many values");
    const float time = checkedNumber(key.at(0).get<double>(), "a key's time", 0);
    // Equal times are allowed and make a jump, since the timeline's lookup settles on the last key
    // that the time has reached.
    if (!timeline.keys.empty() && time < timeline.keys.back().time) throw FileError("keys are not in order of time");
    // For a width of 2, [0.5, 10, 20, "linear"] has 4 entries and so an ease; [0.5, 10, 20] has 3
    // and gets the smooth one.
    const bool hasEase = key.size() == width + 2;
    timeline.keys.push_back({time, readValue(key), hasEase ? readEase(textOf(key.back())) : Ease::SineInOut});
  }
  return timeline;
}

SkeletonData::BoneKeys readBoneKeys(std::size_t bone, const Json& json) {
  // Values start at index 1, after the key's time.
  const auto angle = [](const Json& key) { return numberOf(key.at(1)); };
  const auto pair = [](const Json& key) { return Vec2{numberOf(key.at(1)), numberOf(key.at(2))}; };
  return {bone, readTimeline(json, "move", 2, pair), readTimeline(json, "rotate", 1, angle),
          readTimeline(json, "scale", 2, pair)};
}

SkeletonData::SlotKeys readSlotKeys(std::size_t slot, const Json& json, const SkeletonData& data) {
  const auto picture = [&pictures = data.slots[slot].pictures](const Json& key) -> SkeletonData::PictureIndex {
    // A null in the key is a value of its own: from that time on the slot shows no picture.
    if (key.at(1).is_null()) return std::nullopt;
    return indexOf(pictures, textOf(key.at(1)), "picture");
  };
  const auto color = [](const Json& key) { return parseColor(textOf(key.at(1))); };
  return {slot, readTimeline(json, "picture", 1, picture), readTimeline(json, "color", 1, color)};
}

SkeletonData::Animation readAnimation(const Json& json, const SkeletonData& data) {
  SkeletonData::Animation animation;
  // The lower limit keeps the duration above 0, as SkeletonData promises.
  animation.duration = checkedNumber(json.at("duration").get<double>(), "a duration", kShortestAnimation);
  // Bones that the animation does not list get no entry, and a timeline that is left out stays
  // without keys.
  for (const auto& [name, keys] : entries(json, "bones")) {
    animation.bones.push_back(readBoneKeys(indexOf(data.bones, name, "bone"), keys));
  }
  for (const auto& [name, keys] : entries(json, "slots")) {
    animation.slots.push_back(readSlotKeys(indexOf(data.slots, name, "slot"), keys, data));
  }
  return animation;
}

}  // namespace

Atlas readAtlas(std::string_view text) {
  return readJson(text, [](const Json& json) {
    Atlas atlas{textures().get(textOf(json.at("page"))), {}};
    // Regions are checked and flipped against the page's size, so none can be read without a page.
    if (!atlas.page) return atlas;
    for (const auto& [name, region] : entries(json, "regions")) {
      atlas.regions[name] = readRegion(region, atlas.page->size());
    }
    return atlas;
  });
}

SkeletonDataPtr readSkeleton(std::string_view text, const Atlas& atlas, float scale) {
  return readJson(text, [&](const Json& json) {
    auto data = std::make_shared<SkeletonData>();
    data->page = atlas.page;
    // Only stored here; the placements keep the units of the text.
    data->scale = scale;
    // Each bone is read against the list as it stands and then appended, which is what makes
    // parents come first.
    for (const Json& bone : listOf(json.at("bones"))) addNamed(data->bones, readBone(bone, *data));
    for (const Json& slot : listOf(json.at("slots"))) addNamed(data->slots, readSlot(slot, *data, atlas));
    for (const auto& [name, keys] : entries(json, "animations")) data->animations[name] = readAnimation(keys, *data);
    // Becomes a pointer to const on the way out, so nobody changes the figure through it after
    // this.
    return data;
  });
}

}  // namespace engine
