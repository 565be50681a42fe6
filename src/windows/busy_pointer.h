// The mouse pointer over the program's windows while a run lasts.
//
// Whoever needs the busy pointer holds it (the optimisation from its start click, every run of
// a window's form once it has passed the event loop); it shows over every window of the
// program while anyone holds it. A box opened meanwhile (a message or an input box of the run)
// shows the arrow while it is up, so that the user sees where to answer.
#pragma once

namespace veltrano {

class BusyPointer {
 public:
  // One more holder of the busy pointer, and one less. Releases match holds.
  static void Hold();
  static void Release();

  // The arrow while a box is up, the busy pointer again after it when it is still held.
  class BoxUp {
   public:
    BoxUp();
    ~BoxUp();
    BoxUp(const BoxUp&) = delete;
    BoxUp& operator=(const BoxUp&) = delete;
  };
};

}  // namespace veltrano
