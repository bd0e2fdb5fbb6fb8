#include "gdi/FreeTypeHost.h"

#include <deque>

#include <sys/stat.h>

namespace platform::gdi {

FT_Library FreeTypeLibrary() {
    static FT_Library library = [] {
        FT_Library opened = nullptr;
        return FT_Init_FreeType(&opened) == 0 ? opened : nullptr;
    }();
    return library;
}

FT_Face OpenFace(const std::string& hostPath) {
    FT_Library library = FreeTypeLibrary();
    FT_Face face = nullptr;
    if (!library || FT_New_Face(library, hostPath.c_str(), 0, &face) != 0) return nullptr;
    // Only scalable fonts can be sized freely; a bitmap-only file (a .pcf, say)
    // is no font a program can add (the stock faces' strikes use OpenStrike).
    if (!FT_IS_SCALABLE(face)) {
        FT_Done_Face(face);
        return nullptr;
    }
    if (!face->charmap && face->num_charmaps > 0) FT_Set_Charmap(face, face->charmaps[0]);
    return face;
}

namespace {

// The few files read last: a preview reads one file in several steps.
constexpr size_t kPeekedFaces = 4;

struct PeekedFace {
    std::string path;
    dev_t device;
    ino_t inode;
    off_t size;
    struct timespec modified;
    FT_Face face;
};

std::deque<PeekedFace>& Peeked() {
    static std::deque<PeekedFace> faces;
    return faces;
}

bool SameFile(const PeekedFace& p, const struct stat& info) {
    return p.device == info.st_dev && p.inode == info.st_ino && p.size == info.st_size &&
           p.modified.tv_sec == info.st_mtim.tv_sec && p.modified.tv_nsec == info.st_mtim.tv_nsec;
}

}  // namespace

FT_Face PeekFace(const std::string& hostPath) {
    struct stat info;
    if (stat(hostPath.c_str(), &info) != 0 || !S_ISREG(info.st_mode)) return nullptr;
    auto& faces = Peeked();
    for (auto it = faces.begin(); it != faces.end(); ++it) {
        if (it->path != hostPath) continue;
        if (SameFile(*it, info)) return it->face;
        if (it->face) FT_Done_Face(it->face);
        faces.erase(it);
        break;
    }
    if (faces.size() == kPeekedFaces) {
        if (faces.back().face) FT_Done_Face(faces.back().face);
        faces.pop_back();
    }
    faces.push_front({hostPath, info.st_dev, info.st_ino, info.st_size, info.st_mtim, OpenFace(hostPath)});
    return faces.front().face;
}

void ForgetPeekedFaces() {
    for (PeekedFace& p : Peeked())
        if (p.face) FT_Done_Face(p.face);
    Peeked().clear();
}

FT_Face OpenStrike(const std::string& hostPath) {
    FT_Library library = FreeTypeLibrary();
    FT_Face face = nullptr;
    if (!library || FT_New_Face(library, hostPath.c_str(), 0, &face) != 0) return nullptr;
    if (FT_IS_SCALABLE(face) || face->num_fixed_sizes != 1 || FT_Select_Size(face, 0) != 0) {
        FT_Done_Face(face);
        return nullptr;
    }
    if (!face->charmap && face->num_charmaps > 0) FT_Set_Charmap(face, face->charmaps[0]);
    return face;
}

}  // namespace platform::gdi
