// Where a key of a real keyboard lies on the key picker's keyboard: the button at its place, by
// the key's scan code, which names the place whatever the keyboard prints on it.
#pragma once

namespace tastenwerk {

// How a system numbers the places: Linux by the kernel's input codes (X11 and Wayland give them
// plus 8), Windows by the PC's scan codes, 0x100 added for the extended ones.
enum class ScanCodes { Linux, Windows };

// The number n of the key picker's button Buttonn at the place of the key with scan code `code`
// (the kernel's input code on Linux, the extended scan code on Windows), blank keys included;
// 0 for a place the picture does not have.
int KeyButtonAtScanCode(unsigned code, ScanCodes system);

}  // namespace tastenwerk
