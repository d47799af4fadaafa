// The alias block as the program writes it into autoexec.cfg, byte for byte, written out here
// rather than taken from the core, so that the window tests check the bytes themselves.
#pragma once

#include <QByteArray>

inline const QByteArray kAliasBlock =
    "alias zu \"wait;wait;wait;wait;wait;wait;wait;wait;wait;wait;wait;wait;slot10;slot10;"
    "slot10\"\r\n"
    "alias ms1 \"menuselect 1;\"\r\nalias ms2 \"menuselect 2;\"\r\nalias ms3 \"menuselect 3;\"\r\n"
    "alias ms4 \"menuselect 4;\"\r\nalias ms5 \"menuselect 5;\"\r\nalias ms6 \"menuselect 6;\"\r\n"
    "alias ms7 \"menuselect 7;\"\r\nalias ms8 \"menuselect 8;\"\r\n";
