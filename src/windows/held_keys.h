// Keys pressed with Alt held are the window's accelerators, never typing.
//
// A box takes a printable key pressed with Alt (or Meta) held as the character typed, as if Alt
// were not held: a digit pressed for an accelerator that the page in view does not show (the
// winding-type options of another page, a tab of another window) would land in the box. By the
// time a box sees the key, the window's accelerators have had their turn; what is left is
// dropped. Ctrl needs no such rule: a box types nothing with Ctrl held, and its own shortcuts
// (copy, paste, undo, select all) keep working.
#pragma once

class QKeyEvent;
class QWidget;

namespace veltrano {

// A key pressed with Alt or Meta held (with or without Ctrl and Shift) that carries a printable
// character.
bool TypesWithAltHeld(const QKeyEvent& key);

// Drops such keys before they reach `box`, a text box that no form binding serves (the form
// binding drops them itself).
void KeepAltTypingOut(QWidget* box);

}  // namespace veltrano
