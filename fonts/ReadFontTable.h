// ReadFontTable: one table of a TrueType file, whole, where the file's table
// directory places it; every place the directory gives is checked against
// the file's length before it is read.
#ifndef GLYVANT_FONTS_READ_FONT_TABLE_H
#define GLYVANT_FONTS_READ_FONT_TABLE_H

#include <windows.h>

// Opens the file at the DOS path `path` and reads the table tagged with the
// four characters of `tag` ("head") into buffer. Returns the table's length;
// 0 when the file cannot be opened or read, its directory holds no such
// table, the table does not lie inside the file, it is empty or longer than
// `size`. When fileBytes is given it receives the file's length (0 when the
// file cannot be opened). The file is always closed before returning.
UINT ReadFontTable(LPCSTR path, const char* tag, BYTE* buffer, UINT size, DWORD* fileBytes);

#endif
