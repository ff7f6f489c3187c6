/*
 * Plays the game in its window and turns a failure into a message on the terminal and a failing
 * exit code. A faulty asset is caught in play(), where the window still exists and can name the
 * file to the player. Other standard exceptions, such as a failure to find the program's folder,
 * go on to main().
 */
#include <cstdlib>
#include <exception>
#include <filesystem>
#include <iostream>
#include <string>
#include <utility>

#include "desktop/assets.h"
#include "desktop/frame_loop.h"
#include "desktop/save_folder.h"
#include "desktop/window.h"
#include "player/game.h"

namespace {

void report(const std::exception& fault) { std::cerr << "Velloran: " << fault.what() << '\n'; }

/// Names a faulty file in the window for a few seconds, for a player who has no terminal to read.
void showFault(desktop::Window& window, const desktop::Assets& assets,
               const std::filesystem::path& file) {
  const auto row = [](std::string words, double y) {
    return engine::Text{.row = std::move(words),
                        .place = {engine::view.width / 2, y},
                        .align = engine::Align::centre,
                        .colour = {255, 255, 255}};
  };
  engine::Frame frame{.drawList = {row("A file of the game is missing or damaged:", 280),
                                   row(file.parent_path().filename() / file.filename(), 330)}};
  // Counted in steps of the frame loop, so the notice stays for about four seconds.
  int framesLeft = 4 * engine::framesPerSecond;
  try {
    // A second frame loop, with the same window but its own painter, speaker and input. Presses
    // are ignored; closing the window ends it early.
    desktop::runFrameLoop(window, assets, [&](auto /*presses*/) -> const engine::Frame& {
      // The flag turns true at the step that brings the count to zero, which makes the loop
      // return.
      frame.gameEnded = --framesLeft == 0;
      return frame;
    });
  } catch (const desktop::AssetError&) {
    // The faulty file is a font, so the terminal's message has to do.
  }
}

int play() {
  const auto assets = desktop::Assets::find();
  desktop::Window window{assets};
  player::Game game{desktop::saveFolder() / player::saveFileName};
  // The window and the assets are made outside this block because the handler needs them.
  try {
    desktop::runFrameLoop(window, assets,
                          [&](auto presses) -> const engine::Frame& { return game.step(presses); });
    return EXIT_SUCCESS;
  } catch (const desktop::AssetError& fault) {
    // The terminal gets the message first, so it is out even if the window cannot show it.
    report(fault);
    showFault(window, assets, fault.file());
    return EXIT_FAILURE;
  }
}

}  // namespace

int main() {
  try {
    return play();
  } catch (const std::exception& fault) {
    report(fault);
    return EXIT_FAILURE;
  }
}
