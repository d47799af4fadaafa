// The places of the PC keyboard on the key picker's buttons.
#include "core/script/key_places.h"

#include <array>
#include <utility>

namespace tastenwerk {
namespace {

// The button at each of the codes 0x00 to 0x58, which Linux and Windows share but for 0x45:
// Escape, the digit row, the letters, the modifiers, F1 to F12 and the keypad.
constexpr std::array<int, 0x59> kCommon = {
    0, 1, 15, 16, 17, 18, 19, 20, 21, 22,     // 0x00 - 0x09: Esc, 1 to 8
    23, 24, 25, 26, 27, 28, 29, 30, 31, 32,   // 0x0A - 0x13: 9, 0, ß, ´, ⌫, Tab, q - r
    33, 34, 35, 36, 37, 38, 39, 40, 75, 67,   // 0x14 - 0x1D: t - p, ü, +, Enter, Ctrl
    42, 43, 44, 45, 46, 47, 48, 49, 50, 51,   // 0x1E - 0x27: a - l, ö
    52, 14, 54, 53, 56, 57, 58, 59, 60, 61,   // 0x28 - 0x31: ä, ^, Shift, #, y - n
    62, 63, 64, 65, 66, 91, 69, 70, 41, 2,    // 0x32 - 0x3B: m - -, Shift, KP *, Alt,
                                              // Space, Caps Lock, F1
    3, 4, 5, 6, 7, 8, 9, 10, 11, 0,           // 0x3C - 0x45: F2 - F10, (0x45)
    77, 93, 94, 95, 92, 97, 98, 99, 96, 100,  // 0x46 - 0x4F: Scroll Lock, the keypad
    101, 102, 105, 106, 0, 0, 55, 12, 13,     // 0x50 - 0x58: KP 2, 3, 0, ",", <, F11, F12
};

// The codes of each system beyond the common ones.
constexpr std::pair<unsigned, int> kLinux[] = {
    {69, 89},  {96, 103}, {97, 74},  {98, 90},  {99, 76},  {100, 71}, {102, 80},
    {103, 85}, {104, 81}, {105, 86}, {106, 88}, {107, 83}, {108, 87}, {109, 84},
    {110, 79}, {111, 82}, {119, 78}, {125, 68}, {126, 72}, {127, 73},
};
constexpr std::pair<unsigned, int> kWindows[] = {
    {0x45, 78},  {0x145, 89}, {0x11C, 103}, {0x11D, 74}, {0x135, 90}, {0x137, 76}, {0x138, 71},
    {0x147, 80}, {0x148, 85}, {0x149, 81},  {0x14B, 86}, {0x14D, 88}, {0x14F, 83}, {0x150, 87},
    {0x151, 84}, {0x152, 79}, {0x153, 82},  {0x15B, 68}, {0x15C, 72}, {0x15D, 73},
};

}  // namespace

int KeyButtonAtScanCode(unsigned code, ScanCodes system) {
    const auto find = [code](const auto& table) {
        for (const auto& [each, button] : table) {
            if (each == code) return button;
        }
        return 0;
    };
    // 0x45 is Num Lock to Linux and Pause to Windows, which gives Num Lock the extended bit.
    if (code != 0x45 && code < kCommon.size()) return kCommon[code];
    return system == ScanCodes::Linux ? find(kLinux) : find(kWindows);
}

}  // namespace tastenwerk
