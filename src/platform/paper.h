// Which paper the pages of a PDF are laid out on.
#pragma once
#include <optional>
#include <string>
#include <string_view>

#include "platform/pdf_pages.h"

namespace numbrax2 {

// Letter or A4 for a sheet of that size in millimetres (within a few millimetres, either
// way up); none for any other size.
std::optional<Paper> paperOfSize(double widthMm, double heightMm);

// NUMBRAX2_PAPER ("letter" or "a4", any case) when it is set to one of them; otherwise
// `destinationPaper`, the default paper of the CUPS destination when there is one;
// otherwise the paper of the user's locale (LC_PAPER); otherwise Letter.
Paper choosePaper(std::optional<Paper> destinationPaper = std::nullopt);

// What is wrong with NUMBRAX2_PAPER: a line naming the variable, its value and the values it
// takes when the value is none of them; none when it is unset, empty or known.
std::optional<std::string> paperSettingProblem();

}  // namespace numbrax2
