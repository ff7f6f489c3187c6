/*
 * Collects the pictures that coming frames may need into an engine::Upcoming, without drawing or
 * keeping anything. Interface art, the title and backgrounds are pushed directly, while faces and
 * intro figures go through Figure::foresee. The story lookahead walks forward from a line the way
 * the story itself would move.
 */
#include "player/lookahead.h"

#include "player/intro/obj_ichar.h"
#include "player/tables/choice_outcomes.h"
#include "player/tables/interface.h"
#include "player/tables/landmarks.h"
#include "player/tables/scenery.h"
#include "player/tables/stage_directions.h"
#include "player/widgets/friend_gauge.h"

namespace player {
namespace {

constexpr int linesAhead = 4;

// A null entry adds nothing, so the result of entryAt can be passed unchecked.
void foreseeFacesOf(engine::Upcoming& upcoming, const story::Entry* entry) {
  if (!entry) return;
  for (const story::ExpressionChange& change : entry->cues.changes) {
    Figure{.portrait = portraitOf(change.target), .face = {change.id}}.foresee(upcoming);
  }
}

}  // namespace

void foreseeInterface(engine::Upcoming& upcoming) {
  for (const Sprite& sprite : interfaceSprites) upcoming.pictures.push_back(sprite.at({}));
  for (const Friend& who : friends) upcoming.pictures.push_back(smallPortraitAt(who, {}));
}

void foreseeBackground(engine::Upcoming& upcoming, std::string_view key) {
  if (isBackgroundKey(key)) upcoming.pictures.push_back({backgroundPicture(key), engine::view});
}

void foreseeTitle(engine::Upcoming& upcoming) {
  upcoming.pictures.push_back({std::string{titleBackground}, engine::view});
}

void foreseeTurn(engine::Upcoming& upcoming, const IntroTurn& turn) {
  foreseeBackground(upcoming, turn.background);
  figureInTheWings(turn).foresee(upcoming);
}

void foreseeFaces(engine::Upcoming& upcoming, const story::Story& story, int line) {
  for (int count = 0; count <= linesAhead && line < restartLine; ++count) {
    foreseeFacesOf(upcoming, story.entryAt(line));
    // Any answer may be picked, so the line each one leads to is covered too.
    for (const ChoiceOutcome& outcome : outcomesAt(line)) {
      foreseeFacesOf(upcoming, story.entryAt(outcome.target));
    }
    const StageDirection* next = stageDirectionAt(++line);
    // A jump replaces the line just stepped to, as it does in obj_main::applyDirection.
    if (next && next->jump) line = *next->jump;
  }
}

}  // namespace player
