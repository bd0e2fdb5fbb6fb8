// The link states a folder's forgotten listing hands to its next one.
#include "DirCache.h"

#include <algorithm>

namespace platform::dos {
namespace {

// The state with its text, when read, and the folder after the text when it
// has one of its own, copied from one block of link texts to the end of
// another.
LinkState Moved(const LinkState& link, const std::string& from, std::string& to) {
    LinkState moved = link;
    moved.check = LinkCheck{};  // made for the listing it came from
    if (!link.textRead) return moved;
    moved.textAt = static_cast<uint32_t>(to.size());
    moved.nameAt = moved.textAt + (link.nameAt - link.textAt);
    to.append(from.c_str() + link.textAt).push_back('\0');
    if (link.folderSize == 0) return moved;
    if (link.folderAt == link.textAt) {  // the text's own start
        moved.folderAt = moved.textAt;
        return moved;
    }
    moved.folderAt = static_cast<uint32_t>(to.size());
    to.append(from, link.folderAt, link.folderSize).push_back('\0');
    return moved;
}

bool ByName(const KeptLinks::Link& link, std::string_view name) { return link.name < name; }

}  // namespace

KeptLinks KeptLinks::Of(const Listing& listing) {
    KeptLinks kept;
    size_t count = std::min(listing.links.size(), listing.entries.size());
    for (size_t i = 0; i < count; ++i) {
        const LinkState& link = listing.links[i];
        if (!(link.textRead || link.followed) || link.inode == 0 || listing.entries[i].kind != EntryKind::Link)
            continue;
        kept.links.push_back(Link{std::string(listing.entries[i].host), Moved(link, listing.linkTexts, kept.texts)});
    }
    // In that order already unless the platform added entries in place.
    auto byName = [](const Link& a, const Link& b) { return a.name < b.name; };
    if (!std::is_sorted(kept.links.begin(), kept.links.end(), byName))
        std::sort(kept.links.begin(), kept.links.end(), byName);
    return kept;
}

void KeptLinks::Drop(std::string_view name) {
    auto at = std::lower_bound(links.begin(), links.end(), name, ByName);
    if (at != links.end() && at->name == name) links.erase(at);
}

void KeptLinks::GiveTo(Listing& listing) const {
    size_t count = std::min(listing.links.size(), listing.entries.size());
    for (size_t i = 0; i < count; ++i) {
        LinkState& link = listing.links[i];
        if (link.inode == 0 || link.textRead || listing.entries[i].kind != EntryKind::Link) continue;
        std::string_view name = listing.entries[i].host;
        auto at = std::lower_bound(links.begin(), links.end(), name, ByName);
        if (at != links.end() && at->name == name && at->state.inode == link.inode)
            link = Moved(at->state, texts, listing.linkTexts);
    }
}

}  // namespace platform::dos
