#pragma once

#include <SDL.h>

#include <memory>
#include <stdexcept>
#include <string>

namespace desktop {

template <auto release>
struct Releaser {
  void operator()(auto* resource) const { release(resource); }
};

/// Something made by a C library, with the function that gives it back.
template <typename Resource, auto release>
using Owned = std::unique_ptr<Resource, Releaser<release>>;

using Surface = Owned<SDL_Surface, SDL_FreeSurface>;

/// A failure of the call to SDL just made, with the reason SDL gives.
struct SdlError : std::runtime_error {
  explicit SdlError(const std::string& what) : runtime_error(what + ": " + SDL_GetError()) {}
};

/// Keeps one of SDL's services (SDL_INIT_VIDEO, SDL_INIT_AUDIO) running, if the machine has it.
class SdlService {
 public:
  explicit SdlService(Uint32 flag) : flag_{flag}, running_{SDL_InitSubSystem(flag) == 0} {}
  ~SdlService() {
    if (running_) SDL_QuitSubSystem(flag_);
  }
  SdlService(const SdlService&) = delete;
  SdlService& operator=(const SdlService&) = delete;

  [[nodiscard]] bool running() const { return running_; }

 private:
  Uint32 flag_;
  bool running_;
};

}  // namespace desktop
