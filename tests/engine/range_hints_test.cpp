// Every hint, tool tip and caption that names a range or a default says what the checks apply:
// the forms of the wizard, the winding window and the data manager are searched for texts that
// name a range ("0.92<=X<=0.97", "2~3之间", "大于0且小于1", "在0.6到0.999之间", "默认2.17"), each is
// read back into its ends, whether they are taken, and its default, and compared with the
// table of the ranges (model/value_ranges.h). A text that names a range in a form of a box the
// table does not know, or in a form this test cannot read, fails.
#include <gtest/gtest.h>

#include <map>
#include <optional>
#include <regex>
#include <string>

#include "engine/forms/forms.h"
#include "engine/record/record_editor.h"
#include "model/value_ranges.h"
#include "scratch_design.h"

namespace veltrano {
namespace {

// What the table says of a box: its range and, where 0 stands for one, its default.
struct TableEntry {
  ValueRange range;
  std::optional<double> fallback;
};

const std::map<std::string, TableEntry>& Table() {
  static const std::map<std::string, TableEntry> table{
      {"TxtPianYa", {kStackingFactor, std::nullopt}},
      {"TxtCxishu", {kLossTangent, kDefaultLossTangent.value}},
      {"TxtTong", {kWindingResistivity, kDefaultWindingResistivity.value}},
      {"TxtAl", {kAluminiumResistivity, kDefaultAluminiumResistivity.value}},
      {"TxtCosn", {kSpecifiedPowerFactor, std::nullopt}},
      {"TxtKe", {kEmfRatio, kDefaultEmfRatio.value}},
  };
  return table;
}

// A text that names a range: two numbers joined by a range sign, a bound in words, or a default.
bool NamesARange(const std::string& text) {
  static const std::regex range(
      "[0-9.]\\s*(~|<|-|到)\\s*[0-9.]|之间|X<|<X|[大小]于[0-9.]|默认[值]?[0-9.]");
  return std::regex_search(text, range);
}

// The range a text names, read back in each of the forms the hints are written in; nothing
// when it names none this test can read.
struct NamedRange {
  double low, high;
  bool lowIn, highIn;
};
std::optional<NamedRange> ReadRange(const std::string& text) {
  static const std::regex sign("([0-9.]+)(<=|<)X(<=|<)([0-9.]+)");
  static const std::regex tilde("([0-9.]+)~([0-9.]+)之间");
  static const std::regex between("在([0-9.]+)到([0-9.]+)之间");
  static const std::regex words("(不小于|大于)([0-9.]+)且(不大于|小于)([0-9.]+)");
  std::smatch m;
  if (std::regex_search(text, m, sign))
    return NamedRange{std::stod(m[1]), std::stod(m[4]), m[2] == "<=", m[3] == "<="};
  if (std::regex_search(text, m, tilde)) return NamedRange{std::stod(m[1]), std::stod(m[2]), true, true};
  if (std::regex_search(text, m, between))
    return NamedRange{std::stod(m[1]), std::stod(m[2]), true, true};
  if (std::regex_search(text, m, words))
    return NamedRange{std::stod(m[2]), std::stod(m[4]), m[1] == "不小于", m[3] == "不大于"};
  return std::nullopt;
}
std::optional<double> ReadDefault(const std::string& text) {
  static const std::regex fallback("默认值?([0-9.]+)");
  std::smatch m;
  if (std::regex_search(text, m, fallback)) return std::stod(m[1]);
  return std::nullopt;
}

// A table that holds nothing, for the data manager's form.
class NoTable : public RecordTable {
 public:
  RecordStoreResult Open(StoredTable&) override { return {true, 0, {}}; }
  RecordStoreResult Read(StoredTable&) override { return {true, 0, {}}; }
  std::optional<int> Count() override { return 0; }
  RecordStoreResult Update(std::int64_t, const std::vector<ColumnValue>&) override { return {}; }
  RecordStoreResult Insert(const std::vector<ColumnValue>&) override { return {}; }
  RecordStoreResult Remove(std::int64_t) override { return {}; }
};

TEST(RangeHints, EveryHintThatNamesARangeSaysTheTablesRange) {
  test::ScratchDesign scratch;
  NoTable table;
  RecordEditor editor(scratch.ctx, table);
  const std::pair<const char*, const Form*> forms[] = {
      {"wizard", &EnsureDesignInput(scratch.ctx)},
      {"winding window", &EnsureWindingInput(scratch.ctx)},
      {"data manager", &editor.form()},
  };
  std::map<std::string, int> found;  // per box of the table, the texts naming its range
  for (const auto& [formName, form] : forms) {
    for (const std::string& name : form->Order()) {
      const Control& c = form->Get(name);
      for (const std::string* text : {&c.toolTip, &c.unit, &c.caption}) {
        if (!NamesARange(*text)) continue;
        SCOPED_TRACE(std::string(formName) + " " + name + ": " + *text);
        const auto entry = Table().find(name);
        ASSERT_NE(entry, Table().end()) << "a range the table does not hold";
        const ValueRange& r = entry->second.range;
        const std::optional<NamedRange> named = ReadRange(*text);
        ASSERT_TRUE(named.has_value()) << "a range in no form this test reads";
        EXPECT_DOUBLE_EQ(named->low, r.low);
        EXPECT_DOUBLE_EQ(named->high, r.high);
        EXPECT_EQ(named->lowIn, r.lowIn);
        EXPECT_EQ(named->highIn, r.highIn);
        const std::optional<double> fallback = ReadDefault(*text);
        if (fallback) {
          ASSERT_TRUE(entry->second.fallback.has_value()) << "a default the table does not hold";
          EXPECT_DOUBLE_EQ(*fallback, *entry->second.fallback);
        }
        ++found[name];
      }
    }
  }
  // every box of the table says its range somewhere (both the wizard and the data manager)
  for (const auto& [box, entry] : Table()) EXPECT_GE(found[box], 2) << box;
}

// The defaults written into the boxes are the table's own: the text reads as its value.
TEST(RangeHints, TheDefaultsTextsAreTheirValues) {
  for (const BoxDefault& d : {kDefaultEmfRatio, kDefaultStackingFactor, kDefaultWindingResistivity,
                              kDefaultAluminiumResistivity, kDefaultLossTangent})
    EXPECT_DOUBLE_EQ(ReadBoxNumber(d.text), d.value) << d.text;
  // and lie in their boxes' ranges
  EXPECT_TRUE(kEmfRatio.Holds(kDefaultEmfRatio.value));
  EXPECT_TRUE(kStackingFactor.Holds(kDefaultStackingFactor.value));
  EXPECT_TRUE(kWindingResistivity.Holds(kDefaultWindingResistivity.value));
  EXPECT_TRUE(kAluminiumResistivity.Holds(kDefaultAluminiumResistivity.value));
  EXPECT_TRUE(kLossTangent.Holds(kDefaultLossTangent.value));
}

}  // namespace
}  // namespace veltrano
