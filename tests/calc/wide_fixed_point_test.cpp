// The worked examples of calc/wide_fixed_point.h, row for row: carries and
// borrows that run through whole words, truncation, and bits crossing from
// word to word. The sine reaches several of them only on a few arguments.
#include "calc/wide_fixed_point.h"

#include <gtest/gtest.h>

#include <cstddef>
#include <cstdint>
#include <ios>
#include <ostream>
#include <sstream>
#include <string>

#include "tests/support/row_name.h"

namespace cintrelle::fixed {

// GoogleTest's text for a fraction: its words in hexadecimal.
template <std::size_t N>
void PrintTo(const Wide<N>& a, std::ostream* out) {
  *out << std::hex << '{';
  for (std::size_t i = 0; i < N; ++i) *out << (i == 0 ? "" : ", ") << "0x" << a.word[i];
  *out << '}' << std::dec;
}

namespace {

using W = Wide<3>;
constexpr std::uint64_t kOnes = ~std::uint64_t{0};      // ~0
constexpr std::uint64_t kTop = std::uint64_t{1} << 63;  // h

std::string Text(Uint128 v) {
  std::ostringstream out;
  out << std::hex << "0x" << static_cast<std::uint64_t>(v >> 64) << ':'
      << static_cast<std::uint64_t>(v);
  return out.str();
}

enum class Operation { kSum, kDifference, kProduct };

struct OperationRow {
  std::string name;
  Operation operation;
  W a, b, expected;
};
void PrintTo(const OperationRow& row, std::ostream* out) { *out << row.name; }

class WideOperations : public testing::TestWithParam<OperationRow> {};

TEST_P(WideOperations, GiveTheWorkedExamples) {
  const OperationRow& row = GetParam();
  switch (row.operation) {
    case Operation::kSum:
      EXPECT_EQ(row.a + row.b, row.expected);
      break;
    case Operation::kDifference:
      EXPECT_EQ(row.a - row.b, row.expected);
      break;
    case Operation::kProduct:
      EXPECT_EQ(row.a * row.b, row.expected);
      EXPECT_EQ(row.b * row.a, row.expected);
      break;
  }
}

INSTANTIATE_TEST_SUITE_P(
    Rows, WideOperations,
    testing::Values(
        OperationRow{"CarryThroughWordsOfOnes",
                     Operation::kSum,
                     {{0, kOnes, kOnes}},
                     {{0, 0, 1}},
                     {{1, 0, 0}}},
        OperationRow{
            "CarryFromTwoHalves", Operation::kSum, {{1, kTop, 0}}, {{0, kTop, 0}}, {{2, 0, 0}}},
        OperationRow{
            "SumModuloOne", Operation::kSum, {{kOnes, kOnes, kOnes}}, {{0, 0, 1}}, {{0, 0, 0}}},
        OperationRow{"BorrowThroughZeroWords",
                     Operation::kDifference,
                     {{1, 0, 0}},
                     {{0, 0, 1}},
                     {{0, kOnes, kOnes}}},
        OperationRow{"OneMinusTheLastUnit",
                     Operation::kDifference,
                     {{0, 0, 0}},
                     {{0, 0, 1}},
                     {{kOnes, kOnes, kOnes}}},
        OperationRow{"BorrowThroughEqualWords",
                     Operation::kDifference,
                     {{5, 7, 3}},
                     {{4, 7, 4}},
                     {{0, kOnes, kOnes}}},
        OperationRow{"EqualWordsWithoutBorrow",
                     Operation::kDifference,
                     {{5, 7, 4}},
                     {{4, 7, 3}},
                     {{1, 0, 1}}},
        OperationRow{"DifferenceModuloOne",
                     Operation::kDifference,
                     {{1, 0, 0}},
                     {{2, 0, 0}},
                     {{kOnes, 0, 0}}},
        OperationRow{
            "HalfOfAHalf", Operation::kProduct, {{kTop, 0, 0}}, {{kTop, 0, 0}}, {{kTop / 2, 0, 0}}},
        OperationRow{"LargestSquared",
                     Operation::kProduct,
                     {{kOnes, kOnes, kOnes}},
                     {{kOnes, kOnes, kOnes}},
                     {{kOnes, kOnes, kOnes - 1}}},
        OperationRow{"ProductJustBelowAUnit",
                     Operation::kProduct,
                     {{0, kOnes, kOnes}},
                     {{0, kOnes, kOnes}},
                     {{0, 0, kOnes}}},
        OperationRow{"ProductBelowTheLastUnit",
                     Operation::kProduct,
                     {{0, 0, 1}},
                     {{kOnes, kOnes, kOnes}},
                     {{0, 0, 0}}}),
    testing_support::RowName());

struct QuotientRow {
  std::string name;
  W a;
  std::uint64_t divisor;
  W expected;
};
void PrintTo(const QuotientRow& row, std::ostream* out) { *out << row.name; }

class WideQuotients : public testing::TestWithParam<QuotientRow> {};

TEST_P(WideQuotients, GiveTheWorkedExamples) {
  const QuotientRow& row = GetParam();
  EXPECT_EQ(row.a / row.divisor, row.expected);
}

INSTANTIATE_TEST_SUITE_P(
    Rows, WideQuotients,
    testing::Values(QuotientRow{"OneSixth",
                                {{kTop, 0, 0}},
                                3,
                                {{0x2aaaaaaaaaaaaaaa, 0xaaaaaaaaaaaaaaaa, 0xaaaaaaaaaaaaaaaa}}},
                    QuotientRow{"RemainderIntoTheNextWord",
                                {{1, 0, 0}},
                                3,
                                {{0, 0x5555555555555555, 0x5555555555555555}}},
                    QuotientRow{
                        "LargestByTheLargestWord", {{kOnes, kOnes, kOnes}}, kOnes, {{1, 1, 1}}},
                    QuotientRow{"Truncated", {{0, 0, 7}}, 2, {{0, 0, 3}}}),
    testing_support::RowName());

enum class Shift { kLeft, kRight };

struct ShiftRow {
  std::string name;
  Shift shift;
  W a;
  int bits;
  W expected;
};
void PrintTo(const ShiftRow& row, std::ostream* out) { *out << row.name; }

class WideShifts : public testing::TestWithParam<ShiftRow> {};

TEST_P(WideShifts, GiveTheWorkedExamples) {
  const ShiftRow& row = GetParam();
  EXPECT_EQ(row.shift == Shift::kLeft ? ShiftLeft(row.a, row.bits) : ShiftRight(row.a, row.bits),
            row.expected);
}

INSTANTIATE_TEST_SUITE_P(
    Rows, WideShifts,
    testing::Values(
        ShiftRow{"LeftOneBitAcrossAWord", Shift::kLeft, {{1, kTop, 0}}, 1, {{3, 0, 0}}},
        ShiftRow{"LeftTopBitLost", Shift::kLeft, {{kTop + 1, 0, 0}}, 1, {{2, 0, 0}}},
        ShiftRow{"LeftWholeWord", Shift::kLeft, {{1, 2, 3}}, 64, {{2, 3, 0}}},
        ShiftRow{"LeftWordsAndBits", Shift::kLeft, {{0, 1, kTop}}, 68, {{0x18, 0, 0}}},
        ShiftRow{"LeftAllButOneBit", Shift::kLeft, {{0, 0, 1}}, 191, {{kTop, 0, 0}}},
        ShiftRow{"RightOneBitAcrossAWord", Shift::kRight, {{3, 0, 0}}, 1, {{1, kTop, 0}}},
        ShiftRow{"RightLastBitLost", Shift::kRight, {{0, 0, 1}}, 1, {{0, 0, 0}}},
        ShiftRow{"RightWholeWord", Shift::kRight, {{1, 2, 3}}, 64, {{0, 1, 2}}},
        ShiftRow{"RightWordsAndBits", Shift::kRight, {{0x18, 0, 0}}, 68, {{0, 1, kTop}}},
        ShiftRow{"RightAllButOneBit", Shift::kRight, {{kTop, 0, 0}}, 191, {{0, 0, 1}}}),
    testing_support::RowName());

struct ZerosRow {
  std::string name;
  W a;
  int zeros;
};
void PrintTo(const ZerosRow& row, std::ostream* out) { *out << row.name; }

class WideLeadingZeros : public testing::TestWithParam<ZerosRow> {};

TEST_P(WideLeadingZeros, CountAcrossWords) {
  const ZerosRow& row = GetParam();
  EXPECT_EQ(LeadingZeros(row.a), row.zeros);
}

INSTANTIATE_TEST_SUITE_P(Rows, WideLeadingZeros,
                         testing::Values(ZerosRow{"Half", {{kTop, 0, 0}}, 0},
                                         ZerosRow{"SecondWordsTopBit", {{0, kTop, 0}}, 64},
                                         ZerosRow{"FirstWordsLastBit", {{1, kOnes, 0}}, 63},
                                         ZerosRow{"LastBit", {{0, 0, 1}}, 191},
                                         ZerosRow{"Zero", {{0, 0, 0}}, 192}),
                         testing_support::RowName());

TEST(WideLeadingZeros, OfOneAndTwoWordsCountTheWholeWidthForZero) {
  EXPECT_EQ(LeadingZeros(std::uint64_t{0}), 64);
  EXPECT_EQ(LeadingZeros(Uint128{1} << 64), 63);
  EXPECT_EQ(LeadingZeros(Uint128{1}), 127);
  EXPECT_EQ(LeadingZeros(Uint128{0}), 128);
}

struct HighProductRow {
  std::string name;
  Uint128 a, b;
  Uint128 exact;  // MultiplyHigh
  Uint128 rough;  // MultiplyHighRoughly
};
void PrintTo(const HighProductRow& row, std::ostream* out) { *out << row.name; }

class HighProducts : public testing::TestWithParam<HighProductRow> {};

TEST_P(HighProducts, GiveTheWorkedExamples) {
  const HighProductRow& row = GetParam();
  EXPECT_EQ(Text(MultiplyHigh(row.a, row.b)), Text(row.exact));
  EXPECT_EQ(Text(MultiplyHigh(row.b, row.a)), Text(row.exact));
  EXPECT_EQ(Text(MultiplyHighRoughly(row.a, row.b)), Text(row.rough));
}

constexpr Uint128 kAll = ~Uint128{0};

INSTANTIATE_TEST_SUITE_P(Rows, HighProducts,
                         testing::Values(HighProductRow{"MiddleCarriesTwice",
                                                        (Uint128{1} << 65) - 1,
                                                        (Uint128{1} << 65) - 1, 3, 1},
                                         HighProductRow{"Largest", kAll, kAll, kAll - 1, kAll - 2}),
                         testing_support::RowName());

TEST(WideOrder, TheFirstWordThatDiffersDecides) {
  EXPECT_TRUE((W{{0, kOnes, kOnes}} < W{{1, 0, 0}}));
  EXPECT_FALSE((W{{1, 0, 0}} < W{{0, kOnes, kOnes}}));
  EXPECT_TRUE((W{{1, 2, 3}} < W{{1, 2, 4}}));
  EXPECT_FALSE((W{{1, 2, 3}} < W{{1, 2, 3}}));
}

}  // namespace
}  // namespace cintrelle::fixed
