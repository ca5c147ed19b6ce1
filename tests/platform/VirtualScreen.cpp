/*
 * Runs an Xvfb server as a child process and plays the user in front of it. The constructor learns
 * the display's number from the server's output and connects through Xlib; awaitWindow() then
 * stores the window that looking, closing and moving the mouse refer to, so it has to come before
 * them. Pictures and the request to close go over that connection, while mouse and keys go through
 * xdotool, a separate client that finds the server by the DISPLAY variable.
 */
#include "tests/platform/VirtualScreen.h"

#include <algorithm>
#include <cmath>
#include <span>
#include <sstream>

#include <X11/Xlib.h>
#include <X11/Xutil.h>

namespace testing_support {
namespace {

/// What a program said, in short: each line once, in the order that they first came, up to a few.
std::string gist(const std::string& output) {
  constexpr std::size_t kMostLines = 10;
  std::vector<std::string> different;
  std::size_t count = 0;
  std::istringstream lines(output);
  // Counts repeated lines too, so that the closing note gives the true length: two lines that
  // alternate 50 times are shown once each, followed by "(100 lines in all)".
  for (std::string line; std::getline(lines, line); ++count) {
    if (different.size() < kMostLines && std::ranges::count(different, line) == 0) different.push_back(line);
  }
  std::string text;
  for (const std::string& line : different) text += "\n    " + line;
  if (count > different.size()) text += "\n    (" + std::to_string(count) + " lines in all)";
  return text;
}

}  // namespace

struct VirtualScreen::Connection {
  XWindowAttributes attributesOf(Window which) const {
    XWindowAttributes attributes{};
    XGetWindowAttributes(display.get(), which, &attributes);
    return attributes;
  }

  std::unique_ptr<Display, int (*)(Display*)> display{nullptr, XCloseDisplay};
  Window window = None;
};

VirtualScreen::VirtualScreen(int width, int height)
    : server_({"Xvfb", "-displayfd", "1", "-nolisten", "tcp", "-screen", "0",
               std::to_string(width) + "x" + std::to_string(height) + "x24"}),
      x_(std::make_unique<Connection>()) {
  // When the server is ready it prints its display's number, on a line of its own.
  std::string number;
  // Leaves the number in the variable outside. A last line without its line break sets eof and is
  // passed over, so that a number still being written, such as the 9 of 99, is not taken for the
  // whole.
  const auto ready = [&] {
    std::istringstream lines(server_.output());
    while (std::getline(lines, number) && !lines.eof()) {
      if (!number.empty() && number.find_first_not_of("0123456789") == std::string::npos) return true;
    }
    return false;
  };
  // A server that cannot start may say why many thousand times over before it gives up.
  eventually([&] { return ready() || server_.hasEnded(); });
  // Asked again, because the wait also ends when the server does or when patience runs out.
  if (ready()) x_->display.reset(XOpenDisplay((":" + number).c_str()));
  if (!x_->display) {
    const std::string what =
        server_.hasEnded() ? "Xvfb ended with status " + std::to_string(server_.finish()) : "Xvfb does not start";
    throw std::runtime_error(what + ", saying:" + gist(server_.output()));
  }
  variable_ = "DISPLAY=:" + number;
  // A window may go between two requests about it.
  XSetErrorHandler([](Display*, XErrorEvent*) { return 0; });
}

// Defined here, where Connection is a complete type that unique_ptr can delete. As x_ is declared
// after server_, the connection closes before the server's Process is destroyed.
VirtualScreen::~VirtualScreen() = default;

bool VirtualScreen::awaitWindow() {
  Display* display = x_->display.get();
  const bool found = eventually([&] {
    Window unused = None;
    Window* children = nullptr;
    unsigned count = 0;
    XQueryTree(display, XDefaultRootWindow(display), &unused, &unused, &children, &count);
    for (const Window child : std::span(children, count)) {
      // Children come from the bottom of the stack to the top, so the topmost visible one is kept.
      if (x_->attributesOf(child).map_state == IsViewable) x_->window = child;
    }
    XFree(children);
    return x_->window != None;
  });
  // Without a window manager nobody else gives the focus. XSync waits until the server has dealt
  // with the request, so that keys sent next by another client find the window.
  XSetInputFocus(display, x_->window, RevertToNone, CurrentTime);
  XSync(display, False);
  return found;
}

Pixels VirtualScreen::look() const {
  // Held still, so that the window cannot shrink between the two requests.
  XGrabServer(x_->display.get());
  const XWindowAttributes window = x_->attributesOf(x_->window);
  XImage* image = XGetImage(x_->display.get(), x_->window, 0, 0, window.width, window.height, AllPlanes, ZPixmap);
  // The release waits in Xlib's buffer until it is flushed, and until then the server would serve
  // no other client.
  XUngrabServer(x_->display.get());
  XFlush(x_->display.get());
  if (!image) throw std::runtime_error("the window has gone");
  Pixels pixels{window.width, window.height, {}};
  // Row by row from the top, as Pixels keeps them: in a window 800 wide, pixel 801 is at x 1, y 1.
  // A value of 0x102030 gives red 0x10, green 0x20 and blue 0x30.
  for (int i = 0; i < window.width * window.height; ++i) {
    const auto rgb = XGetPixel(image, i % window.width, i / window.width);
    const auto byte = [rgb](int shift) { return static_cast<std::uint8_t>(rgb >> shift); };
    pixels.colors.push_back({byte(16), byte(8), byte(0)});
  }
  XDestroyImage(image);
  return pixels;
}

void VirtualScreen::close() const {
  Display* display = x_->display.get();
  XEvent event{};
  // The message by which a window manager asks a program to close its window, leaving the program
  // to act on it.
  event.xclient = {ClientMessage, 0, True, display, x_->window, XInternAtom(display, "WM_PROTOCOLS", False), 32, {}};
  event.xclient.data.l[0] = static_cast<long>(XInternAtom(display, "WM_DELETE_WINDOW", False));
  XSendEvent(display, x_->window, False, NoEventMask, &event);
  XSync(display, False);
}

void VirtualScreen::moveMouse(engine::Vec2 point) const {
  const XWindowAttributes window = x_->attributesOf(x_->window);
  // The frame's y runs upwards and the screen's downwards. In a window of 384 x 512 at the
  // screen's corner, the point 192, 256 becomes 96, 384. The window is a child of the root, so its
  // x and y are already screen coordinates.
  xdotool({"mousemove", std::to_string(window.x + std::lround(point.x / 768.0 * window.width)),
           std::to_string(window.y + std::lround((1 - point.y / 1024.0) * window.height))});
}

void VirtualScreen::click(engine::Vec2 point) const {
  moveMouse(point);
  press();
  release();
}

void VirtualScreen::xdotool(std::vector<std::string> words) const {
  words.insert(words.begin(), {variable_, "xdotool"});
  Process tool(std::move(words));
  if (tool.finish() != 0) throw std::runtime_error("xdotool failed: " + tool.output());
}

}  // namespace testing_support
