// Small whole-file reads and safe replacement.
#pragma once

// Only ordinary files are read or written: a FIFO, a device or a folder
// counts as no file, and opening one never waits.

constexpr int file_missing = -1;
constexpr int file_unreadable = -2;
// Reads up to capacity bytes; the count read, file_missing when there is no
// ordinary file, file_unreadable when there is one this user may not read.
int file_read(const char* path, void* buffer, int capacity);
// Writes a temporary file beside path and renames it over path, so that a
// failed write leaves the old file whole. The file keeps its rights: its
// mode and owner stay, a symbolic link stays a link and its target is
// written, a file with other hard links, or in a folder where no temporary
// file can be made, is rewritten in place, and one this user may not write
// is left alone. A new file is an ordinary read-write file. A file that
// already holds exactly these bytes is left as it is. False on any failure.
bool file_replace(const char* path, const void* data, int size);

// Tests: make the next file_replace fail at that step.
enum class FileFault { none, write, rename };
void file_inject_fault(FileFault fault);
