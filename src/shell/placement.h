#pragma once

#include <QList>
#include <QSize>
#include <QString>

namespace brantor::shell {

// The main window's place and size, in twips.
struct Placement {
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;

    bool operator==(const Placement&) const = default;
};

inline constexpr int kMinimumWindowWidth = 12500;
inline constexpr int kMinimumWindowHeight = 10000;

// Section and keys of the stored placement.
inline constexpr char kPositionSection[] = "Position";
inline constexpr char kKeyX[] = "X";
inline constexpr char kKeyY[] = "Y";
inline constexpr char kKeyWidth[] = "Breite";
inline constexpr char kKeyHeight[] = "Höhe";

// The "Position" texts as read from the store; "" for a missing key.
struct StoredPosition {
    QString x;
    QString y;
    QString width;
    QString height;
};

// A stored value that start-up corrected and writes back at once.
struct PositionRewrite {
    QString key;
    int value = 0;

    bool operator==(const PositionRewrite&) const = default;
};

struct RestoredPlacement {
    Placement placement;
    QList<PositionRewrite> rewrites;  // in the order the corrections happen
};

// The placement to open the main window with, from the stored texts and the screen size (all
// in twips). Without a stored "X" that reads as a number nothing is stored: the window opens at
// 0, 0 with the minimum size and nothing is rewritten. Otherwise a missing or unreadable other
// key takes that default; a position below 0 or beyond 95 % of the screen becomes 0; a size is
// raised to its minimum, then capped at 95 % of the screen (the cap wins on a small screen).
RestoredPlacement RestorePlacement(const StoredPosition& stored, QSize screen);

// The size saved at exit: a side exactly as long as the screen's (a maximised window) is saved
// at 95 % of it, so that the next start does not open the window over the whole screen.
QSize ExitSize(QSize window, QSize screen);

}  // namespace brantor::shell
