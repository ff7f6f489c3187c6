/*
 * Builds the answer buttons for the current line and passes the pressed one's outcome to the
 * scene. Ordinary choices take their labels from the story, while the final choice takes names and
 * places from a table of friends. Every button holds a pointer to its outcome, and null marks one
 * that cannot be chosen.
 */
#include "player/scene/obj_choice.h"

#include <utility>

#include "player/scene/obj_main.h"
#include "player/tables/landmarks.h"

namespace player {
namespace {

constexpr ButtonStyle finalChoiceButton{spr_finalchoicebox, wideButton.labelOffset};

/// A column of two or three answers, centred above the dialogue box.
void offerAnswers(Context& game, obj_main& scene) {
  constexpr double spacing = 100;
  const auto outcomes = outcomesAt(game.state.line);
  // Two answers stand at 120 and 220, three at 70, 170 and 270, so both columns centre on 170.
  engine::Point place{480, outcomes.size() == 2 ? 120.0 : 70.0};
  for (std::size_t button = 0; button < outcomes.size(); ++button) {
    game.create<obj_choice>(wideButton, game.story.choiceLabel(game.state.line, button), place,
                            scene, &outcomes[button]);
    place.y += spacing;
  }
}

/// All eight friends, of whom only the close ones can be chosen.
void offerFriends(Context& game, obj_main& scene) {
  const auto outcomes = outcomesAt(finalChoiceLine);
  for (std::size_t button = 0; button < outcomes.size(); ++button) {
    // Buttons and outcomes are paired by index, so the two tables must keep the same order. A
    // missing button throws instead of reading past the end.
    const auto& [who, place] = finalChoiceButtons.at(button);
    game.create<obj_choice>(finalChoiceButton, std::string{who->name}, place, scene,
                            who->canBeChosen(game.state) ? &outcomes[button] : nullptr);
  }
}

}  // namespace

obj_choice::obj_choice(Context& context, const ButtonStyle& style, std::string label,
                       engine::Point place, obj_main& scene, const ChoiceOutcome* outcome)
    : Button{context, style, std::move(label), place}, scene_{scene}, outcome_{outcome} {}

void obj_choice::onPress() {
  // A grey button leaves the choice open, with all the buttons in place.
  if (!outcome_) return;
  // The outcome is used before the buttons go, this one among them.
  scene_.answer(*outcome_);
  runtime.destroyAll<obj_choice>();
}

void offerChoice(Context& game, obj_main& scene) {
  if (game.state.line == finalChoiceLine) {
    offerFriends(game, scene);
  } else {
    offerAnswers(game, scene);
  }
}

}  // namespace player
