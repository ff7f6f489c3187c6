#pragma once

namespace engine {

/// An opacity that fades by a fixed amount per frame. One step carries it to its bound or past it;
/// the next sets it to the bound exactly and reports the fade as finished.
class Opacity {
 public:
  explicit Opacity(double value = 0) : value_{value} {}

  [[nodiscard]] double value() const { return value_; }
  void set(double value) { value_ = value; }

  /// One step upwards. Returns whether the rise has finished.
  bool rise(double rate, double bound = 1) {
    const bool finished = value_ >= bound;
    value_ = finished ? bound : value_ + rate;
    return finished;
  }

  /// One step downwards. Returns whether the fall has finished.
  bool fall(double rate) {
    const bool finished = value_ <= 0;
    value_ = finished ? 0 : value_ - rate;
    return finished;
  }

 private:
  double value_;
};

}  // namespace engine
