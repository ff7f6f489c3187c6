/*
 * Draws the speaker's name centred on one point and the typed part of the line below it, flush
 * left, breaking rows after at most 59 letters (750 / 12.68, cut down).
 */
#include "player/widgets/dialogue_box.h"

#include "player/widgets/lettering.h"

namespace player {
namespace {

constexpr Lettering italicLettering{.font = engine::Font::fnt_dialogue_ital,
                                    .align = engine::Align::left};

}  // namespace

void drawDialogue(engine::Canvas& canvas, const story::Dialogue& dialogue) {
  labelLettering.write(canvas, dialogue.chartalk, {128, 399});
  const Lettering& lettering = dialogue.ital ? italicLettering : proseLettering;
  lettering.writeWrapped(canvas, dialogue.textspl(), {100, 475}, dialogueColumns);
}

}  // namespace player
