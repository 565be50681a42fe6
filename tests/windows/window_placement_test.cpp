// Where a window appears: its frame (title bar included) where its rule puts it, whole on the
// screen's free area as far as the screen allows, whatever frame the window manager adds.
#include "windows/window_placement.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QScreen>
#include <QTest>
#include <QVBoxLayout>
#include <QWidget>

namespace veltrano {
namespace {

TEST(WindowPlacement, TheFrameLandsWhereTheRulePutsItWholeOnTheScreen) {
  const QRect screen(0, 0, 1024, 768);
  const QRect panelAtTop(0, 30, 1024, 738);  // the desktop's panel along the top
  const QMargins openbox(1, 22, 1, 1);       // title bar and borders
  struct Case {
    const char* what;
    WindowPlacement placement;
    QRect area;
    QSize content;
    QMargins margins;
    QRect frame;
  };
  const Case cases[] = {
      {"centred", WindowPlacement::Centre(), screen, {400, 300}, openbox, {311, 222, 402, 323}},
      {"centred without a frame", WindowPlacement::Centre(), screen, {400, 300}, {}, {312, 234, 400, 300}},
      // the title bar on the screen, not above its top edge
      {"top right", WindowPlacement::TopRight(), screen, {300, 200}, openbox, {722, 0, 302, 223}},
      {"top right under a panel", WindowPlacement::TopRight(), panelAtTop, {300, 200}, openbox,
       {722, 30, 302, 223}},
      {"content at a point", WindowPlacement::ClientAt({450, 266}), screen, {200, 100}, openbox,
       {449, 244, 202, 123}},
      {"content near the top: the title bar comes down", WindowPlacement::ClientAt({100, 5}), screen,
       {200, 100}, openbox, {99, 0, 202, 123}},
      {"content near the corner: moved in", WindowPlacement::ClientAt({950, 700}), screen, {200, 100},
       openbox, {822, 645, 202, 123}},
      {"centred, taller than the free area: from its top", WindowPlacement::Centre(), panelAtTop,
       {600, 760}, openbox, {211, 30, 602, 783}},
      {"wider than the screen: from its left", WindowPlacement::TopRight(), screen, {1100, 200},
       openbox, {0, 0, 1102, 223}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    EXPECT_EQ(PlacedFrame(c.placement, c.area, c.content, c.margins), c.frame);
  }
}

// A window shown after it was placed stands where it was placed, at the size its show gives it,
// whole on the screen.
TEST(WindowPlacement, AWindowPlacedBeforeItsShowOpensThere) {
  QWidget window;
  auto* layout = new QVBoxLayout(&window);
  auto* content = new QWidget(&window);
  content->setMinimumSize(320, 180);
  layout->addWidget(content);
  PlaceOnScreen(window, WindowPlacement::TopRight());
  const QSize placedAt = window.size();
  window.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
  const QRect area = window.screen()->availableGeometry();
  // placed again once exposed, its own frame known
  EXPECT_TRUE(QTest::qWaitFor([&] {
    const QRect f = window.frameGeometry();
    return window.size() == placedAt && area.contains(f) && f.top() == area.top() &&
           f.right() == area.right();
  }));
  EXPECT_EQ(window.size(), placedAt);
  EXPECT_TRUE(area.contains(window.frameGeometry())) << window.frameGeometry().x();
  EXPECT_EQ(window.frameGeometry().top(), area.top());
  EXPECT_EQ(window.frameGeometry().right(), area.right());
}

}  // namespace
}  // namespace veltrano
