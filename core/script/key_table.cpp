// The 88 choosable keys: the 83 of the on-screen German keyboard and the five mouse keys. The
// game's key names follow the US layout the game expects, not the German captions.
#include "core/script/key_table.h"

#include <algorithm>

namespace tastenwerk {

// Holds the rows that tie a button of the key picker to its captions and to the game's names for
// the key, and finds a row by its button. Button is the only text that differs in every row: both
// Shift rows carry "SHIFT", and "-" is the caption of Button65 and Button92. The numbers are those
// that KeyButtonAtScanCode returns: code 0x15 gives 34, and the row of Button34 has the caption
// "z" and the name "y". Rows are handed out as pointers into the tables, which last as long as the
// program, so ProgramState can keep one as ChosenKey.
const std::array<KeyEntry, 88> KeyTable = {{
    {"Button2", "F1", "F1", "F1"},
    {"Button3", "F2", "F2", "F2"},
    {"Button4", "F3", "F3", "F3"},
    {"Button5", "F4", "F4", "F4"},
    {"Button6", "F5", "F5", "F5"},
    {"Button7", "F6", "F6", "F6"},
    {"Button8", "F7", "F7", "F7"},
    {"Button9", "F8", "F8", "F8"},
    {"Button10", "F9", "F9", "F9"},
    {"Button11", "F10", "F10", "F10"},
    {"Button12", "F11", "F11", "F11"},
    {"Button13", "F12", "F12", "F12"},
    {"Button25", "?", "?", "[", "-"},
    {"Button26", "`", "`", "]", "="},
    {"Button27", "Backspace", "Backspace", "BACKSPACE"},
    {"Button28", "Tab", "Tab", "TAB"},
    {"Button29", "q", "q", "q"},
    {"Button30", "w", "w", "w"},
    {"Button31", "e", "e", "e"},
    {"Button32", "r", "r", "r"},
    {"Button33", "t", "t", "t"},
    {"Button34", "z", "z", "y"},
    {"Button35", "u", "u", "u"},
    {"Button36", "i", "i", "i"},
    {"Button37", "o", "o", "o"},
    {"Button38", "p", "p", "p"},
    {"Button39", "\u00fc", "\u00fc", ";", "["},
    {"Button40", "+", "+", "=", "]"},
    {"Button75", "Enter", "Enter", "ENTER"},
    {"Button41", "Caps Lock", "Caps Lock", "CAPSLOCK"},
    {"Button42", "a", "a", "a"},
    {"Button43", "s", "s", "s"},
    {"Button44", "d", "d", "d"},
    {"Button45", "f", "f", "f"},
    {"Button46", "g", "g", "g"},
    {"Button47", "h", "h", "h"},
    {"Button48", "j", "j", "j"},
    {"Button49", "k", "k", "k"},
    {"Button50", "l", "l", "l"},
    {"Button53", "#", "#", "/", "\\"},
    {"Button54", "Shift", "Shift", "SHIFT"},
    {"Button56", "y", "y", "z"},
    {"Button57", "x", "x", "x"},
    {"Button58", "c", "c", "c"},
    {"Button59", "v", "v", "v"},
    {"Button60", "b", "b", "b"},
    {"Button61", "n", "n", "n"},
    {"Button62", "m", "m", "m"},
    {"Button63", ",", ",", ","},
    {"Button64", ".", ".", "."},
    {"Button65", "-", "-", "-", "/"},
    {"Button66", "Shift", "Shift", "SHIFT"},
    {"Button67", "Strg", "Strg", "CTRL"},
    {"Button69", "Alt", "Alt", "ALT"},
    {"Button70", "Leertaste", "Leertaste", "SPACE"},
    {"Button74", "Strg", "Strg", "CTRL"},
    {"Button78", "Pause", "Pause", "PAUSE"},
    {"Button79", "Einfg", "Einfg", "INS"},
    {"Button80", "Pos 1", "Pos 1", "HOME"},
    {"Button81", "B auf", "Bild auf", "PGUP"},
    {"Button82", "Entf", "Entf", "DEL"},
    {"Button83", "Ende", "Ende", "END"},
    {"Button84", "B ab", "Bild ab", "PGDN"},
    {"Button85", "^", "Pfeil rauf", "UPARROW"},
    {"Button86", "<", "Pfeil links", "LEFTARROW"},
    {"Button87", "v", "Pfeil runter", "DOWNARROW"},
    {"Button88", ">", "Pfeil rechts", "RIGHTARROW"},
    {"Button90", "/", "/ (Keypad)", "KP_SLASH"},
    {"Button91", "*", "* (Keypad)", "*", "KP_MUL"},
    {"Button92", "-", "- (Keypad)", "KP_MINUS"},
    {"Button93", "7", "7 (Keypad)", "KP_HOME"},
    {"Button94", "8", "8 (Keypad)", "KP_UPARROW"},
    {"Button95", "9", "9 (Keypad)", "KP_PGUP"},
    {"Button96", "+", "+ (Keypad)", "KP_PLUS"},
    {"Button97", "4", "4 (Keypad)", "KP_LEFTARROW"},
    {"Button98", "5", "5 (Keypad)", "KP_5"},
    {"Button99", "6", "6 (Keypad)", "KP_RIGHTARROW"},
    {"Button100", "1", "1 (Keypad)", "KP_END"},
    {"Button101", "2", "2 (Keypad)", "KP_DOWNARROW"},
    {"Button102", "3", "3 (Keypad)", "KP_PGDN"},
    {"Button103", "Enter", "Enter (Keypad)", "KP_ENTER"},
    {"Button105", "0", "0 (Keypad)", "KP_INS"},
    {"Button106", ",", ", (Keypad)", "KP_DEL"},
    {"Button107", "Maus 3", "Maus 3", "MOUSE3"},
    {"Button108", "Maus 4", "Maus 4", "MOUSE4"},
    {"Button109", "Maus 5", "Maus 5", "MOUSE5"},
    {"Button110", "Rad hoch", "Rad hoch", "MWHEELUP"},
    {"Button111", "Rad runter", "Rad runter", "MWHEELDOWN"},
}};

// Kept apart from KeyTable because these keys have a name in one naming only: the fourth text is
// empty, the fifth is set. The ";" of Button51 is also the fourth text of Button39 in KeyTable, so
// a name tells the key only together with the naming it belongs to.
const std::array<KeyEntry, 2> TodaysGameKeyTable = {{
    {"Button51", "\u00f6", "\u00f6", "", ";"},
    {"Button52", "\u00e4", "\u00e4", "", "'"},
}};

// Searches KeyTable alone, so "Button51" gives nullptr here; the keys of TodaysGameKeyTable are
// found only by passing that table to the other overload.
const KeyEntry* KeyForButton(std::string_view button) { return KeyForButton(KeyTable, button); }

// The result points into the caller's array, which the span does not own, and is valid only as
// long as that array is.
const KeyEntry* KeyForButton(std::span<const KeyEntry> keys, std::string_view button) {
    // Compares the whole text with case, from the first row on; were a button listed twice, the
    // earlier row would win.
    const auto row = std::find_if(keys.begin(), keys.end(),
                                  [button](const KeyEntry& key) { return key.Button == button; });
    // A button without a row, such as "Button1" at the place of Escape, ends here as nullptr, as
    // does any search in an empty span. The end must be tested before the iterator is turned into
    // a pointer, since it may not be dereferenced.
    return row == keys.end() ? nullptr : &*row;
}

}  // namespace tastenwerk
