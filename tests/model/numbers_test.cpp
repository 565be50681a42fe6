// Reading numbers from box texts and writing them in the three text forms.
// Expected values are worked by hand from the rules themselves: a text reads as its leading
// number with blanks skipped ("1 2" is 12, "12.5E1x" is 125); an integer box rounds halves to
// even (2.5 -> 2, 3.5 -> 4, -0.5 -> 0) while Int floors (Int(-2.5) = -3); the print form puts a
// blank or "-" before the figure and a blank after it, drops the leading zero (0.025 ->
// " .025 ") and writes a single with 7 significant digits (1E7 -> " 1E+07 ").
#include <gtest/gtest.h>

#include <cfloat>
#include <optional>

#include "model/numbers.h"

namespace veltrano {
namespace {

TEST(ReadNumber, LeadingNumberOfTheText) {
  struct Case {
    const char* text;
    double value;
  } cases[] = {
      {"", 0},           {"abc", 0},       {"12abc", 12},      {"1 2", 12},
      {"1\t2\n.5", 12.5}, {"12.5E1x", 125}, {"-0.5", -0.5},     {"+.25", 0.25},
      {".", 0},          {"-", 0},         {"1.2.3", 1.2},     {"3e", 3},
      {"2E-2", 0.02},    {"1e+3", 1000},   {" - 7 ", -7},      {"0.025", 0.025},
      {"1E7", 1e7},      {"x12", 0},       {"1E 3", 1000},     {"5e-x", 5},
  };
  for (const Case& c : cases) EXPECT_DOUBLE_EQ(ReadNumber(c.text), c.value) << '"' << c.text << '"';
}

TEST(ReadNumber, OverflowIsReported) {
  bool overflow = false;
  EXPECT_EQ(ReadNumber("1E400", &overflow), 0.0);
  EXPECT_TRUE(overflow);
  ReadNumber("1E300", &overflow);
  EXPECT_FALSE(overflow);
}

// An answer read as a whole: the number and nothing else, blanks around it allowed; inner blanks,
// trailing text, a dangling exponent or an overflowing number make it no number at all.
TEST(ReadWholeNumber, TheWholeTextOrNothing) {
  struct Case {
    const char* text;
    std::optional<double> value;
  } cases[] = {
      {"12", 12},        {"12.5", 12.5},         {" 12 ", 12},        {"\t-0.5\r\n", -0.5},
      {"+.25", 0.25},    {"12.", 12},            {"1e3", 1000},       {"2E-2", 0.02},
      {"0", 0},          {"", std::nullopt},     {"   ", std::nullopt}, {"abc", std::nullopt},
      {"12abc", std::nullopt}, {"1 2", std::nullopt}, {"1.2.3", std::nullopt},
      {".", std::nullopt}, {"-", std::nullopt},  {"3e", std::nullopt}, {"5e-x", std::nullopt},
      {"1E400", std::nullopt}, {"x12", std::nullopt}, {"1,5", std::nullopt},
  };
  for (const Case& c : cases) {
    const std::optional<Double> got = ReadWholeNumber(c.text);
    ASSERT_EQ(got.has_value(), c.value.has_value()) << '"' << c.text << '"';
    if (got) {
      EXPECT_DOUBLE_EQ(*got, *c.value) << '"' << c.text << '"';
    }
  }
}

TEST(ReadInteger, HalvesToEvenAndRangeChecked) {
  struct Case {
    const char* text;
    std::optional<Integer> value;
  } cases[] = {
      {"2.5", 2},        {"3.5", 4},     {"-0.5", 0},        {"-1.5", -2},     {"220", 220},
      {"32767", 32767},  {"32767.4", 32767}, {"-32768", -32768}, {"32767.5", std::nullopt},
      {"40000", std::nullopt}, {"-40000", std::nullopt}, {"1E400", std::nullopt}, {"", 0},
  };
  for (const Case& c : cases) EXPECT_EQ(ReadInteger(c.text), c.value) << '"' << c.text << '"';
  EXPECT_EQ(ReadIntegerOr0("40000"), 0);
}

TEST(IntAndCInt, FloorAndBankersRounding) {
  EXPECT_EQ(Int(-2.5), -3);
  EXPECT_EQ(Int(2.999), 2);
  EXPECT_EQ(Int(2.5 + 0.5), 3);
  EXPECT_EQ(CInt(2.5), 2);
  EXPECT_EQ(CInt(3.5), 4);
  EXPECT_EQ(CInt(-2.5), -2);
  EXPECT_EQ(CIntToInteger(40000.0), std::nullopt);
}

TEST(PrintForm, SingleDoubleInteger) {
  struct Case {
    std::string got, want;
  } cases[] = {
      {PrintForm(0.025f), " .025 "},
      {PrintForm(-0.5f), "-.5 "},
      {PrintForm(Integer{220}), " 220 "},
      {PrintForm(Integer{-5}), "-5 "},
      {PrintForm(2.0f), " 2 "},
      {PrintForm(0.0f), " 0 "},
      {PrintForm(1e7f), " 1E+07 "},
      {PrintForm(9999999.0f), " 9999999 "},
      {PrintForm(12345678.0f), " 1.234568E+07 "},
      {PrintForm(0.1f), " .1 "},               // float 0.1 is 0.100000001: 7 digits give .1
      {PrintForm(1.0f / 3.0f), " .3333333 "},
      {PrintForm(123.456f), " 123.456 "},
      {PrintForm(0.0001f), " .0001 "},
      {PrintForm(0.00001f), " 1E-05 "},
      {PrintForm(-0.000012345f), "-1.2345E-05 "},
      {PrintForm(0.1), " .1 "},
      {PrintForm(1.0 / 3.0), " .333333333333333 "},
      {PrintForm(1e15), " 1E+15 "},
      {PrintForm(123456789012345.0), " 123456789012345 "},
      {PrintForm(2.17e-6f), " 2.17E-06 "},
  };
  for (const Case& c : cases) EXPECT_EQ(c.got, c.want);
}

TEST(PlainAndSignedText, Forms) {
  struct Case {
    std::string got, want;
  } cases[] = {
      {PlainText(0.025f), "0.025"}, {PlainText(0.7f), "0.7"},   {PlainText(90.0f), "90"},
      {PlainText(-1.5f), "-1.5"},   {PlainText(0.149f), "0.149"}, {PlainText(Integer{113}), "113"},
      {PlainText(-0.5), "-0.5"},    {PlainText(1e7f), "1E+07"},  {PlainText(0.0f), "0"},
      {SignedText(Integer{1}), " 1"}, {SignedText(0.5f), " .5"}, {SignedText(-1.5f), "-1.5"},
      {SignedText(Integer{-3}), "-3"}, {SignedText(0.5), " .5"},
  };
  for (const Case& c : cases) EXPECT_EQ(c.got, c.want);
}

}  // namespace
}  // namespace veltrano
