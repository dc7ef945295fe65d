#pragma once

#include <string>
#include <string_view>

#include "Diagnostic.h"
#include "PageLines.h"
#include "Script.h"

// Reads a story source (UTF-8): pages of up to three lines separated by blank
// lines, "@effect", "@progress N" and "#" comments; `lines` encodes the page
// text in the script's language. Problems go to diagnostics with the source line.
Script ParseMarkup(const std::string& path, std::string_view source, PageLines& lines,
                   Diagnostics& diagnostics);
