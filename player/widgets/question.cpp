/*
 * Puts up a modal box with one button for each answer. The box draws the text and keeps pointers
 * to its buttons. A pressed button calls back into the box, which destroys all the buttons and
 * itself, and then runs its own answer's action.
 */
#include "player/widgets/question.h"

#include <utility>
#include <vector>

#include "engine/wrap.h"
#include "player/widgets/button.h"
#include "player/widgets/dialogue_box.h"

namespace player {
namespace {

constexpr ButtonStyle answerButton{spr_answerbutton, {0, -14}, Layer::modal};
/// What fits into the box, 40 pixels from either side.
constexpr auto questionColumns =
    static_cast<std::size_t>((spr_question.width - 80) / dialogueAdvance);

struct Answer {
  std::string label;
  engine::Point place;
  // An answer given without an action, such as "No" or "OK", just closes the box.
  Action onAnswer = [] {};
};

class AnswerButton : public Button {
 public:
  // Takes its own copy of the action, because the list of answers is gone once ask or tell
  // returns.
  AnswerButton(Context& context, const Answer& answer, Action close)
      : Button{context, answerButton, answer.label, answer.place},
        close_{std::move(close)},
        onAnswer_{answer.onAnswer} {}

 private:
  void onPress() override {
    // Closing comes first, so the old box is already on its way out if the action asks another
    // question. onAnswer_ is read after destroy() was called on this button, so destroy() must not
    // free it at once.
    close_();
    onAnswer_();
  }

  Action close_;
  Action onAnswer_;
};

class QuestionBox : public Object {
 public:
  QuestionBox(Context& context, std::string text, const std::vector<Answer>& answers)
      : Object{context, Layer::modal},
        text_{std::move(text)},
        rows_{engine::wrap(text_, questionColumns).size()} {
    whenDrawn(&QuestionBox::drawQuestion);
    for (const Answer& answer : answers) {
      buttons_.push_back(&game.create<AnswerButton>(answer, [this] { close(); }));
    }
  }

 private:
  void close() {
    for (AnswerButton* button : buttons_) button->destroy();
    destroy();
  }

  [[nodiscard]] bool modal() const override { return true; }

  void drawQuestion(engine::Canvas& canvas) const {
    canvas.draw(engine::Rectangle{.area = engine::view, .colour = black, .opacity = 0.45});
    canvas.draw(spr_question.at({140, 240}));
    // Centres the rows as a block on where a single row stands.
    const double top = 285 - Lettering::rowSpacing / 2 * static_cast<double>(rows_ - 1);
    // The column count must be the one that rows_ was counted with, or the block would sit off
    // centre. Two rows start at 271, three at 257.
    labelLettering.writeWrapped(canvas, text_, {480, top}, questionColumns);
  }

  // Must stay declared before rows_, whose initialiser wraps this member after the parameter has
  // been moved from.
  std::string text_;
  std::size_t rows_;
  std::vector<AnswerButton*> buttons_;
};

void tell(Context& game, std::string notice) {
  const std::vector<Answer> answers{{"OK", {480, 380}}};
  game.create<QuestionBox>(std::move(notice), answers);
}

}  // namespace

void ask(Context& game, std::string question, Action onYes) {
  const std::vector<Answer> answers{{"Yes", {380, 380}, std::move(onYes)}, {"No", {580, 380}}};
  game.create<QuestionBox>(std::move(question), answers);
}

void reportFailedSave(Context& game) { tell(game, "The game could not be saved."); }

void reportUnreadableSave(Context& game) {
  tell(game, "The save file could not be read,\nso nothing will be saved over it.");
}

}  // namespace player
