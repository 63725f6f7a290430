#pragma once

// The commands the program sends and what it waits for:
//
//   code    parameter            reply    time-out  meaning
//   A0      0                    plain    2500 ms   start a measurement (in continuous mode: stop)
//   A1      current in A         plain    2500 ms   set the measuring current
//   A2      0                    plain    2500 ms   print on the instrument's printer
//   A3      0                    plain    2500 ms   first command of the panel and service window
//   B0..B5  0                    16-bit   500 ms    low/high halves of the last measurement's
//                                                   voltages in 0.01 mV (object, shunt, clamp)
//   T0      address              plain    500 ms    select a parameter address
//   T1      16-bit value         plain    500 ms    write 16 bits there
//   T2      0                    16-bit   500 ms    read 16 bits there
//   T3      32-bit value         plain    500 ms    write 32 bits there (eight hex digits)
//   T4      0                    32-bit   500 ms    read 32 bits there
//   T7      0                    plain    500 ms    end a sequence of writes
//   T8      WriteEnableCode      plain    500 ms    allow parameter writes
//   T9      item 1 or 3          16-bit   500 ms    firmware number / temperature in 0.1 °C
//   TB      0                    16-bit   500 ms    status word
//   TC      0                    16-bit   500 ms    firmware probe
//   TA, TD, TE, TF are never sent but belong to the 16-bit class.

#include <QByteArrayView>

#include <chrono>
#include <cstdint>

#include "wire/instrument_constants.h"

namespace brantor::link {

enum class ReplyClass { Plain, Data16, Data32 };

ReplyClass ReplyClassOf(QByteArrayView code);

// Reply time-out of one try: codes beginning with "A" start work on the instrument.
std::chrono::milliseconds ReplyTimeout(QByteArrayView code);

// Addresses of the instrument's parameter memory that the program reads or writes.
namespace address {
inline constexpr int kSettingsWord = 1;
inline constexpr int kSetCurrent = 18;
inline constexpr int kRiseTime = 21;
inline constexpr int kHoldTime = 22;
inline constexpr int kFallTime = 23;
inline constexpr int kClampOn = 29;
inline constexpr int kClampSensitivity = 30;
inline constexpr int kRecordPointer = 31;
inline constexpr int kSerialNumber = 34;
inline constexpr int kAlpha = 40;  // temperature coefficient
}  // namespace address

// Item of "T9" that answers the firmware number.
inline constexpr int kFirmwareNumberItem = 1;

// Parameter of "T8", sent before every group of parameter writes.
inline constexpr int WriteEnableCode = wire::WriteEnableCode;

// Joins the two halves of a B reading (each as ReplyValue left it, signed 16-bit) into the
// signed 32-bit value in 0.01 mV.
std::int32_t CombineHalves(int highReply, int lowReply);

}  // namespace brantor::link
