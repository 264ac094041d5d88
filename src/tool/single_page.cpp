#include "tool/single_page.h"

#include <regex>

#include "tool/base64.h"
#include "tool/deflate_raw.h"
#include "tool/game_link.h"
#include "tool/tool_files.h"

namespace tool {

namespace {

// index.html names its files plainly, beside it; anything else (a folder,
// an address) is refused rather than read from wherever it points.
bool plain_name(const std::string& name) {
    return std::regex_match(name, std::regex("[A-Za-z0-9_-][A-Za-z0-9._-]*"));
}

struct Inliner {
    std::string site;
    std::string error;

    std::string text(const std::string& name) {
        if (!plain_name(name)) {
            error = "index.html names " + name + ", not a file beside it";
            return {};
        }
        const FileBytes f = read_file(site + "/" + name);
        if (!f.error.empty()) error = f.error;
        return {f.bytes.begin(), f.bytes.end()};
    }
};

// A script's text inside <script>: a "</script" in it would end the element
// early; "<\/script" means the same in the script's strings and patterns.
std::string script_text(std::string js) {
    static const std::regex end("</(script)", std::regex::icase);
    return std::regex_replace(js, end, "<\\/$1");
}

std::string mime_type(const std::string& name) {
    if (name.ends_with(".png")) return "image/png";
    if (name.ends_with(".svg")) return "image/svg+xml";
    return "application/octet-stream";
}

// Each match of `pattern` in `html`, replaced by what `replace` makes of it.
template <class F>
std::string replace_each(const std::string& html, const std::regex& pattern, F replace) {
    std::string out;
    auto last = html.cbegin();
    for (std::sregex_iterator it(html.begin(), html.end(), pattern), end; it != end; ++it) {
        out.append(last, (*it)[0].first);
        out += replace(*it);
        last = (*it)[0].second;
    }
    out.append(last, html.cend());
    return out;
}

std::string inline_links(const std::string& html, Inliner& in) {
    static const std::regex link("<link\\b([^>]*)>", std::regex::icase);
    static const std::regex rel("\\brel=\"([^\"]*)\"", std::regex::icase);
    static const std::regex href("\\bhref=\"([^\"]*)\"", std::regex::icase);
    return replace_each(html, link, [&](const std::smatch& m) -> std::string {
        const std::string attrs = m[1];
        std::smatch r, h;
        const std::string kind = std::regex_search(attrs, r, rel) ? r[1].str() : "";
        if (!std::regex_search(attrs, h, href)) return m[0];
        // The one file installs nothing: its manifest stays with the site.
        if (kind == "manifest") return "";
        const std::string name = h[1];
        const std::string body = in.text(name);
        if (kind == "stylesheet") return "<style>\n" + body + "\n</style>";
        const std::string data =
            "data:" + mime_type(name) + ";base64," +
            base64({reinterpret_cast<const uint8_t*>(body.data()), body.size()});
        const auto at = static_cast<size_t>(h.position(0));
        return "<link" + attrs.substr(0, at) + "href=\"" + data + "\"" +
               attrs.substr(at + static_cast<size_t>(h.length(0))) + ">";
    });
}

std::string inline_scripts(const std::string& html, Inliner& in) {
    static const std::regex script("<script\\b[^>]*\\bsrc=\"([^\"]*)\"[^>]*>\\s*</script>",
                                   std::regex::icase);
    return replace_each(html, script, [&](const std::smatch& m) {
        return "<script>\n" + script_text(in.text(m[1])) + "\n</script>";
    });
}

// What the page's share.js takes in place of fetching: the program (its
// wasm, deflated) and the game (as a link carries it).
std::string carried_script(const std::vector<uint8_t>& wasm, const data::DataImage& game) {
    return "<script>var glimCarried = {wasm: '" + base64(deflate_raw_quick(wasm)) + "', game: '" +
           base64url(game_link_payload(game)) + "'};</script>\n";
}

} // namespace

SinglePage make_single_page(const std::string& site, const data::DataImage& game) {
    Inliner in{site, {}};
    const std::string page = in.text("index.html");
    const FileBytes wasm = read_file(site + "/glimmore.wasm");
    if (!in.error.empty()) return {{}, in.error};
    if (!wasm.error.empty()) return {{}, wasm.error};
    std::string html = inline_scripts(inline_links(page, in), in);
    if (!in.error.empty()) return {{}, in.error};
    const size_t first_script = html.find("<script");
    if (first_script == std::string::npos) return {{}, site + "/index.html has no script"};
    html.insert(first_script, carried_script(wasm.bytes, game));
    return {html, {}};
}

} // namespace tool
