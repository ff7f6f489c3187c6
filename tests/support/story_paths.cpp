#include "support/story_paths.h"

#include <vector>

#include "player/tables/choice_outcomes.h"
#include "player/tables/landmarks.h"
#include "player/tables/stage_directions.h"

namespace support {
namespace {

using namespace player;

void change(std::string_view& key, std::string_view wanted) {
  if (!wanted.empty()) key = wanted;
}

std::vector<Moment> momentsAfter(Moment moment) {
  std::vector<Moment> next;
  // Copies the moment as it stands at the time of the call, so the stage must be changed before
  // going on.
  const auto goOnAt = [&](int line) { next.emplace_back(moment).line = line; };

  for (const ChoiceOutcome& outcome : outcomesAt(moment.line)) goOnAt(outcome.target);
  // A choice leads straight to its targets with the stage unchanged.
  if (!next.empty()) return next;

  const StageDirection* direction = stageDirectionAt(++moment.line);
  if (!direction) return {moment};
  for (std::size_t slot = 0; slot < slotCount; ++slot) {
    change(moment.cast[slot], direction->slots()[slot].key);
  }
  change(moment.background, direction->background);
  change(moment.music, direction->music);
  // Points are not tracked, so both sides of the gate are followed.
  if (direction->pointsGate) goOnAt(noPartnerEndingLine);
  goOnAt(direction->jump.value_or(moment.line));
  return next;
}

}  // namespace

std::set<Moment> everyMoment() {
  std::set<Moment> reached;
  for (std::vector<Moment> open{{}}; !open.empty();) {
    const Moment moment = open.back();
    open.pop_back();
    // Moments seen before are dropped, so loops in the story come to an end.
    if (moment.line >= restartLine || !reached.insert(moment).second) continue;
    for (const Moment& next : momentsAfter(moment)) open.push_back(next);
  }
  return reached;
}

}  // namespace support
