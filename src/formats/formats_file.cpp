#include "formats/formats_file.h"

// Built with the saved formats issue.
void loadFormats(App& app) { app.formats.formatsLoaded = true; }
void saveFormats(App& app) { app.formats.tableChanged = TableChange::Clear; }
