/*
 * Implements the two ready-made transitions as nodes whose own actions set the pace. Each starts
 * at opacity 0 and runs a sequence that ends in finish(), which the director looks for after
 * advancing the nodes. Fade covers the scenes with a black quad, while CrossFade draws both scenes
 * and marks where the new one begins.
 */
#include "engine/stage/Transition.h"

#include "engine/actions/Actions.h"
#include "engine/graphics/DrawList.h"

namespace engine {
namespace {

class Fade final : public Transition {
 public:
  Fade(float duration, std::unique_ptr<Scene> incoming) : Transition(duration, std::move(incoming)) {
    setOpacity(0);
    // The swap falls where the black is opaque and hides it: in a fade of 1 second, at 0.5.
    run(sequence(fadeIn(seconds() / 2), call([this] { swapScenes(); }), fadeOut(seconds() / 2),
                 call([this] { finish(); })));
  }

 private:
  void draw(DrawList& list, const Affine& toWindow) const override {
    // A quad without a texture, as large as the window; the node's opacity reaches it through the
    // tint.
    list.add({nullptr, {0, 0, list.window.width, list.window.height}, toWindow, {0, 0, 0, tint().a}});
  }
};

class CrossFade final : public Transition {
 public:
  CrossFade(float duration, std::unique_ptr<Scene> incoming) : Transition(duration, std::move(incoming)) {
    setOpacity(0);
    run(sequence(fadeIn(seconds()), call([this] { finish(); })));
  }

 private:
  void drawScenes(DrawList& list, const Scene& outgoing, const Scene& incoming) const override {
    outgoing.drawTree(list);
    // Must be set between the two scenes, as the count of quads so far marks where the new scene
    // begins. With 40 quads and half opacity it is {40, 0.5}.
    list.overlay = {list.quads.size(), static_cast<float>(opacity()) / kOpaque};
    incoming.drawTree(list);
  }
};

}  // namespace

std::unique_ptr<Transition> fadeTransition(float seconds, std::unique_ptr<Scene> incoming) {
  return std::make_unique<Fade>(seconds, std::move(incoming));
}

std::unique_ptr<Transition> crossFadeTransition(float seconds, std::unique_ptr<Scene> incoming) {
  return std::make_unique<CrossFade>(seconds, std::move(incoming));
}

}  // namespace engine
