#pragma once

// What an icon handle points to: the system's icons of one group, large and small.

struct HICON__;

struct IconData {
    HICON__* big;
    HICON__* small;
};
