/*
 * Turns the stored "Position" texts into the main window's opening place and size, and reports
 * which stored values were corrected so the caller can write them back. Each text is parsed with
 * the C locale, then checked against the screen: a position outside 0 to 95 % of the screen side
 * falls back to 0, and a size is raised to the minimum, then capped at 95 %. ExitSize applies the
 * same share when the window is saved at exit.
 */
#include "shell/placement.h"

#include <cmath>
#include <optional>

#include "platform/numeric_input.h"

namespace brantor::shell {
namespace {

constexpr double kScreenShare = 0.95;

// Stored numbers are written with a point on every system.
std::optional<double> AsNumber(const QString& text) {
    return platform::ParseNumber(text, QLocale::c());
}

int RoundTwips(double value) {
    // nearbyint under the default rounding mode sends halves to even: 2.5 gives 2, 3.5 gives 4.
    return static_cast<int>(std::nearbyint(value));
}

struct Corrected {
    int value;
    bool changed;
};

// A position below 0 or beyond 95 % of the screen side starts over at 0.
Corrected CorrectPosition(double value, int screenSide) {
    if (value < 0 || value > kScreenShare * screenSide) return {0, true};
    return {RoundTwips(value), false};
}

// A size is raised to the minimum first, then capped at 95 % of the screen side.
Corrected CorrectSize(double value, int minimum, int screenSide) {
    bool changed = false;
    if (value < minimum) {
        value = minimum;
        changed = true;
    }
    // On a screen 12000 twips wide the cap is 11400, below the minimum 12500, so the width ends at
    // 11400 and is flagged as changed.
    if (value > kScreenShare * screenSide) {
        value = kScreenShare * screenSide;
        changed = true;
    }
    return {RoundTwips(value), changed};
}

}  // namespace

RestoredPlacement RestorePlacement(const StoredPosition& stored, QSize screen) {
    const std::optional<double> x = AsNumber(stored.x);
    if (!x) return {{0, 0, kMinimumWindowWidth, kMinimumWindowHeight}, {}};

    // A missing key reads as "" and fails to parse, so value_or supplies the default; that default
    // still goes through the checks and is flagged only if they change it.
    const Corrected corrected[] = {
        CorrectPosition(*x, screen.width()),
        CorrectPosition(AsNumber(stored.y).value_or(0), screen.height()),
        CorrectSize(AsNumber(stored.width).value_or(kMinimumWindowWidth), kMinimumWindowWidth,
                    screen.width()),
        CorrectSize(AsNumber(stored.height).value_or(kMinimumWindowHeight), kMinimumWindowHeight,
                    screen.height()),
    };
    // In the same order as corrected, so index i pairs each key with its value.
    const char* const keys[] = {kKeyX, kKeyY, kKeyWidth, kKeyHeight};

    RestoredPlacement result;
    result.placement = {corrected[0].value, corrected[1].value, corrected[2].value,
                        corrected[3].value};
    for (int i = 0; i < 4; ++i) {
        if (corrected[i].changed)
            result.rewrites.append({QString::fromUtf8(keys[i]), corrected[i].value});
    }
    return result;
}

QSize ExitSize(QSize window, QSize screen) {
    const auto saved = [](int side, int screenSide) {
        // Only an exact match counts: a side of 19200 on a 19200 screen is saved as 18240, a side
        // of 19199 as it is.
        return side == screenSide ? RoundTwips(kScreenShare * side) : side;
    };
    return {saved(window.width(), screen.width()), saved(window.height(), screen.height())};
}

}  // namespace brantor::shell
