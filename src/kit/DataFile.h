#pragma once

#include <string>

// The read-only data-file layer every data reader goes through. Handles are
// positive ints; 0 means the file could not be opened.
int OpenDataFile(const std::string& path);

// Reads one line into buffer (always NUL-terminated) and returns its length,
// or -1 when nothing is left. A line ends at CR LF, which is dropped; a lone
// LF is an ordinary byte. At most size - 1 bytes are taken, and a Shift_JIS
// double-byte character is never split: the rest comes with the next read.
// Only a buffer too small for one character splits it (size 2) or drops
// bytes (size 1), so that every read still moves on.
int ReadDataLine(int file, char* buffer, int size);

bool DataFileAtEnd(int file);
void CloseDataFile(int file);
