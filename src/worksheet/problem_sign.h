// The operation sign of each problem type, as the worksheet dialogs show it.
#pragma once
#include <string>

namespace numbrax2 {

// "+", "-", "x", the division sign, "?", "<" or "="; empty for a word that is no problem
// type.
std::string problemSign(const std::string& problemType);

}  // namespace numbrax2
