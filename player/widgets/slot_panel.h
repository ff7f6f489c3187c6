#pragma once

#include <optional>
#include <string>

#include "player/object.h"
#include "player/save_file.h"

namespace player {

/// One of the three wide panels that loading and saving share: a save slot's play time and points.
class SlotPanel : public Object {
 public:
  /// The summaries must outlive the panel. `onYes` follows a yes to the panel's question.
  SlotPanel(Context& context, int number, const SlotSummaries& summaries, Action onYes);

 protected:
  /// Asks a question that ends in this slot's number.
  void askAboutSlot(const std::string& opening);
  void drawSlotPanel(engine::Canvas& canvas) const;

  const std::optional<SlotSummary>& summary;  ///< Nothing for an empty slot.

 private:
  [[nodiscard]] virtual double opacity() const { return 1; }

  [[nodiscard]] engine::Rect pressArea() const final;
  [[nodiscard]] engine::Point place() const;

  int slot_;
  Action onYes_;
};

}  // namespace player
