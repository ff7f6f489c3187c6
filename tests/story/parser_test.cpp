/*
 * Feeds short hand-written sources to the parser and checks the entries, labels, introductions and
 * error messages that come out. A header holds a line number, a speaker and cues, and the indented
 * rows below it become the text, joined by a carriage return and a line feed. The last test passes
 * a parsed story on to `scr_text`, to see what a dialogue keeps when a line has no entry.
 */
#include "story/parser.h"

#include <gmock/gmock.h>

#include "story/scr_text.h"

namespace story {
namespace {

using testing::ElementsAre;

// The sample packs in the edge cases: a row ending in a blank, an indented row that starts with a
// hash, a speaker with a blank and an apostrophe, and an entry with Windows line ends.
constexpr Source sample{"story/sample.story",
                        "# The school gate.\n"
                        "\n"
                        "7 Kid's Mom: italic, emot 33, Mars?.emot2 -1, snd_knock\n"
                        "  Look: a blank ends this row \n"
                        "  # and this is no comment.\n"
                        "8:\r\n"
                        "  *knock*\r\n"};

TEST(Parser, ReadsSpeakersRowsAndCues) {
  const Story story = parse({sample});
  const Entry& spoken = story.entries.at(7);
  EXPECT_EQ(spoken.speaker, "Kid's Mom");
  // Only the indent is removed. The blank at the end stays, and a hash opens a comment only where
  // it is not indented.
  EXPECT_EQ(spoken.text, "Look: a blank ends this row \r\n# and this is no comment.");
  EXPECT_TRUE(spoken.italic);
  // A cue without a name applies to the speaker; `Mars?.emot2` names another target.
  EXPECT_THAT(spoken.cues.changes, ElementsAre(ExpressionChange{"Kid's Mom", Overlay::emot, 33},
                                               ExpressionChange{"Mars?", Overlay::emot2, -1}));
  EXPECT_EQ(spoken.cues.sound, "snd_knock");
  EXPECT_EQ(story.entries.at(8).speaker, "");
  // The carriage return from the source's line end must not become part of the row.
  EXPECT_EQ(story.entries.at(8).text, "*knock*");
}

TEST(Parser, ReadsChoiceLabelsAndIntroductions) {
  const Story story = parse({{"story/choices.txt", "274:\n  Stay\n  Go\n"},
                             {"story/introductions.txt", "Rex:\n  Hello,\n  all.\n"}});
  // Buttons are counted from one, so 1 is the second label.
  EXPECT_EQ(story.choiceLabel(274, 1), "Go");
  EXPECT_EQ(story.introductionOf("Rex"), "Hello,\r\nall.");
}

TEST(Parser, NamesTheFileAndLineOfAFault) {
  // A fault in a row is reported at that row, but missing or surplus rows are reported at their
  // header. The last case clashes with entry 7 of the sample, which is why the sample is parsed
  // along with each of them.
  const std::vector<std::pair<std::string_view, std::string_view>> cases{
      {"  A row first.\n", "1: neither a header nor a row"},
      {"1 Rex:\n  Hi.\n One blank.\n", "3: neither a header nor a row"},
      {"1 Rex:\n2 Rex:\n  Hi.\n", "1: a header without any rows"},
      {"one Rex:\n  Hi.\n", "1: 'one' is not a number"},
      {"1 Rex: bold\n  Hi.\n", "1: unknown cue 'bold'"},
      {"1: emot 30\n  Hi.\n", "1: 'emot 30' does not say whose face"},
      {"1: snd_hit, snd_ice\n  Hi.\n", "1: a second sound"},
      {"1:\n  a\n  b\n  c\n  d\n  e\n", "1: more rows than"},
      {"1:\n  Café\n", "2: a character that is not printable"},
      {"\n7:\n  Also in the sample.\n", "2: a second entry for '7'"},
  };
  for (const auto& fault : cases) {
    const auto read = [&] { parse({sample, {"story/bad.story", fault.first}}); };
    const auto message = std::string{"story/bad.story:"}.append(fault.second);
    // Only the start of the message is compared, so the parser may add details after it.
    EXPECT_THAT(read, testing::ThrowsMessage<ParseError>(testing::StartsWith(message)));
  }
}

TEST(Parser, AcceptsTheBuiltInStory) { EXPECT_NO_THROW(builtIn()); }

TEST(ScrText, ALineWithoutAnEntryKeepsTheWordsButNotTheItalicsOrTheCues) {
  const Story story = parse({sample});
  Dialogue dialogue;
  scr_text(story, 7, dialogue);
  dialogue.complete();

  EXPECT_EQ(scr_text(story, 9, dialogue).sound, "");
  EXPECT_EQ(dialogue.text, story.entries.at(7).text);
  EXPECT_FALSE(dialogue.ital);
  EXPECT_EQ(dialogue.textspl(), "");
}

}  // namespace
}  // namespace story
