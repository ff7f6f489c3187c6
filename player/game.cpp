/*
 * Joins the save file and the story in one context and asks for the title screen.
 */
#include "player/game.h"

#include <utility>

#include "player/screens.h"

namespace player {

Game::Game(std::filesystem::path saveFile, const story::Story& story)
    : context_{.story = story, .saveFile = SaveFile{std::move(saveFile)}} {
  goTo(context_, Screen::rm_title);
}

}  // namespace player
