#pragma once

// What the fuzz targets share: the input read from its front as a small script, so that a seed
// in fuzz/corpus reads as what it does, and a broken promise of the code under test, which ends
// the run so that libFuzzer keeps the input that led to it.

#include <QByteArray>

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>

namespace brantor::fuzz {

inline void Require(bool holds, const char* promise) {
    if (holds) return;
    std::fprintf(stderr, "broken promise: %s\n", promise);
    std::abort();
}

class Script {
  public:
    Script(const std::uint8_t* data, std::size_t size) : data_(data), left_(size) {}

    bool Empty() const { return left_ == 0; }
    // 0 once the input is used up.
    std::uint8_t Byte() {
        if (left_ == 0) return 0;
        --left_;
        return *data_++;
    }
    // Two bytes, the first the high one.
    int Word() { return Byte() << 8 | Byte(); }
    // Up to count bytes: fewer where the input ends.
    QByteArray Bytes(std::size_t count) {
        const std::size_t taken = std::min(count, left_);
        QByteArray bytes(reinterpret_cast<const char*>(data_), static_cast<qsizetype>(taken));
        data_ += taken;
        left_ -= taken;
        return bytes;
    }
    // A length byte, then that many bytes: a chunk as the line delivers it.
    QByteArray Chunk() { return Bytes(Byte()); }
    QByteArray Rest() { return Bytes(left_); }

  private:
    const std::uint8_t* data_;
    std::size_t left_;
};

}  // namespace brantor::fuzz
