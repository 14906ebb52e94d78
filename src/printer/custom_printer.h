// The custom printer editor for NUMBRAX2.PRC.
#pragma once
#include <cstddef>
#include <string>

#include "core/data_files.h"
#include "shell/app.h"

namespace numbrax2 {

// The custom printer's file, which Install printer copies from: fixed records, the
// printer's name in the first and a function line in each of the others.
inline const std::string customPrinterFile = datafile::customPrinter;
inline constexpr std::size_t customRecordLength = 70;

void editCustomPrinter(App& app);

}  // namespace numbrax2
