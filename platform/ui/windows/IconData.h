#pragma once

// What an icon handle points to: the system's icon of one group, loaded at the system's icon
// size, which serves as the large and the small icon alike.

struct HICON__;

struct IconData {
    HICON__* handle;
};
