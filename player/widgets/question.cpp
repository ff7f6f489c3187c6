#include "player/widgets/question.h"

#include <utility>
#include <vector>

#include "player/widgets/button.h"

namespace player {
namespace {

constexpr ButtonStyle answerButton{spr_answerbutton, {0, -14}, Layer::modal};

struct Answer {
  std::string label;
  engine::Point place;
  Action onAnswer = [] {};
};

class AnswerButton : public Button {
 public:
  AnswerButton(Context& context, const Answer& answer, Action close)
      : Button{context, answerButton, answer.label, answer.place},
        close_{std::move(close)},
        onAnswer_{answer.onAnswer} {}

 private:
  void onPress() override {
    close_();
    onAnswer_();
  }

  Action close_;
  Action onAnswer_;
};

class QuestionBox : public Object {
 public:
  QuestionBox(Context& context, std::string text, const std::vector<Answer>& answers)
      : Object{context, Layer::modal}, text_{std::move(text)} {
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
    labelLettering.write(canvas, text_, {480, 285});
  }

  std::string text_;
  std::vector<AnswerButton*> buttons_;
};

}  // namespace

void ask(Context& game, std::string question, Action onYes) {
  const std::vector<Answer> answers{{"Yes", {380, 380}, std::move(onYes)}, {"No", {580, 380}}};
  game.create<QuestionBox>(std::move(question), answers);
}

void reportFailedSave(Context& game) {
  const std::vector<Answer> answers{{"OK", {480, 380}}};
  game.create<QuestionBox>("The game could not be saved.", answers);
}

}  // namespace player
