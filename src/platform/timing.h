#pragma once

#include <chrono>

namespace brantor::platform {

// Every interval of the program passes through here. The product runs at scale 1; tests shrink
// the scale so that ten 500 ms time-outs do not cost five seconds.
class Timing {
  public:
    explicit Timing(double scale = 1.0) : scale_(scale) {}

    std::chrono::milliseconds Scaled(std::chrono::milliseconds interval) const {
        const auto scaled = static_cast<long long>(static_cast<double>(interval.count()) * scale_);
        return std::chrono::milliseconds(scaled < 1 ? 1 : scaled);
    }
    double Scale() const { return scale_; }

  private:
    double scale_;
};

}  // namespace brantor::platform
