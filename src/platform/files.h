// Small whole-file reads and safe replacement.
#pragma once

// Reads up to capacity bytes; the count read, or -1 when it cannot be opened.
int file_read(const char* path, void* buffer, int capacity);
// Writes a temporary file beside path and renames it over path, so that a
// failed write leaves the old file whole. The new file is an ordinary
// read-write file. A file that already holds exactly these bytes is left
// as it is. False on any failure.
bool file_replace(const char* path, const void* data, int size);

// Tests: make the next file_replace fail at that step.
enum class FileFault { none, write, rename };
void file_inject_fault(FileFault fault);
