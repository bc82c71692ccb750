// The record instances live in eudata.cpp; this is the byte exchange the
// sorts use.
#pragma once

void swapbytes(signed char* parm1, signed char* parm2);
