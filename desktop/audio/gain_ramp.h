#pragma once

namespace desktop {

/// A gain that moves a little with every sample, so that a fade has no steps to hear.
class GainRamp {
 public:
  explicit GainRamp(double gain = 1) : gain_{gain}, target_{gain} {}

  /// Sets off from wherever the gain is now, to arrive after so many samples.
  void moveTo(double target, long samples) {
    target_ = target;
    samplesLeft_ = samples;
    if (samples <= 0) gain_ = target;
  }

  /// The gain for the next sample.
  float next() {
    if (samplesLeft_ > 0) gain_ += (target_ - gain_) / static_cast<double>(samplesLeft_--);
    return static_cast<float>(gain_);
  }

 private:
  double gain_;
  double target_;
  long samplesLeft_ = 0;
};

}  // namespace desktop
