#pragma once

// What the dialog templates' controls need of the system before a dialog is made of them.

// Registers a class of the network address control's name where the system has none.
void EnsureNetAddressClass();
