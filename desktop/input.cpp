/*
 * Sorts SDL's events into what the frame loop asks for: presses, a need to repaint, and a wish to
 * close. Presses queue up in view coordinates and leave one at a time, oldest first. The repaint
 * flag is cleared by reading it, while the closed flag stays set.
 */
#include "desktop/input.h"

#include <utility>

namespace desktop {

void Input::note(const SDL_Event& event, const Letterbox& letterbox, double pixelsPerPoint) {
  const auto press = [&](double x, double y) {
    // A press in the black bars has no place in the view and is dropped.
    if (const auto place = letterbox.toView(x, y)) presses_.push_back(*place);
  };

  switch (event.type) {
    case SDL_MOUSEBUTTONDOWN:
      // SDL echoes a touch as a click, which must not press a second time.
      if (event.button.button == SDL_BUTTON_LEFT && event.button.which != SDL_TOUCH_MOUSEID) {
        // With two pixels to a point, a click at 300 lands on pixel 600.
        press(event.button.x * pixelsPerPoint, event.button.y * pixelsPerPoint);
      }
      break;
    case SDL_FINGERDOWN:
      // SDL gives a finger's place as a fraction of the window, so 0.5 across 1200 pixels is 600,
      // whatever the display's density.
      press(double{event.tfinger.x} * letterbox.window().width,
            double{event.tfinger.y} * letterbox.window().height);
      break;
    case SDL_WINDOWEVENT:
      exposed_ = exposed_ || event.window.event == SDL_WINDOWEVENT_EXPOSED ||
                 event.window.event == SDL_WINDOWEVENT_SIZE_CHANGED;
      break;
    case SDL_QUIT:
      closed_ = true;
      break;
    default:
      break;
  }
}

std::optional<engine::Point> Input::takePress() {
  if (presses_.empty()) return std::nullopt;
  const engine::Point place = presses_.front();
  presses_.pop_front();
  return place;
}

bool Input::takeExposure() { return std::exchange(exposed_, false); }

}  // namespace desktop
