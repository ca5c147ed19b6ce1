/*
 * Turns the text of a property list into a checked ParticleRecipe. Dictionary pairs each key with
 * its value, readRecipe() takes out the known keys with their bounds and defaults, and whatever is
 * left over is an error. readParticleRecipe() then checks what concerns several keys together.
 */
#include "engine/particles/ParticleRecipe.h"

#include <charconv>
#include <map>

#include <pugixml.hpp>

#include "engine/core/Files.h"
#include "engine/core/Parsing.h"

namespace engine {
namespace {

// Above 0, because ParticleSystem divides a particle's age by its life.
constexpr double kShortestLife = 0.01;
constexpr float kMostAlive = 2000;

/// A property list's dictionary. Each key is taken out once, so that those left over are the misspelt ones.
class Dictionary {
 public:
  explicit Dictionary(pugi::xml_node dict) {
    for (const pugi::xml_node key : dict.children("key")) {
      // A key's value is the element that follows it. If none does, an empty node is stored, which
      // numbers() and texts() refuse when the key is read.
      if (!values_.emplace(key.child_value(), key.next_sibling()).second) fail(key.child_value(), "is given twice");
    }
  }

  std::optional<float> number(const std::string& key, double low, double high = kLargestNumber) {
    const std::vector<float> found = numbers(key, low, high);
    if (found.size() > 1) fail(key, "takes one number");
    // Nothing for an absent key, which lets the caller choose the default or, as for the duration,
    // keep the absence.
    return found.empty() ? std::nullopt : std::optional(found.front());
  }

  ParticleRecipe::Range range(const std::string& key, double low = -kLargestNumber) {
    const std::vector<float> found = numbers(key, low, kLargestNumber);
    if (found.size() > 2) fail(key, "takes one number or two");
    // A single number is both front and back, so 8 gives the range from 8 to 8.
    return found.empty() ? ParticleRecipe::Range{} : ParticleRecipe::Range{found.front(), found.back()};
  }

  std::vector<std::string> texts(const std::string& key) {
    std::vector<std::string> found;
    for (const pugi::xml_node item : take(key)) {
      if (item.name() != std::string_view("string")) fail(key, "takes strings");
      found.emplace_back(item.child_value());
    }
    return found;
  }

  void expectNoMore() const {
    if (!values_.empty()) fail(values_.begin()->first, "is not a known key");
  }

 private:
  [[noreturn]] static void fail(const std::string& key, const std::string& fault) {
    throw FileError('"' + key + "\" " + fault);
  }

  /// The items of the key's array, or its one value, or nothing if it is absent.
  std::vector<pugi::xml_node> take(const std::string& key) {
    // Extracting is what marks a key as known to expectNoMore(). A second take of the same key
    // would find nothing.
    const auto entry = values_.extract(key);
    if (!entry) return {};
    const pugi::xml_node value = entry.mapped();
    if (value.name() == std::string_view("array")) return {value.begin(), value.end()};
    return {value};
  }

  std::vector<float> numbers(const std::string& key, double low, double high) {
    std::vector<float> found;
    for (const pugi::xml_node item : take(key)) {
      const std::string_view type = item.name();
      const std::string_view text = item.child_value();
      double value = 0;
      const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
      // The number must fill the whole text: "12px" parses as 12 but stops early, and is refused.
      const bool isNumber = error == std::errc{} && end == text.data() + text.size();
      if (!isNumber || (type != "real" && type != "integer")) fail(key, "takes numbers");
      found.push_back(checkedNumber(value, '"' + key + '"', low, high));
    }
    return found;
  }

  std::map<std::string, pugi::xml_node> values_;
};

ParticleRecipe readRecipe(Dictionary keys) {
  ParticleRecipe recipe;
  recipe.pictures = keys.texts("pictures");
  for (const std::string& color : keys.texts("colors")) recipe.colors.push_back(parseColor(color));
  // ParticleSystem picks from this list by a remainder of its size, so it may not stay empty.
  if (recipe.colors.empty()) recipe.colors.emplace_back();
  recipe.rate = keys.number("rate", 0).value_or(0);
  recipe.duration = keys.number("duration", 0);
  recipe.life = keys.number("life", kShortestLife).value_or(1);
  recipe.x = keys.range("x");
  recipe.y = keys.range("y");
  recipe.direction = keys.range("direction");
  recipe.speed = keys.range("speed", 0);
  recipe.gravity = keys.number("gravity", -kLargestNumber).value_or(0);
  recipe.drag = keys.number("drag", 0).value_or(0);
  recipe.size = keys.range("size", 0);
  recipe.endScale = keys.number("endScale", 0).value_or(1);
  recipe.spin = keys.range("spin");
  recipe.tumble = keys.range("tumble");
  recipe.fade = keys.number("fade", 0, 1).value_or(0);
  // Comes after the last key is taken, or a valid key would be reported as unknown.
  keys.expectNoMore();
  return recipe;
}

}  // namespace

ParticleRecipe readParticleRecipe(std::string_view text) {
  pugi::xml_document document;
  const pugi::xml_parse_result parsed =
      document.load_buffer(text.data(), text.size(), pugi::parse_default | pugi::parse_trim_pcdata);
  if (!parsed) throw FileError(parsed.description());

  // If "plist" or "dict" is absent, the dictionary is empty and the check below reports it.
  ParticleRecipe recipe = readRecipe(Dictionary(document.child("plist").child("dict")));
  if (recipe.pictures.empty() || recipe.rate == 0 || recipe.size.high == 0) {
    throw FileError(R"("pictures", "rate" and "size" are needed)");
  }
  // At a rate of 500 and a life of 5, endless emission keeps 2500 alive and is refused; with a
  // duration of 1 it is 500 and passes.
  if (recipe.mostAlive() > kMostAlive) {
    throw FileError("too many particles would be alive at once");
  }
  return recipe;
}

}  // namespace engine
