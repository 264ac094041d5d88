// One self-contained HTML file from the web build's site: the page with
// every script and stylesheet it names written into it, the program and a
// game carried inside, nothing fetched.
#pragma once

#include <string>

#include "data/data_image.h"

namespace tool {

struct SinglePage {
    std::string html;
    std::string error; // empty when made; else what is missing or wrong
};

// site: the folder with index.html, glimmore.js, glimmore.wasm and the files
// index.html names.
SinglePage make_single_page(const std::string& site, const data::DataImage& game);

} // namespace tool
