// The words of a "developpe" command, and the worked example's options.
#pragma once

#include <string>
#include <vector>

namespace cintrelle::testing_support {

inline std::vector<std::string> Developpe(std::vector<std::string> options) {
  options.insert(options.begin(), "developpe");
  return options;
}

// 2 mm, die 16 (radius 2.6), 50 / 100 / 50 and two square bends, by hand:
// D = 2 (2.6 + 2) / tan 45° − (2.6 + 0.016 × 16 + 0.22 × 2) π / 2 = 4.0227
// for each bend, L = 200 − 2 D = 191.955.
inline const std::vector<std::string> kWorkedExample = {
    "--epaisseur", "2", "--ve", "16", "--cotes", "50,100,50", "--angles", "90,90"};

}  // namespace cintrelle::testing_support
