#pragma once

#ifdef __SANITIZE_ADDRESS__
#include <sanitizer/lsan_interface.h>
#endif

namespace testing_support {

/// The system's OpenGL driver leaks, and is unloaded before a suppression could name it. While this lives, what its
/// thread allocates is left out of the leak check.
struct [[maybe_unused]] IgnoreDriverLeaks {
#ifdef __SANITIZE_ADDRESS__
  __lsan::ScopedDisabler disabler;
#endif
};

}  // namespace testing_support
