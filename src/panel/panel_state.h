#pragma once

#include <QString>

#include <array>

#include "print/print_job.h"

namespace brantor::panel {

inline constexpr int kPresetRows = 6;

// What the panel knows while it is open. It outlives the window: whoever opens the panel keeps
// one, so that the values stay from one opening to the next within a run, except those the
// panel's Load step sets afresh.
struct PanelState {
    int SettingsWord = 0;                          // copy of instrument parameter 1, low 16 bits
    bool SettingsWordKnown = false;                // a read of parameter 1 has succeeded
    std::array<int, kPresetRows> PresetCurrent{};  // amperes
    double CycleTime = 60;                         // seconds between automatic starts
    int Countdown = 60;                            // seconds left to the next automatic start
    bool AutoRestart = false;
    bool MeasureTimeUp = false;  // set by Tim_Messung
    bool UpdateDue = false;      // set by Tim_Update
    // The switches are being set from instrument data: their Click handlers write nothing.
    bool Loading = false;
    bool ContinuousRunning = false;
    bool StopRequested = false;
    bool ClampOn = false;
    int ClampSensitivityRaw = 0;  // hundredths of mV/A
    int DemoCurrent = 0;          // amperes
    double DemoResistance = 0;    // milliohm
    int RiseTime = 0;             // ms
    int HoldTime = 0;
    int FallTime = 0;
    int DemoStatusWord = 0;  // what "TB" answers in demo mode

    // The print job: the printer chosen in one protocol job is the current one of the next.
    print::JobState PrintJob;
};

}  // namespace brantor::panel
