/*
 * Hands the runtime a callback that creates the chosen screen's controller. The screen is captured
 * by value but the context by reference, so the context must outlive the callback.
 */
#include "player/screens.h"

#include "player/intro/obj_intro.h"
#include "player/scene/obj_main.h"
#include "player/title/obj_title.h"

namespace player {

void goTo(Context& game, Screen screen) {
  game.runtime.changeScreen([&game, screen] {
    switch (screen) {
      case Screen::rm_title:
        game.create<obj_title>();
        break;
      case Screen::rm_intro:
        game.create<obj_intro>();
        break;
      case Screen::rm_main:
        game.create<obj_main>();
        break;
    }
  });
}

}  // namespace player
