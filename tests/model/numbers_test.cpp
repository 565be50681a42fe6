// Reading numbers from box texts and writing them in the three text forms.
// Expected values are worked by hand from the rules themselves: a box's text, trimmed, is one
// number as a whole or none ("1 2" and "12abc" are none), its decimal comma, full stop or
// full-width point read as "." and its full-width digits as digits; a printed text reads as its
// leading number with blanks skipped ("12.5E1x" is 125); a whole-number box takes a whole number
// only, while CInt rounds halves to even (2.5 -> 2, 3.5 -> 4) and Int floors (Int(-2.5) = -3);
// the print form puts a blank or "-" before the figure and a blank after it, drops the leading
// zero (0.025 -> " .025 ") and writes a single with 7 significant digits (1E7 -> " 1E+07 ").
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

// A box's text: one number as a whole, or empty, or none; a fraction is no whole number.
TEST(ReadBox, OneNumberAsAWholeOrNone) {
  using K = BoxText;
  struct Case {
    const char* text;
    K kind;
    double value;
    bool whole = false;
  } cases[] = {
      {"12", K::Number, 12},          {" 12.5 ", K::Number, 12.5},      {"\t-0.5\r\n", K::Number, -0.5},
      {"+.25", K::Number, 0.25},      {"12.", K::Number, 12},           {"1e3", K::Number, 1000},
      {"2E-2", K::Number, 0.02},      {"-0", K::Number, 0},             {"1e-400", K::Number, 0},
      // the decimal separators a designer types, and full-width digits
      {"6,5", K::Number, 6.5},        {"0，82", K::Number, 0.82},       {"6。5", K::Number, 6.5},
      {"6．5", K::Number, 6.5},       {"１５", K::Number, 15},          {"１．５e１", K::Number, 15},
      {"", K::Empty, 0},              {"  \t", K::Empty, 0},
      {"690abc", K::NotANumber, 0},   {"6 90", K::NotANumber, 0},     {"abc", K::NotANumber, 0},
      {"NaN", K::NotANumber, 0},      {"inf", K::NotANumber, 0},      {"-inf", K::NotANumber, 0},
      {"0x1", K::NotANumber, 0},      {"1,234.5", K::NotANumber, 0},  {"1.2.3", K::NotANumber, 0},
      {"12 13", K::NotANumber, 0},    {".", K::NotANumber, 0},         {"-", K::NotANumber, 0},
      {"3e", K::NotANumber, 0},       {"e3", K::NotANumber, 0},        {"--5", K::NotANumber, 0},
      {"5-", K::NotANumber, 0},       {"2,5E-6欧", K::NotANumber, 0},  {"\xff", K::NotANumber, 0},
      {"1E400", K::TooLarge, 0},      {"-1e309", K::TooLarge, 0},
      // a whole-number box
      {"24", K::Number, 24, true},    {"2.4e1", K::Number, 24, true},  {"２４", K::Number, 24, true},
      {"-32768", K::Number, -32768, true}, {"24.5", K::NotANumber, 0, true},
      {"0,5", K::NotANumber, 0, true}, {"32768", K::TooLarge, 0, true}, {"", K::Empty, 0, true},
  };
  for (const Case& c : cases) {
    const BoxReading r = ReadBox(c.text, c.whole);
    EXPECT_EQ(r.kind, c.kind) << '"' << c.text << '"';
    EXPECT_DOUBLE_EQ(r.value, c.value) << '"' << c.text << '"';
  }
}

// What a sheet line prints of a box: the number as read, the rest of the text as it stands.
TEST(NumberText, TheSeparatorsAsThePointAndTheDigitsInAscii) {
  struct Case {
    const char* text;
    const char* printed;
  } cases[] = {
      {"2,5", "2.5"},  {" 2.17 ", "2.17"}, {"１２，５", "12.5"}, {"0370", "0370"},
      {"1e3", "1e3"},  {"abc", "abc"},      {"", ""},           {"1E400", "1E400"},
  };
  for (const Case& c : cases) EXPECT_EQ(NumberText(c.text), c.printed) << '"' << c.text << '"';
}

// An answer read as a whole: the number and nothing else, blanks around it allowed.
TEST(ReadWholeNumber, TheWholeTextOrNothing) {
  struct Case {
    const char* text;
    std::optional<double> value;
  } cases[] = {
      {"12", 12},        {" 12 ", 12},           {"1,5", 1.5},         {"", std::nullopt},
      {"12abc", std::nullopt}, {"1 2", std::nullopt}, {"1E400", std::nullopt},
  };
  for (const Case& c : cases) {
    const std::optional<Double> got = ReadWholeNumber(c.text);
    ASSERT_EQ(got.has_value(), c.value.has_value()) << '"' << c.text << '"';
    if (got) {
      EXPECT_DOUBLE_EQ(*got, *c.value) << '"' << c.text << '"';
    }
  }
}

TEST(ReadInteger, WholeNumbersWithinSixteenBits) {
  struct Case {
    const char* text;
    std::optional<Integer> value;
  } cases[] = {
      {"220", 220},      {"32767", 32767},   {"-32768", -32768}, {"", 0},
      {"2.5", std::nullopt}, {"32767.4", std::nullopt}, {"40000", std::nullopt},
      {"-40000", std::nullopt}, {"1E400", std::nullopt}, {"4abc", std::nullopt},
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
