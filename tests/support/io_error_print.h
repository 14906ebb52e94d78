// Error codes as the tests' messages show them: the name and the number, "FileNotFound (53)",
// or "IoError(42)" for a number without a name, so that a failed comparison of two codes
// says what each one was.
#pragma once
#include <ostream>

#include "platform/io_error.h"

namespace numbrax2 {

std::ostream& operator<<(std::ostream& os, IoError code);

}  // namespace numbrax2
