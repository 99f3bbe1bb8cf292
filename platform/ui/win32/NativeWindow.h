#pragma once

// The window a layer object stands for: a Win32 window handle (HWND).

struct HWND__;
using NativeWindow = HWND__;
