// A fresh design context with its tool forms in a temporary folder, and small helpers that fill
// a tool form's boxes the way a user would.
#pragma once
#include <gtest/gtest.h>

#include <initializer_list>
#include <map>
#include <string>
#include <utility>

#include "model/context.h"
#include "scratch_design.h"
#include "tools/core/tool_forms.h"

namespace veltrano::test {

class ToolsTest : public ::testing::Test, protected ScratchDesign {
 protected:
  ToolForms tools{ctx};

  using Texts = std::initializer_list<std::pair<const char*, const char*>>;
  static void Fill(Form& form, Texts texts) {
    for (const auto& [box, text] : texts) form.SetText(box, text);
  }
  // The boxes of `form` whose texts are not empty.
  static std::map<std::string, std::string> Written(const Form& form) {
    std::map<std::string, std::string> out;
    for (const std::string& name : form.Order())
      if (form.Get(name).kind == ControlKind::TextBox && !form.Text(name).empty())
        out[name] = form.Text(name);
    return out;
  }
};

}  // namespace veltrano::test
