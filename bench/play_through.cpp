// The real game in its real window, played from save slot 1 until the title screen comes back, by
// a reader who skips all that can be skipped. Prints the moment of each step and what it was for.

#include <chrono>
#include <cstdlib>
#include <exception>
#include <iostream>
#include <optional>
#include <string_view>
#include <variant>
#include <vector>

#include "desktop/frame_loop.h"
#include "desktop/save_folder.h"
#include "player/game.h"
#include "player/tables/friends.h"
#include "player/tables/interface.h"

namespace {

using engine::Point;

constexpr engine::Colour white{255, 255, 255};

/// The middle of the first picture of this kind on show.
std::optional<Point> placeOf(const player::Sprite& sprite, const engine::Frame& frame) {
  for (const engine::Drawing& drawing : frame.drawList) {
    if (const auto* picture = std::get_if<engine::Picture>(&drawing);
        picture && picture->name == sprite.name) {
      const engine::Rect area = picture->area;
      return Point{area.x + area.width / 2, area.y + area.height / 2};
    }
  }
  return std::nullopt;
}

/// Where this label stands, if it is in white: one that is grey or red wants no press.
std::optional<Point> placeOf(std::string_view label, const engine::Frame& frame) {
  for (const engine::Drawing& drawing : frame.drawList) {
    const auto* text = std::get_if<engine::Text>(&drawing);
    if (text && text->row == label && text->colour == white) return text->place;
  }
  return std::nullopt;
}

/// The first friend who can be chosen, when the final choice is on show.
std::optional<Point> placeOfPartner(const engine::Frame& frame) {
  if (!placeOf(player::spr_finalchoicebox, frame)) return std::nullopt;
  for (const player::Friend& partner : player::friends) {
    if (const auto place = placeOf(partner.name, frame)) return place;
  }
  return std::nullopt;
}

std::vector<Point> pressesFor(const engine::Frame& frame) {
  for (const auto& place :
       {placeOf("Yes", frame), placeOf("Load Game", frame), placeOf(player::spr_slotpanel, frame),
        placeOf(player::spr_choicebox, frame), placeOfPartner(frame), placeOf("Skip", frame),
        placeOf(player::spr_textbox, frame)}) {
    if (place) return {*place};
  }
  return {};
}

void playThrough() {
  const auto assets = desktop::Assets::find();
  desktop::Window window{assets};
  player::Game game{desktop::saveFolder() / player::saveFileName};

  engine::Frame frame;
  bool storyBegun = false;
  desktop::runFrameLoop(window, assets, [&](auto /*presses*/) -> const engine::Frame& {
    const auto now = std::chrono::steady_clock::now().time_since_epoch();
    frame = game.step(pressesFor(frame));
    storyBegun = storyBegun || placeOf(player::spr_textbox, frame).has_value();
    frame.gameEnded = storyBegun && placeOf("Load Game", frame).has_value();

    std::cout << std::chrono::duration_cast<std::chrono::microseconds>(now).count()
              << (storyBegun ? " story\n" : " opening\n");
    return frame;
  });
}

}  // namespace

int main() {
  try {
    playThrough();
    return EXIT_SUCCESS;
  } catch (const std::exception& fault) {
    std::cerr << fault.what() << '\n';
    return EXIT_FAILURE;
  }
}
