#pragma once

#include <functional>

/// The parts of the Engine that is running. All are for the main thread, except runOnMainThread().
namespace engine {

class Audio;
class Dice;
class Director;
class Files;
class Graphics;
class Host;
class Store;
class TextureCache;

Audio& audio();
Dice& dice();
Director& director();
Files& files();
Graphics& graphics();
Host& host();
Store& store();
TextureCache& textures();

/// Runs a task at the start of the next frame. Any thread may call it, even before the engine stands.
void runOnMainThread(std::function<void()> task);

}  // namespace engine
