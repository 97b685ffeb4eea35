// The program's command line: the window's results without a window.
//
//   projet_cintrelle                 the window (also with Qt's own options,
//                                    such as -style; any other single-dash
//                                    word is a usage error)
//   projet_cintrelle calcul ...      one part, or a batch of parts
//   projet_cintrelle developpe ...   le développé: the flat length of a part
//                                    of several bends, or a batch of parts
//   projet_cintrelle abaque ...      the bending chart
//   projet_cintrelle materiaux ...   the material table
//   projet_cintrelle verifier ...    a part checked against the shop's press
//                                    and tools, or a batch of parts
//   projet_cintrelle atelier ...     the shop's tables, listed, imported or
//                                    exported
//
// The commands, their options and formats are the table of command_table.h.
//
// Every figure comes from the window model's own recalculation, with "." as
// the decimal separator whatever the desktop's (and "," for a batch saved as
// a French spreadsheet saves it). Nothing here needs a display;
// only the chart's PDF, painted by the program around it, does any drawing.
#pragma once

#include <functional>
#include <istream>
#include <ostream>
#include <span>
#include <string>
#include <string_view>

#include "texts/language_choice.h"
#include "window/bending_chart.h"

namespace cintrelle::cli {

// What the command line is given by the program around it.
struct Environment {
  std::istream& in;  // without a buffer: standard input is closed
  std::ostream& out;
  std::ostream& err;
  std::string_view version;
  // The chart's page as a PDF file's bytes; throws std::exception with a
  // French message when it cannot. Empty: no PDF in this program.
  std::function<std::string(const BendingChart&)> chart_pdf;
  // Threads a batch may use; 0 or 1: this one only.
  unsigned jobs = 1;
  // The date a calibration's note gives ("2025-03-14"); empty: today's.
  std::string_view today = {};
  // The session's language, as the program found it (LANGUAGE, LC_ALL,
  // LC_MESSAGES, LANG, Windows' UI language); --langue comes first. Nothing
  // given: French.
  texts::LanguageSources language = {};
};

// Whether the words after the program's name ask for the window: none, "--"
// alone, or first one of Qt's own options (-style, -platform, -reverse...).
bool WantsWindow(std::span<const std::string_view> words);

// Runs the command the words name; returns the exit status: 0 done, 1 a
// calculation failed (or an output could not be written), 2 a usage error or
// an input that cannot serve, with a message on err in the language chosen.
int RunCommandLine(std::span<const std::string_view> words, const Environment& env);

}  // namespace cintrelle::cli
