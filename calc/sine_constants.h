// The two constants of the sine's argument reduction, to 1280 and 1024 bits,
// truncated (checked against a multiple-precision π by the tests).
#pragma once

#include "calc/wide_fixed_point.h"

namespace cintrelle::sine_constants {

// 2/π = 0.a2f9836e4e44…: a fraction, most significant word first.
inline constexpr fixed::Wide<20> kTwoOverPi{{
    0xa2f9836e4e441529, 0xfc2757d1f534ddc0, 0xdb6295993c439041, 0xfe5163abdebbc561,
    0xb7246e3a424dd2e0, 0x06492eea09d1921c, 0xfe1deb1cb129a73e, 0xe88235f52ebb4484,
    0xe99c7026b45f7e41, 0x3991d639835339f4, 0x9c845f8bbdf9283b, 0x1ff897ffde05980f,
    0xef2f118b5a0a6d1f, 0x6d367ecf27cb09b7, 0x4f463f669e5fea2d, 0x7527bac7ebe5f17b,
    0x3d0739f78a5292ea, 0x6bfb5fb11f8d5d08, 0x56033046fc7b6bab, 0xf0cfbc209af4361d,
}};

// π/4 = 0.c90fdaa22168…: a fraction; π/2 is twice it.
inline constexpr fixed::Wide<16> kQuarterPi{{
    0xc90fdaa22168c234,
    0xc4c6628b80dc1cd1,
    0x29024e088a67cc74,
    0x020bbea63b139b22,
    0x514a08798e3404dd,
    0xef9519b3cd3a431b,
    0x302b0a6df25f1437,
    0x4fe1356d6d51c245,
    0xe485b576625e7ec6,
    0xf44c42e9a637ed6b,
    0x0bff5cb6f406b7ed,
    0xee386bfb5a899fa5,
    0xae9f24117c4b1fe6,
    0x49286651ece45b3d,
    0xc2007cb8a163bf05,
    0x98da48361c55d39a,
}};

}  // namespace cintrelle::sine_constants
