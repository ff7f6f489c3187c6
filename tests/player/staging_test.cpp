/*
 * Checks what stands on the stage and when: pauses, scene changes, portraits and their faces,
 * fades, music and the pictures announced for loading. A test usually starts on the line before a
 * change, advances into it and counts frames until a condition holds, so the numbers are measured
 * from the press that began the change. The last tests play on over many lines and check at each
 * frame that whatever is drawn was announced early enough.
 */
#include <gmock/gmock.h>

#include <map>

#include "support/playtest.h"

namespace support {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;

double opacityOf(const Playtest& game, std::string_view name) {
  // A picture that is not drawn counts as fully faint, so fades can be followed past their ends.
  return game.picture(name).value_or(engine::Picture{.opacity = 0}).opacity;
}

TEST(Staging, EachPauseLastsItsNumberOfFrames) {
  struct Case {
    int line = 0;
    int reading = 0;
    int skipping = 0;
    engine::Colour veil;
  };
  for (const auto& [line, reading, skipping, veil] : {
           Case{34, 184, 31},                    // a scene change
           Case{36, 70, 20},                     // a slot refresh
           Case{509, 0, 0},                      // a change of music
           Case{131, 15, 11, {255, 0, 0}},       // a quick flash
           Case{229, 19, 11, {0, 255, 0}},       // a slower one
           Case{1206, 35, 11, {255, 255, 255}},  // the slowest
       }) {
    SCOPED_TRACE(line);
    PlaytestAt reader{line - 1};
    reader.advance();
    EXPECT_EQ(reader.veil().colour, veil);
    EXPECT_EQ(reader.waitForDialogue(), reading);

    PlaytestAt skipper{line - 1, "[system]\nmaxline=5377"};
    skipper.press("Skip");
    // A skipped line takes two frames; after them the pause of the next line has begun. Music
    // changes hold up neither reader nor skipper, hence the zeros.
    skipper.wait(2);
    EXPECT_EQ(skipper.waitForDialogue(), skipping);
  }
}

TEST(Staging, ASceneChangeSwapsTheStageBehindFullBlack) {
  PlaytestAt game{44, "background=hotel2\nchar2=Marisa\nemot2=27\nchar3=Rex\nemot3=37"};
  game.advance();
  int frame = 0;
  // Adds up the waits, so each number below counts from the advance: full black at 33, the new
  // background at 64, a clear view at 97. Brightening takes the same 33 frames as darkening.
  const auto frameWhen = [&](const std::function<bool()>& condition) {
    return frame += game.waitUntil(condition);
  };
  EXPECT_EQ(frameWhen([&] { return game.veil().opacity == 1; }), 33);
  EXPECT_EQ(frameWhen([&] { return game.rows().empty(); }), 34);
  EXPECT_EQ(frameWhen([&] { return !game.picture("bkg_hotel2"); }), 64);
  EXPECT_THAT(game.stage(), ElementsAre("bkg_house_morning"));
  EXPECT_EQ(frameWhen([&] { return game.veil().opacity == 0; }), 97);
  EXPECT_EQ(frameWhen([&] { return opacityOf(game, "spr_MRex") > 0; }), 124);
  EXPECT_THAT(game.stage(), ElementsAre("bkg_house_morning", "spr_MMarisa", "spr_emot_44",
                                        "spr_MRex", "spr_emot_56"));
  EXPECT_EQ(frameWhen([&] { return opacityOf(game, "spr_MRex") == 1; }), 148);
  EXPECT_EQ(frameWhen([&] { return game.shows("Menu"); }), 184);
  EXPECT_EQ(game.typed(), "T");
}

TEST(Staging, TheLineThatOpensASceneOverridesTheFaceOfEntry) {
  story::Story story = numberedStory();
  story.entries[1917].cues.changes = {{"Rex", story::Overlay::emot, 28}};
  PlaytestAt game{1775, "char3=Rex", story};
  game.advance();  // into 1776, which jumps
  game.wait(183);
  EXPECT_THAT(game.stage(), ElementsAre("bkg_mansionwing_night", "spr_MRex", "spr_emot_55"));
  game.step();
  EXPECT_THAT(game.stage(), Contains("spr_emot_28"));
}

TEST(Staging, PortraitsStandInTheirSlotsTheOuterOnesInFrontTheLeftOnesMirrored) {
  const PlaytestAt game{5, "char1=Rex\nchar2=Mars\nchar3=Sora\nchar4=Monster1"};
  // Pictures are listed from back to front: char2 and char3 first, then char1 and char4 over them.
  EXPECT_THAT(game.stage(), ElementsAre("spr_MMars", "spr_MSora", "spr_MRex", "spr_monster1"));
  EXPECT_EQ(game.picture("spr_MRex"),
            (engine::Picture{"sprites/spr_MRex", {-85, 40, 450, 600}, true}));
  EXPECT_FALSE(game.picture("spr_MSora").value().mirrored);
}

TEST(Staging, ARefreshFadesOutWhoLeavesAndInWhoReturnsAndLeavesTheRestAlone) {
  PlaytestAt game{1872, "char3=Rex\nchar4=Zack"};
  game.advance();
  game.wait(10);
  // One step of 0.04. Portraits come in at the same pace, 25 steps from frame 124 to 148 in a
  // scene change.
  EXPECT_DOUBLE_EQ(opacityOf(game, "spr_MZack"), 0.96);
  EXPECT_EQ(opacityOf(game, "spr_MRex"), 1);
  while (game.state().line < 1878) {
    game.waitForDialogue();
    EXPECT_EQ(opacityOf(game, "spr_MZack"), 0);
    game.advance();
  }
  game.waitForDialogue();
  EXPECT_EQ(opacityOf(game, "spr_MZack"), 1);
}

TEST(Staging, AHalfFadeStopsAtHalfJustOnce) {
  PlaytestAt game{4264};
  game.advance();
  game.waitForDialogue();
  EXPECT_EQ(opacityOf(game, "spr_MMars"), 0.5);
  while (game.state().line < 4273) {
    game.advance();
    game.waitForDialogue();
  }
  // The stop at half belongs to one fade; if it were kept, Sora would stay faint here.
  EXPECT_EQ(opacityOf(game, "spr_MSora"), 1);
}

// The 33 was set for Sora, but it belongs to slot 3. Zack takes her place there without a face of
// his own and so wears it.
TEST(Staging, AFaceStaysInItsSlotForWhoeverEntersWithoutOne) {
  PlaytestAt game{5384, "char3=Sora\nemot3=33"};
  game.advance();
  game.waitForDialogue();
  EXPECT_THAT(game.stage(), ElementsAre("bkg_familyrestaurant", "spr_MZack", "spr_emot_33"));
}

TEST(Staging, SkippingStoppedInASceneChangeLeavesTheRestAtReadingPace) {
  PlaytestAt game{33, "[system]\nmaxline=5377"};
  game.press("Skip");
  game.wait(2);        // the first step of the fade, 0.18
  game.press("Skip");  // 28 more of 0.03, and one that finds it black
  // From 0.18, 27 steps of 0.03 reach only 0.99, so the 28th is needed for black. The sum is 178
  // frames, close to the 184 of a change read from its start.
  EXPECT_EQ(game.waitForDialogue(), 28 + 30 + 60 + 60);
}

TEST(Staging, NewMusicStarts60FramesAfterTheOldBeginsToFade) {
  PlaytestAt game{508};
  game.advance();
  game.wait(59);
  EXPECT_THAT(game.takeHeard(), ElementsAre("fade"));
  game.step();
  // The order matters: the gain is reset before the new track starts, or it would begin as faint
  // as the old one ended.
  EXPECT_THAT(game.frame().audio,
              ElementsAre(engine::SetMusicGain{1, 0}, engine::PlayMusic{"Alters"}));
}

TEST(Staging, ANewDayIsDarkAndSilent) {
  PlaytestAt game{620, "background=house_night\nchar1=Marisa"};
  game.advance();
  game.takeHeard();
  // Frame 60 is where a change of music would start its track, so this is the frame that must stay
  // silent.
  game.wait(60);
  EXPECT_THAT(game.frame().audio, IsEmpty());
  game.waitForDialogue();
  EXPECT_THAT(game.stage(), IsEmpty());
  EXPECT_EQ(game.state().day, "September 3");
}

/// Presses on until `done`, and fails if a picture is drawn before a window could have loaded it.
void expectEveryPictureForeseen(Playtest& game, const std::function<bool()>& done) {
  // Stands in for a window that needs three frames to load a picture: one first announced in frame
  // 10 may be drawn from frame 13 on. Pictures of the first three frames are let through, since
  // nothing could have announced them in time.
  constexpr int framesToLoad = 3;
  std::map<std::pair<std::string, double>, int> readyAt;
  for (int frame = 0; !done(); ++frame) {
    game.press(game.shows("Answer 2") ? game.text("Answer 2").value().place : onTheBox);
    decltype(readyAt) wanted;
    const auto want = [&](const engine::Picture& picture) {
      // The width is part of the key, so a picture announced at one size is not ready at another.
      const std::pair key{picture.name, picture.area.width};
      return wanted[key] = readyAt.contains(key) ? readyAt[key] : frame + framesToLoad;
    };
    for (const engine::Picture& picture : game.frame().upcoming.pictures) want(picture);
    for (const engine::Picture& picture : game.drawn<engine::Picture>()) {
      const bool ready = want(picture) <= frame || frame < framesToLoad;
      ASSERT_TRUE(ready) << picture.name << " at line " << game.state().line;
    }
    // Only what this frame announced or drew is kept. A picture dropped from the announcements for
    // a single frame has to be loaded all over again.
    readyAt = wanted;
  }
}

TEST(Staging, EveryPictureIsForeseenAtItsSizeBeforeItIsDrawn) {
  story::Story story = numberedStory();
  for (auto& [line, entry] : story.entries) {
    entry.cues.changes = {{"Rex", story::Overlay::emot, 26 + line % 36}};
  }
  Playtest game{"", story};
  game.press("New Game");
  game.press("Yes");
  expectEveryPictureForeseen(game, [&] { return game.state().line >= 620; });
}

TEST(Staging, TheTitlePictureIsForeseenAfterTheLastCard) {
  PlaytestAt game{5385};
  expectEveryPictureForeseen(game, [&] { return game.shows("Load Game"); });
}

}  // namespace
}  // namespace support
