// The extended arguments hardest for the sine's argument reduction, with
// their sine and cosine correctly rounded (worked out on 3000 bits; the sine
// tests hold them to MPFR's), for the tests of every road of the sine:
//
// - the closest below 2^63 to a multiple n of π/2, the closest for each n
//   mod 4 and each side. An m × 2^(e − 63) whose m × 2^(e − 62)/π lies within
//   1/(2m) of an integer is a multiple of the denominator of a convergent of
//   2^(e − 62)/π (Legendre): the search took every such multiple m in
//   [2^63, 2^64) for every exponent e from −1 to 62. The first row is the
//   closest of all;
// - the two values next to kπ/2 for the smallest k, where the remainder
//   falls below 2^-64, and for the largest, around 2^62 and 2^63, where the
//   multiple and the shift are largest.
//
// Above each row: n, and x × 2/π − n.
#pragma once

#include <ostream>

namespace cintrelle::testing_support {

struct HardSineArgument {
  const char* name;
  long double x;
  long double sine;
  long double cosine;
};

inline void PrintTo(const HardSineArgument& row, std::ostream* out) { *out << row.name; }

inline constexpr HardSineArgument kHardSineArguments[] = {
    // 351706309551275, −2^-68.86
    {"Quadrant3Below", 0xfb3ab09a4ba1d149p-15L, -1.0L, -0xdde293c6704a0ec2p-132L},
    // 359, +2^-67.87
    {"Quadrant3Above", 0x8cfa9dccae6cf42cp-54L, -1.0L, 0xdcbce5e4b5396af8p-131L},
    // 703412619102550, −2^-67.86
    {"Quadrant2Below", 0xfb3ab09a4ba1d149p-14L, 0xdde293c6704a0ec2p-131L, -1.0L},
    // 718, +2^-66.87
    {"Quadrant2Above", 0x8cfa9dccae6cf42cp-53L, -0xdcbce5e4b5396af8p-130L, -1.0L},
    // 411301173, −2^-66.90
    {"Quadrant1Below", 0x9a09018f04f2c2d4p-34L, 1.0L, 0xd6cbe4558032b85bp-130L},
    // 114793, +2^-66.74
    {"Quadrant1Above", 0xb0171b0e337b83eap-46L, 1.0L, -0xf16b9a379a513391p-130L},
    // 1406825238205100, −2^-66.86
    {"Quadrant0Below", 0xfb3ab09a4ba1d149p-13L, -0xdde293c6704a0ec2p-130L, 1.0L},
    // 1436, +2^-65.87
    {"Quadrant0Above", 0x8cfa9dccae6cf42cp-52L, 0xdcbce5e4b5396af8p-129L, 1.0L},
    // 842468587426513207, −2^-67.84
    {"Quadrant3BelowLarge", 0x92ebc57f85963e64p-3L, -1.0L, -0xe07fc7fd31b3447ap-131L},
    // 1, −2^-64.03
    {"HalfPiBelow", 0xc90fdaa22168c234p-63L, 1.0L, 0xc4c6628b80dc1cd1p-127L},
    // 1, +2^-65.76
    {"HalfPiAbove", 0xc90fdaa22168c235p-63L, 1.0L, -0xece675d1fc8f8cbbp-129L},
    // 2, −2^-63.03
    {"PiBelow", 0xc90fdaa22168c234p-62L, 0xc4c6628b80dc1cd1p-126L, -1.0L},
    // 2, +2^-64.76
    {"PiAbove", 0xc90fdaa22168c235p-62L, -0xece675d1fc8f8cbbp-128L, -1.0L},
    // 3, −2^-62.45
    {"ThreeHalfPiBelow", 0x96cbe3f9990e91a7p-61L, -1.0L, -0x9394c9e8a0a5159dp-125L},
    // 3, +2^-62.89
    {"ThreeHalfPiAbove", 0x96cbe3f9990e91a8p-61L, -1.0L, 0xd8d66c2ebeb5d4c6p-126L},
    // 4, −2^-62.03
    {"TwoPiBelow", 0xc90fdaa22168c234p-61L, -0xc4c6628b80dc1cd1p-125L, 1.0L},
    // 4, +2^-63.76
    {"TwoPiAbove", 0xc90fdaa22168c235p-61L, 0xece675d1fc8f8cbbp-127L, 1.0L},
    // 5, −2^-61.71
    {"FiveHalfPiBelow", 0xfb53d14aa9c2f2c1p-61L, 1.0L, 0xf5f7fb2e61132405p-125L},
    // 5, +2^-66.33
    {"FiveHalfPiAbove", 0xfb53d14aa9c2f2c2p-61L, 1.0L, -0xa0804d19eecdbfa9p-129L},
    // 2935890503282001226, −2^-2.83
    {"LastUnder2To62Below", 0xfffffffffffffffcp-2L, 0xdff801b0537bff88p-66L,
     -0xf9cd3a3ad040f3aap-64L},
    // 2935890503282001226, +2^-5.73
    {"LastUnder2To62Above", 0xfffffffffffffffdp-2L, -0xf19ccb46ffec3ba0p-69L,
     -0xffe37d56bba29f91p-64L},
    // 2935890503282001227, −2^-2.43
    {"FirstOver2To62Below", 0x8000000000000001p-1L, -0xf537162ceea4ddddp-64L,
     -0x930b5e4d26d69ce0p-65L},
    // 2935890503282001227, +2^-2.91
    {"FirstOver2To62Above", 0x8000000000000002p-1L, -0xfa71eadbead1f984p-64L,
     0xd4299770d4c2c9e9p-66L},
    // 5871781006564002452, −2^-1.83
    {"LastUnder2To63Below", 0xfffffffffffffffcp-1L, -0xda8bc62f802b1f41p-65L,
     0xe781bf99711d2bcfp-64L},
    // 5871781006564002452, +2^-4.73
    {"LastUnder2To63Above", 0xfffffffffffffffdp-1L, 0xf181e2cf63e636fcp-68L,
     0xff8dfbb49df919d1p-64L},
};

}  // namespace cintrelle::testing_support
