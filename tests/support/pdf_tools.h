// A PDF as a reader sees it, through poppler's command-line tools: its page count, its
// text and where the first line of each page stands.
#pragma once
#include <string>
#include <vector>

// The number of pages; 0 when the bytes are no PDF.
int pdfPages(const std::string& pdf);
// The text of every page (pdftotext's layout form: pages parted by form feeds).
std::string pdfText(const std::string& pdf);
// For each page, how far down the page its topmost word starts, as a fraction of the
// page's height.
std::vector<double> pdfFirstWordTops(const std::string& pdf);
// The paper name pdfinfo gives the first page ("letter", "A4"), or its size when it has no name.
std::string pdfPaper(const std::string& pdf);
// A field of the document's information as pdfinfo shows it ("Title", "Creator"); empty when
// the PDF has none.
std::string pdfInfo(const std::string& pdf, const std::string& field);
