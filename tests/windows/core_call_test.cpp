// The error boundary where Qt calls the core: an exception out of a hook is told with what the
// user was doing, the program goes on, and the form keeps what was typed.
#include <gtest/gtest.h>

#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <stdexcept>

#include "core_failures.h"
#include "model/form.h"
#include "windows/core_call.h"
#include "windows/form_binding.h"

namespace veltrano {
namespace {

class CoreBoundary : public ::testing::Test {
 protected:
  void SetUp() override {
    Control text;
    text.name = "TxtA";
    form.Add(text);
    Control go;
    go.name = "CmdGo";
    go.kind = ControlKind::Button;
    go.caption = "计算(&C)";
    form.Add(go);
    form.OnChange("CmdGo", [this] {
      ++clicks;
      if (clicks == 1) throw std::runtime_error("division by zero in the slot table");
    });
    form.OnChange("TxtA", [this] {
      if (form.Text("TxtA") == "12x") throw std::logic_error("no control TxtB");
    });
    box.setObjectName("TxtA");
    button.setObjectName("CmdGo");
    binding.Bind(&box);
    binding.Bind(&button);
  }

  test::CoreFailures told;
  Form form;
  QLineEdit box;
  QPushButton button;
  FormBinding binding{form};
  int clicks = 0;
};

TEST_F(CoreBoundary, AFailedHookIsToldAndTheNextClickRuns) {
  button.click();
  ASSERT_EQ(told.failures.size(), 1u);
  EXPECT_EQ(told.failures[0], (test::CoreFailures::Failure{"计算(C)", "division by zero in the slot table"}));
  button.click();  // the program went on
  EXPECT_EQ(clicks, 2);
  EXPECT_EQ(told.failures.size(), 1u);
}

TEST_F(CoreBoundary, ATypedTextStaysWhenItsHookFails) {
  box.setFocus();
  QTest::keyClicks(&box, "12x");
  ASSERT_EQ(told.failures.size(), 1u);
  EXPECT_EQ(told.failures[0].action, "TxtA");  // a box without caption goes by its name
  EXPECT_EQ(form.Text("TxtA"), "12x");
  EXPECT_EQ(box.text(), "12x");
}

TEST_F(CoreBoundary, AFailedKeyRuleTakesNoKey) {
  binding.SetKeyRule([](const std::string&, char32_t ch) -> FormBinding::KeyDecision {
    if (ch == U'9') throw std::out_of_range("no control TxtA9");
    return {};
  });
  QTest::keyClicks(&box, "191");
  EXPECT_EQ(box.text(), "11");
  EXPECT_EQ(told.failures.size(), 1u);
}

// An exception that is no std::exception is told too.
TEST(CoreCall, AnyExceptionIsTold) {
  test::CoreFailures told;
  EXPECT_TRUE(CallCore("a", [] {}));
  EXPECT_FALSE(CallCore("b", [] { throw 42; }));
  ASSERT_EQ(told.failures.size(), 1u);
  EXPECT_EQ(told.failures[0].action, "b");
  EXPECT_FALSE(told.failures[0].what.empty());
  EXPECT_NE(CoreFailureText("保存计算单", "disk full").find("disk full"), std::string::npos);
}

}  // namespace
}  // namespace veltrano
