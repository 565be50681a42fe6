// Where a window of the program appears: whole on its screen, title bar included, where its
// rule puts it as far as the screen allows.
//
// A window's rule places its frame (title bar and borders), which the window manager adds only
// once the window is on screen: before that the program knows the size of its content alone. The
// frame's margins are taken from the window when the window system has told them, else from
// another window of the program that is on screen (the frame's own, as the window manager draws
// every window alike), else none. The frame is then moved into the screen's free area (less the
// desktop's panels), the top-left corner first when it does not fit.
#pragma once
#include <QMargins>
#include <QPoint>
#include <QRect>
#include <QSize>

class QWidget;

namespace veltrano {

struct WindowPlacement {
  enum class Rule {
    Centre,    // centred on the screen
    TopRight,  // top edge at the screen's top, right edge at its right edge
    Client,    // the content's top-left corner at `client` from the screen's top-left corner
  };
  Rule rule = Rule::Centre;
  QPoint client;  // pixels, for Rule::Client

  static WindowPlacement Centre() { return {}; }
  static WindowPlacement TopRight() { return {Rule::TopRight, {}}; }
  static WindowPlacement ClientAt(QPoint at) { return {Rule::Client, at}; }
};

// The frame's rectangle on a screen whose free area is `area`, for a window whose content is
// `content` large and whose frame adds `margins`: where the rule puts it, moved into `area`
// (its top-left corner first when it is larger).
QRect PlacedFrame(const WindowPlacement& placement, const QRect& area, const QSize& content,
                  const QMargins& margins);

// Polishes `window` and everything in it and brings its layouts up to date, as its first show
// does, so that its size hint is the one it shows with (a window polished while it was being
// built polishes the children made since only when shown, and layouts learn of the texts set
// since they measured only in a pass of the event loop).
void PolishForShow(QWidget& window);

// The margins the window manager adds around `window` (see above).
QMargins FrameMarginsOf(const QWidget& window);

// Moves `window` so that its frame lands as PlacedFrame says on the screen it is on. Called
// before the window is shown (a window not shown yet is laid out first, at the size its show
// gives it), or again later.
void PlaceOnScreen(QWidget& window, const WindowPlacement& placement);

// Centred on its screen, once (call it before the show); afterwards it stays where the user
// left it.
void CentreOnScreenOnce(QWidget& window, bool& placed);

}  // namespace veltrano
